// The eccentricity plans drawn from stored results: what a recording canvas
// is asked to draw for small hand-made results, and offscreen renders of the
// fixture projects checked at a few pixels (set ZM_SCREENSHOT_DIR to keep them).
#include "score/eccentricity_plans.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "calculated_fixture.h"
#include "platform/canvas.h"

namespace {

// The texts drawn, as (x, y, text).
struct Text {
    int x, y;
    std::string text;
    bool silver;
    bool operator==(const Text&) const = default;
};
std::vector<Text> Texts(const CanvasRecording& r) {
    std::vector<Text> texts;
    for (const CanvasCall& c : r.Calls)
        if (c.Op == "TextOut")
            texts.push_back({c.Args[0], c.Args[1], c.Text, c.Brush.Style == BrushStyle::Solid && c.Brush.Color == clSilver});
    return texts;
}
bool Has(const std::vector<Text>& texts, const Text& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); }

// X lines 1 (y 42) and 2 (y 48) and the total; Y line 3 (x 84) and the total.
std::unique_ptr<Project> SideTableResults(StoreyNo st) {
    auto p = std::make_unique<Project>();
    ScoreResults& f = p->Score;
    LineTable& kx = f.LineStiffness[StoreyDirOf(st, DIR_X)];
    LineTable& ky = f.LineStiffness[StoreyDirOf(st, DIR_Y)];
    kx[1] = 100;
    kx[2] = 200;
    kx[205] = 300;
    ky[3] = 50;
    ky[127] = 50;
    RigidityLineValuesType& v = f.RigidityLineValues[st];
    v.XLineCoordinate[1] = 18.72L;
    v.XLineProduct[1] = 1872;
    v.XLineCoordinate[2] = 18.57L;
    v.XLineProduct[2] = 3714;
    v.XLineProduct[205] = 5586;
    v.YLineCoordinate[3] = 0.3L;
    v.YLineProduct[3] = 15;
    v.YLineCoordinate[127] = 0.3L;
    v.YLineProduct[127] = 15;
    return p;
}

TEST(EccentricityPlans, RigiditySideTablesPlaceEachLineByItsEntry) {
    for (StoreyNo st : {ST_1F, ST_2F}) {
        SCOPED_TRACE(StoreySuffix(st));
        auto p = SideTableResults(st);
        CanvasRecording rec;
        Canvas c(rec);
        DrawRigiditySideTables(c, *p, st);
        const auto t = Texts(rec);
        const bool upper = st == ST_2F;
        // Lines 1 and 2 side by side at y 342 and 348, the odd one right.
        EXPECT_TRUE(Has(t, {976, 342, "18.72", upper}));
        EXPECT_TRUE(Has(t, {1054, 342, "1872", upper}));
        EXPECT_TRUE(Has(t, {896, 342, "100", false}));
        EXPECT_TRUE(Has(t, {944, 348, "18.57", upper}));
        EXPECT_TRUE(Has(t, {868, 348, "200", false}));
        // The X total's coordinate cell is never summed.
        EXPECT_TRUE(Has(t, {976, 1578, "0.00", upper}));
        EXPECT_TRUE(Has(t, {1054, 1578, "5586", upper}));
        EXPECT_TRUE(Has(t, {896, 1578, "300", false}));
        // Y line 3 at x 84 in sub-row (6 - 3) mod 6 = 3.
        EXPECT_TRUE(Has(t, {84, 129 + 33, "0.30", upper}));
        EXPECT_TRUE(Has(t, {84, 45 + 33, "15", upper}));
        EXPECT_TRUE(Has(t, {84, 213 + 33, "50", false}));
        EXPECT_TRUE(Has(t, {840, 129, "0.30", upper}));
        EXPECT_TRUE(Has(t, {840, upper ? 213 : 279, "50", false}));
        EXPECT_TRUE(Has(t, {840, 45, "15", upper}));
        EXPECT_EQ(t.size(), 15u);
    }
}

