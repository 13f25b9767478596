// The diagnosis benchmark: a project with every element list at capacity, and
// the time of the open command against a whole diagnosis.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

#include "app/document_commands.h"
#include "app/general_items_model.h"
#include "app/project_data.h"
#include "app/project_file.h"
#include "inputcheck/all_steps.h"
#include "inputcheck/calculation_driver.h"
#include "inputcheck/calculation_steps.h"
#include "inputcheck/input_check_controller.h"
#include "platform/messages.h"
#include "probe_commands.h"

namespace {

// A segment of one module: X segments along the rows of the plan, Y segments
// along its columns; `offset` moves each list onto rows or columns of its own.
SegmentRecord Segment(Direction dir, int n, int offset, int kind) {
    SegmentRecord s;
    if (dir == DIR_X) {
        const int row = (n / 20 * 7 + offset) % 35;
        s.x1 = 72 + 36 * (n % 20);
        s.x2 = s.x1 + 36;
        s.y1 = s.y2 = 1260 - 36 * row;
    } else {
        const int column = (n / 34 * 5 + offset) % 22;
        s.x1 = s.x2 = 72 + 36 * column;
        s.y1 = 1260 - 36 * (n % 34);
        s.y2 = s.y1 - 36;
    }
    s.kind = kind;
    s.grade = 1;
    return s;
}

template <typename List>
void FillSegments(List& list, Direction dir, int offset, int kinds) {
    list.Count = List::kCapacity;
    for (int n = 1; n <= List::kCapacity; ++n) list[n] = Segment(dir, n - 1, offset, 1 + (n - 1) % kinds);
}

void FillRects(RectList& list, int spec, int subSpec, int kind) {
    list.Count = RectList::kCapacity;
    for (int n = 1; n <= RectList::kCapacity; ++n) {
        const int x1 = 72 + 36 * ((n - 1) % 20);
        list[n] = {x1, 1260 - 36 * ((n - 1) / 20), x1 + 36, 1224 - 36 * ((n - 1) / 20), spec, subSpec, kind};
    }
}

void FillStorey(Project& p, StoreyNo storey) {
    for (Direction dir : {DIR_X, DIR_Y}) {
        const StoreyDir sd = StoreyDirOf(storey, dir);
        FillSegments(p.WallLists[sd], dir, 0, 2);
        FillSegments(p.OpeningLists[sd], dir, 3, 6);
        FillSegments(p.ExteriorWallSpecLists[sd], dir, 0, 5);
        FillSegments(p.PartitionWallSpecLists[sd], dir, 0, 4);
        FillSegments(p.BraceLists[sd], dir, 0, 6);
        FillSegments(p.ClayWallLists[sd], dir, 0, 4);
        FillSegments(p.DamperLists[sd], dir, 0, 1);
        FillSegments(p.GableWallLists[sd], dir, 1, 4);
        if (storey == ST_1F) FillSegments(p.FoundationLists[sd], dir, 0, 3);
    }
    ColumnList& columns = p.ColumnLists[storey];
    columns.Count = ColumnList::kCapacity;
    for (int n = 1; n <= ColumnList::kCapacity; ++n)
        columns[n] = {72 + 36 * ((n - 1) % 20), 1260 - 36 * ((n - 1) / 20 * 3), 1 + (n - 1) % 3, 0, 0, 0};
    RoomNameList& rooms = p.RoomNameLists[storey];
    rooms.Count = RoomNameList::kCapacity;
    for (int n = 1; n <= RoomNameList::kCapacity; ++n)
        rooms[n] = {std::to_string(90 + 36 * ((n - 1) % 20)), std::to_string(1242 - 36 * ((n - 1) / 20)), "居間"};
    const bool first = storey == ST_1F;
    FillRects(RectsOf(p, RL_RequiredArea, storey), 0, 0, first ? 1 : 3);
    FillRects(RectsOf(p, RL_Gravity, storey), 0, 0, 1);
    FillRects(RectsOf(p, RL_FloorSpec, storey), first ? 6 : 9, 15, 0);
    FillRects(RectsOf(p, RL_Load, storey), 3, 0, 0);
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

// Milliseconds of `run`, median of `runs`.
double Time(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(times);
}

// The steps of a branch in their order; a step the input does not allow goes
// on to the next, as the diagnosis is timed whatever the input says.
void RunBranch(Project& p, const StepRegistry& steps, ResultKind kind) {
    const DriverPlan plan = PlanCalculation(2, false, {SnowChoice::NoSnow, kind, DampingChoice::Without});
    for (const DriverAction& action : plan.actions) {
        if (action.kind != DriverAction::Kind::RunStep) continue;
        try {
            steps.Run(action.step, p);
        } catch (const std::exception&) {
        }
    }
}

}  // namespace

int ProbeFull(const std::vector<std::string>& args) {
    auto project = StartUpProject();
    if (!OpenAsTheProgramDoes(*project, args[0])) return 1;
    Project& p = *project;
    if (!StoreGeneralItems(p)) return 1;
    FillStorey(p, ST_1F);
    FillStorey(p, ST_2F);
    p.FootingStoneList.Count = FootingStoneListType::kCapacity;
    for (int n = 1; n <= FootingStoneListType::kCapacity; ++n) p.FootingStoneList[n] = Segment(DIR_X, n - 1, 2, 1);
    const std::string message = SaveProjectFile(p, args[1]);
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
    return message.empty() ? 0 : 1;
}

int ProbeBench(const std::vector<std::string>& args) {
    const std::string& in = args[0];
    constexpr int kRuns = 7;
    ScopedRecordingMessages quiet;
    bool opened = true;
    const double open = Time(kRuns, [&] {
        auto project = StartUpProject();
        opened = opened && OpenAsTheProgramDoes(*project, in);
    });
    if (!opened) return 1;
    StepRegistry steps;
    RegisterAllSteps(steps);
    steps.SkipUnbound([](const StepId&) {});
    const double diagnosis = Time(kRuns, [&] {
        auto project = StartUpProject();
        Project& p = *project;
        OpenAsTheProgramDoes(p, in);
        StoreGeneralItems(p);
        ResultWindows noWindows;
        InputCheckController check(p, steps, noWindows, [] {});
        StartInputCheck(p);
        check.Open();
        p.DampingMode = 1;
        RunBranch(p, steps, ResultKind::Score);
        RunBranch(p, steps, ResultKind::NValue);
    });
    std::printf("open_ms\t%.1f\ndiagnosis_ms\t%.1f\nratio\t%.2f\n", open, diagnosis, diagnosis / open);
    return 0;
}
