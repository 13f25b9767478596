#pragma once
// The program's current printer: PDF output to a file, or a CUPS queue with
// the copies and their collation, and for each queue the sides and driver
// options chosen for it, the sides its set-up confirmed and the newest
// reading of its driver. A job on a queue carries what was chosen for that
// very queue, never what was chosen for another.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/print_server.h"

// The sheets are drawn at this resolution.
inline constexpr int kPrinterDpi = 600;

struct Printer {
    // What was chosen for one queue: its sides (QueueDefault: the queue's
    // own) and its driver options that differ from the queue's own.
    struct QueueChoice {
        PrintJobOptions::Sides sides = PrintJobOptions::Sides::QueueDefault;
        std::vector<std::pair<std::string, std::string>> options;
        bool operator==(const QueueChoice&) const = default;
    };

    bool toPdf = true;
    std::string pdfFile;  // PDF output: the file (empty: none chosen yet)
    // A queue: its name; empty for the server's default queue while the
    // server has not said which it is.
    std::string queue;
    int copies = 1;
    bool collate = true;
    std::map<std::string, QueueChoice> chosen;  // by queue
    // The sides the set-up showed for each queue when its OK was pressed:
    // every later job on the queue names these, whatever a run reads of it
    // afterwards, until a set-up confirms others (sides chosen in it take
    // their place) or a run drops them as sides the driver it reads has no
    // choice for.
    std::map<std::string, PrintJobOptions::Sides> confirmedSides;
    // The newest reading of each queue's driver, the set-up's or a run's.
    // Where a run cannot read the driver (late, cut short), it stands in
    // while the server still describes the queue as it did then
    // (QueueDetails::SameQueueAs), and the run says so.
    std::map<std::string, QueueDetails> lastReading;

    // What a job on the queue carries; given the run's details of the
    // queue, the sides the set-up shows for it (SidesShown), which it names
    // where none are chosen; the sides the set-up confirmed before all. A
    // driver's choice chosen that sets the sides prints them (AsChosen). The
    // driver's option that carries the sides as the run's own reading of the
    // driver names it, else as the last reading does, also where that one
    // does not stand in; by the run's own reading, else by the last where it
    // stands in: the choices that keep the sheet for its options not chosen
    // (KeepingChoices), with those no choice keeps (`unkept`). Where the
    // run could not read the driver, why (`driverNotRead`), and whether an
    // earlier reading stood in; where none did, the queue's own choices
    // print. `to`: the queue the job goes to, as the run found it (the one
    // the server names for its default); empty: the printer's queue.
    PrintJobOptions JobOptions(const QueueDetails* details = nullptr, const std::string& to = {}) const;
    // The sides a job on the queue so described names (QueueDefault: none):
    // those the set-up confirmed, else those it shows (SidesShown) for the
    // choices made for the queue; without the details, those chosen.
    PrintJobOptions::Sides SidesAJobNames(const std::string& queue, const QueueDetails* details) const;
    // Drops from what was chosen for the queue what the queue so described
    // no longer takes (OptionsTheQueueTakes), and the sides confirmed for it
    // where it does not offer them (two sides dropped become one side where
    // the driver can name it, so that the queue's two-sided default does not
    // print them all the same); gives what was dropped as the designer
    // reads it ("両面印刷 長辺とじ", "MediaType=Thick").
    std::vector<std::string> DropWhatTheQueueNoLongerTakes(const std::string& queue, const QueueDetails& details);
    // Confirms what the set-up shows for the queue so described: the sides
    // every later job names, and its reading of the driver, where it read one.
    void ConfirmSetUp(const std::string& queue, const QueueDetails& details);
    // Keeps a reading of the queue's driver as the newest (one that could
    // not read it: nothing).
    void RememberReading(const std::string& queue, const QueueDetails& details);
    bool operator==(const Printer&) const = default;
};

// The one rule for sides: those a job on the queue so described names and
// the set-up shows. The sides chosen for the queue where it offers them,
// else the queue's own (QueueDefault where they are not known) where it
// offers them, else one side where it offers that, else none named (a side
// not offered is never named). Without the details, those chosen
// (QueueDefault: none named).
PrintJobOptions::Sides SidesShown(PrintJobOptions::Sides chosen, const QueueDetails* details);

// The queue as the driver's choices made for it print: where one of them
// sets the sides (a booklet, a fold), those are the only sides it offers and
// its own, so that 両面印刷 shows what prints while that choice stands (two
// sides whose edge it leaves open bind on the long edge, or on the short
// one where the queue's own are and its driver offers them).
QueueDetails AsChosen(const QueueDetails& details, const std::vector<std::pair<std::string, std::string>>& chosen);

// The sides as the printer set-up names them.
const char* SidesText(PrintJobOptions::Sides sides);

// What the designer reads of choices dropped for the queue.
std::string DroppedChoicesText(const std::string& queue, const std::vector<std::string>& dropped);
// What the designer reads at the end of a run that could not read the
// queue's driver (`why`, as QueueDetails says it): that its options print as
// the queue holds them, or, where an earlier reading stood in, that they
// went by that reading, so that a change made since is not hidden.
std::string DriverNotReadText(const std::string& queue, const std::string& why, bool earlierReadingStoodIn);