// The frame lines on the top axis (y 36) and the right axis (x 828) stand
// where the formulas of their neighbours put them.
TEST(EccentricityPlans, TheLinesOnTheTopAndRightAxesFollowTheirNeighbours) {
    auto p = std::make_unique<Project>();
    p->Score.LineStiffness[SD_1F_X][0] = 10;
    p->Score.LineStiffness[SD_1F_Y][128] = 20;
    CanvasRecording rec;
    Canvas c(rec);
    DrawRigiditySideTables(c, *p, ST_1F);
    const auto t = Texts(rec);
    // X line 0 (even) at y 6 x 0 + 336; the Y line at x 828 is sub-row (6 - 127 mod 6) mod 6 = 5.
    EXPECT_TRUE(Has(t, {868, 336, "10", false}));
    EXPECT_TRUE(Has(t, {828, 213 + 55, "20", false}));
}

// The first storey lists the X lines with a torsion term, the second those with
// stiffness, so a line through the centre shows only on the second storey.
TEST(EccentricityPlans, TorsionSideTablesOfALineThroughTheCentre) {
    for (StoreyNo st : {ST_1F, ST_2F}) {
        auto p = SideTableResults(st);
        TorsionLineValuesType& t = p->Score.TorsionLineValues[st];
        t.XLineDistance[1] = 0;  // line 1 runs through the centre
        t.XLineDistance[2] = 0.15L;
        t.XLineTorsion[2] = 5;
        t.XLineTorsion[205] = 5;
        CanvasRecording rec;
        Canvas c(rec);
        DrawTorsionSideTables(c, *p, st);
        const auto texts = Texts(rec);
        EXPECT_EQ(Has(texts, {976, 342, "0.00", true}), st == ST_2F) << StoreySuffix(st);
        EXPECT_TRUE(Has(texts, {900, 342, "100", true}));
        EXPECT_TRUE(Has(texts, {1022, 348, "5", true}));
        EXPECT_TRUE(Has(texts, {st == ST_1F ? 868 : 900, 1578, "300", true}));
        EXPECT_TRUE(Has(texts, {828, 213, "50", true}));
    }
}

TEST(EccentricityPlans, WallsAndOpeningsOfTheStorey) {
    auto p = std::make_unique<Project>();
    SegmentList100& walls = p->WallLists[SD_1F_X];
    walls[++walls.Count] = {72, 1260, 180, 1260, 1};
    walls[++walls.Count] = {36, 1224, 144, 1224, 2};  // starts left of the grid
    SegmentList100& openings = p->OpeningLists[SD_1F_Y];
    openings[++openings.Count] = {216, 1260, 216, 1188, 4};  // a partition door
    openings[++openings.Count] = {252, 1260, 252, 1188, 6};  // a full opening
    CanvasRecording rec;
    Canvas c(rec);
    DrawWallsOpenings(c, *p, ST_1F);
    std::vector<std::string> calls;
    for (const CanvasCall& call : rec.Calls) {
        std::string s = call.Op;
        for (int a : call.Args) s += " " + std::to_string(a);
        if (call.Op != "MoveTo") calls.push_back(s + (call.Pen.Color == clTeal ? " teal" : " purple"));
    }
    // Mid point (1260 + 1188) / 2 + 306 = 1530; ticks at 1528 and 1533.
    EXPECT_EQ(calls, (std::vector<std::string>{"Rectangle 75 1568 177 1564 teal", "LineTo 216 1497 purple",
                                               "LineTo 220 1528 purple", "LineTo 220 1533 purple"}));
}

QImage Render(const Project& p, StoreyNo st, EccPlan plan) {
    QImage image(EccPlanWidth(plan), kEccPlanHeight, QImage::Format_RGB32);
    image.fill(clBtnFace);
    QPainter painter(&image);
    Canvas c(painter);
    c.Brush.SetColor(clBtnFace);
    DrawEccPlan(c, p, st, plan);
    painter.end();
    if (const char* dir = std::getenv("ZM_SCREENSHOT_DIR"))
        image.save(QString::fromUtf8(dir) + QString("/ecc_%1_%2_%3.png").arg(p.StoreyCount).arg(StoreySuffix(st)).arg(int(plan)));
    return image;
}

