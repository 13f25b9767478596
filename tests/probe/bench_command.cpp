// The diagnosis benchmark: a two-storey plan with every element list at its
// capacity (or at half of it) that passes the input check, and the time of
// the open command against a whole diagnosis, with and without snow and
// damping devices.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "app/run_steps.h"
#include "app/calculation_driver.h"
#include "probe_commands.h"

namespace {

// Columns stand on an n x n lattice of nodes, one module apart along x and
// two along y, from the plan's bottom-left corner (X0, Y0). Every stretch
// between two neighbouring nodes holds one wall or opening, walls and
// openings taking turns along each line, so a direction has n(n - 1) rows
// (182 for n 14: 91 walls, 91 openings, 196 columns). Lines of even number
// are exterior, the others partitions.
struct Lattice {
    int n;
    int X(int i) const { return kPlanMinX + kPlanGrid * i; }
    int Y(int j) const { return kPlanMaxY - 2 * kPlanGrid * j; }
    // Stretch s (0 .. n - 2) of line l in the direction.
    SegmentRecord Stretch(Direction dir, int line, int s, int length = 1) const {
        return dir == DIR_X ? SegmentRecord{X(s), Y(line), X(s + length), Y(line), 0, 0, 0}
                            : SegmentRecord{X(line), Y(s), X(line), Y(s + length), 0, 0, 0};
    }
    static bool Exterior(int line) { return line % 2 == 0; }
    static bool HoldsWall(int line, int s) { return (line + s) % 2 == 0; }
};

template <typename List>
SegmentRecord& Append(List& list) {
    return list[++list.Count];
}

// `pieces` segments over the lines `lines` picks, each line cut into nearly
// equal runs of whole stretches; every stretch of those lines lies in one
// piece.
template <typename List, typename Pick>
void FillPieces(List& list, const Lattice& l, Direction dir, int pieces, Pick picks,
                const std::function<void(SegmentRecord&, int)>& mark) {
    std::vector<int> lines;
    for (int line = 0; line < l.n; ++line)
        if (picks(line)) lines.push_back(line);
    const int stretches = l.n - 1;
    int made = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int onLine = pieces / int(lines.size()) + (int(k) < pieces % int(lines.size()) ? 1 : 0);
        for (int p = 0; p < onLine; ++p) {
            const int from = stretches * p / onLine, to = stretches * (p + 1) / onLine;
            SegmentRecord& s = Append(list);
            s = l.Stretch(dir, lines[k], from, to - from);
            mark(s, made++);
        }
    }
}

// `count` elements each exactly on a wall, spread over the plan.
template <typename List>
void FillOnWalls(List& list, const Lattice& l, Direction dir, int count, int offset,
                 const std::function<void(SegmentRecord&, int)>& mark) {
    std::vector<SegmentRecord> walls;
    for (int line = 0; line < l.n; ++line)
        for (int s = 0; s + 1 < l.n; ++s)
            if (Lattice::HoldsWall(line, s)) walls.push_back(l.Stretch(dir, line, s));
    for (int k = 0; k < count; ++k) {
        SegmentRecord& s = Append(list);
        s = walls[(offset + k * 2) % walls.size()];
        mark(s, k);
    }
}

