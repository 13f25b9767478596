#pragma once
// The printer set-up: the printer (the server's queues or PDF output) with
// its state, the PDF file, and for a queue the copies, their collation, the
// sides and, under プロパティ, the options of its driver. It opens on what the
// next job gets and changes only its own copy of the printer; OK hands that
// copy back. Every question to the server has a time limit.
#include <QDeadlineTimer>
#include <QDialog>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/print_server.h"
#include "platform/printer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The options of a queue's driver, each a list captioned with its name,
// showing the choice the job prints with on the sides printed: the one
// chosen where the driver has it, else for an option that could change the
// sheet the one that prints it as drawn, else the current one; the paper is
// A4, shown, not chosen.
class PrinterPropertiesDialog : public QDialog {
public:
    PrinterPropertiesDialog(const std::string& queue, std::vector<std::pair<std::string, std::string>> chosen,
                            PrintJobOptions::Sides printed, bool sidesNamed, QWidget* parent);
    // Shows the driver's options as the server gave them, or why it gave none.
    void ShowOptions(const std::optional<std::vector<DriverOption>>& options, const std::string& serverSays);
    // Whether the driver's options were shown, so that something could be chosen.
    bool OptionsShown() const { return shown_; }
    // The choices made, in the driver's order: of each list changed, the
    // choice shown where it differs from what a job prints with where none
    // is chosen; of each list left as it opened, the choice that `standing`
    // (what the set-up holds for the queue as these close) has, if any. A
    // choice made before stays chosen until its list is changed, also where
    // a job would print with it anyway: the sides it prints on may be its
    // own doing (a saddle stitch on the short edge). Standing choices of
    // options not shown stay as they are; one the set-up dropped while
    // these were open stays dropped.
    std::vector<std::pair<std::string, std::string>> Chosen(
        const std::vector<std::pair<std::string, std::string>>& standing) const;

private:
    std::vector<std::pair<std::string, std::string>> chosen_;
    PrintJobOptions::Sides printed_;
    bool sidesNamed_;  // under the driver's own sides option too
    std::vector<DriverOption> options_;
    std::vector<std::string> unchosen_;  // what each option prints with where none is chosen
    std::vector<std::string> opened_;    // what each list opened on
    std::vector<QComboBox*> lists_;
    class QFormLayout* form_;
    class QScrollArea* scroll_;
    QLabel* note_;
    QWidget* buttons_;
    bool shown_ = false;
};

class PrinterSetupDialog : public QDialog {
public:
    // Waits for an answer of the server until the moment given is over.
    using AnswerWait = std::function<void(QDeadlineTimer)>;

    explicit PrinterSetupDialog(const Printer& current, QWidget* parent = nullptr);
    // The printer as shown when OK was pressed.
    Printer Chosen() const;
    // Drops from `printer` what the set-up found its queues no longer take,
    // as it said: a cancelled set-up does not bring a dropped choice back.
    void KeepDropped(Printer& printer) const;

    QComboBox *printerList, *sidesList;
    QLabel *stateLabel, *locationLabel, *descriptionLabel, *serverLine;
    // The paper: A4, that the queue's driver has none, or that it is not
    // known whether it has it (the driver was not read).
    QLabel* paperLabel;
    // Says which choices the queues no longer take were dropped, a line a
    // queue.
    QLabel* droppedLine;
    // Says that the queue's driver could not be read.
    QLabel* driverLine;
    // Names the driver's options no choice of which prints the sheet as drawn.
    QLabel* sheetLine;
    QLineEdit* fileEdit;
    QPushButton *browseButton, *propertiesButton;
    QSpinBox* copiesBox;
    QCheckBox* collateBox;

private:
    // Each question to the server runs on a thread of its own; the window
    // waits for its answer with the wait given back.
    AnswerWait AskForQueues();
    void ShowQueues(const ServerQueues& queues);
    bool PdfShown() const;
    // The queue chosen in the list; empty for PDF output and for the
    // server's default queue while the server has not named it.
    std::string QueueShown() const;
    AnswerWait ShowPrinter();
    void ShowDetails(const std::string& queue);
    void DropWhatTheQueueNoLongerTakes(const std::string& queue);
    void ShowSides(PrintJobOptions::Sides sides, const SidesOffered& offered);
    void ShowUnkept(const std::string& queue);
    void SidesChanged();
    void Browse();
    void ShowProperties();
    // Says every cause still standing for what is shown: what the queues
    // and the shown queue's details each last said (the server's silence
    // while its answer is missing, no server, a client missing), each once;
    // nothing once nothing is missing.
    void Say();

    Printer choice_;
    std::map<std::string, QueueDetails> details_;  // asked while the set-up is open
    // The choices dropped for each queue while the set-up is open, as said.
    std::map<std::string, std::vector<std::string>> dropped_;
    bool filling_ = false;
    // Why the queues, and the details of the queue shown, did not come
    // (empty: they came, or none are asked for what is shown).
    std::string queuesSaid_, detailsSaid_;
    QDeadlineTimer opening_;  // the moment the set-up waits for its first answers
};
