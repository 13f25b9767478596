// The drawers checked on a recording canvas: every call with its arguments
// and the pen, brush and font in force, worked out by hand from the element
// tables (drawing coordinates double at 200 %, offsets do not).
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "plan/editor/plan_tools.h"
#include "plan/elements/plan_draw.h"
#include "plan_draw_support.h"

using namespace plan_test;

namespace {

using Draw = std::function<void(Canvas&)>;

// Gives the calls as text lines; the canvas lives in an inner scope, so it is gone before the
// recording is described.
std::vector<std::string> Record(const Draw& draw) {
    CanvasRecording recording;
    {
        Canvas canvas(recording);
        draw(canvas);
    }
    return Described(recording);
}

// Keeps the raw calls, for tests that read operation names, arguments or pens; unlike Record, it
// returns while the canvas still exists.
CanvasRecording RecordCalls(const Draw& draw) {
    CanvasRecording recording;
    Canvas canvas(recording);
    draw(canvas);
    return recording;
}

// The project holding just the entries `fill` puts in it.
Draw WithProject(const std::function<void(Project&)>& fill,
                 const std::function<void(Canvas&, const Project&)>& draw) {
    // fill and draw are captured by value, since the Draw outlives the arguments; each run builds
    // a new default project, so runs share no entries.
    return [=](Canvas& c) {
        auto p = std::make_unique<Project>();
        fill(*p);
        draw(c, *p);
    };
}

const SegmentRecord kX{72, 360, 144, 360, 0, 0, 0};  // two modules in X on y 360
const SegmentRecord kY{108, 396, 108, 324, 0, 0, 0};  // two modules in Y on x 108

// r is taken by value, so kX and kY stay as they are.
SegmentRecord With(SegmentRecord r, int kind, int grade) {
    r.kind = kind;
    r.grade = grade;
    return r;
}

// Binds a single-record drawer to fixed arguments so it can sit in a case table.
Draw Segment(void (*drawer)(Canvas&, int, StoreyNo, Direction, const SegmentRecord&), int scale,
             StoreyNo st, Direction dir, SegmentRecord r) {
    return [=](Canvas& c) { drawer(c, scale, st, dir, r); };
}

// Puts r into the layer's list of that storey and draws the whole layer, so a case shows how a
// list is drawn, not just one record.
Draw Rects(RectLayer layer, StoreyNo st, RectRecord r, int scale) {
    return WithProject([=](Project& p) { Put(RectsOf(p, layer, st), r); },
                       [=](Canvas& c, const Project& p) { DrawRects(c, p, scale, layer, st); });
}

// what names the case; calls are the described calls expected, in order.
struct CallsCase {
    const char* what;
    Draw draw;
    std::vector<std::string> calls;
};

// Lets gtest print the description instead of trying to print the std::function.
void PrintTo(const CallsCase& c, std::ostream* os) { *os << c.what; }

class ElementCalls : public ::testing::TestWithParam<CallsCase> {};

// The whole list is compared, so an extra, missing or reordered call fails.
TEST_P(ElementCalls, AreTheTablesCalls) { EXPECT_EQ(Record(GetParam().draw), GetParam().calls); }

// The outline of a storey holding an exterior wall in X, a partition door
// in Y, a full opening, a wall of kind 0 and a column at (72, 36).
Draw Outline(StoreyNo st, int scale) {
    // WallSpecs2F lies in the range of sheets beneath which the second-storey outline is drawn, so
    // the ST_2F cases draw too.
    return WithProject(
        [st](Project& p) {
            Put(p.WallLists[StoreyDirOf(st, DIR_X)], With(kX, 1, 1));
            Put(p.OpeningLists[StoreyDirOf(st, DIR_X)], With(kX, 5, 1));
            Put(p.WallLists[StoreyDirOf(st, DIR_Y)], With(kY, 0, 1));
            Put(p.OpeningLists[StoreyDirOf(st, DIR_Y)], With(kY, 4, 1));
            Put(p.ColumnLists[st], ColumnRecord{72, 36, 1});
        },
        [st, scale](Canvas& c, const Project& p) { DrawReferenceOutline(c, p, scale, st, PlanSheet::WallSpecs2F); });
}

// A frame from x 72 to 216 and from y 396 down to 252, with 2 in the last field.
const RectRecord kArea{72, 396, 216, 252, 0, 0, 2};
const std::string kRequiredFrame = " pen=olive/4/inside/copy brush=btnface";

// The required-area label sits at (80, 378) at 100 %, 8 right of x 72 and 18 above y 396; at 200 %
// the corner doubles to (144, 792) and the offsets stay, giving (152, 774); a door's ticks lie at
// 108 - 2 and 108 + 3 around the midpoint 108; a 2F full opening at 200 % runs from 144 + 3 to 288
// - 3; room names at (300, 500) double to (600, 1000).
INSTANTIATE_TEST_SUITE_P(
    PlanDraw, ElementCalls,
    ::testing::Values(
        CallsCase{"required area kind 2 at 100 %", Rects(RL_RequiredArea, ST_1F, kArea, 100),
                  {"Rectangle(72,396,216,252)" + kRequiredFrame,
                   "TextOut(80,378) \"2\" font=ＭＳ Ｐゴシック/10/black brush=btnface"}},
        CallsCase{"required area kind 2 at 200 %", Rects(RL_RequiredArea, ST_1F, kArea, 200),
                  {"Rectangle(144,792,432,504)" + kRequiredFrame,
                   "TextOut(152,774) \"2\" font=ＭＳ Ｐゴシック/11/black brush=btnface"}},
        CallsCase{"loft-storage gravity rectangle with its cross",
                  Rects(RL_Gravity, ST_2F, {72, 396, 216, 252, 0, 0, 7}, 100),
                  {"Rectangle(72,396,216,252) pen=blue/4/inside/copy brush=btnface", "MoveTo(76,392)",
                   "LineTo(212,256) pen=blue/4/inside/copy", "MoveTo(76,256)",
                   "LineTo(212,392) pen=blue/4/inside/copy",
                   "TextOut(80,378) \"7\" font=ＭＳ Ｐゴシック/10/black brush=btnface"}},
        CallsCase{"exterior wall 72-108 on y 36 at 200 %",
                  Segment(DrawWallSegment, 200, ST_1F, DIR_X, {72, 36, 108, 36, 1, 2, 0}),
                  {"Rectangle(150,77,211,67) pen=teal/1/solid/copy brush=teal",
                   "TextOut(171,54) \"1\" font=MS Pゴシック/10/black brush=btnface"}},
        CallsCase{"exterior wall 72-108 on y 36 at 100 %",
                  Segment(DrawWallSegment, 100, ST_1F, DIR_X, {72, 36, 108, 36, 1, 2, 0}),
                  {"Rectangle(75,38,105,34) pen=teal/1/solid/copy brush=teal",
                   "TextOut(81,19) \"1\" font=MS Pゴシック/10/black brush=btnface"}},
        CallsCase{"fully deteriorated partition wall in Y at 200 %",
                  Segment(DrawWallSegment, 200, ST_2F, DIR_Y, With(kY, 2, 3)),
                  {"Rectangle(221,787,211,654) pen=purple/1/solid/copy brush=purple",
                   "TextOut(204,714) \"2\" font=MS Pゴシック/10/black brush=btnface"}},
        CallsCase{"door in X with ticks at M - 2 and M + 3",
                  Segment(DrawOpeningSegment, 100, ST_1F, DIR_X, With(kX, 2, 3)),
                  {"MoveTo(75,360)", "LineTo(141,360) pen=teal/2/solid/copy", "MoveTo(106,364)",
                   "LineTo(106,356) pen=teal/2/solid/copy", "MoveTo(111,364)",
                   "LineTo(111,356) pen=teal/2/solid/copy",
                   "TextOut(96,345) \"2\" font=MS Pゴシック/10/black brush=btnface"}},
        CallsCase{"partition window in Y at 200 %, blank grade",
                  Segment(DrawOpeningSegment, 200, ST_1F, DIR_Y, With(kY, 3, 4)),
                  {"MoveTo(216,787)", "LineTo(216,653) pen=purple/2/solid/copy", "MoveTo(212,720)",
                   "LineTo(220,720) pen=purple/2/solid/copy"}},
        CallsCase{"second-storey full opening in X at 200 % is inset 3",
                  Segment(DrawOpeningSegment, 200, ST_2F, DIR_X, With(kX, 5, 1)),
                  {"MoveTo(147,720)", "LineTo(285,720) pen=purple/2/solid/copy"}},
        CallsCase{"first-storey full opening in X at 200 % is inset 5",
                  Segment(DrawOpeningSegment, 200, ST_1F, DIR_X, With(kX, 6, 1)),
                  {"MoveTo(149,720)", "LineTo(283,720) pen=teal/2/solid/copy"}},
        CallsCase{"full opening in Y at 200 % is inset 3",
                  Segment(DrawOpeningSegment, 200, ST_1F, DIR_Y, With(kY, 6, 1)),
                  {"MoveTo(216,789)", "LineTo(216,651) pen=teal/2/solid/copy"}},
        CallsCase{"exterior specification M1L1 in X at 200 %",
                  Segment(DrawExteriorWallSpecSegment, 200, ST_1F, DIR_X, With(kX, 1, 1)),
                  {"Rectangle(150,725,283,715) pen=teal/4/solid/copy brush=white",
                   "TextOut(207,700) \"M1L1\" font=MS Pゴシック/10/black brush=btnface"}},
        CallsCase{"partition specification V1 in Y at 100 %",
                  Segment(DrawPartitionWallSpecSegment, 100, ST_2F, DIR_Y, With(kY, 20, 0)),
                  {"Rectangle(111,393,105,327) pen=purple/2/solid/copy brush=white",
                   "TextOut(92,354) \"V1\" font=MS Pゴシック/10/black brush=btnface"}},
        CallsCase{"partition specification G1 in X at 100 %",
                  Segment(DrawPartitionWallSpecSegment, 100, ST_1F, DIR_X, With(kX, 2, 0)),
                  {"Rectangle(75,363,141,357) pen=purple/2/solid/copy brush=white",
                   "TextOut(93,343) \"G1\" font=MS Pゴシック/10/black brush=btnface"}},
        CallsCase{"single brace drawn left to right",
                  Segment(DrawBraceSegment, 100, ST_1F, DIR_X, With(kX, 1, 1)),
                  {"MoveTo(75,360)", "LineTo(141,360) pen=green/6/solid/copy",
                   "Polygon(112,352,104,368,112,368) pen=black/1/solid/copy brush=yellow",
                   "TextOut(104,338) \"R1\" font=MS Pゴシック/10/black brush=btnface"}},
        CallsCase{"crossed brace without direction in Y at 200 %",
                  Segment(DrawBraceSegment, 200, ST_2F, DIR_Y, With(kY, 4, 3)),
                  {"MoveTo(216,787)", "LineTo(216,653) pen=green/6/solid/copy",
                   "Polygon(216,720,208,716,208,724) pen=black/1/solid/copy brush=yellow",
                   "Polygon(216,720,224,716,224,724) pen=black/1/solid/copy brush=yellow",
                   "TextOut(198,726) \"R4\" font=MS Pゴシック/10/black brush=btnface"}},
        CallsCase{"crossed brace with a drawn direction has no mark",
                  Segment(DrawBraceSegment, 100, ST_1F, DIR_X, With(kX, 2, 1)),
                  {"MoveTo(75,360)", "LineTo(141,360) pen=green/6/solid/copy",
                   "TextOut(104,338) \"R2\" font=MS Pゴシック/10/black brush=btnface"}},
        CallsCase{"clay wall (72,360)-(144,360) at 100 %",
                  Segment(DrawClayWallSegment, 100, ST_1F, DIR_X, With(kX, 1, 0)),
                  {"Rectangle(75,362,141,358) pen=maroon/1/solid/copy brush=maroon",
                   "TextOut(93,345) \"T1\" font=MS Pゴシック/9/black brush=btnface"}},
        CallsCase{"clay wall (72,360)-(144,360) at 200 %",
                  Segment(DrawClayWallSegment, 200, ST_1F, DIR_X, With(kX, 1, 0)),
                  {"Rectangle(150,723,282,717) pen=maroon/1/solid/copy brush=maroon",
                   "TextOut(201,704) \"T1\" font=MS Pゴシック/9/black brush=btnface"}},
        CallsCase{"clay wall in Y at 100 %, uneven band",
                  Segment(DrawClayWallSegment, 100, ST_2F, DIR_Y, With(kY, 3, 0)),
                  {"Rectangle(110,393,107,327) pen=maroon/2/solid/copy brush=maroon",
                   "TextOut(92,354) \"T3\" font=MS Pゴシック/9/black brush=btnface"}},
        CallsCase{"damper D6 in Y at 100 %",
                  Segment(DrawDamperSegment, 100, ST_1F, DIR_Y, With(kY, 6, 0)),
                  {"Rectangle(111,393,105,327) pen=black/1/solid/copy brush=white",
                   "Polygon(108,360,100,356,100,364) pen=black/1/solid/copy brush=lime",
                   "TextOut(90,366) \"D6\" font=MS Pゴシック/10/black brush=btnface"}},
        CallsCase{"damper of an unknown kind in X at 200 %",
                  Segment(DrawDamperSegment, 200, ST_2F, DIR_X, With(kX, 7, 0)),
                  {"Rectangle(149,725,283,715) pen=black/1/solid/copy brush=white",
                   "Polygon(216,720,212,712,220,712) pen=black/1/solid/copy brush=lime"}},
        CallsCase{"foundation class II in X at 200 %",
                  Segment(DrawFoundationSegment, 200, ST_1F, DIR_X, With(kX, 2, 0)),
                  {"Rectangle(149,725,283,715) pen=black/1/solid/copy brush=gray",
                   "TextOut(201,701) \"Ⅱ\" font=MS Pゴシック/10/black brush=btnface"}},
        CallsCase{"half gable, tip at the left end",
                  Segment(DrawGableWallSegment, 100, ST_1F, DIR_X, With(kX, 2, 1)),
                  {"Polygon(76,360,140,360,140,342) pen=purple/4/solid/copy brush=btnface"}},
        CallsCase{"half gable, tip at the right end",
                  Segment(DrawGableWallSegment, 100, ST_1F, DIR_X, With(kX, 2, 2)),
                  {"Polygon(76,360,140,360,76,342) pen=purple/4/solid/copy brush=btnface"}},
        CallsCase{"isosceles gable",
                  Segment(DrawGableWallSegment, 100, ST_1F, DIR_X, With(kX, 1, 0)),
                  {"Polygon(76,360,140,360,108,342) pen=purple/4/solid/copy brush=btnface"}},
        CallsCase{"half gable at 200 %",
                  Segment(DrawGableWallSegment, 200, ST_2F, DIR_X, With(kX, 2, 1)),
                  {"Polygon(148,720,284,720,284,684) pen=purple/4/solid/copy brush=btnface"}},
        CallsCase{"interior half gable in Y, tip at the lower end",
                  Segment(DrawGableWallSegment, 100, ST_1F, DIR_Y, With(kY, 4, 1)),
                  {"Polygon(108,392,108,328,90,328) pen=gray/4/solid/copy brush=white"}},
        CallsCase{"18-pixel gable is 5 high",
                  Segment(DrawGableWallSegment, 100, ST_1F, DIR_X, {72, 360, 90, 360, 3, 0, 0}),
                  {"Polygon(76,360,86,360,81,355) pen=gray/4/solid/copy brush=white"}},
        CallsCase{"column (72,36) of type VP at 100 %",
                  WithProject([](Project& p) { Put(p.ColumnLists[ST_1F], ColumnRecord{72, 36, 2}); },
                              [](Canvas& c, const Project& p) { DrawColumns(c, p, 100, ST_1F); }),
                  {"Rectangle(69,33,76,40) pen=fuchsia/2/solid/copy brush=clear",
                   "TextOut(62,19) \"V\" font=MS Pゴシック/8/black brush=btnface"}},
        CallsCase{"column (72,36) of type VP at 200 %",
                  WithProject([](Project& p) { Put(p.ColumnLists[ST_2F], ColumnRecord{72, 36, 2}); },
                              [](Canvas& c, const Project& p) { DrawColumns(c, p, 200, ST_2F); }),
                  {"Rectangle(139,67,150,78) pen=fuchsia/2/solid/copy brush=clear",
                   "TextOut(134,55) \"V\" font=MS Pゴシック/8/black brush=btnface"}},
        CallsCase{"room name at 100 %",
                  WithProject([](Project& p) { Put(p.RoomNameLists[ST_1F], RoomNameRecord{"300", "500", "和室"}); },
                              [](Canvas& c, const Project& p) { DrawRoomNames(c, p, 100, ST_1F); }),
                  {"TextOut(300,500) \"和室\" font=MS Pゴシック/10/black brush=clear"}},
        CallsCase{"room name at 200 %",
                  WithProject([](Project& p) { Put(p.RoomNameLists[ST_2F], RoomNameRecord{"300", "500", "和室"}); },
                              [](Canvas& c, const Project& p) { DrawRoomNames(c, p, 200, ST_2F); }),
                  {"TextOut(600,1000) \"和室\" font=MS Pゴシック/10/black brush=clear"}},
        CallsCase{"first-storey outline at 100 %", Outline(ST_1F, 100),
                  {"MoveTo(72,360)", "LineTo(144,360) pen=gray/3/solid/copy", "MoveTo(108,396)",
                   "LineTo(108,324) pen=silver/2/solid/copy",
                   "Rectangle(69,33,75,39) pen=gray/1/solid/copy brush=gray"}},
        CallsCase{"first-storey outline at 200 %", Outline(ST_1F, 200),
                  {"MoveTo(144,720)", "LineTo(288,720) pen=gray/6/solid/copy", "MoveTo(216,792)",
                   "LineTo(216,648) pen=silver/3/solid/copy",
                   "Rectangle(139,67,149,77) pen=gray/1/solid/copy brush=gray"}},
        CallsCase{"second-storey outline at 100 %", Outline(ST_2F, 100),
                  {"MoveTo(72,360)", "LineTo(144,360) pen=gray/3/solid/copy", "MoveTo(108,396)",
                   "LineTo(108,324) pen=silver/1/solid/copy",
                   "Rectangle(69,33,75,39) pen=gray/1/solid/copy brush=gray"}},
        CallsCase{"second-storey outline at 200 %", Outline(ST_2F, 200),
                  {"MoveTo(144,720)", "LineTo(288,720) pen=gray/6/solid/copy", "MoveTo(216,792)",
                   "LineTo(216,648) pen=silver/2/solid/copy",
                   "Rectangle(139,67,149,77) pen=gray/1/solid/copy brush=gray"}},
        CallsCase{"footing stone (108,504) at 100 %",
                  WithProject([](Project& p) { Put(p.FootingStoneList, SegmentRecord{108, 504}); },
                              [](Canvas& c, const Project& p) { DrawFootingStones(c, p, 100); }),
                  {"MoveTo(104,504)", "LineTo(112,504) pen=navy/3/solid/copy", "MoveTo(108,500)",
                   "LineTo(108,508) pen=navy/3/solid/copy"}},
        CallsCase{"footing stone (108,504) at 200 %",
                  WithProject([](Project& p) { Put(p.FootingStoneList, SegmentRecord{108, 504}); },
                              [](Canvas& c, const Project& p) { DrawFootingStones(c, p, 200); }),
                  {"MoveTo(212,1008)", "LineTo(220,1008) pen=navy/3/solid/copy", "MoveTo(216,1004)",
                   "LineTo(216,1012) pen=navy/3/solid/copy"}}),
    [](const auto& info) {
        std::string name;
        // Each character that is not a letter or digit becomes '_', since gtest names take only
        // letters, digits and underscores; "room name at 100 %" becomes "room_name_at_100__"; the
        // cast keeps the argument of isalnum in the unsigned char range.
        for (char ch : std::string(info.param.what)) name += std::isalnum((unsigned char)ch) ? ch : '_';
        return name;
    });

// On the second storey the outline appears only beneath sheets from ColumnsAndWalls2F to
// GableWalls2F; None and kPastTheLastSheet draw none.
TEST(ReferenceOutline, SecondStoreyOutlineOnlyBeneathSecondStoreySheets) {
    auto p = EveryElementPlan();
    using S = PlanSheet;
    for (PlanSheet sheet : {S::None, S::WallSpecs1F, S::GableWalls1F, S::ColumnsAndWalls2F, S::GableWalls2F,
                            kPastTheLastSheet}) {
        // Relies on the order of the PlanSheet values: the second storey's sheets lie between
        // these two.
        const bool drawn = sheet >= S::ColumnsAndWalls2F && sheet <= S::GableWalls2F;
        const auto calls = Record([&](Canvas& c) { DrawReferenceOutline(c, *p, 100, ST_2F, sheet); });
        EXPECT_EQ(!calls.empty(), drawn) << int(sheet);
        // The first storey's outline does not look at the sheet.
        EXPECT_FALSE(Record([&](Canvas& c) { DrawReferenceOutline(c, *p, 100, ST_1F, sheet); }).empty());
    }
}

// texts are the labels expected in order; drawsFigure tells whether anything besides labels is
// drawn.
struct LabelCase {
    const char* what;
    Draw draw;
    std::vector<std::string> texts;
    bool drawsFigure;  // a band, line or frame besides the label
};

// Each row checks one record against the label its drawer takes from the code tables, including
// codes past the end of a table and records off the plan.
TEST(PlanDrawLabels, FollowTheCodeTables) {
    // These helpers fix all but the codes, so each row names just the values under test.
    const auto wall = [](int kind, int grade) {
        return Segment(DrawWallSegment, 100, ST_1F, DIR_X, With(kX, kind, grade));
    };
    const auto exterior = [](int kind, int grade) {
        return Segment(DrawExteriorWallSpecSegment, 100, ST_1F, DIR_Y, With(kY, kind, grade));
    };
    const auto partition = [](int kind, int grade) {
        return Segment(DrawPartitionWallSpecSegment, 200, ST_2F, DIR_X, With(kX, kind, grade));
    };
    const auto kindOf = [](auto drawer, int kind) {
        return Segment(drawer, 100, ST_1F, DIR_X, With(kX, kind, 0));
    };
    // spec, sub and kind become the fifth, sixth and seventh fields of the rectangle record.
    const auto rect = [](RectLayer layer, StoreyNo st, int spec, int sub, int kind) {
        return Rects(layer, st, {72, 396, 216, 252, spec, sub, kind}, 100);
    };
    const LabelCase cases[] = {
        {"sound wall", wall(1, 1), {}, true},
        {"partly deteriorated wall", wall(1, 2), {"1"}, true},
        {"deteriorated wall", wall(2, 3), {"2"}, true},
        {"wall of grade 0", wall(1, 0), {}, true},
        {"wall of grade 4", wall(1, 4), {}, true},
        {"cleared wall", wall(0, 2), {}, false},
        {"opening of the blank grade", Segment(DrawOpeningSegment, 100, ST_1F, DIR_Y, With(kY, 1, 4)), {}, true},
        {"opening of kind 7", Segment(DrawOpeningSegment, 200, ST_1F, DIR_X, With(kX, 7, 2)), {}, false},
        {"M1 with L1", exterior(1, 1), {"M1L1"}, true},
        {"no-strength outer face with G1", exterior(6, 2), {"G1"}, true},
        {"no-strength faces", exterior(6, 5), {}, true},
        {"U10 outer face", exterior(16, 0), {"V1"}, true},
        {"U12 outer face with U9", exterior(18, 19), {"V3U9"}, true},
        {"cleared specification keeps its band", exterior(0, 0), {}, true},
        {"partition G1 with U10", partition(2, 20), {"G1V1"}, true},
        {"partition M1 with U11", partition(6, 21), {"M1V2"}, true},
        {"partition face beyond the list", partition(23, 0), {}, true},
        {"brace of kind 7", kindOf(DrawBraceSegment, 7), {}, true},
        {"brace stored off the plan", Segment(DrawBraceSegment, 100, ST_1F, DIR_X, {0, 360, 144, 360, 1, 1, 0}), {}, false},
        {"clay wall of kind 0", kindOf(DrawClayWallSegment, 0), {}, true},
        {"clay wall T4", kindOf(DrawClayWallSegment, 4), {"T4"}, true},
        {"damper D1", kindOf(DrawDamperSegment, 1), {"D1"}, true},
        {"damper stored off the plan", Segment(DrawDamperSegment, 100, ST_1F, DIR_Y, {0, 396, 0, 324, 1, 0, 0}), {}, false},
        {"foundation class I", kindOf(DrawFoundationSegment, 1), {"Ⅰ"}, true},
        {"foundation class III", kindOf(DrawFoundationSegment, 3), {"Ⅲ"}, true},
        {"foundation of kind 4", kindOf(DrawFoundationSegment, 4), {}, true},
        {"gable of kind 5", kindOf(DrawGableWallSegment, 5), {}, false},
        {"half gable of grade 3", Segment(DrawGableWallSegment, 100, ST_1F, DIR_X, With(kX, 4, 3)), {}, false},
        {"gable stored off the plan", Segment(DrawGableWallSegment, 100, ST_1F, DIR_X, {0, 360, 144, 360, 1, 0, 0}), {}, false},
        {"gravity kind 4", rect(RL_Gravity, ST_1F, 0, 0, 4), {"(4)"}, true},
        {"floor specification 8 + 15", rect(RL_FloorSpec, ST_1F, 8, 15, 0), {"8+15"}, true},
        {"roof specification 11 + 21", rect(RL_FloorSpec, ST_2F, 11, 21, 0), {"11+21"}, true},
        {"floor specification 3 + 12", rect(RL_FloorSpec, ST_1F, 3, 12, 0), {"3+12"}, true},
        {"load class 10", rect(RL_Load, ST_2F, 10, 0, 0), {"10)"}, true},
        {"first-storey required area of kind 3", rect(RL_RequiredArea, ST_1F, 0, 0, 3), {"3"}, true},
        {"first-storey required area of kind 4", rect(RL_RequiredArea, ST_1F, 0, 0, 4), {}, false},
        {"second-storey required area of kind 1", rect(RL_RequiredArea, ST_2F, 0, 0, 1), {}, false},
    };
    for (const LabelCase& k : cases) {
        const CanvasRecording r = RecordCalls(k.draw);
        EXPECT_EQ(Texts(r), k.texts) << k.what;
        // With one call per label, more calls than labels means a band, line or frame was drawn as
        // well: wall(1, 2) gives a band and "1", 2 > 1; a cleared wall draws nothing, and 0 > 0 is
        // false.
        EXPECT_EQ(r.Calls.size() > k.texts.size(), k.drawsFigure) << k.what;
    }
}

// Only the frame pen changes with the first field: 0, 3 and 7 give green, 8 and 11 navy; the first
// recorded call is taken as the frame.
TEST(PlanDrawLabels, FloorSpecificationFramesGreenForFloorsNavyForRoofs) {
    const struct {
        int spec;
        const char* pen;
    } cases[] = {{0, "green"}, {3, "green"}, {7, "green"}, {8, "navy"}, {11, "navy"}};
    for (const auto& k : cases) {
        const CanvasRecording r = RecordCalls(Rects(RL_FloorSpec, ST_1F, {72, 396, 216, 252, k.spec, 12, 0}, 200));
        // Guards the index below, as an empty recording has no first call.
        ASSERT_FALSE(r.Calls.empty());
        EXPECT_EQ(ColourName(r.Calls[0].Pen.Color), k.pen) << k.spec;
    }
}

// Types 2 and 3 are labelled, types 1 and 4 get only a square, and the column at x 0 draws
// nothing: five records give four squares and two labels.
TEST(PlanDrawLabels, ColumnLabelFollowsOnlyItsOwnJointType) {
    auto p = std::make_unique<Project>();
    auto& cols = p->ColumnLists[ST_1F];
    cols[1] = {108, 108, 2};
    cols[2] = {144, 108, 1};
    cols[3] = {180, 108, 4};  // never stored by the editor
    cols[4] = {216, 108, 3};
    cols[5] = {0, 108, 3};    // off the plan
    // The count is set by hand, so these records bypass the editor's rules.
    cols.Count = 5;
    const CanvasRecording r = RecordCalls([&](Canvas& c) { DrawColumns(c, *p, 100, ST_1F); });
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"V", "告"}));
    int squares = 0;
    // One Rectangle call per drawn column square.
    for (const CanvasCall& call : r.Calls) squares += call.Op == "Rectangle";
    EXPECT_EQ(squares, 4);
}