void FillStorey(Project& p, StoreyNo storey, const Lattice& l, int share) {
    for (Direction dir : {DIR_X, DIR_Y}) {
        const StoreyDir sd = StoreyDirOf(storey, dir);
        for (auto* list : {&p.WallLists[sd], &p.OpeningLists[sd]}) list->Count = 0;
        for (auto* list : {&p.ExteriorWallSpecLists[sd], &p.PartitionWallSpecLists[sd], &p.BraceLists[sd],
                           &p.ClayWallLists[sd], &p.DamperLists[sd], &p.GableWallLists[sd]})
            list->Count = 0;
        for (int line = 0; line < l.n; ++line) {
            const bool exterior = Lattice::Exterior(line);
            for (int s = 0; s + 1 < l.n; ++s) {
                const bool wall = Lattice::HoldsWall(line, s);
                SegmentRecord& r = Append(wall ? p.WallLists[sd] : p.OpeningLists[sd]);
                r = l.Stretch(dir, line, s);
                // Windows, doors and full openings of the line's family.
                const int exteriorOpenings[] = {1, 2, 6}, partitionOpenings[] = {3, 4, 5};
                r.kind = wall ? (exterior ? 1 : 2) : (exterior ? exteriorOpenings : partitionOpenings)[s % 3];
                r.grade = 1 + (line + 2 * s) % 3;
            }
        }
        const int fifty = SegmentList50::kCapacity * share / 100;
        FillPieces(p.ExteriorWallSpecLists[sd], l, dir, fifty, Lattice::Exterior,
                   [](SegmentRecord& s, int k) { s.kind = 1 + k % 5, s.grade = 1 + k % 4; });
        FillPieces(p.PartitionWallSpecLists[sd], l, dir, fifty, [](int line) { return !Lattice::Exterior(line); },
                   [](SegmentRecord& s, int k) { s.kind = 1 + k % 4, s.grade = 1 + (k + 1) % 4; });
        FillPieces(p.GableWallLists[sd], l, dir, fifty, [](int) { return true; },
                   [](SegmentRecord& s, int k) { s.kind = 1 + k % 4; });
        FillOnWalls(p.BraceLists[sd], l, dir, fifty, 0, [](SegmentRecord& s, int k) { s.kind = 1 + k % 6, s.grade = 1; });
        FillOnWalls(p.ClayWallLists[sd], l, dir, fifty, 3, [](SegmentRecord& s, int k) { s.kind = 1 + k % 4; });
        // One device type per direction, as the device check asks.
        FillOnWalls(p.DamperLists[sd], l, dir, fifty, 5, [](SegmentRecord& s, int) { s.kind = 1; });
        if (storey == ST_1F) {
            p.FoundationLists[sd].Count = 0;
            FillPieces(p.FoundationLists[sd], l, dir, fifty, [](int) { return true; },
                       [](SegmentRecord& s, int k) { s.kind = 1 + k % 3; });
        }
    }
    ColumnList& columns = p.ColumnLists[storey];
    columns.Count = 0;
    for (int j = 0; j < l.n; ++j)
        for (int i = 0; i < l.n; ++i) columns[++columns.Count] = {l.X(i), l.Y(j), 1 + (i + j) % 3, 0, 0, 0};
    RoomNameList& rooms = p.RoomNameLists[storey];
    rooms.Count = RoomNameList::kCapacity * share / 100;
    for (int k = 1; k <= rooms.Count; ++k)
        rooms[k] = {std::to_string(l.X(k % (l.n - 1)) + 18), std::to_string(l.Y(k % (l.n - 1)) - 36), "居間"};

    // Rectangles tiling the lattice, 4 wide (2 for half the plan), each
    // touching its neighbours.
    const int rects = RectList::kCapacity * share / 100, across = share == 100 ? 4 : 2;
    const int down = rects / across;
    const bool first = storey == ST_1F;
    auto tile = [&](RectList& list, int spec, int subSpec, int kind) {
        list.Count = rects;
        for (int k = 0; k < rects; ++k) {
            const int i = k % across, j = k / across;
            const int x1 = l.X((l.n - 1) * i / across), x2 = l.X((l.n - 1) * (i + 1) / across);
            const int yBottom = l.Y((l.n - 1) * j / down), yTop = l.Y((l.n - 1) * (j + 1) / down);
            list[k + 1] = {x1, yBottom, x2, yTop, spec, subSpec, kind};
        }
    };
    tile(RectsOf(p, RL_RequiredArea, storey), 0, 0, first ? 1 : 3);
    tile(RectsOf(p, RL_Gravity, storey), 0, 0, 1);
    tile(RectsOf(p, RL_FloorSpec, storey), first ? 6 : 9, 15, 0);
    tile(RectsOf(p, RL_Load, storey), 3, 0, 0);
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

// Milliseconds of `run`, median of `runs`; false when a run fails.
bool Time(int runs, const std::function<bool()>& run, double& ms) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!run()) return false;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    ms = Median(times);
    return true;
}

struct Figures {
    double open = 0, diagnosis = 0, damped = 0;
};

// The three timings of one plan, each as a user does it: open; open, input
// check, score (雪なし, 制震なし), input check, N values; open, input check,
// score (積雪時, 制震なし), damping reinforcement, score with the devices.
bool Measure(const std::string& path, Figures& f) {
    constexpr int kRuns = 7;
    ProgramSteps steps;
    DriverChoices ran;
    auto opened = [&](auto&& then) {
        auto project = StartUpProject();
        return OpenAsTheProgramDoes(*project, path) && then(*project);
    };
    return Time(kRuns, [&] { return opened([](Project&) { return true; }); }, f.open) &&
           Time(kRuns,
                [&] {
                    return opened([&](Project& p) {
                        return CalculateAsAUser(p, steps, "score", false, false, ran) == 0 &&
                               CalculateAsAUser(p, steps, "nvalue", false, false, ran) == 0;
                    });
                },
                f.diagnosis) &&
           Time(kRuns, [&] { return opened([&](Project& p) { return CalculateAsAUser(p, steps, "score", true, true, ran) == 0; }); },
                f.damped);
}

}  // namespace

int ProbeFull(const std::vector<std::string>& args) {
    int share = 100;
    if (args.size() == 3) {
        if (args[2] != "--half") return 2;
        share = 50;
    }
    auto project = StartUpProject();
    if (!OpenAsTheProgramDoes(*project, args[0])) return 1;
    Project& p = *project;
    if (!StoreGeneralItems(p)) return 1;
    const Lattice lattice{share == 100 ? 14 : 10};
    FillStorey(p, ST_1F, lattice, share);
    FillStorey(p, ST_2F, lattice, share);
    FootingStoneListType& stones = p.FootingStoneList;
    stones.Count = FootingStoneListType::kCapacity * share / 100;
    for (int k = 1; k <= stones.Count; ++k) {
        const int node = (k - 1) % (lattice.n * lattice.n);
        stones[k] = {lattice.X(node % lattice.n), lattice.Y(node / lattice.n), 0, 0, 1, 0, 0};
    }
    const std::string message = SaveProjectFile(p, args[1]);
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
    return message.empty() ? 0 : 1;
}

int ProbeBench(const std::vector<std::string>& args) {
    // The memory a run frees stays with the process for the next run. Left to
    // the allocator's defaults, a project's large blocks go back to the system
    // at each free and come back as fresh pages, and the figures (the open's
    // above all) measured the system's zeroing of those pages.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    Figures full, half;
    if (!Measure(args[0], full) || !Measure(args[1], half)) {
        std::fprintf(stderr, "a diagnosis of the plan failed or its checks found faults\n");
        return 1;
    }
    std::printf("open: %.2f\ndiagnosis: %.2f\ndamped diagnosis: %.2f\n", full.open, full.diagnosis, full.damped);
    std::printf("diagnosis/open: %.2f\ndamped/open: %.2f\n", full.diagnosis / full.open, full.damped / full.open);
    std::printf("work(100%%)/work(50%%): %.2f\n", (full.diagnosis - full.open) / (half.diagnosis - half.open));
    return 0;
}
