#pragma once
// The window a print run shows over the print menu while it prints: which
// sheet of how many, with the sheet's item text, and 中止, which stops the run
// after the sheet being printed. It is modal, so nothing else takes a command
// meanwhile, while every window keeps painting. And the hold on the
// designer's input that lasts the whole run.
#include <QDialog>
#include <QObject>

#include <string>

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;

class PrintProgressWindow : public QDialog {
public:
    explicit PrintProgressWindow(QWidget* parent);

    QLabel *countLabel, *sheetLabel;
    QProgressBar* progressBar;
    QPushButton* stopButton;

    // Before sheet `sheet` of `sheets`: takes what the user did while the last
    // sheet printed (中止 among it), then shows this sheet, painted before it
    // prints. False when the run is to stop here.
    bool Next(int sheet, int sheets, const std::string& itemText);

    // Esc and the close box ask to stop, as 中止 does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AskToStop();
    bool stopAsked_ = false;
};

// From the press of 印刷 to the end of the run, the designer's clicks, keys
// and close boxes reach only the modal window in front that the run shows
// (its progress window, or a question it asks), never the print menu or a
// window under it. What was made elsewhere meanwhile, also while the program
// was busy and took no input, is dropped: a click waiting on the menu would
// otherwise act after the run, or inside it, on lists the run prints from.
class PrintRunInputHold : public QObject {
public:
    // Holds from now; drops what waits already (what came after the press).
    explicit PrintRunInputHold(QWidget* menu);
    // Drops what came meanwhile, then lets input through again.
    ~PrintRunInputHold() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Delivers what waits, the hold dropping what is not for the run.
    static void DropWaitingInput();
    QWidget* menu_;
};