// Room points are held as text; "1.5e2" and an empty string are not integers, so those names are
// skipped and only the third is drawn.
TEST(PlanDrawLabels, RoomNameWhosePointIsNoIntegerIsSkipped) {
    auto p = std::make_unique<Project>();
    auto& rooms = p->RoomNameLists[ST_1F];
    rooms[1] = {"1.5e2", "300", "縁側"};
    rooms[2] = {"200", "", "台所"};
    rooms[3] = {"200", "300", "居間"};
    rooms.Count = 3;
    const CanvasRecording r = RecordCalls([&](Canvas& c) { DrawRoomNames(c, *p, 100, ST_1F); });
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"居間"}));
}

// Lists are read from slot 1 to Count and no further, though slot 0 and slot 4 hold records too.
TEST(PlanDrawLists, CountReadOnceEntriesOneToCount) {
    auto p = std::make_unique<Project>();
    auto& walls = p->WallLists[SD_2F_Y];
    // Slot i holds a Y wall at x = 108 + 36 i, so each drawn band tells its slot.
    for (int i = 0; i <= 4; ++i) walls[i] = {108 + 36 * i, 396, 108 + 36 * i, 324, 1, 1, 0};
    walls.Count = 3;
    auto& rects = RectsOf(*p, RL_Load, ST_2F);
    for (int i = 1; i <= 4; ++i) rects[i] = {36 * i, 396, 36 * i + 36, 360, i, 0, 0};
    rects.Count = 3;
    auto& rooms = p->RoomNameLists[ST_2F];
    for (int i = 1; i <= 4; ++i) rooms[i] = {"100", "100", "室" + std::to_string(i)};
    rooms.Count = 3;

    std::vector<int> wallXs;
    for (const CanvasCall& call :
         RecordCalls([&](Canvas& c) { DrawSegments(c, *p, 100, SegmentKind::Wall, ST_2F, DIR_Y); }).Calls)
        wallXs.push_back(call.Args[0] - 2);  // band from X + 2
    // Slots 1 to 3 give 144, 180 and 216; slot 0 at 108 and slot 4 at 252 are never drawn.
    EXPECT_EQ(wallXs, (std::vector<int>{144, 180, 216}));
    EXPECT_EQ(Texts(RecordCalls([&](Canvas& c) { DrawRects(c, *p, 100, RL_Load, ST_2F); })),
              (std::vector<std::string>{"1)", "2)", "3)"}));
    EXPECT_EQ(Texts(RecordCalls([&](Canvas& c) { DrawRoomNames(c, *p, 100, ST_2F); })),
              (std::vector<std::string>{"室1", "室2", "室3"}));

    // A count of zero or below draws nothing, not even slot 0.
    for (int count : {0, -1}) {
        walls.Count = count;
        EXPECT_TRUE(RecordCalls([&](Canvas& c) {
                        DrawSegments(c, *p, 100, SegmentKind::Wall, ST_2F, DIR_Y);
                    }).Calls.empty())
            << count;
    }
}

