#pragma once
// The window a print run shows over the print menu while it prints: which
// sheet of how many, with the sheet's item text, and 中止, which stops the run
// after the sheet being printed. It is modal, so nothing else takes a command
// meanwhile, while every window keeps painting.
#include <QDialog>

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
