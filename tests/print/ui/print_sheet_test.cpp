// Every sheet kind prints: the damping fixtures of one and two storeys,
// calculated as a user does (a score run, the N values, then a run with
// damping devices, each printed after it), offer every kind in their print
// menus between them, and each offered item prints as one job of at least
// one page.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../../app/calculation_run.h"
#include "model/general_items_pack.h"
#include "model/project_file.h"
#include "platform/messages.h"
#include "print/print_menu.h"
#include "print/sheet_frame.h"

namespace {

// Prints every item of both tabs; gives the kinds printed.
std::set<int> PrintEveryItem(Project& p) {
    PackGeneralItems(p);
    const PrintMenuLists lists = PrintMenuListsOf(p);
    ImageTarget target(50);
    PrintContext context{target, p};
    std::set<int> kinds;
    for (const auto* tab : {&lists.tab1, &lists.tab2})
        for (const PrintMenuItem& item : *tab) {
            const std::size_t jobs = target.Jobs().size();
            EXPECT_NO_THROW(PrintSheet(item.sheet, context, item.text)) << item.text;
            EXPECT_EQ(target.Jobs().size(), jobs + 1) << item.text;
            if (target.Jobs().size() == jobs + 1) {
                EXPECT_FALSE(target.Jobs().back().pages.empty()) << item.text;
            }
            kinds.insert(int(item.sheet.kind));
        }
    return kinds;
}

}  // namespace

TEST(PrintSheet, EveryKindOfferedByTheMenusOfCalculatedHousesPrints) {
    ScopedRecordingMessages messages;
    std::set<int> printed;
    for (const char* fixture : {"damping_one_storey.zm2", "damping_two_storey.zm2"}) {
        CalculationRun run(fixture);
        ASSERT_TRUE(run.Run()) << fixture;
        printed.merge(PrintEveryItem(*run.project));
        ASSERT_TRUE(run.RunNValue()) << fixture;
        printed.merge(PrintEveryItem(*run.project));
        ASSERT_TRUE(run.RunDamped()) << fixture;
        printed.merge(PrintEveryItem(*run.project));
    }
    // NValueSheet is the last kind.
    std::set<int> every;
    for (int kind = 0; kind <= int(SheetKind::NValueSheet); ++kind) every.insert(kind);
    EXPECT_EQ(printed, every);
    EXPECT_TRUE(messages.shown.empty());
}