// Scales other than 100 and 200 draw nothing on any sheet of the two-storey house.
TEST(PlanDrawLists, ScaleOtherThan100Or200DrawsNothing) {
    auto p = EveryElementPlan();
    for (int scale : {0, 50, 150, 201})
        for (PlanSheet sheet : SheetsOf(kTwoStoreyHouse))
            EXPECT_TRUE(Record([&](Canvas& c) { DrawPlanSheet(c, *p, sheet, scale); }).empty())
                << int(sheet) << " at " << scale;
}

// Which fixture list a recorded call drew: the cell its first point lies in,
// and "Outline:" before the cell of a grey or silver stroke of the walls,
// openings and columns (the outline beneath a sheet).
std::string ListOf(const CanvasCall& call, int scale) {
    // Points recorded at 200 % are halved back to plan coordinates.
    const int f = scale == 200 ? 2 : 1;
    // Each fixture list sits in its own 144-wide cell from (72, 36), five cells to a row; a call
    // at plan (216, 180) falls in column 1, row 1, cell 6.
    const int col = (call.Args[0] / f - 72) / 144, row = (call.Args[1] / f - 36) / 144;
    const int cell = row * 5 + col;
    // Relies on the order of the cell numbers: cells up to Columns, except RoomNames, hold the
    // outline lists, and a grey or silver stroke there counts as outline rather than the sheet's
    // own drawing.
    const bool outlined = cell <= Columns && cell != RoomNames && call.Op != "TextOut" &&
                          (call.Pen.Color == clGray || call.Pen.Color == clSilver);
    return std::string(outlined ? "Outline:" : "") + kCellNames[cell];
}