TEST(EccentricityPlans, RendersOfTheFixturesShowGridWallsMarksAndDimensionLines) {
    auto p = Calculated("eccentricity_two_storey.zm2");
    const ScoreResults& f = p->Score;
    ASSERT_GT(f.PossessedStrength[SD_2F_X], 0);
    for (StoreyNo st : {ST_1F, ST_2F}) {
        SCOPED_TRACE(StoreySuffix(st));
        for (EccPlan plan : {EccPlan::Rigidity, EccPlan::Torsion, EccPlan::Gravity}) {
            const QImage img = Render(*p, st, plan);
            EXPECT_EQ(img.pixelColor(90, 360), clBlue);
            EXPECT_EQ(img.pixelColor(81, 351), clBtnFace);
            EXPECT_EQ(img.pixelColor(72, 342), clBlue);
            EXPECT_EQ(img.pixelColor(828, 1566), clBlue);
        }
        const QImage torsion = Render(*p, st, EccPlan::Torsion);
        const PointI rc = f.RigidityCentrePx[st], gc = f.GravityCentrePx[st];
        ASSERT_NE(rc, PointI{});
        ASSERT_NE(gc, PointI{});
        EXPECT_EQ(torsion.pixelColor(rc.x, rc.y + 306), clRed);
        EXPECT_EQ(torsion.pixelColor(gc.x, gc.y), clBlack);
        // The first torsion dimension line of each direction, between its dots.
        const TorsionSheetDataType& s = f.TorsionSheetData[st];
        for (int k = 0; k <= 128; ++k)
            if (s.YLabelY[k] != 0) {
                const int row = s.YDimensionRows[k], end = s.YLinePositions[k];
                EXPECT_EQ(torsion.pixelColor(end + (rc.x < end ? -4 : 4), row), clBlack) << k;
                break;
            }
        const QImage rigidity = Render(*p, st, EccPlan::Rigidity);
        // The heading rows of the side tables, and the first Y dimension line from the left axis.
        EXPECT_EQ(rigidity.pixelColor(900, 330), clBlack);
        EXPECT_EQ(rigidity.pixelColor(20, 126), clBlack);
        const RigiditySheetDataType& r = f.RigiditySheetData[st];
        const int minY = st == ST_1F ? f.PlanExtentMinY : f.PlanExtentMinY_2F;
        ASSERT_NE(r.YLinePositions[1], 0);
        EXPECT_EQ(rigidity.pixelColor(r.YLinePositions[1] - 4, minY + 306 - 36), clBlack);
        EXPECT_EQ(rigidity.pixelColor(76, minY + 306 - 36), clBlack);
    }
    // The background of the plans is the same for both storeys.
    auto p1 = std::make_unique<Project>();
    EXPECT_EQ(Render(*p1, ST_1F, EccPlan::Torsion), Render(*p1, ST_2F, EccPlan::Torsion));
}

// A plan changed after the run leaves the plans as the run drew them, the
// wall on X0 with its numbers (the Y wall at x 72 from y 1260 to 1152 is a
// teal bar from y 1461 to 1563 on the plans); the next run draws the plan
// as it is then, where the axis shows blue.
TEST(EccentricityPlans, APlanChangedAfterTheRunIsDrawnByTheNextRunOnly) {
    const struct {
        const char* name;
        EccPlan plan;
        std::function<void(Project&)> change;
        QPoint changed;  // a point of the plan that the change alters
        QColor was, becomes;
    } cases[] = {
        {"wall, rigidity plan", EccPlan::Rigidity, DeleteWallOnX0, {72, 1510}, clTeal, clBlue},
        {"wall, torsion plan", EccPlan::Torsion, DeleteWallOnX0, {72, 1510}, clTeal, clBlue},
        {"gravity rectangle", EccPlan::Gravity, [](Project& p) { RedrawFirstRect(p, RL_Gravity); }, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Calculated("score_two_storey.zm2");
        const QImage run = Render(*p, ST_1F, c.plan);
        c.change(*p);
        EXPECT_EQ(Render(*p, ST_1F, c.plan), run);
        Calculate(*p);
        const QImage next = Render(*p, ST_1F, c.plan);
        EXPECT_NE(next, run);
        if (c.changed.isNull()) continue;
        EXPECT_EQ(run.pixelColor(c.changed), c.was);
        EXPECT_EQ(next.pixelColor(c.changed), c.becomes);
    }
}

// New leaves nothing of the run to draw: the plans are those of an empty project.
TEST(EccentricityPlans, NewDrawsNothingOfTheRunBefore) {
    auto p = Calculated("score_two_storey.zm2");
    NewProject(*p);
    auto empty = std::make_unique<Project>();
    for (EccPlan plan : {EccPlan::Rigidity, EccPlan::Torsion, EccPlan::Gravity})
        EXPECT_EQ(Render(*p, ST_1F, plan), Render(*empty, ST_1F, plan)) << int(plan);
}

}  // namespace
