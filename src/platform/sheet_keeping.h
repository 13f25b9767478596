#pragma once
// The driver's options a job names although the designer did not choose
// them, so that no default of the user's or the queue's changes the sheet:
// for each option with a choice that changes it, the choice that keeps it as
// drawn, judged on each driver a job prints with (a class: each member's,
// whichever takes the job); and what no choice keeps, said to the designer.
#include <string>
#include <utility>
#include <vector>

#include "platform/driver_description.h"
#include "platform/print_server.h"

// The keeping choices a job names, and the captions of the options no
// choice of which keeps the sheet.
struct SheetKeepingChoices {
    std::vector<std::pair<std::string, std::string>> named;
    std::vector<std::string> unkept;
    bool operator==(const SheetKeepingChoices&) const = default;
};

// Those of one driver, each option judged on the sides printed
// (ChoiceThatPrintsAsDrawn; `sidesNamed`: the job names them under the
// driver's own sides option too), the options in `chosen` left out.
SheetKeepingChoices KeepingChoicesOfDriver(const std::vector<DriverOption>& options,
                                           const std::vector<std::pair<std::string, std::string>>& chosen,
                                           PrintJobOptions::Sides printed, bool sidesNamed);
// Those of a job on the queue as this reading of its driver describes it,
// each of its drivers (each member's of a class, whichever takes the job)
// judged by its own options on the sides it prints (those printed, else its
// own where the job names none): an option (whatever the case of its
// keyword) goes once, with a choice that keeps the sheet on every member
// that has a choice that does, as CUPS marks it there (the member's choice
// of that keyword whatever its case; where it has none, its own queue's
// stays); a member whose driver has no such option leaves it out. It is
// unkept on the members where no choice does; where no one choice does on
// all, none is named and it is unkept on those whose current choice changes
// the sheet; for a class of several drivers it is said once, with those
// members in brackets ("Rotate（zm_a・zm_b）"). An option the queue holds
// whatever a job names (a queue's mirror, which CUPS's PostScript filter
// keeps from the job) is not named, and unkept where the choice it holds
// changes the sheet. Nothing where the driver was not read, which is
// assumed to have no option.
SheetKeepingChoices KeepingChoices(const QueueDetails& reading,
                                   const std::vector<std::pair<std::string, std::string>>& chosen,
                                   PrintJobOptions::Sides printed);

// What the designer reads of the queue's options (by caption) that no
// choice of keeps the sheet as drawn; empty where there are none.
std::string UnkeptOptionsText(const std::string& queue, const std::vector<std::string>& captions);