// Runs of calls in one list collapse to one name, so the result is the order in which lists are
// drawn; a list drawn again later appears again.
std::vector<std::string> ListsDrawn(const Project& p, PlanSheet sheet, int scale) {
    std::vector<std::string> order;
    for (const CanvasCall& call : RecordCalls([&](Canvas& c) { DrawPlanSheet(c, p, sheet, scale); }).Calls) {
        const std::string list = ListOf(call, scale);
        if (order.empty() || order.back() != list) order.push_back(list);
    }
    return order;
}

// ColumnsAndWalls1F draws no outline; every other sheet first draws the outline of walls, openings
// and columns, in another order than the walls sheet's own.
TEST(PlanSheets, DrawTheirListsInOrder) {
    using V = std::vector<std::string>;
    const V outline = {"Outline:WallsX", "Outline:OpeningsX", "Outline:WallsY", "Outline:OpeningsY",
                       "Outline:Columns"};
    const auto after = [&](V lists) {
        lists.insert(lists.begin(), outline.begin(), outline.end());
        return lists;
    };
    const V walls = {"WallsX", "WallsY", "OpeningsX", "OpeningsY", "RoomNames", "Columns"};
    using S = PlanSheet;
    const std::vector<std::pair<PlanSheet, V>> expected = {
        {S::ColumnsAndWalls1F, walls},
        {S::WallSpecs1F, after({"ExteriorSpecsX", "ExteriorSpecsY", "PartitionSpecsX", "PartitionSpecsY"})},
        {S::Framing1F, after({"BracesX", "BracesY", "ClayWallsX", "ClayWallsY"})},
        {S::Dampers1F, after({"DampersX", "DampersY"})},
        {S::Foundations, after({"FoundationsX", "FoundationsY", "FootingStones"})},
        {S::RequiredAreas1F, after({"RequiredAreaRects"})},
        {S::GravityRects1F, after({"GravityRects"})},
        {S::FloorSpecs1F, after({"FloorSpecRects"})},
        {S::Loads1F, after({"LoadRects"})},
        {S::GableWalls1F, after({"GablesX", "GablesY"})},
        {S::ColumnsAndWalls2F, after(walls)},
        {S::WallSpecs2F, after({"ExteriorSpecsX", "ExteriorSpecsY", "PartitionSpecsX", "PartitionSpecsY"})},
        {S::Framing2F, after({"BracesX", "BracesY", "ClayWallsX", "ClayWallsY"})},
        {S::Dampers2F, after({"DampersX", "DampersY"})},
        {S::RequiredAreas2F, after({"RequiredAreaRects"})},
        {S::GravityRects2F, after({"GravityRects"})},
        {S::FloorSpecs2F, after({"FloorSpecRects"})},
        {S::Loads2F, after({"LoadRects"})},
        {S::GableWalls2F, after({"GablesX", "GablesY"})},
    };
    auto p = EveryElementPlan();
    for (int scale : {100, 200})
        for (const auto& [sheet, lists] : expected)
            EXPECT_EQ(ListsDrawn(*p, sheet, scale), lists) << "sheet " << int(sheet) << " at " << scale;
    // A sheet value of None, or one past the last sheet, draws nothing at all.
    EXPECT_TRUE(ListsDrawn(*p, S::None, 100).empty());
    EXPECT_TRUE(ListsDrawn(*p, kPastTheLastSheet, 100).empty());
}

