// Damaged project files, each made from a valid fixture by a few line edits,
// through zumorin-probe (roundtrip, rows, check) and through open, input
// check, save and reopen in this process. A damaged file is either refused
// with its first bad line, or, where the damage lies past a list's count or
// in a code outside its table, gives exactly the results of a reference file.
// The same tests run in a build with the address and undefined-behaviour
// sanitizers (build-sanitized, see test.sh).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "platform/canvas.h"
#include "print/page_coords.h"
#include "print/print_plan_sheets.h"

namespace {

namespace fs = std::filesystem;

using Edits = std::vector<std::pair<int, std::string>>;  // (1-based line, text)

// First lines of the sections touched here; a segment record r of a list
// numbered from 0 starts at first + 7r, a column record r at first + 6(r - 1),
// a rectangle record r at first + 7(r - 1).
constexpr int kColumns1F = 420, kWalls1FX = 4020, kWalls1FY = 4727, kWalls2FX = 5434;
constexpr int kOpenings1FX = 8262, kOpenings1FY = 8969, kOpenings2FY = 10383;
constexpr int kExterior1FX = 12504, kPartition1FX = 14646, kBraces1FX = 16788;
constexpr int kClay1FX = 18930, kDampers1FY = 21429, kFoundations1FX = 25356;
constexpr int kGravity1F = 27897, kGravity2F = kGravity1F + 140;

// The fields of a segment record from x1 on (mark left as it is).
Edits Segment(int section, int record, std::vector<std::string> fields) {
    Edits edits;
    for (std::size_t f = 0; f < fields.size(); ++f) edits.push_back({section + 7 * record + int(f), fields[f]});
    return edits;
}
Edits Field(int section, int record, int field, const std::string& text) {
    return {{section + 7 * record + field, text}};
}
constexpr int kKind = 4, kGrade = 5;
const std::string kMin = "-2147483648", kMax = "2147483647";

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const fs::path& path) {
    const std::string bytes = Bytes(path);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
}

struct ProbeRun {
    int status = -1;
    std::string out, err;
    double cpuSeconds = 0;  // the processor time the run took
};

// The processor time of this process's children that have ended.
double ChildrenCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class DamagedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps the sanitized and the plain run of a test apart.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::temp_directory_path() / ("zm_damaged_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Path(const std::string& name) const { return dir_ / name; }

    // The fixture with the edits applied, written to `name`.
    fs::path Make(const std::string& name, const std::string& base, const Edits& edits) const {
        auto lines = Lines(fs::path(ZM_TEST_DATA_DIR) / base);
        for (const auto& [line, text] : edits) lines.at(line - 1) = text;
        const fs::path path = Path(name);
        WriteLines(path, lines);
        return path;
    }

    // `cpuSeconds`: the run is killed once it has taken so much processor
    // time, 0 for no limit. Processor time, not time on the clock: a machine
    // busy with other work stretches the one and not the other.
    ProbeRun Probe(const std::vector<std::string>& args, int cpuSeconds = 0) const {
        std::string command = cpuSeconds ? "ulimit -t " + std::to_string(cpuSeconds) + " && " : std::string();
        command += "'" ZM_PROBE "'";
        for (const std::string& a : args) command += " '" + a + "'";
        const fs::path out = Path("probe.out"), err = Path("probe.err");
        command += " >'" + out.string() + "' 2>'" + err.string() + "'";
        const double before = ChildrenCpuSeconds();
        const int raw = std::system(command.c_str());
        const double taken = ChildrenCpuSeconds() - before;
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Bytes(out), Bytes(err), taken};
    }

    // The probe's output for the reference file (many cases share one; the
    // sanitized probe is slow to start).
    std::string ReferenceResults(const fs::path& reference, const std::string& base, const Edits& edits,
                                 const std::vector<std::string>& view) const {
        static std::map<std::string, std::string> cache;
        std::string key = base;
        for (const auto& [line, text] : edits) key += "|" + std::to_string(line) + "=" + text;
        for (const std::string& v : view) key += "|" + v;
        if (const auto it = cache.find(key); it != cache.end()) return it->second;
        auto args = view;
        args.insert(args.begin() + 1, reference.string());
        const ProbeRun want = Probe(args);
        EXPECT_EQ(want.status, 0) << want.err;
        return cache[key] = want.out;
    }

    fs::path dir_;
};

// The probe's views of a file's results.
const std::vector<std::vector<std::string>> kResultViews = {
    {"rows"}, {"rows", "--snow", "--damping"}, {"check", "--damping"}};

struct DamagedCase {
    const char* name;
    const char* base;
    Edits damage;
    int refusedLine;     // 0: the file is taken
    std::string reason;  // of a refusal, after "N行目："
    Edits sameAs;        // of a taken file: the results of the base with these edits
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileCheck : public DamagedFiles {
protected:
    // The file with the case's damage is refused at its line, or gives the
    // reference results and saves and opens again.
    void Check(const DamagedCase& c);
};

class DamagedFileTable : public DamagedFileCheck, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTable, IsRefusedAtItsLineOrGivesTheReferenceResults) { Check(GetParam()); }

void DamagedFileCheck::Check(const DamagedCase& c) {
    const fs::path damaged = Make("damaged.zm2", c.base, c.damage);
    const fs::path saved = Path("saved.zm2");

    if (c.refusedLine != 0) {
        const std::string expected = "ファイル " + damaged.string() + " は開けません。\n" +
                                     std::to_string(c.refusedLine) + "行目：" + c.reason + "\n";
        for (const auto& args : std::vector<std::vector<std::string>>{
                 {"roundtrip", damaged.string(), saved.string()}, {"rows", damaged.string()}, {"check", damaged.string()}}) {
            const ProbeRun run = Probe(args);
            EXPECT_EQ(run.status, 1) << args[0];
            EXPECT_EQ(run.err, expected) << args[0];
            EXPECT_EQ(run.out, "") << args[0];
        }
        EXPECT_FALSE(fs::exists(saved));
        return;
    }

    // Whatever lies past a count travels through open and save untouched.
    const ProbeRun roundtrip = Probe({"roundtrip", damaged.string(), saved.string()});
    ASSERT_EQ(roundtrip.status, 0) << roundtrip.err;
    EXPECT_EQ(Bytes(saved), Bytes(damaged));

    const fs::path reference = Make("reference.zm2", c.base, c.sameAs);
    for (const auto& view : kResultViews) {
        auto args = view;
        args.insert(args.begin() + 1, damaged.string());
        const ProbeRun got = Probe(args);
        EXPECT_EQ(got.status, 0) << view[0] << got.err;
        EXPECT_EQ(got.out, ReferenceResults(reference, c.base, c.sameAs, view))
            << view[0] << (view.size() > 1 ? " " + view[1] : "");
    }

    // The input check sorts the lists in place; the file saved afterwards
    // opens again.
    auto project = std::make_unique<Project>();
    ResetProjectData(*project);
    ResetGeneralItemsForm(*project);
    ASSERT_EQ(OpenProject(*project, damaged.string(), ResetGeneralItemsForm), "");
    StartInputCheck(*project);
    ASSERT_EQ(SaveProjectFile(*project, saved.string()), "");
    if (c.sameAs.empty()) {
        // Damage past a count: the sorts left those records where they were.
        const auto lines = Lines(saved);
        for (const auto& [line, text] : c.damage) EXPECT_EQ(lines.at(line - 1), text) << "line " << line;
    }
    auto reopened = std::make_unique<Project>();
    ResetProjectData(*reopened);
    EXPECT_EQ(OpenProject(*reopened, saved.string(), ResetGeneralItemsForm), "");
}

const char* const kOne = "rows_one_storey.zm2";  // 1F X: 4 walls, 4 openings; 1F Y: 4 walls, 1 opening
const char* const kTwo = "rows_two_storey.zm2";  // also 2F X: 2 walls, 2 openings; 2F Y: 2 walls, 3 openings

