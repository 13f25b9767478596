// The one notion of work not yet saved: what the project holds beyond what it
// held when last opened, made new or saved. Edits of the general items and
// the plan count, taken back they do not; a calculation never does, though
// it sorts the wall and opening lists where they lie.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/document_commands.h"
#include "calculation_run.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "plan/elements/element_store.h"
#include "platform/messages.h"

namespace fs = std::filesystem;

namespace {

// Every fixture, opened, its general items stored, and calculated each way
// it allows: nothing to save. The runs do sort the lists of some of them.
TEST(UnsavedWork, NoneAfterAnOpenAndTheRunsOfEveryFixture) {
    ScopedRecordingMessages messages;
    bool someListSorted = false;
    for (const auto& entry : fs::directory_iterator(ZM_TEST_DATA_DIR)) {
        if (entry.path().extension() != ".zm2") continue;
        const std::string fixture = entry.path().filename().string();
        CalculationRun run(fixture);
        EXPECT_FALSE(HoldsUnsavedWork(*run.project)) << fixture;
        const auto opened = std::make_unique<Project>(*run.project);
        run.Run();
        EXPECT_FALSE(HoldsUnsavedWork(*run.project)) << fixture << " score";
        run.RunDamped();
        EXPECT_FALSE(HoldsUnsavedWork(*run.project)) << fixture << " damped";
        run.RunNValue();
        EXPECT_FALSE(HoldsUnsavedWork(*run.project)) << fixture << " N values";
        someListSorted = someListSorted || !(opened->WallLists == run.project->WallLists) ||
                         !(opened->OpeningLists == run.project->OpeningLists);
    }
    EXPECT_TRUE(someListSorted) << "no run sorted a list: the fixtures do not show that a sort is no edit";
}

// An edit of the general items as the window makes it: the item set, and the
// edit counted as the designer's.
void Typed(Project& project, const std::function<void(Project&)>& edit) {
    edit(project);
    ++project.ItemsEditRevision;
}

// Work on a project just made new: each edit is work to save, until it is
// taken back or the project is taken as saved.
struct Edit {
    const char* name;
    std::function<void(Project&)> make;
};

void PrintTo(const Edit& edit, std::ostream* os) { *os << edit.name; }

const Edit kEdits[] = {
    {"PlanName", [](Project& p) { SetEditText(p, kPlanNameEdit, "山田邸"); }},
    {"ListItem", [](Project& p) { UserSelectComboItem(p, 57, 2); }},
    {"Tick", [](Project& p) { SetCheckBox(p, 45, !p.ItemControls.CheckBox(45)); }},
    {"PolicyLine", [](Project& p) { SetMemoLines(p, {"", "R1 add"}); }},
    {"UserElementCell", [](Project& p) { SetUserGridCell(p.ItemControls, 1, 1, "1.00"); }},
    {"StoreyBox",
     [](Project& p) {
         p.ItemControls.SetCheckBoxState(1, true);
         p.ItemControls.ComboBox(1).SelectItem(0);
     }},
    {"Wall", [](Project& p) { StoreElement(p, p.WallLists[SD_1F_X], SegmentRecord{90, 342, 396, 342, 1, 1, 0}); }},
    {"RoomName", [](Project& p) { StoreElement(p, p.RoomNameLists[ST_2F], RoomNameRecord{"90", "342", "和室"}); }},
};

struct WorkOnANewProject : ::testing::TestWithParam<Edit> {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    void SetUp() override { NewProject(*project); }
};

TEST_P(WorkOnANewProject, IsUnsavedUntilTakenBackOrSaved) {
    EXPECT_FALSE(HoldsUnsavedWork(*project));
    const auto before = std::make_unique<Project>(*project);
    Typed(*project, GetParam().make);
    EXPECT_TRUE(HoldsUnsavedWork(*project));

    // Taken back: the items and lists as they were (the revisions stay
    // advanced).
    const std::uint64_t planRevision = project->PlanRevision;
    const std::uint64_t itemsRevision = project->ItemsEditRevision;
    *project = *before;
    project->PlanRevision = planRevision;
    project->ItemsEditRevision = itemsRevision;
    EXPECT_FALSE(HoldsUnsavedWork(*project));

    Typed(*project, GetParam().make);
    TakeAsSaved(*project);
    EXPECT_FALSE(HoldsUnsavedWork(*project));
}

INSTANTIATE_TEST_SUITE_P(Edits, WorkOnANewProject, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

// A save and an open take the project as saved; a refused save does not.
TEST(UnsavedWork, ASaveOrAnOpenEndsIt) {
    ScopedRecordingMessages messages;
    const fs::path dir = fs::temp_directory_path() / ("zm_unsaved_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "a.zm2").string();
    auto project = std::make_unique<Project>();
    NewProject(*project);
    Typed(*project, [](Project& p) {
        SetEditText(p, kPlanNameEdit, "山田邸");
        SetEditText(p, 3, "a\x01");  // a control character: the file cannot take it
    });
    EXPECT_NE(SaveProjectFile(*project, path), "");
    EXPECT_TRUE(HoldsUnsavedWork(*project));
    Typed(*project, [](Project& p) { SetEditText(p, 3, "a"); });
    EXPECT_EQ(SaveProjectFile(*project, path), "");
    EXPECT_FALSE(HoldsUnsavedWork(*project));

    auto other = std::make_unique<Project>();
    NewProject(*other);
    Typed(*other, [](Project& p) { SetEditText(p, kPlanNameEdit, "鈴木邸"); });
    ASSERT_EQ(OpenProject(*other, path, ResetGeneralItemsForm), "");
    EXPECT_FALSE(HoldsUnsavedWork(*other));
    fs::remove_all(dir);
}

// The question before a project goes, or none where nothing would be lost.
struct QuestionCase {
    const char* name;
    std::string planName, file;
    bool policyLine, leftOut;
    const char* replaced;  // what New and Open ask
    const char* closed;    // what closing asks
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

const char kGableQuestion[] = "開いたときに除いた妻壁がファイルに残っています。\n上書き保存しますか？";

const QuestionCase kQuestions[] = {
    {"Nothing", "", "", false, false, "", ""},
    {"NameNoFile", "山田邸", "", false, false, "計画名 山田邸 は変更されています。\n名前を付けて保存しますか？",
     "計画名 山田邸 は変更されています。\n名前を付けて保存しますか？"},
    {"NameAndFile", "山田邸", "/p/a.zm2", false, false, "計画名 山田邸 は変更されています。\n上書き保存しますか？",
     "計画名 山田邸 は変更されています。\n上書き保存しますか？"},
    {"NoName", "", "", true, false, "計画名が未入力の計画は変更されています。\n名前を付けて保存しますか？",
     "計画名が未入力の計画は変更されています。\n名前を付けて保存しますか？"},
    {"LongName", std::string(45, 'a'), "", false, false,
     "計画名 aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa… は変更されています。\n名前を付けて保存しますか？",
     "計画名 aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa… は変更されています。\n名前を付けて保存しますか？"},
    {"LeftOut", "", "/p/a.zm2", false, true, "", kGableQuestion},
    {"LeftOutAndWork", "", "/p/a.zm2", true, true,
     "計画名が未入力の計画は変更されています。\n上書き保存しますか？", kGableQuestion},
};

struct SaveQuestionCases : ::testing::TestWithParam<QuestionCase> {};

TEST_P(SaveQuestionCases, AsksWhereSomethingWouldBeLost) {
    const QuestionCase& c = GetParam();
    auto project = std::make_unique<Project>();
    NewProject(*project);
    project->ProjectFileName = c.file;
    if (!c.planName.empty()) Typed(*project, [&](Project& p) { SetEditText(p, kPlanNameEdit, c.planName); });
    if (c.policyLine) Typed(*project, [](Project& p) { SetMemoLines(p, {"R1 add"}); });
    if (c.leftOut) project->LeftOutAtOpen = {"ファイル /p/a.zm2 から妻壁を1つ除きました。"};
    EXPECT_EQ(SaveQuestion(*project, ProjectGoes::Replaced), c.replaced);
    EXPECT_EQ(SaveQuestion(*project, ProjectGoes::Closed), c.closed);
}

// Items a command writes rather than the designer (a test, a run writing its
// device values) are no work of the designer's.
TEST(UnsavedWork, ItemsWrittenOtherwiseThanByAnEditAreNone) {
    auto project = std::make_unique<Project>();
    NewProject(*project);
    SetEditText(*project, kPlanNameEdit, "山田邸");
    EXPECT_FALSE(HoldsUnsavedWork(*project));
    EXPECT_EQ(SaveQuestion(*project, ProjectGoes::Closed), "");
    ++project->ItemsEditRevision;
    EXPECT_TRUE(HoldsUnsavedWork(*project));
}

INSTANTIATE_TEST_SUITE_P(Projects, SaveQuestionCases, ::testing::ValuesIn(kQuestions),
                         [](const ::testing::TestParamInfo<QuestionCase>& info) { return std::string(info.param.name); });

}  // namespace
