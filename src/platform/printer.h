#pragma once
// The program's current printer: PDF output to a file, or a CUPS queue with
// the copies and their collation, and for each queue the sides and driver
// options chosen for it. A job on a queue carries what was chosen for that
// very queue, never what was chosen for another.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/print_server.h"

// The sheets are drawn at this resolution.
inline constexpr int kPrinterDpi = 600;

// What a job names of the driver's options the designer did not choose, so
// that no default of the user's or the queue's changes the sheet: for each
// option with a choice that changes it, the choice that prints it as drawn
// (JobOptionsForTheSheetAsDrawn); and the captions of those where no choice
// can.
struct OptionsForTheSheet {
    std::vector<std::pair<std::string, std::string>> named;
    std::vector<std::string> unkept;
    bool operator==(const OptionsForTheSheet&) const = default;
};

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
    // What the set-up showed for a queue when it was last confirmed, by its
    // own reading of the driver: the sides, with the drivers' options that
    // carry them, and for the driver's options not chosen the choices that
    // print the sheet as drawn on those sides, with those no choice keeps
    // (neither where it could not read the driver). A job names these sides
    // whatever a run reads of the queue later, until the set-up decides again
    // or a run drops them as sides the driver it reads has no choice for;
    // where the run's own reading of the driver fails (late, cut short), it
    // names these options too, so that the sheet prints as the set-up showed.
    struct Decided {
        PrintJobOptions::Sides sides = PrintJobOptions::Sides::QueueDefault;
        std::vector<DriverSidesOption> sidesOptions;
        std::optional<OptionsForTheSheet> forTheSheet;
        bool operator==(const Decided&) const = default;
    };
    std::map<std::string, Decided> decided;  // by queue

    // What a job on the queue carries; given the queue's details, the sides
    // the set-up shows for it (SidesShown), which it names where none are
    // chosen; the sides decided by the set-up before all. They go under the
    // driver's sides option as the run's own reading of the driver gives
    // it; where the run could not read the driver, as the set-up read it;
    // where neither did, under none. A driver's choice chosen that sets the
    // sides prints them (AsChosen); the driver's options not chosen that
    // could change the sheet go as they print it as drawn
    // (JobOptionsForTheSheetAsDrawn), by the run's own reading, else by the
    // set-up's, and those no choice keeps are given (`unkept`) as the set-up
    // says them; where neither read the driver, why the run could not is
    // given (`driverNotRead`): the queue's own choices print.
    PrintJobOptions JobOptions(const QueueDetails* details = nullptr) const;
    // Drops from what was chosen for the queue what the queue so described
    // no longer takes (OptionsTheQueueTakes), and the sides decided for it
    // where it does not offer them (two sides dropped become one side where
    // the driver can name it, so that the queue's two-sided default does not
    // print them all the same); gives what was dropped as the designer
    // reads it ("両面印刷 長辺とじ", "MediaType=Thick").
    std::vector<std::string> DropWhatTheQueueNoLongerTakes(const std::string& queue, const QueueDetails& details);
    // Records what the set-up shows for the queue so described as decided
    // (details not known: nothing decided).
    void Decide(const std::string& queue, const QueueDetails* details);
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

// The options for the sheet of one driver, each judged on the sides printed
// (ChoiceThatPrintsAsDrawn; `sidesNamed`: the job names them under the
// driver's own sides option too).
OptionsForTheSheet JobOptionsForTheSheetAsDrawn(const std::vector<DriverOption>& options,
                                                const std::vector<std::pair<std::string, std::string>>& chosen,
                                                PrintJobOptions::Sides printed, bool sidesNamed);
// The same for a job on the queue so described, each of its drivers (each
// member's of a class, whichever takes the job) judged by its own options
// on the sides it prints (those printed, else its own where the job names
// none): an option (whatever the case of its keyword) goes once, with a
// choice that prints the sheet as drawn on every member that has a choice
// that does, as CUPS marks it there (the member's choice of that keyword
// whatever its case; where it has none, its own queue's stays); a member
// whose driver has no such option leaves it out. It is unkept on the
// members where no choice does; where no one choice does on all, none is
// named and it is unkept on those whose current choice changes the sheet;
// for a class of several drivers it is said once, with those members in brackets
// ("Rotate（zm_a・zm_b）"). An option the queue holds whatever a job names
// (a queue's mirror, which CUPS's PostScript filter keeps from the job) is
// not named, and unkept where the choice it holds changes the sheet.
// Nothing where the driver was not read, which is
// assumed to have no option.
OptionsForTheSheet JobOptionsForTheSheetAsDrawn(const QueueDetails& details,
                                                const std::vector<std::pair<std::string, std::string>>& chosen,
                                                PrintJobOptions::Sides printed);

// The sides as the printer set-up names them.
const char* SidesText(PrintJobOptions::Sides sides);

// What the designer reads of choices dropped for the queue.
std::string DroppedChoicesText(const std::string& queue, const std::vector<std::string>& dropped);
// What the designer reads at the end of a run on a queue whose driver
// neither the run nor the set-up read (`why`, as QueueDetails says it).
std::string DriverNotReadText(const std::string& queue, const std::string& why);
// What the designer reads of the queue's options (by caption) that no
// choice of prints the sheet as drawn; empty where there are none.
std::string UnkeptOptionsText(const std::string& queue, const std::vector<std::string>& captions);