Edits Join(std::initializer_list<Edits> parts) {
    Edits all;
    for (const Edits& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTable,
    ::testing::Values(
        // ---- Records past a list's count --------------------------------------
        // Would sort in front of every used wall and become a 20.79 m row.
        DamagedCase{"WallPastTheCountOnTheTopLine", kOne,
                    Segment(kWalls1FX, 5, {"72", "36", "828", "36", "1", "1"}), 0, "", {}},
        // Would lie on the line of the last counted row and take its subtotal.
        DamagedCase{"WallPastTheCountAfterTheLastRow", kOne,
                    Segment(kWalls1FX, 9, {"288", "1260", "324", "1260", "1", "1"}), 0, "", {}},
        DamagedCase{"WallPastTheCountAtTheIntegerLimits", kOne,
                    Segment(kWalls1FY, 5, {kMin, kMin, kMax, kMin, kMin, kMax}), 0, "", {}},
        DamagedCase{"WallInRecordZero", kOne, Segment(kWalls1FX, 0, {"72", "36", "828", "36", "1", "1"}), 0, "", {}},
        DamagedCase{"WallInTheLastRecord", kOne,
                    Segment(kWalls1FY, 100, {"288", "1260", "288", "36", "2", "3"}), 0, "", {}},
        DamagedCase{"OpeningPastTheCount", kOne, Segment(kOpenings1FX, 5, {"72", "36", "144", "36", "1", "1"}),
                    0, "", {}},
        DamagedCase{"YOpeningPastTheCount", kOne, Segment(kOpenings1FY, 2, {"72", "1260", "72", "36", "2", "1"}),
                    0, "", {}},
        DamagedCase{"SpecificationPastTheCount", kOne,
                    Segment(kExterior1FX, 3, {"72", "1260", "288", "1260", "1", "9"}), 0, "", {}},
        DamagedCase{"BraceAndClayWallPastTheCount", kOne,
                    Join({Segment(kBraces1FX, 2, {"72", "1260", "144", "1260", "6", "1"}),
                          Segment(kClay1FX, 2, {"72", "1260", "144", "1260", "4", "1"})}),
                    0, "", {}},
        DamagedCase{"DamperPastTheCount", kOne, Segment(kDampers1FY, 2, {"72", "1260", "72", "1152", "2", "1"}),
                    0, "", {}},
        DamagedCase{"FoundationPastTheCount", kOne,
                    Segment(kFoundations1FX, 4, {"72", "1152", "288", "1152", "1", "1"}), 0, "", {}},
        DamagedCase{"ColumnPastTheCount", kOne,
                    {{kColumns1F + 6 * 13, "144"}, {kColumns1F + 6 * 13 + 1, "1044"}, {kColumns1F + 6 * 13 + 2, "3"}},
                    0, "", {}},
        DamagedCase{"UpperFloorRectanglePastTheCount", kTwo,
                    {{kGravity1F + 7, "36"}, {kGravity1F + 8, "1296"}, {kGravity1F + 9, "828"},
                     {kGravity1F + 10, "36"}, {kGravity1F + 13, "1"}},
                    0, "", {}},
        DamagedCase{"UpperStoreyRecordsPastTheCount", kTwo,
                    Join({Segment(kWalls2FX, 3, {"72", "36", "828", "36", "2", "1"}),
                          Segment(kOpenings2FY, 4, {kMin, kMin, kMin, kMin, "1", "1"})}),
                    0, "", {}},
        // ---- A tab inside a line is text (the policy memo takes the Tab key) -----
        DamagedCase{"TabInsideThePolicyMemo", kOne, {{5, "policy\tone\t"}}, 0, "", {}},
        // The results of a plan named without tabs.
        DamagedCase{"TabInsideThePlanName", kTwo, {{2, "\tplan\tname"}}, 0, "", {{2, "plan"}}},
        // ---- Refusals -----------------------------------------------------------
        // U-1 and D2 at 1/120 rad; their stiffness would pass 2^31. (D1's
        // curve is set again on opening, whatever the file holds.)
        DamagedCase{"UserElementTooStrong", kOne, {{236, "17895698"}}, 236,
                    "'17895698' は大きすぎて基準剛性にできません", {}},
        DamagedCase{"DamperTooStrong", kOne, {{246, "-100000.5"}}, 246,
                    "'-100000.5' は大きすぎて基準剛性にできません", {}},
        DamagedCase{"ControlCharactersAndNulShownVisibly", kOne, {{354, std::string("4\x01\t\x7f\0 5", 7)}}, 354,
                    "制御文字が含まれています（「4\\x01\\t\\x7F\\0 5」）", {}},
        // A value of the general items would be cut at the NUL wherever it is shown.
        DamagedCase{"NulInsideAPartWeight", kTwo, {{215, std::string("1.2\0abc", 7)}}, 215,
                    "制御文字が含まれています（「1.2\\0abc」）", {}},
        DamagedCase{"EscapeInsideThePlanName", kOne, {{2, "plan\x1b[2Jname"}}, 2,
                    "制御文字が含まれています（「plan\\x1B[2Jname」）", {}},
        DamagedCase{"CarriageReturnInsideALine", kOne, {{2, "plan\rname"}}, 2,
                    "行の途中に改行文字（CR）があります", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Element values the plan editor never writes ------------------------------
// A code outside its list, a coordinate off the grid the editor draws on, and
// a count that takes in an empty record are refused at the line, naming the
// element, its storey and the value. The same values at the ends of what the
// editor writes are taken.

constexpr int kColumns2F = 1620, kBraces1FY = 17145, kBraces2FX = 17502, kGableWalls1FY = 23571;
constexpr int kGableWalls2FX = 23928;
constexpr int kRequiredArea1F = 27477, kRequiredArea2FRects = 27617, kLoads1F = 28737;
constexpr int kGravityCount2F = 403;
constexpr int kFieldY1 = 1, kFieldX2 = 2, kFieldY2 = 3, kRectKind = 6, kRectSpec = 4, kJoint = 2;
const char* const kTwoScored = "score_two_storey.zm2";
const char* const kScoreOne = "score_one_storey.zm2";  // present state, 1F X walls 72..288 on Y0

DamagedCase RefusedAt(const char* name, const char* base, int line, const std::string& text,
                        const std::string& reason) {
    return {name, base, {{line, text}}, line, reason, {}};
}
DamagedCase Taken(const char* name, const Edits& edits) { return {name, kTwoScored, edits, 0, "", edits}; }

const std::string kBraceDirection = "1階Y方向の筋カイ（1番目）の方向 ";
const std::string kDirections = " は選択肢（1～3）にありません";

INSTANTIATE_TEST_SUITE_P(
    ElementValues, DamagedFileTable,
    ::testing::Values(
        // The fifth 1F X wall is all zeros.
        DamagedCase{"CountTakingInAnEmptyWall", kTwoScored, {{354, "5"}}, kWalls1FX + 35,
                    "1階X方向の壁（5番目）のX座標 0 がグリッドの範囲（72～828）の外です", {}},
        RefusedAt("BraceDirection4", kTwoScored, kBraces1FY + 7 + kGrade, "4", kBraceDirection + "4" + kDirections),
        RefusedAt("BraceDirection0", kTwoScored, kBraces1FY + 7 + kGrade, "0", kBraceDirection + "0" + kDirections),
        RefusedAt("BraceDirectionMinus1", kTwoScored, kBraces1FY + 7 + kGrade, "-1",
                    kBraceDirection + "-1" + kDirections),
        RefusedAt("BraceDirection99", kTwoScored, kBraces1FY + 7 + kGrade, "99",
                    kBraceDirection + "99" + kDirections),
        RefusedAt("BraceKind7", kTwoScored, kBraces1FY + 7 + kKind, "7",
                    "1階Y方向の筋カイ（1番目）の種別 7 は選択肢（1～6）にありません"),
        RefusedAt("ColumnJoint4", kTwoScored, kColumns1F + kJoint, "4",
                    "1階の柱（1番目）の接合部 4 は選択肢（1～3）にありません"),
        RefusedAt("UpperColumnJoint0", kTwoScored, kColumns2F + kJoint, "0",
                    "2階の柱（1番目）の接合部 0 は選択肢（1～3）にありません"),
        RefusedAt("WallKind3", kTwoScored, kWalls1FX + 7 + kKind, "3",
                    "1階X方向の壁（1番目）の種別 3 は選択肢（1～2）にありません"),
        RefusedAt("WallGrade0", kTwoScored, kWalls1FX + 7 + kGrade, "0",
                    "1階X方向の壁（1番目）の劣化度 0 は選択肢（1～3）にありません"),
        RefusedAt("OpeningKind7", kTwoScored, kOpenings1FX + 7 + kKind, "7",
                    "1階X方向の開口（1番目）の種別 7 は選択肢（1～6）にありません"),
        RefusedAt("OpeningGrade4", kTwoScored, kOpenings1FX + 7 + kGrade, "4",
                    "1階X方向の開口（1番目）の劣化度 4 は選択肢（1～3）にありません"),
        RefusedAt("ExteriorOuterFace0", kTwoScored, kExterior1FX + 7 + kKind, "0",
                    "1階X方向の外周壁仕様（1番目）の外側の仕様 0 は選択肢（1～18）にありません"),
        RefusedAt("ExteriorInnerFace23", kTwoScored, kExterior1FX + 7 + kGrade, "23",
                    "1階X方向の外周壁仕様（1番目）の内側の仕様 23 は選択肢（0～22）にありません"),
        RefusedAt("PartitionFirstFace0", kTwoScored, kPartition1FX + 7 + kKind, "0",
                    "1階X方向の間仕切壁仕様（1番目）の第1面の仕様 0 は選択肢（1～22）にありません"),
        RefusedAt("PartitionSecondFaceMinus1", kTwoScored, kPartition1FX + 7 + kGrade, "-1",
                    "1階X方向の間仕切壁仕様（1番目）の第2面の仕様 -1 は選択肢（0～22）にありません"),
        RefusedAt("ClayWallKind5", kTwoScored, kClay1FX + 7 + kKind, "5",
                    "1階X方向の土壁（1番目）の種別 5 は選択肢（1～4）にありません"),
        RefusedAt("DamperKind7", kTwoScored, kDampers1FY + 7 + kKind, "7",
                    "1階Y方向の制震装置（1番目）の種別 7 は選択肢（1～6）にありません"),
        RefusedAt("GableWallKind5", kTwoScored, kGableWalls1FY + 7 + kKind, "5",
                    "1階Y方向の妻壁（1番目）の種別 5 は選択肢（1～4）にありません"),
        RefusedAt("FoundationKind4", kTwoScored, kFoundations1FX + 7 + kKind, "4",
                    "1階X方向の基礎（1番目）の種別 4 は選択肢（1～3）にありません"),
        // The first storey offers kinds 1 and 2, the second storey kind 3 only.
        RefusedAt("RequiredAreaKind3", kTwoScored, kRequiredArea1F + kRectKind, "3",
                    "1階の必要耐力面積矩形（1番目）の種別 3 は選択肢（1～2）にありません"),
        RefusedAt("UpperRequiredAreaKind1", kTwoScored, kRequiredArea2FRects + kRectKind, "1",
                    "2階の必要耐力面積矩形（1番目）の種別 1 は選択肢（3）にありません"),
        RefusedAt("LoadKind11", kTwoScored, kLoads1F + kRectSpec, "11",
                    "1階の積載荷重矩形（1番目）の種別 11 は選択肢（1～10）にありません"),
        // The weight rectangles take kinds 1 to 7 on both storeys.
        RefusedAt("GravityKind0", kTwoScored, kGravity1F + kRectKind, "0",
                    "1階の重心矩形（1番目）の種別 0 は選択肢（1～7）にありません"),
        RefusedAt("UpperGravityKind8", kTwoScored, kGravity2F + kRectKind, "8",
                    "2階の重心矩形（1番目）の種別 8 は選択肢（1～7）にありません"),
        RefusedAt("GravityKindMinus1", kTwoScored, kGravity1F + kRectKind, "-1",
                    "1階の重心矩形（1番目）の種別 -1 は選択肢（1～7）にありません"),
        // A third second-storey weight rectangle of kind 8 counted in.
        DamagedCase{"UpperGravityRectangleOfNoKind", "eccentricity_two_storey.zm2",
                    {{kGravityCount2F, "3"}, {kGravity2F + 14, "72"}, {kGravity2F + 15, "1080"}, {kGravity2F + 16, "144"},
                     {kGravity2F + 17, "1044"}, {kGravity2F + 14 + kRectKind, "8"}},
                    kGravity2F + 14 + kRectKind, "2階の重心矩形（3番目）の種別 8 は選択肢（1～7）にありません", {}},
        // On the canvas, but off the grid: past X21, below Y0, left of X0.
        RefusedAt("RequiredAreaCornerAt0", kTwoScored, kRequiredArea1F + kFieldY2, "0",
                    "1階の必要耐力面積矩形（1番目）のY座標 0 がグリッドの範囲（36～1296）の外です"),
        RefusedAt("RequiredAreaCornerLeftOfTheGrid", kTwoScored, kRequiredArea1F, "30",
                    "1階の必要耐力面積矩形（1番目）のX座標 30 がグリッドの範囲（36～828）の外です"),
        RefusedAt("WallEndPastX21", kTwoScored, kWalls1FX + 7 + kFieldX2, "900",
                    "1階X方向の壁（1番目）のX座標 900 がグリッドの範囲（72～828）の外です"),
        RefusedAt("BraceBelowY0", kTwoScored, kBraces1FY + 7 + kFieldY1, "1296",
                    "1階Y方向の筋カイ（1番目）のY座標 1296 がグリッドの範囲（36～1260）の外です"),
        // A gable wall with a 0 is left out only where the rest is what the
        // editor writes (see the left-out gable walls below).
        DamagedCase{"GableOnTheMarginRowWithAnEndOffTheGrid", kTwoScored,
                    Segment(kGableWalls1FY, 1, {"360", "0", "360", "1296"}), kGableWalls1FY + 8,
                    "1階Y方向の妻壁（1番目）のY座標 0 がグリッドの範囲（36～1260）の外です", {}},
        DamagedCase{"GableOnTheMarginRowOfNoKind", kTwoScored,
                    Segment(kGableWalls1FY, 1, {"360", "0", "360", "1152", "5"}), kGableWalls1FY + 8,
                    "1階Y方向の妻壁（1番目）のY座標 0 がグリッドの範囲（36～1260）の外です", {}},
        DamagedCase{"GableOfZerosButItsGrade", kTwoScored,
                    Segment(kGableWalls1FY, 1, {"0", "0", "0", "0", "0", "2"}), kGableWalls1FY + 7,
                    "1階Y方向の妻壁（1番目）のX座標 0 がグリッドの範囲（72～828）の外です", {}},
        RefusedAt("GableBelowY0", kTwoScored, kGableWalls1FY + 7 + kFieldY1, "1296",
                    "1階Y方向の妻壁（1番目）のY座標 1296 がグリッドの範囲（36～1260）の外です"),
        // The integer limits, first found at the kind.
        DamagedCase{"ExteriorFaceKindsAtTheIntegerLimits", kOne,
                    Join({Field(kExterior1FX, 1, kKind, kMin), Field(kExterior1FX, 2, kKind, kMax)}), kExterior1FX + 11,
                    "1階X方向の外周壁仕様（1番目）の外側の仕様 -2147483648 は選択肢（1～18）にありません", {}},
        RefusedAt("SecondFaceCodeAtTheIntegerLimit", kOne, kPartition1FX + 7 + kGrade, kMin,
                    "1階X方向の間仕切壁仕様（1番目）の第2面の仕様 -2147483648 は選択肢（0～22）にありません"),
        RefusedAt("ClayWallKindAtTheIntegerLimit", kOne, kClay1FX + 7 + kKind, kMin,
                    "1階X方向の土壁（1番目）の種別 -2147483648 は選択肢（1～4）にありません"),
        RefusedAt("DamperKindAtTheIntegerLimit", kOne, kDampers1FY + 7 + kKind, kMax,
                    "1階Y方向の制震装置（1番目）の種別 2147483647 は選択肢（1～6）にありません"),
        DamagedCase{"WallKindAndGradeOutsideTheirTables", kOne,
                    Join({Field(kWalls1FX, 1, kKind, kMin), Field(kWalls1FX, 1, kGrade, "4")}), kWalls1FX + 11,
                    "1階X方向の壁（1番目）の種別 -2147483648 は選択肢（1～2）にありません", {}},
        RefusedAt("FoundationClassOutsideItsTable", kOne, kFoundations1FX + 7 + kKind, kMin,
                    "1階X方向の基礎（1番目）の種別 -2147483648 は選択肢（1～3）にありません"),
        // Between the points of the entry lattice: every plan value the editor
        // stores is 72 + 6k in x and 36 + 6k in y, a rectangle's from 36 in both.
        RefusedAt("GravityCornerOffTheLattice", kTwoScored, kGravity1F, "75",
                  "1階の重心矩形（1番目）のX座標 75 がグリッドの刻み（36から6おき）にありません"),
        RefusedAt("RequiredAreaEdgeOffTheLattice", kTwoScored, kRequiredArea1F + kFieldY1, "1257",
                  "1階の必要耐力面積矩形（1番目）のY座標 1257 がグリッドの刻み（36から6おき）にありません"),
        RefusedAt("LoadEdgeOffTheLattice", kTwoScored, kLoads1F + kFieldX2, "290",
                  "1階の積載荷重矩形（1番目）のX座標 290 がグリッドの刻み（36から6おき）にありません"),
        RefusedAt("GableWallOffTheLattice", kTwoScored, kGableWalls2FX + 7, "73",
                  "2階X方向の妻壁（1番目）のX座標 73 がグリッドの刻み（72から6おき）にありません"),
        RefusedAt("ClayWallOffTheLattice", kTwoScored, kClay1FX + 7 + kFieldX2, "141",
                  "1階X方向の土壁（1番目）のX座標 141 がグリッドの刻み（72から6おき）にありません"),
        RefusedAt("DamperOffTheLattice", kTwoScored, kDampers1FY + 7 + kFieldY2, "1045",
                  "1階Y方向の制震装置（1番目）のY座標 1045 がグリッドの刻み（36から6おき）にありません"),
        RefusedAt("ColumnOffTheLattice", kTwoScored, kColumns1F + 1, "1259",
                  "1階の柱（1番目）のY座標 1259 がグリッドの刻み（36から6おき）にありません"),
        RefusedAt("WallStartOffTheLattice", kTwoScored, kWalls1FX + 7, "73",
                  "1階X方向の壁（1番目）のX座標 73 がグリッドの刻み（72から6おき）にありません"),
        // Slanted: an X element keeps its y, a Y element its x; named at the
        // second end.
        DamagedCase{"UpperBraceSlanted", kTwoScored, Field(kBraces2FX, 1, kFieldY1, "1146"), kBraces2FX + 7 + kFieldY2,
                    "2階X方向の筋カイ（1番目）のY座標が両端で違います（1146 と 1152）", {}},
        RefusedAt("ClayWallSlanted", kTwoScored, kClay1FX + 7 + kFieldY2, "1158",
                  "1階X方向の土壁（1番目）のY座標が両端で違います（1152 と 1158）"),
        RefusedAt("OpeningSlanted", kTwoScored, kOpenings1FY + 7 + kFieldX2, "294",
                  "1階Y方向の開口（1番目）のX座標が両端で違います（288 と 294）"),
        DamagedCase{"DamperSlanted", kTwoScored, Field(kDampers1FY, 1, 0, "78"), kDampers1FY + 7 + kFieldX2,
                    "1階Y方向の制震装置（1番目）のX座標が両端で違います（78 と 72）", {}},
        // ---- Taken: the ends of what the editor writes ----
        Taken("BraceNotSurveyed", {{kBraces1FY + 7 + kGrade, "3"}}),
        Taken("CrossedBraceR6WithoutDirection", {{kBraces1FY + 7 + kKind, "6"}, {kBraces1FY + 7 + kGrade, "3"}}),
        // Surveyed R5 as this editor stores it, R4 as the rule of R1, R3 and R4 does.
        Taken("SingleBraceR5Surveyed", {{kBraces1FY + 7 + kKind, "5"}}),
        Taken("CrossedBraceR4Surveyed", {{kBraces1FY + 7 + kKind, "4"}}),
        Taken("RectangleCornerASixthOfAModuleFromTheLeftMargin", {{kGravity1F, "42"}}),
        Taken("GableWallEndASixthOfAModuleShort", {{kGableWalls2FX + 7 + kFieldX2, "282"}}),
        Taken("ColumnNailed", {{kColumns1F + kJoint, "1"}}),
        Taken("ExteriorSpecWithoutInnerFace", {{kExterior1FX + 7 + kGrade, "0"}}),
        Taken("PartitionLastUserElement", {{kPartition1FX + 7 + kKind, "22"}, {kPartition1FX + 7 + kGrade, "22"}}),
        Taken("RequiredAreaOneModuleLeftOfX0", {{kRequiredArea1F, "36"}}),
        Taken("UpperGravityUpperFloor", {{kGravity2F + kRectKind, "1"}}),
        Taken("GravityLoftStorage", {{kGravity1F + kRectKind, "7"}}),
        // Past the count: no rectangle, whatever its kind.
        Taken("GravityKind8PastTheCount", {{kGravity2F + 7 + kRectKind, "8"}}),
        // Entered at 200 %: a sixth of a module from X0.
        Taken("WallStartingASixthOfAModuleFromX0", {{kWalls1FX + 7, "78"}}),
        // Codes no calculation reads, as the editor leaves them in the slot.
        Taken("ClayWallGradeUnread", {{kClay1FX + 7 + kGrade, "-5"}}),
        Taken("RequiredAreaSpecUnread", {{kRequiredArea1F + kRectSpec, "99"}})),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Texts longer than the box that edits them --------------------------------
// No box of the windows holds more than its limit: 32767 characters (a line
// edit's own) for a general item, a line of 補強方針 and a cell of the
// user-element grid, 100 for a room name. A longer text is refused at its
// line with its item named; one at the limit opens, and so does a long room
// name past the count. Characters count, not the bytes of the file's code page.

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}
const std::string kWallInTheFile = "\x95\xc7";  // 壁, two bytes in the file's code page
const std::string kWallsQuoted = Repeated("壁", 40) + "…";

// Room name r (from 1) of the second storey, which the fixture has none of.
constexpr int kRoomNameCount2F = 409, kRoomNames2F = 29307;
Edits UpperRoomNames(int count, const std::vector<std::string>& names) {
    Edits edits = {{kRoomNameCount2F, std::to_string(count)}};
    for (int r = 1; r <= int(names.size()); ++r) {
        const int line = kRoomNames2F + 3 * (r - 1);
        Edits room = {{line, std::to_string(72 + 12 * r)}, {line + 1, "360"}, {line + 2, names[r - 1]}};
        edits.insert(edits.end(), room.begin(), room.end());
    }
    return edits;
}
std::string OverTheBox(const std::string& item, int characters, int limit, const std::string& quoted) {
    return item + "の " + std::to_string(characters) + " 文字は入力欄の上限（" + std::to_string(limit) +
           "文字）を超えています（「" + quoted + "」）";
}

INSTANTIATE_TEST_SUITE_P(
    TextsAndTheirBoxes, DamagedFileTable,
    ::testing::Values(
        RefusedAt("PlanNameLongerThanItsBox", kTwoScored, 2, Repeated(kWallInTheFile, 32768),
                  OverTheBox("計画名", 32768, 32767, kWallsQuoted)),
        RefusedAt("PolicyMemoLineLongerThanItsBox", kTwoScored, 7, std::string(32768, 'x'),
                  OverTheBox("補強方針の3行目", 32768, 32767, std::string(40, 'x') + "…")),
        RefusedAt("TypedItemLongerThanItsBox", kTwoScored, 26, std::string(40000, 'x'),
                  OverTheBox("階  数（下段）", 40000, 32767, std::string(40, 'x') + "…")),
        // A number, but longer than the cell can hold.
        RefusedAt("UserElementCellLongerThanItsBox", kTwoScored, 221, "1." + std::string(32767, '0'),
                  OverTheBox("U-1（1/200）", 32769, 32767, "1." + std::string(38, '0') + "…")),
        DamagedCase{"RoomNameLongerThanItsBox", kTwoScored,
                    UpperRoomNames(2, {"LDK", Repeated(kWallInTheFile, 101)}), kRoomNames2F + 5,
                    OverTheBox("2階の室名（2番目）", 101, 100, kWallsQuoted), {}},
        Taken("PlanNameAtItsBoxLimit", {{2, Repeated(kWallInTheFile, 32767)}}),
        Taken("RoomNameAtItsBoxLimit", UpperRoomNames(1, {Repeated(kWallInTheFile, 100)})),
        Taken("LongRoomNamePastTheCount", UpperRoomNames(1, {"LDK", Repeated(kWallInTheFile, 32768)}))),
    [](const auto& info) { return std::string(info.param.name); });

// Printing a file at the limits of its boxes ends in seconds (one to four
// of processor time a print as machines go, where a plan name of 15 million
// characters took minutes): the general-items sheet and the plans with every
// text they print from the general items at 32767 characters, and the score
// sheets with the plan name at 32767, each with fifty room names of 100
// characters on either storey. The bound is on the processor time a print
// takes, which a machine busy with other work does not stretch as it does
// the time on the clock; unoptimised, under the sanitizers, the bound only
// stops a print that would not end.
#ifdef NDEBUG
constexpr int kPrintCpuSeconds = 30;
#else
constexpr int kPrintCpuSeconds = 600;
#endif
TEST_F(DamagedFiles, PrintingAFileAtTheLimitsOfItsBoxesEndsInSeconds) {
    const std::vector<std::string> names(50, Repeated(kWallInTheFile, 100));
    Edits rooms = UpperRoomNames(50, names);
    for (const auto& [line, text] : UpperRoomNames(50, names))  // the same on the first storey
        rooms.push_back({line == kRoomNameCount2F ? line - 1 : line - 3 * 50, text});
    const Edits namesAtTheLimits = Join({rooms, {{2, Repeated(kWallInTheFile, 32767)}}});
    Edits textsAtTheLimits = namesAtTheLimits;
    // The designer's address and name, the memo lines, the typed items.
    for (const auto& [first, last] : {std::pair{2, 11}, std::pair{24, 45}, std::pair{47, 57}, std::pair{130, 131}})
        for (int slot = first; slot <= last; ++slot)
            textsAtTheLimits.push_back({slot + 1, Repeated(kWallInTheFile, 32767)});
    // Numbers of 32767 characters in the areas and the user-element grid.
    const std::string longNumber = "1." + std::string(32765, '0');
    for (const auto& [first, last] : {std::pair{12, 23}, std::pair{220, 309}})
        for (int slot = first; slot <= last; ++slot) textsAtTheLimits.push_back({slot + 1, longNumber});

    const std::pair<Edits, const char*> prints[] = {{textsAtTheLimits, "none"}, {namesAtTheLimits, "score"}};
    for (const auto& [edits, sheets] : prints) {
        const fs::path file = Make("limits.zm2", kTwoScored, edits);
        const fs::path out = Path(std::string("sheets_") + sheets);
        const ProbeRun print = Probe({"print", file.string(), out.string(), sheets}, kPrintCpuSeconds);
        EXPECT_EQ(print.status, 0) << sheets << " after " << std::setprecision(3) << print.cpuSeconds
                                   << " s of processor time\n" << print.err;
        EXPECT_NE(print.out.find("1階軸組要素伏図"), std::string::npos) << sheets << print.out;
    }
}

// ---- Gable walls the plan editor stored off the grid ---------------------------
// The editor stores a gable wall begun on the margin row below the lowest grid
// line with 0 in place of that y, and its packing may then leave an all-zero
// record inside the count. The open leaves such a record out with one message
// naming it: the probe prints that message and gives the results of the file
// without the record, and a save writes that file. score_two_storey.zm2 has
// one 1F Y gable wall (X10, Y0..Y3, half gable) and one 2F X gable wall
// (Y0, X0..X6).

constexpr int kGableCount1FY = 415, kGableCount2FX = 416;
const Edits kNoGable1FY = Join({Edits{{kGableCount1FY, "0"}}, Segment(kGableWalls1FY, 1, {"0", "0", "0", "0", "0"})});
const Edits kNoGable2FX = Join({Edits{{kGableCount2FX, "0"}}, Segment(kGableWalls2FX, 1, {"0", "0", "0", "0", "0"})});
// Pressed on the margin row of X10 and dragged up to Y3 (grade 1: the press
// end first), in front of the wall on the grid, which then closes up to record 1.
const Edits kMarginRowGableInFront =
    Join({Edits{{kGableCount1FY, "2"}}, Segment(kGableWalls1FY, 1, {"360", "0", "360", "1152", "2", "1"}),
          Segment(kGableWalls1FY, 2, {"360", "1260", "360", "1152", "2", "0"})});
const std::string kMarginRowY = "のY座標 0 がグリッドの範囲（36～1260）の外です";
const std::string kAllZero = "は座標も種別も 0 の空の記録です";

struct LeftOutCase {
    const char* name;
    Edits damage;
    std::vector<std::pair<int, std::string>> leftOut;  // line and reason of each message, in file order
    Edits without;  // the fixture without those records, as a save writes it
};

void PrintTo(const LeftOutCase& c, std::ostream* os) { *os << c.name; }

class LeftOutGableTable : public DamagedFiles, public ::testing::WithParamInterface<LeftOutCase> {};

TEST_P(LeftOutGableTable, OpensWithOneMessageEachAndGivesTheResultsWithoutTheRecord) {
    const LeftOutCase& c = GetParam();
    const fs::path file = Make("left_out.zm2", kTwoScored, c.damage);
    const fs::path without = Make("without.zm2", kTwoScored, c.without);
    std::vector<std::string> messages;
    std::string shown;
    for (const auto& [line, reason] : c.leftOut) {
        messages.push_back("ファイル " + file.string() + " から妻壁を1つ除きました。\n" + std::to_string(line) +
                           "行目：" + reason);
        shown += messages.back() + "\n";
    }

    const fs::path saved = Path("saved.zm2");
    const ProbeRun roundtrip = Probe({"roundtrip", file.string(), saved.string()});
    EXPECT_EQ(roundtrip.status, 0);
    EXPECT_EQ(roundtrip.err, shown);
    EXPECT_TRUE(Bytes(saved) == Bytes(without));
    for (const std::vector<std::string>& view : {std::vector<std::string>{"check"}, {"calc", "score"},
                                                 {"rows", "--snow", "--damping"}}) {
        auto args = view;
        args.insert(args.begin() + 1, file.string());
        const ProbeRun got = Probe(args);
        EXPECT_EQ(got.status, 0) << view[0];
        EXPECT_EQ(got.err, shown) << view[0];
        EXPECT_EQ(got.out, ReferenceResults(without, kTwoScored, c.without, view)) << view[0];
    }

    // The project counts as changed until a save writes it without the records.
    auto project = std::make_unique<Project>();
    ResetProjectData(*project);
    ASSERT_EQ(OpenProject(*project, file.string(), ResetGeneralItemsForm), "");
    EXPECT_EQ(project->LeftOutAtOpen, messages);
    ASSERT_EQ(SaveProjectFile(*project, saved.string()), "");
    EXPECT_TRUE(project->LeftOutAtOpen.empty());
    ASSERT_EQ(OpenProject(*project, saved.string(), ResetGeneralItemsForm), "");
    EXPECT_TRUE(project->LeftOutAtOpen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftOutGableTable,
    ::testing::Values(
        LeftOutCase{"YGableBegunOnTheMarginRow", {{kGableWalls1FY + 8, "0"}},
                    {{kGableWalls1FY + 8, "1階Y方向の妻壁（1番目）" + kMarginRowY}}, kNoGable1FY},
        LeftOutCase{"AllZeroGableInsideTheCount", Segment(kGableWalls1FY, 1, {"0", "0", "0", "0", "0"}),
                    {{kGableWalls1FY + 7, "1階Y方向の妻壁（1番目）" + kAllZero}}, kNoGable1FY},
        // Both ends of an X gable wall lie on the row of its press point.
        LeftOutCase{"UpperXGableBegunOnTheMarginRow", Segment(kGableWalls2FX, 1, {"72", "0", "288", "0"}),
                    {{kGableWalls2FX + 8, "2階X方向の妻壁（1番目）" + kMarginRowY}}, kNoGable2FX},
        LeftOutCase{"MarginRowGableInFrontOfAnother", kMarginRowGableInFront,
                    {{kGableWalls1FY + 8, "1階Y方向の妻壁（1番目）" + kMarginRowY}}, {}},
        // Record 2 of either list is empty in the fixture: the raised counts take in zeros.
        LeftOutCase{"TwoLists", Join({kMarginRowGableInFront, Edits{{kGableCount2FX, "2"}}}),
                    {{kGableWalls1FY + 8, "1階Y方向の妻壁（1番目）" + kMarginRowY},
                     {kGableWalls2FX + 14, "2階X方向の妻壁（2番目）" + kAllZero}},
                    {}},
        LeftOutCase{"TwoInOneList", Join({kMarginRowGableInFront, Edits{{kGableCount1FY, "3"}}}),
                    {{kGableWalls1FY + 8, "1階Y方向の妻壁（1番目）" + kMarginRowY},
                     {kGableWalls1FY + 21, "1階Y方向の妻壁（3番目）" + kAllZero}},
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The gable wall on the grid is the only one of the first storey: 3 modules
// of 0.91 m at the 1F slope of 3 sun, a half gable of 2.73 x 0.819 / 2 =
// 1.118 m2 (not the 127.20 m2 of a wall reaching from y 0 to Y3).
TEST_F(DamagedFiles, AMarginRowGableWallAddsNoArea) {
    const fs::path file = Make("margin.zm2", kTwoScored, kMarginRowGableInFront);
    const ProbeRun calc = Probe({"calc", file.string(), "score"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    EXPECT_NE(calc.out.find("\n妻壁(外壁1F)\t1.00\t1.12\t1.118\t"), std::string::npos) << calc.out;
    EXPECT_EQ(calc.out.find("127.2"), std::string::npos);
}

// ---- A direction on a crossed brace -----------------------------------------
// Stored plans hold the crossed braces R2, R4 and R6 with a direction (1 or 2)
// where the editor writes 3. No calculation reads a crossed brace's direction:
// such a plan opens, saves as it was and gives the results of the same plan
// with 3 (the wall rows carry the record's grade along, as they do for R2 and
// R4). The fixtures' first 1F Y brace is a surveyed R1 (direction 2).
Edits CrossedBraceR6(const char* grade) {
    return {{kBraces1FY + 7 + kKind, "6"}, {kBraces1FY + 7 + kGrade, grade}};
}

TEST_F(DamagedFiles, ACrossedBraceR6WithADirectionGivesTheResultsOfOneWithout) {
    const std::vector<std::vector<std::string>> views = {
        {"check", "--damping"}, {"calc", "score"}, {"calc", "detail"}, {"calc", "nvalue"}};
    for (const char* base : {kScoreOne, kTwoScored}) {
        const fs::path without = Make("r6_without.zm2", base, CrossedBraceR6("3"));
        for (const char* grade : {"1", "2"}) {
            const std::string what = std::string(base) + " R6 direction " + grade;
            const fs::path file = Make("r6.zm2", base, CrossedBraceR6(grade));
            const ProbeRun roundtrip = Probe({"roundtrip", file.string(), Path("saved.zm2").string()});
            ASSERT_EQ(roundtrip.status, 0) << what << roundtrip.err;
            EXPECT_TRUE(Bytes(Path("saved.zm2")) == Bytes(file)) << what;
            for (const std::vector<std::string>& view : views) {
                auto args = view;
                args.insert(args.begin() + 1, file.string());
                const ProbeRun got = Probe(args);
                EXPECT_EQ(got.status, 0) << what << " " << view[1] << got.err;
                EXPECT_FALSE(got.out.empty()) << what << " " << view[1];
                EXPECT_EQ(got.out, ReferenceResults(without, base, CrossedBraceR6("3"), view))
                    << what << " " << view[0] << " " << view[1];
            }
        }
    }
}

// Its framing sheet prints the brace's line and label, without the mark of a
// crossed brace whose direction was not surveyed.
TEST_F(DamagedFiles, ACrossedBraceR6WithADirectionPrintsItsLineAndLabelWithoutAMark) {
    const auto framingCalls = [&](const char* grade) {
        const fs::path file = Make("r6.zm2", kScoreOne, CrossedBraceR6(grade));
        auto project = std::make_unique<Project>();
        ResetProjectData(*project);
        EXPECT_EQ(OpenProject(*project, file.string(), ResetGeneralItemsForm), "") << grade;
        CanvasRecording recording;
        {
            Canvas canvas(recording);
            DrawFramingPlan(canvas, PagePos{1.0L}, *project, ST_1F);
        }
        return recording.Calls;
    };
    // The calls but the marks, and the number of marks.
    const auto withoutMarks = [](std::vector<CanvasCall> calls) {
        const auto marks = std::remove_if(calls.begin(), calls.end(), [](const CanvasCall& call) {
            return call.Op == "Polygon" && call.Pen.Width == 4 && call.Brush.Color == clWhite;
        });
        const auto count = calls.end() - marks;
        calls.erase(marks, calls.end());
        return std::pair{calls, count};
    };
    // Without a direction R6 has the two triangles of the legend's crossed brace.
    const auto [lineAndLabel, marksWithout] = withoutMarks(framingCalls("3"));
    ASSERT_TRUE(std::any_of(lineAndLabel.begin(), lineAndLabel.end(),
                            [](const CanvasCall& call) { return call.Op == "TextOut" && call.Text == "R6"; }));
    for (const char* grade : {"1", "2"}) {
        const auto [calls, marks] = withoutMarks(framingCalls(grade));
        EXPECT_EQ(marks, marksWithout - 2) << grade;
        ASSERT_EQ(calls.size(), lineAndLabel.size()) << grade;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].Op, lineAndLabel[i].Op) << grade << " call " << i;
            EXPECT_EQ(calls[i].Args, lineAndLabel[i].Args) << grade << " call " << i;
            EXPECT_EQ(calls[i].Text, lineAndLabel[i].Text) << grade << " call " << i;
        }
    }
}

// A fixture that passes the input check, with a tab in the plan name and in
// the policy memo, opens, passes and calculates as the fixture does, and
// saves as it was.
TEST_F(DamagedFiles, TabsInThePlanNameAndTheMemoChangeNoResult) {
    for (const char* base : {"check_complete.zm2", "score_one_storey.zm2", "score_two_storey.zm2",
                             "damping_two_storey.zm2", "nvalue_one_storey.zm2"}) {
        const fs::path original = fs::path(ZM_TEST_DATA_DIR) / base;
        const fs::path tabbed = Make("tabbed.zm2", base, {{2, Lines(original).at(1) + "\t2"}, {5, "a\tb"}});
        const ProbeRun roundtrip = Probe({"roundtrip", tabbed.string(), Path("saved.zm2").string()});
        ASSERT_EQ(roundtrip.status, 0) << base << roundtrip.err;
        EXPECT_TRUE(Bytes(Path("saved.zm2")) == Bytes(tabbed)) << base;

        for (std::vector<std::string> args : {std::vector<std::string>{"check", tabbed.string()},
                                              std::vector<std::string>{"calc", tabbed.string(), "score"}}) {
            const ProbeRun got = Probe(args);
            args[1] = original.string();
            const ProbeRun want = Probe(args);
            EXPECT_EQ(got.status, 0) << base << " " << args[0] << got.err;
            EXPECT_EQ(got.out, want.out) << base << " " << args[0];
            if (args[0] == "check") {
                EXPECT_TRUE(got.out.ends_with("入力漏れはありません。計算項目を選択！\n")) << base << got.out;
            }
        }
    }
}

// Outside the table: every test program copies the table's cases as it starts.
TEST_F(DamagedFileCheck, AFiveMillionDigitCountIsRefusedQuotingItsFirstForty) {
    const std::string digits(5'000'000, '7');
    Check({"FiveMillionDigitCount", kOne, {{354, digits}}, 354, "整数ではありません（「" + digits.substr(0, 40) + "…」）", {}});
}

// ---- Values no house can have ------------------------------------------------
// Each file is a fixture with a few lines changed. The input check names the
// value (with its range) or the element in one memo line and stops; the
// calculation shows that memo and no result.

// General-item lines: a height box of row 1, a part weight box, a cell of the
// user-element grid (column 1..5 = 1/200..1/15, row 1..15 = U-1..D6).
int HeightBoxLine(int box) { return 139 + (box - 38); }
int PartWeightLine(int box) { return 214 + (box - 57); }
int UserGridLine(int col, int row) { return 220 + 15 * (col - 1) + row; }

// The 現況 and 補強後 ticks of row 1 of a height box, and a planning count
// of 1 with every height of row 1 ticked 補強後 but the sill height (土台天).
int PresentTickLine(int box) { return 105 + 2 * box - 3; }
int ReinforcedTickLine(int box) { return PresentTickLine(box) + 1; }
Edits PlanWithoutReinforcedSill() {
    Edits edits = {{1, "1"}};
    for (int box : {38, 40, 42, 44, 48, 50, 52, 54}) edits.push_back({ReinforcedTickLine(box), "1"});
    return edits;
}
// A height of row 1 ticked 補強後 only, as a plan turned into a diagnosis
// of the present state (計画回数 0) leaves it.
Edits TickedReinforcedOnly(int box) { return {{PresentTickLine(box), "0"}, {ReinforcedTickLine(box), "1"}}; }
constexpr int kWeightClassRow2Line = 44, kWeightClassRow1Line = 43;
constexpr int kWeightClassRow2PresentTickLine = 97;
Edits With(Edits edits, std::initializer_list<std::pair<int, std::string>> more) {
    edits.insert(edits.end(), more);
    return edits;
}

constexpr int kRequiredArea2F = kGravity1F - 280;
constexpr int kFloorSpecs1F = kGravity1F + 420, kGravityCount1F = 402, kLoadCount1F = 411;
constexpr int kRectX2 = 2, kRectY2 = 3;
const char* const kScoreTwo = "score_two_storey.zm2";  // 2F X walls: X0..X3 on Y0, X0..X2 on Y3
const char* const kDevices = "damping_one_storey.zm2";  // D1 devices in 1F X and Y (record 1)
const char* const kVerdictLine = "評点算定を中止します！\n";

struct ImplausibleCase {
    const char* name;
    const char* base;
    Edits edits;
    std::string line;  // the memo line the check gives
};

void PrintTo(const ImplausibleCase& c, std::ostream* os) { *os << c.name; }

class ImplausibleValueTable : public DamagedFiles, public ::testing::WithParamInterface<ImplausibleCase> {};

TEST_P(ImplausibleValueTable, IsNamedByTheCheckAndGivesNoScore) {
    const ImplausibleCase& c = GetParam();
    const fs::path file = Make("implausible.zm2", c.base, c.edits);
    const ProbeRun check = Probe({"check", file.string()});
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_NE(check.out.find(c.line + "\n"), std::string::npos) << check.out;
    ASSERT_GE(check.out.size(), std::string(kVerdictLine).size());
    EXPECT_EQ(check.out.substr(check.out.size() - std::string(kVerdictLine).size()), kVerdictLine);
    const ProbeRun calc = Probe({"calc", file.string(), "score"});
    EXPECT_EQ(calc.status, 1);
    EXPECT_EQ(calc.out, check.out);  // the memo, no result block
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImplausibleValueTable,
    ::testing::Values(
        ImplausibleCase{"EaveHeightOfAMillionMetres", kScoreTwo, {{HeightBoxLine(40), "1000000"}},
                        "軒高（現況）の「1000000」は範囲外です（2～16 m）"},
        ImplausibleCase{"EaveHeightOfAThousandMetres", kScoreOne, {{HeightBoxLine(40), "1000"}},
                        "軒高（現況）の「1000」は範囲外です（2～16 m）"},
        ImplausibleCase{"EaveHeightOf1e300", kScoreTwo, {{HeightBoxLine(40), "1e300"}},
                        "軒高（現況）の「1E300」は範囲外です（2～16 m）"},
        ImplausibleCase{"HighestPointBelowAStorey", kScoreOne, {{HeightBoxLine(38), "1.9"}},
                        "最高の高さ（現況）の「1.9」は範囲外です（2～16 m）"},
        ImplausibleCase{"RoofWeightOf1e4000", kScoreTwo, {{PartWeightLine(57), "1e4000"}},
                        "2階屋根の「1e4000」は範囲外です（0.1～3 kN/㎡）"},
        ImplausibleCase{"WallWeightOf1em300", kScoreOne, {{PartWeightLine(62), "1e-300"}},
                        "1階外壁の「1e-300」は範囲外です（0.1～3 kN/㎡）"},
        // A two-storey house reads the 1階屋根 weight for its lean-to roof.
        ImplausibleCase{"NegativeLowerRoofWeightOfTwoStoreys", kScoreTwo, {{PartWeightLine(61), "-0.7"}},
                        "1階屋根の「-0.7」は範囲外です（0.1～3 kN/㎡）"},
        ImplausibleCase{"NegativeEaveOverhang", kScoreOne, {{HeightBoxLine(54), "-3"}},
                        "１階屋根軒の出（現況）の「-3」は範囲外です（0～2 m）"},
        ImplausibleCase{"SteepGableSlope", kScoreTwo, {{HeightBoxLine(48), "25"}},
                        "2階妻壁勾配（現況）の「25」は範囲外です（0～20 寸）"},
        ImplausibleCase{"NegativeUpperStoreyHeight", kScoreTwo, {{HeightBoxLine(42), "-3"}},
                        "2F階高（現況）の「-3」は範囲外です（1.5～6 m）"},
        ImplausibleCase{"FirstStoreyHeightOf0", kScoreOne, {{HeightBoxLine(44), "0"}},
                        "1F階高（現況）の「0」は範囲外です（1.5～6 m）"},
        ImplausibleCase{"UserElementStrengthOf100", kScoreOne, {{UserGridLine(3, 1), "100"}},
                        "U-1（1/60）の「100」は範囲外です（0～50 kN/m）"},
        ImplausibleCase{"NegativeStrengthOfADeviceNotPlaced", kScoreOne, {{UserGridLine(5, 11), "-1"}},
                        "D2（1/15）の「-1」は範囲外です（0～50 kN/m）"},
        // The device in 1F Y made a D2 (D1 keeps its built-in curve).
        ImplausibleCase{"NegativeDeviceStrength", kDevices,
                        {{kDampers1FY + 7 + kKind, "2"}, {UserGridLine(2, 11), "-10.14"}},
                        "D2（1/120）の「-10.14」は範囲外です（0.01～50 kN/m）"},
        ImplausibleCase{"PlacedDeviceWithoutStrengthAt120", kDevices,
                        {{kDampers1FY + 7 + kKind, "2"}, {UserGridLine(2, 11), "0"}},
                        "D2（1/120）の「0」は範囲外です（0.01～50 kN/m）"},
        ImplausibleCase{"EaveAboveTheHighestPoint", kScoreOne, {{HeightBoxLine(40), "15"}},
                        "軒高（現況）の15mが最高の高さ（現況）の4.2mを超えています"},
        // A reinforcement plan whose heights are ticked 現況 only.
        ImplausibleCase{"ReinforcementPlanWithoutItsHeights", kScoreOne, {{1, "1"}},
                        "1F階高（補強後）の入力がありません"},
        // Typed in place of an item: the store would keep the zone of an earlier store.
        ImplausibleCase{"ZoneTypedAsNoItem", kScoreOne, {{132, "Z=0.6"}},
                        "地震地域係数の「Z=0.6」は選択肢にありません"},
        // The rows of 建物仕様 ticked are read, the second as the first.
        ImplausibleCase{"BuildingTypedAsNoItem", kScoreOne, {{kWeightClassRow1Line, "light"}},
                        "建物仕様の「light」は選択肢にありません"},
        ImplausibleCase{"TickedSecondBuildingRowTypedAsNoItem", kScoreOne,
                        {{kWeightClassRow2Line, "light"}, {kWeightClassRow2PresentTickLine, "1"}},
                        "建物仕様の「light」は選択肢にありません"},
        // A ticked row left empty would be read as the first item (軽い建物).
        ImplausibleCase{"TickedBuildingRowLeftEmpty", kScoreOne, {{kWeightClassRow1Line, ""}},
                        "建物仕様の入力がありません"},
        ImplausibleCase{"TickedSecondBuildingRowBlank", kScoreOne,
                        {{kWeightClassRow2Line, "  "}, {kWeightClassRow2PresentTickLine, "1"}},
                        "建物仕様の入力がありません"},
        // A two-storey house may leave 1階屋根 empty; a text that is no
        // number would weigh its lean-to roof as nothing.
        ImplausibleCase{"LowerRoofWeightOfTwoStoreysNoNumber", kScoreTwo, {{PartWeightLine(61), "x"}},
                        "1階屋根の「x」は数値ではありません"},
        ImplausibleCase{"LowerRoofWeightOfTwoStoreysNan", kScoreTwo, {{PartWeightLine(61), "nan"}},
                        "1階屋根の「nan」は数値ではありません"},
        // Its lean-to roof (1F roof rectangles) reads the weight: left out,
        // the roof would weigh nothing.
        ImplausibleCase{"LowerRoofWeightOfTwoStoreysEmpty", kScoreTwo, {{PartWeightLine(61), ""}},
                        "1階の屋根部位自重の入力がありません"},
        ImplausibleCase{"LowerRoofWeightOfTwoStoreysZero", kScoreTwo, {{PartWeightLine(61), "0"}},
                        "1階の屋根部位自重の入力がありません"},
        ImplausibleCase{"LowerRoofWeightOfTwoStoreysFullWidthBlank", kScoreTwo, {{PartWeightLine(61), "\x81\x40"}},
                        "1階の屋根部位自重の入力がありません"},
        // A plan asks the 補強後 value of each height the calculations read.
        ImplausibleCase{"ReinforcementPlanWithoutItsReinforcedEave", kScoreTwo,
                        With(PlanWithoutReinforcedSill(), {{ReinforcedTickLine(40), "0"}}),
                        "軒高（補強後）の入力がありません"},
        // A diagnosis of the present state reads the heights ticked 現況.
        ImplausibleCase{"PresentStateHighestPointTickedReinforcedOnly", kScoreOne, TickedReinforcedOnly(38),
                        "最高の高さ（現況）の入力がありません"},
        ImplausibleCase{"PresentStateFirstStoreyHeightTickedReinforcedOnly", kScoreOne, TickedReinforcedOnly(44),
                        "1F階高（現況）の入力がありません"},
        ImplausibleCase{"PresentStateUpperStoreyHeightTickedReinforcedOnly", kScoreTwo, TickedReinforcedOnly(42),
                        "2F階高（現況）の入力がありません"},
        ImplausibleCase{"PresentStateUpperGableSlopeTickedReinforcedOnly", kScoreTwo, TickedReinforcedOnly(48),
                        "2階妻壁勾配（現況）の入力がありません"},
        ImplausibleCase{"PresentStateUpperOverhangTickedReinforcedOnly", kScoreTwo, TickedReinforcedOnly(50),
                        "2階屋根軒の出（現況）の入力がありません"},
        // ---- Geometry the editor never makes ----------------------------------
        ImplausibleCase{"UpperGravityRectangleOfZeroWidth", kScoreTwo, {{kGravity2F + kRectX2, "72"}},
                        "2階重心矩形 X0,Y0-X0,Y5の幅または高さがありません"},
        ImplausibleCase{"UpperRequiredAreaRectangleOfZeroHeight", kScoreTwo,
                        {{kRequiredArea2F + kRectY2, "1260"}},
                        "2階必要耐力面積矩形 X0,Y0-X6,Y0の幅または高さがありません"},
        // Off the grid: module positions with two decimals.
        ImplausibleCase{"ZeroWidthRectangleOffTheGrid", kScoreTwo,
                        {{kGravity2F, "102"}, {kGravity2F + kRectX2, "102"}},
                        "2階重心矩形 X0.83,Y0-X0.83,Y5の幅または高さがありません"},
        ImplausibleCase{"WallOfZeroLength", kScoreTwo, {{kWalls2FX + 7 + kRectX2, "72"}},
                        "2階　Y0.0通 X0.0を始点とするX方向壁に長さがありません"},
        ImplausibleCase{"WallRepeatedAtItsPlace", kScoreTwo,
                        Segment(kWalls2FX, 2, {"72", "1260", "180", "1260"}),
                        "2階　Y0.0通 X0.0を始点とするX方向壁が同じ通りの壁と重なっています"},
        ImplausibleCase{"WallsOverlappingByHalf", kScoreTwo,
                        Segment(kWalls2FX, 2, {"144", "1260", "288", "1260"}),
                        "2階　Y0.0通 X2.0を始点とするX方向壁が同じ通りの壁と重なっています"},
        // The window X2..X4 on Y0 moved over the wall X4..X6, column to column;
        // moved half onto it, it overlaps it from X4 to X5.
        ImplausibleCase{"WindowOverAWall", kScoreOne, Segment(kOpenings1FX, 1, {"216", "1260", "288", "1260"}),
                        "1階　Y0.0通 X4.0-X6.0でX方向の壁と開口が重なっています"},
        ImplausibleCase{"WindowHalfOverAWall", kScoreOne, Field(kOpenings1FX, 1, kRectX2, "252"),
                        "1階　Y0.0通 X4.0-X5.0でX方向の壁と開口が重なっています"},
        // A rectangle over another of its layer, which the editor refuses to draw:
        // the second required area moved two modules left onto the first
        // (X0..X6, Y0..Y6), the second floor spec and load rectangles one
        // module down onto the first (X0..X6, Y0..Y5), the weight rectangle
        // entered twice.
        ImplausibleCase{"RequiredAreaOverAnother", kScoreTwo, {{kRequiredArea1F + 7, "252"}},
                        "1階必要耐力面積矩形 X5,Y0-X8,Y3が他の必要耐力面積矩形と重なっています"},
        ImplausibleCase{"FloorSpecOverAnother", kScoreTwo, {{kFloorSpecs1F + 7 + kFieldY1, "1116"}},
                        "1階床倍率矩形 X0,Y4-X6,Y6が他の床倍率矩形と重なっています"},
        ImplausibleCase{"LoadOverAnother", kScoreTwo, {{kLoads1F + 7 + kFieldY1, "1116"}},
                        "1階積載荷重矩形 X0,Y4-X3,Y7が他の積載荷重矩形と重なっています"},
        // The fixture's underfloor storage (X0..X2, Y0..Y2) inside the rooms
        // is written; the same storage entered again is not.
        ImplausibleCase{"StorageLoadEnteredTwice", kScoreTwo,
                        {{kLoadCount1F, "4"}, {kLoads1F + 21, "72"}, {kLoads1F + 22, "1260"}, {kLoads1F + 23, "144"},
                         {kLoads1F + 24, "1188"}, {kLoads1F + 25, "4"}},
                        "1階積載荷重矩形 X0,Y0-X2,Y2が他の積載荷重矩形と重なっています"},
        ImplausibleCase{"WeightRectangleEnteredTwice", kScoreTwo,
                        {{kGravityCount1F, "2"}, {kGravity1F + 7, "72"}, {kGravity1F + 8, "1260"},
                         {kGravity1F + 9, "180"}, {kGravity1F + 10, "1152"}, {kGravity1F + 13, "1"}},
                        "1階重心矩形 X0,Y0-X3,Y3が他の重心矩形と重なっています"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Items no calculation reads ------------------------------------------------
// What the calculations do not read is not judged: the file passes the check
// and calculates the results of the reference, where the item is as the
// fixture has it.

const char* const kCleanVerdictLine = "入力漏れはありません。計算項目を選択！\n";

struct UnreadItemCase {
    const char* name;
    const char* base;
    Edits edits;
    Edits reference;  // the base with these edits gives the same results
};

void PrintTo(const UnreadItemCase& c, std::ostream* os) { *os << c.name; }

class UnreadItemTable : public DamagedFiles, public ::testing::WithParamInterface<UnreadItemCase> {};

TEST_P(UnreadItemTable, PassesTheCheckAndGivesTheResultsOfTheReference) {
    const UnreadItemCase& c = GetParam();
    const fs::path file = Make("unread.zm2", c.base, c.edits);
    const fs::path reference = Make("reference.zm2", c.base, c.reference);
    const ProbeRun check = Probe({"check", file.string()});
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.out, kCleanVerdictLine);
    for (const char* kind : {"score", "nvalue"}) {
        const ProbeRun got = Probe({"calc", file.string(), kind}), want = Probe({"calc", reference.string(), kind});
        EXPECT_EQ(got.status, 0) << kind << got.err;
        EXPECT_EQ(want.status, 0) << kind << want.err;
        EXPECT_EQ(got.out, want.out) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadItemTable,
    ::testing::Values(
        UnreadItemCase{"ReinforcementPlanWhoseSillIsTickedPresentOnly", kScoreTwo, PlanWithoutReinforcedSill(),
                       With(PlanWithoutReinforcedSill(), {{ReinforcedTickLine(46), "1"}})},
        UnreadItemCase{"CompletePlanWhoseSillIsTickedPresentOnly", "check_complete.zm2",
                       {{ReinforcedTickLine(46), "0"}}, {}},
        UnreadItemCase{"OneStoreyPlanWhoseSillIsTickedPresentOnly", kScoreOne, PlanWithoutReinforcedSill(),
                       With(PlanWithoutReinforcedSill(), {{ReinforcedTickLine(46), "1"}})},
        UnreadItemCase{"TypedTextInTheUntickedSecondBuildingRow", kScoreOne, {{kWeightClassRow2Line, "light"}}, {}},
        UnreadItemCase{"TypedTextInTheUntickedSecondBuildingRowOfTwoStoreys", kScoreTwo,
                       {{kWeightClassRow2Line, "heavy"}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Walls that only touch end to end on one line do not overlap.
TEST_F(DamagedFiles, WallsTouchingEndToEndDoNotOverlap) {
    const fs::path file = Make("touching.zm2", kScoreTwo, Segment(kWalls2FX, 2, {"180", "1260", "288", "1260"}));
    const ProbeRun check = Probe({"check", file.string()});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out.find("同じ通りの壁と重なって"), std::string::npos) << check.out;
}

// What the editor and the window do write passes the check: a loft storage
// weight rectangle entered over the first one, a fourth 1F load rectangle of
// underfloor storage (4) inside the second (the fixture's third already lies
// inside the first), a second weight rectangle sharing only an edge with
// the first, and 1階屋根 left empty in a two-storey house.
TEST_F(DamagedFiles, StorageOverRoomsPassesTheCheck) {
    const Edits cases[] = {
        {{kGravityCount1F, "2"}, {kGravity1F + 7, "72"}, {kGravity1F + 8, "1260"}, {kGravity1F + 9, "180"},
         {kGravity1F + 10, "1152"}, {kGravity1F + 13, "7"}},
        {{kLoadCount1F, "4"}, {kLoads1F + 21, "72"}, {kLoads1F + 22, "1044"}, {kLoads1F + 23, "144"},
         {kLoads1F + 24, "1008"}, {kLoads1F + 25, "4"}},
        {{kGravityCount1F, "2"}, {kGravity1F + 7, "180"}, {kGravity1F + 8, "1260"}, {kGravity1F + 9, "288"},
         {kGravity1F + 10, "1152"}, {kGravity1F + 13, "1"}},
    };
    for (const Edits& edits : cases) {
        const fs::path file = Make("written.zm2", kScoreTwo, edits);
        const ProbeRun check = Probe({"check", file.string()});
        EXPECT_EQ(check.status, 0) << check.err;
        EXPECT_EQ(check.out, kCleanVerdictLine) << edits.front().first;
    }
}

// A two-storey house whose first storey has no roof rectangles reads no
// 1階屋根 weight: left empty, blank or 0 it passes the check and gives the
// numbers of the file with the weight, and a save keeps what the box held.
// (With a lean-to the check names it: ImplausibleValueTable.)
// The probe's output with the unit weight of part 14 (屋根1F) taken out of
// the part-weight table: the table lists what the box holds also where no
// roof weighs with it.
std::string WithoutLowerRoofUnitWeight(std::string out) {
    const std::size_t table = out.find("# PartWeightTable ");
    EXPECT_NE(table, std::string::npos);
    if (table == std::string::npos) return out;
    std::size_t field = out.find('\n', table) + 1;
    for (int column = 1; column < 14; ++column) field = out.find('\t', field) + 1;
    const std::size_t end = out.find('\t', field);
    return out.replace(field, end - field, "-");
}

TEST_F(DamagedFiles, ALowerRoofWeightOfTwoStoreysWithoutALeanToIsNotRead) {
    const char* const withoutLeanTo = "nvalue_two_storey.zm2";  // 1F floor specs: one floor (1)
    const std::string reference = ReferenceResults(fs::path(ZM_TEST_DATA_DIR) / withoutLeanTo, withoutLeanTo, {},
                                                    {"calc", "score"});
    for (const char* blank : {"", "0", " ", "\x81\x40", "  \x81\x40\x81\x40 "}) {
        const fs::path file = Make("blank.zm2", withoutLeanTo, {{PartWeightLine(61), blank}});
        const ProbeRun check = Probe({"check", file.string()});
        EXPECT_EQ(check.status, 0) << check.err;
        EXPECT_EQ(check.out, kCleanVerdictLine) << "[" << blank << "]";
        const ProbeRun score = Probe({"calc", file.string(), "score"});
        EXPECT_EQ(score.status, 0) << score.err;
        EXPECT_EQ(WithoutLowerRoofUnitWeight(score.out), WithoutLowerRoofUnitWeight(reference)) << "[" << blank << "]";
        ASSERT_EQ(Probe({"roundtrip", file.string(), Path("saved.zm2").string()}).status, 0);
        EXPECT_TRUE(Bytes(Path("saved.zm2")) == Bytes(file)) << "[" << blank << "]";
    }
}

// A value of the general items that does not read stops the transfer that
// the input check and the calculation begin with: its item and cell are named.
// A planning count that is no whole number of 0 or more is one of them.
TEST_F(DamagedFiles, AGeneralItemThatDoesNotReadIsNamed) {
    const std::pair<Edits, std::string> cases[] = {
        {{{UserGridLine(1, 11), "abc"}}, "D2（1/200）の「abc」は数値ではありません"},
        {{{1, "0.5"}}, "計画回数の「0.5」は0以上の整数ではありません"},
        // A tab is text, and inside a number no number.
        {{{PartWeightLine(62), "1.\t00"}}, "1階外壁の「1.\\t00」は数値ではありません"},
    };
    for (const auto& [edits, message] : cases) {
        const fs::path file = Make("unreadable.zm2", kScoreOne, edits);
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"check", file.string()}, {"calc", file.string(), "score"}}) {
            const ProbeRun run = Probe(args);
            EXPECT_EQ(run.status, 1) << args[0];
            EXPECT_EQ(run.err, message + "\n") << args[0];
            EXPECT_EQ(run.out, "") << args[0];
        }
    }
}

// The bound itself is taken: the largest strength a row can hold.
TEST_F(DamagedFiles, UserElementAtTheStrengthBoundIsTaken) {
    const fs::path file = Make("bound.zm2", kOne, {{236, "100000"}, {245, "-100000"}});
    EXPECT_EQ(Probe({"roundtrip", file.string(), Path("saved.zm2").string()}).status, 0);
    EXPECT_EQ(Probe({"rows", file.string(), "--damping"}).status, 0);
}

// What is no regular file, or too large for a project file, is refused by its
// name before anything is read, and nothing waits.
TEST_F(DamagedFiles, SomethingThatIsNoProjectFileIsRefusedByName) {
    const fs::path folder = Path("folder.zm2");
    fs::create_directory(folder);
    const fs::path fifo = Path("fifo.zm2");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // One line, then NULs up to the size (a sparse file).
    const auto sized = [&](const std::string& name, std::uintmax_t size) {
        const fs::path path = Path(name);
        std::ofstream(path, std::ios::binary) << "0\r\n";
        fs::resize_file(path, size);
        return path;
    };
    const fs::path large = sized("large.zm2", 16 * 1024 * 1024 + 1);
    const fs::path exactly = sized("exactly.zm2", 16 * 1024 * 1024);
    std::string nuls;
    for (int i = 0; i < 40; ++i) nuls += "\\0";

    const std::pair<fs::path, std::string> cases[] = {
        {folder, "ファイルではなくフォルダーです"},
        {fifo, "通常のファイルではありません"},
        {"/dev/zero", "通常のファイルではありません"},
        {large, "プロジェクトファイルとしては大きすぎます（16 MB を超えています）"},
        {Path("missing.zm2"), "ファイルが見つかりません"},
        // At the size limit the file is read, and refused for its NULs.
        {exactly, "2行目：制御文字が含まれています（「" + nuls + "…」）"},
    };
    for (const auto& [path, reason] : cases) {
        const ProbeRun run = Probe({"roundtrip", path.string(), Path("saved.zm2").string()});
        EXPECT_EQ(run.status, 1) << path;
        EXPECT_EQ(run.err, "ファイル " + path.string() + " は開けません。\n" + reason + "\n") << path;
    }
    EXPECT_FALSE(fs::exists(Path("saved.zm2")));
}

// ---- A storey count the window never writes --------------------------------------
// The window gives the storey count (line 133) as 平屋 or 2階建 only. A file
// with any other count and no 階数 tick, from which a run would take it, is
// named by the check before anything else, and every calculation shows that
// memo and no result.

constexpr int kStoreyCountLine = 133, kStoreysRow1PresentTickLine = 59;

struct StoreyCountCase {
    const char* name;
    std::string count;
    std::string line;  // the check's line naming it
};

void PrintTo(const StoreyCountCase& c, std::ostream* os) { *os << c.name; }

class StoreyCountTable : public DamagedFiles, public ::testing::WithParamInterface<StoreyCountCase> {};

TEST_P(StoreyCountTable, IsNamedByTheCheckAndNothingIsCalculated) {
    const StoreyCountCase& c = GetParam();
    const fs::path file =
        Make("storeys.zm2", kScoreTwo, {{kStoreyCountLine, c.count}, {kStoreysRow1PresentTickLine, "0"}});
    const ProbeRun check = Probe({"check", file.string()});
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.out, c.line + "\n階数（現況）のチェックがありません\n" + kVerdictLine);
    for (const char* kind : {"score", "detail", "nvalue"}) {
        const ProbeRun calc = Probe({"calc", file.string(), kind});
        EXPECT_EQ(calc.status, 1) << kind;
        EXPECT_EQ(calc.out, check.out) << kind;
        EXPECT_EQ(calc.err, "") << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreyCountTable,
    ::testing::Values(StoreyCountCase{"Three", "3", "階数の「3」は平屋でも2階建でもありません"},
                      StoreyCountCase{"MinusOne", "-1", "階数の「-1」は平屋でも2階建でもありません"},
                      StoreyCountCase{"IntegerMaximum", kMax, "階数の「2147483647」は平屋でも2階建でもありません"},
                      StoreyCountCase{"IntegerMinimum", kMin, "階数の「-2147483648」は平屋でも2階建でもありません"},
                      StoreyCountCase{"Zero", "0", "階数の入力がありません"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Item numbers and ticks of the general items ------------------------------
// The window writes the item chosen in 地盤 and グリッド as its number, -1 for
// none (a typed text, an empty box), and each tick as "1" or "0". Any other
// text is refused at its line; -1 opens as an empty box, which the check
// names; a valid item number gives its result.

constexpr int kGroundLine = 47, kGroundPresentTickLine = 103, kGridLine = 138;
// Slot 57 + n holds tick n (1..72), slot 104 + n tick n (73..108).
int TickLine(int tick) { return tick + (tick <= 72 ? 58 : 105); }

DamagedCase GroundRefused(const char* name, const std::string& text) {
    return {name, kScoreTwo, {{kGroundLine, text}}, kGroundLine,
            "地　　盤の選択肢の番号ではありません（「" + text + "」）", {}};
}
DamagedCase TickRefused(const char* name, int tick, const std::string& text, const std::string& tickName) {
    return {name, kScoreTwo, {{TickLine(tick), text}}, TickLine(tick),
            tickName + "のチェックの値ではありません（「" + text + "」）", {}};
}

INSTANTIATE_TEST_SUITE_P(
    ItemNumbersAndTicks, DamagedFileTable,
    ::testing::Values(
        GroundRefused("GroundItemPastItsList", "7"), GroundRefused("GroundItemOneAfterItsList", "3"),
        GroundRefused("GroundItemNoNumber", "x"), GroundRefused("GroundItemBelowNone", "-2"),
        GroundRefused("GroundItemWithABlank", " 2"), GroundRefused("GroundItemWithALeadingZero", "02"),
        GroundRefused("GroundItemEmpty", ""),
        DamagedCase{"GridItemPastItsList", kScoreTwo, {{kGridLine, "4"}}, kGridLine,
                    "グリッドの選択肢の番号ではありません（「4」）", {}},
        DamagedCase{"GridItemNoNumber", kScoreTwo, {{kGridLine, "x"}}, kGridLine,
                    "グリッドの選択肢の番号ではありません（「x」）", {}},
        TickRefused("GroundTickTwo", 45, "2", "地　　盤（現況）"),
        TickRefused("GroundTickWithABlank", 45, " 1", "地　　盤（現況）"),
        TickRefused("GroundTickEmpty", 45, "", "地　　盤（現況）"),
        TickRefused("StoreyTickMinusOne", 1, "-1", "階  数（上段・現況）"),
        TickRefused("WeightClassTickOfTheSecondRow", 40, "true", "建物仕様（下段・補強後）"),
        TickRefused("PolicyTick", 50, "x", "地盤の破壊（上段・補強後）"),
        TickRefused("ZoneTick", 72, "01", "地震地域係数（補強後）"),
        TickRefused("FirstHeightTick", 73, "1.0", "最高の高さ（上段・現況）"),
        TickRefused("LastHeightTick", 108, "yes", "１階屋根軒の出（下段・補強後）"),
        // What the window writes opens and saves as it was.
        DamagedCase{"GroundItemTwoUnticked", kOne, {{kGroundLine, "2"}}, 0, "", {}},
        DamagedCase{"GridItemThree", kOne, {{kGridLine, "3"}}, 0, "", {{kGridLine, "3"}}},
        DamagedCase{"HeightTickSet", kOne, {{TickLine(108), "1"}}, 0, "", {}},
        // Blank memo lines between lines of text (the file is in CP932).
        DamagedCase{"BlankMemoLines", kOne, {{5, "first"}, {6, "0"}, {7, "0"}, {8, "fourth"}}, 0, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// No item chosen: the box opens empty and the check names it, whether ticked
// or not (the window's check names an empty box alike).
INSTANTIATE_TEST_SUITE_P(
    NoItemChosen, ImplausibleValueTable,
    ::testing::Values(ImplausibleCase{"TickedGround", kScoreTwo, {{kGroundLine, "-1"}}, "地盤の入力がありません"},
                      ImplausibleCase{"UntickedGround", kScoreTwo,
                                      {{kGroundLine, "-1"}, {kGroundPresentTickLine, "0"}},
                                      "地盤の入力がありません"},
                      ImplausibleCase{"Grid", kScoreOne, {{kGridLine, "-1"}}, "グリッドの入力がありません"}),
    [](const auto& info) { return std::string(info.param.name); });

// 非常に悪い (item 2) multiplies the required strength of both storeys by
// Cg = 1.5: 13.91 -> 20.87 and 30.65 -> 45.98 kN (the score fixture worked by
// hand with Cg 1.5), and the upper-structure score 0.43 becomes 0.43 / 1.5 = 0.29.
TEST_F(DamagedFiles, AValidGroundItemPassesAndGivesItsResult) {
    const fs::path file = Make("ground.zm2", kScoreTwo, {{kGroundLine, "2"}});
    const ProbeRun check = Probe({"check", file.string()});
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.out, kCleanVerdictLine);
    const ProbeRun calc = Probe({"calc", file.string(), "score"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    for (const char* text : {"(0.40QKfl2+Ws)xA2xZxCg=20.87\t", "(0.92QKfl1+Ws)xA1xCdxZxCg=45.98\t",
                             "\t0.263\t1.500\t21.462\n", "\t0.200\t1.500\t46.578\n", "上部構造評点\t\t\t\t0.29\n"})
        EXPECT_NE(calc.out.find(text), std::string::npos) << text;
}

}  // namespace
