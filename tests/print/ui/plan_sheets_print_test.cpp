// The plan sheets printed as the print menu prints them: their frames,
// one page each, a damaged room-name position, and (with ZM_RENDER_DIR set)
// PNG renders of a plan holding every element kind, to look at.
#include <QDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../plan/plan_draw_support.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "print/print_menu.h"
#include "print/sheet_frame.h"
#include "print_test_support.h"

namespace {

struct Sheet {
    SheetId sheet;
    const char* header;  // before the plan name
    const char* middle;  // between the plan name's " 　 " and the date
    const char* title;
    int planNameX;
};

const Sheet kSheets[] = {
    {{SheetKind::WallColumnPlan, ST_1F}, "Zumorin　　　計画名：", "", "１階壁・柱 伏図", 1100},
    {{SheetKind::WallColumnPlan, ST_2F}, "Zumorin　　　計画名：", "", "２階柱・壁 伏図", 1100},
    {{SheetKind::FoundationPlan}, "Zumorin　　　物件名：", "邸　　", "基礎伏図", 1300},
    {{SheetKind::WallSpecPlan, ST_1F}, "Zumorin　　　計画名：", "", "１階･壁仕様 伏図", 1100},
    {{SheetKind::WallSpecPlan, ST_2F}, "Zumorin　　　計画名：", "", "２階壁仕様 伏図", 1100},
    {{SheetKind::FramingPlan, ST_1F}, "Zumorin　　　物件名：", "邸　　", "１階軸組要素伏図", 1300},
    {{SheetKind::FramingPlan, ST_2F}, "Zumorin　　　計画名：", "", "２階軸組要素伏図", 1300},
};

std::vector<PrintMenuItem> AllPlanSheets() {
    std::vector<PrintMenuItem> items;
    for (const Sheet& s : kSheets) items.push_back({s.title, s.sheet});
    return items;
}

// Every sheet of the plan, printed in one run.
template <typename Target>
void PrintAll(Target& target, const Project& p) {
    PrintContext context{target, p, TestClock};
    const auto items = AllPlanSheets();
    PrintTickedItems(items, std::vector<bool>(items.size(), true), context);
}

}  // namespace

TEST(PlanSheetPrint, EachSheetIsOneFramedPage) {
    auto p = plan_test::EveryElementPlan();
    p->Items.planName = "試験";
    TextRecordingTarget target(400);
    PrintAll(target, *p);
    ASSERT_EQ(target.jobs.size(), std::size(kSheets));
    for (std::size_t i = 0; i < std::size(kSheets); ++i) {
        const Sheet& s = kSheets[i];
        const auto& texts = target.jobs[i];
        ASSERT_GE(texts.size(), 4u) << s.title;
        const std::string header = std::string(s.header) + "試験 　 " + s.middle + "2026/3/05 pm 02:07:09";
        EXPECT_EQ(texts[0].text, header) << s.title;
        EXPECT_EQ(texts[1].text, s.title) << s.title;
        EXPECT_EQ(QPoint(texts[1].x, texts[1].y), QPoint(260, 180)) << s.title;
        EXPECT_EQ(texts[2].text, "（計画名    試験　　　　　　邸　）") << s.title;
        EXPECT_EQ(QPoint(texts[2].x, texts[2].y), QPoint(s.planNameX, 180)) << s.title;
        EXPECT_EQ(texts[3].text, "（　　　　　　　　）") << s.title;
        EXPECT_EQ(QPoint(texts[3].x, texts[3].y), QPoint(2600, 180)) << s.title;
        for (const auto& t : texts) EXPECT_NE(t.text, "<new page>") << s.title;
    }
}

// A room whose position text is not an integer is left out; every sheet
// prints, with the storey's other rooms, and nothing is raised.
TEST(PlanSheetPrint, AnUnreadableRoomPositionPrintsEverySheetWithoutIt) {
    auto p = plan_test::EveryElementPlan();
    for (StoreyNo st : {ST_1F, ST_2F}) {
        auto& rooms = p->RoomNameLists[st];
        rooms[2] = {"２００", "360", "納戸"};
        rooms[3] = {"252", "360", "居間"};
        rooms.Count = 3;
    }
    TextRecordingTarget target(400);
    ASSERT_NO_THROW(PrintAll(target, *p));
    ASSERT_EQ(target.jobs.size(), std::size(kSheets));
    for (std::size_t i = 0; i < std::size(kSheets); ++i) {
        std::vector<std::string> rooms;
        for (const auto& t : target.jobs[i])
            if (t.text == "和室" || t.text == "納戸" || t.text == "居間") rooms.push_back(t.text);
        EXPECT_EQ(rooms, (std::vector<std::string>{"和室", "居間"})) << kSheets[i].title;
    }
}

TEST(PlanSheetPrint, RendersToLookAt) {
    const QString dir = qEnvironmentVariable("ZM_RENDER_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set ZM_RENDER_DIR to save the renders";
    auto p = plan_test::EveryElementPlan();
    p->Items.planName = "試験";
    ResetUserElementGrid(p->ItemControls);
    p->Items.userElements = p->ItemControls.UserElementGrid;
    p->Items.userElements.Cells(2, 1) = "5.07";
    ImageTarget target(200);
    PrintAll(target, *p);
    QDir().mkpath(dir);
    ASSERT_EQ(target.Jobs().size(), std::size(kSheets));
    for (std::size_t i = 0; i < std::size(kSheets); ++i)
        EXPECT_TRUE(target.Jobs()[i].pages.at(0).save(dir + "/" + kSheets[i].title + ".png"));
}