TEST(PlanSheets, EachStoreyDrawsItsOwnLists) {
    // Only the first storey holds entries: its sheets draw them, the second
    // storey's sheets draw nothing.
    auto p = EveryElementPlan();
    // A default project serves as the source of empty lists of each type.
    auto empty = std::make_unique<Project>();
    for (StoreyDir sd : {SD_2F_X, SD_2F_Y}) {
        p->WallLists[sd] = empty->WallLists[sd];
        p->OpeningLists[sd] = empty->OpeningLists[sd];
        p->ExteriorWallSpecLists[sd] = empty->ExteriorWallSpecLists[sd];
        p->PartitionWallSpecLists[sd] = empty->PartitionWallSpecLists[sd];
        p->BraceLists[sd] = empty->BraceLists[sd];
        p->ClayWallLists[sd] = empty->ClayWallLists[sd];
        p->DamperLists[sd] = empty->DamperLists[sd];
        p->GableWallLists[sd] = empty->GableWallLists[sd];
    }
    p->ColumnLists[ST_2F] = empty->ColumnLists[ST_2F];
    p->RoomNameLists[ST_2F] = empty->RoomNameLists[ST_2F];
    for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec, RL_Load})
        RectsOf(*p, layer, ST_2F) = RectList{};
    for (PlanSheet sheet : SheetsOf(kTwoStoreyHouse))
        if (StoreyOfSheet(sheet) == ST_2F) EXPECT_TRUE(ListsDrawn(*p, sheet, 100).empty()) << int(sheet);
    // There are no second-storey foundations to draw.
    EXPECT_TRUE(Record([&](Canvas& c) { DrawSegments(c, *p, 100, SegmentKind::Foundation, ST_2F, DIR_X); }).empty());
    // Every sheet of the one-storey house draws at least one call from the first-storey lists.
    for (PlanSheet sheet : SheetsOf(kOneStoreyHouse)) EXPECT_FALSE(ListsDrawn(*p, sheet, 100).empty()) << int(sheet);
}

}  // namespace
