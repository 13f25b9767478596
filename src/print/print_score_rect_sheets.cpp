// The rectangle sheets of a storey: the gravity-centre sheet, the
// floor-magnification sheet and the required-area sheet. Each draws its
// rectangles on the module grid of the plan, with a legend, and lists the
// storey's rows of its result table below, continued on a second page.
#include <QGuiApplication>

#include <algorithm>
#include <string>
#include <vector>

#include "plan/elements/plan_draw_common.h"
#include "platform/numbers.h"
#include "print/print_plan_page.h"
#include "print/print_score_sheets.h"

using namespace plan_draw;

namespace {

struct LegendLine {
    int x, y;
    const char* text;
};

// A text on the sheet's current ground: transparent, or on a solid colour.
struct Ground {
    bool solid = false;
    QColor colour = clWhite;
};

void GroundText(Canvas& c, int x, int y, const std::string& text, int size, const Ground& ground) {
    if (text.empty()) return;
    UseSheetFont(c, size);
    c.Font.Color = clBlack;
    if (ground.solid) SetSolidBrush(c, ground.colour);
    else SetClearBrush(c);
    c.TextOut(x, y, text);
}

// The labels of one plan drawing. A label that would touch one drawn before
// it (rectangles sharing a corner, equal distances at one height) moves down
// until it stands clear, a space apart on its line as in the tables and with
// its whole cell clear (a label on a solid ground fills its cell); one that
// would then reach the table below the plan moves up from its place instead.
class PlanLabels {
public:
    explicit PlanLabels(int tableTop) : tableTop_(tableTop) {}

    // The y at which the label, meant at (x, y), touches none drawn before;
    // the label then counts as drawn there.
    int Place(Canvas& c, int x, int y, const std::string& text, int size) {
        if (!qGuiApp || text.empty()) return y;  // text is measured only where an application object exists
        UseSheetFont(c, size);
        const int halfSpace = c.TextWidth(" ") / 2;
        const QRect meant = (c.TextInk(x, y, text) | QRect(x, y, c.TextWidth(text), c.TextHeight(text)))
                                .adjusted(-halfSpace, 0, halfSpace, 0);
        QRect box = Clear(meant, [](QRect& b, const QRect& placed) { b.moveTop(placed.bottom() + 1); });
        if (box.bottom() >= tableTop_)
            box = Clear(meant, [](QRect& b, const QRect& placed) { b.moveBottom(placed.top() - 1); });
        placed_.push_back(box);
        return y + box.top() - meant.top();
    }

private:
    // The box moved by `step` past each placed box it meets, until it meets none.
    template <typename Step>
    QRect Clear(QRect box, Step&& step) const {
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRect& placed : placed_)
                if (box.intersects(placed)) {
                    step(box, placed);
                    moved = true;
                }
        }
        return box;
    }

    int tableTop_;
    std::vector<QRect> placed_;
};

enum class LabelGround { White, None, Fill };

// What the three rectangle sheets set of the shared plan page.
struct RectSheetKind {
    RectLayer layer;
    int tickEnd;
    int legendX, legendY;
    bool (*drawn)(const RectRecord&);
    bool buttonFace;  // else white
    int labelDx;
    std::string (*label)(const RectRecord&, StoreyNo, int);
    LabelGround labelGround;
};

const RectSheetKind kRectSheetKinds[] = {
    {RL_Gravity, 2437, 2590, 480, [](const RectRecord&) { return true; }, false, 12,
     [](const RectRecord& r, StoreyNo storey, int i) {
         return std::string(storey == ST_2F ? "A2-" : "A1-") + IntToStr(i) + "(" + IntToStr(r.kind) + ")";
     },
     LabelGround::White},
    {RL_FloorSpec, 2432, 2600, 480, [](const RectRecord&) { return true; }, true, 20,
     [](const RectRecord& r, StoreyNo, int) { return IntToStr(r.spec) + "+" + IntToStr(r.subSpec); },
     LabelGround::None},
    {RL_RequiredArea, 2432, 2600, 585,
     [](const RectRecord& r) { return r.kind >= 1 && r.kind <= 3; }, true, 20,
     [](const RectRecord& r, StoreyNo, int) { return IntToStr(r.kind); }, LabelGround::Fill},
};

const RectSheetKind& KindOf(RectLayer layer) {
    for (const RectSheetKind& k : kRectSheetKinds)
        if (k.layer == layer) return k;
    return kRectSheetKinds[0];
}

// The page corners of a rectangle.
struct RectCorners {
    int X1, Y1, X2, Y2;
};

// The plan page of the rectangle sheets: the grid and the legend heading,
// then each rectangle with its label; `extra` draws what a kind adds after
// the rectangle and before its label, `after` what follows the label. The
// ground the last label left stays for the sheet's later texts.
template <typename Extra, typename After>
Ground RectSheetPlan(Canvas& c, const PlanPage& pg, const Project& p, const RectSheetKind& kind, StoreyNo storey,
                     const std::vector<LegendLine>& legend, PlanLabels& labels, Extra&& extra, After&& after) {
    DrawPlanGrid(c, pg, {2412, kind.tickEnd, 2457});
    GroundText(c, pg.R(kind.legendX), pg.R(kind.legendY), "凡例 - ", 9, {});
    // The lines beside the heading start a space after it, and those below
    // them keep to their column.
    int shift = 0;
    for (const LegendLine& line : legend)
        if (line.y == kind.legendY) shift = std::max(shift, AfterLastText(c, pg.R(line.x)) - pg.R(line.x));
    for (const LegendLine& line : legend)
        GroundText(c, pg.R(line.x) + (line.x > kind.legendX ? shift : 0), pg.R(line.y), line.text, 8, {});
    Ground ground;
    const QColor fill = kind.buttonFace ? RectSheetButtonFace() : clWhite;
    const RectList& rects = ResultRects(p, kind.layer, storey);
    for (int i : UsedNumbers(rects)) {
        const RectRecord& r = rects[i];
        if (r.x1 <= 0 || r.y1 <= 0 || !kind.drawn(r)) continue;
        const RectCorners k{pg.X(r.x1), pg.Y(r.y1), pg.X(r.x2), pg.Y(r.y2)};
        SetPen(c, clBlack, 8, PenStyle::InsideFrame);
        SetSolidBrush(c, fill);
        c.Rectangle(k.X1, k.Y1, k.X2, k.Y2);
        extra(r, k);
        ground = kind.labelGround == LabelGround::None ? Ground{} : Ground{true, fill};
        const std::string label = kind.label(r, storey, i);
        const int x = k.X1 + pg.R(kind.labelDx);
        GroundText(c, x, labels.Place(c, x, k.Y1 - pg.R(60), label, 8), label, 8, ground);
        after(r, k, i);
    }
    return kind.labelGround == LabelGround::Fill ? ground : Ground{};
}

void Dot(Canvas& c, const PagePos& pos, int x, int y) {
    const long double s = pos.PageScale;
    c.Ellipse(int(Trunc(x - 6 * s)), int(Trunc(y - 6 * s)), int(Trunc(x + 6 * s)), int(Trunc(y + 6 * s)));
}

// ---- Gravity-centre sheet -------------------------------------------------

const char* const kGravityKindLegend[] = {
    "(1) は2階床矩形を示す。",         "(2) は跳ね出しバルコニ矩形を示す。", "(3) は吹抜床矩形を示す。",
    "(4) は軽い屋根矩形を示す。",       "(5) は重い屋根矩形を示す。",         "(6) は非常に重い屋根矩形を示す。",
    "(7) は小屋裏収納矩形を示す。",
};

std::vector<LegendLine> GravityLegend(StoreyNo storey) {
    std::vector<LegendLine> lines = {
        {2590, 550, storey == ST_2F ? "矩形内のA2 は2階重心矩形を示す。" : "矩形内のA1 は1階重心矩形を示す。"},
        {2590, 600, "矩形内の-1 数字は重心矩形Noを"},
        {2590, 650, "示す。"},
        {2590, 700, "矩形内の(  )内数字は重心矩形"},
        {2590, 750, "種別を示す。"},
    };
    int y = 800;
    for (const char* text : kGravityKindLegend) {
        lines.push_back({2590, y, text});
        y += 50;
    }
    return lines;
}

SheetFrameParams GravityFrame(StoreyNo storey, int page) {
    const bool second = storey == ST_2F;
    const std::string word = second ? "2階" : "1階";
    const std::string snow = second && page == 1 ? "重心算定シート (積雪時)" : "重心算定シート (積雪時 )";
    return ScoreSheetFrame(page == 1 ? kHeaderZumorinPlan2 : kHeaderZumorinPlan3, word + "重心算定シート（雪なし) ",
                           word + snow, 1400, "（計画名    ", "　　　　　 　邸　）", 2600);
}

// The grid's rows as the page's columns: rows 0-7 at columns 0-7, rows 9-11
// at columns 8-10; grid column 0 (the labels) at rowY(0), column j at rowY(k).
void GravityTableColumn(Canvas& c, const PagePos& pos, const TextGrid& grid, int col, int y, int size) {
    if (col >= grid.ColCount()) return;
    int k = 0;
    for (int row : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11}) {
        if (row < grid.RowCount())
            GroundText(c, pos.T(260 + 270 * k), y, grid.Cells(col, row), size, {});
        ++k;
    }
}

void PrintGravityCentreSheet(PrintContext& context, StoreyNo storey) {
    const Project& p = context.project;
    const bool second = storey == ST_2F;
    SheetJob job(context, GravityFrame(storey, 1));
    Canvas& c = job.canvas();
    const PlanPage pg{job.Pos()};
    const PagePos& pos = pg.pos;
    const long double s = pos.PageScale;
    const int maxX = second ? p.Score.PlanExtentMaxX_2F : p.Score.PlanExtentMaxX;
    const int minY = second ? p.Score.PlanExtentMinY_2F : p.Score.PlanExtentMinY;
    const int L = pos.T(260), B = pos.T(4034);
    const int R = int(Trunc(s * ((maxX - 72) * 102.46L / 36 + 260)));
    const int T = int(Trunc(s * ((minY - 36) * 102.46L / 36 + 550)));
    const GravityRectTablesType& texts = p.Score.GravityRectTables[storey];
    PlanLabels labels(pos.T(4100));
    RectSheetPlan(
        c, pg, p, KindOf(RL_Gravity), storey, GravityLegend(storey), labels,
        [&](const RectRecord& r, const RectCorners& k) {
            if (r.kind != GK_LoftStorage) return;
            Line(c, {k.X1 + 4, k.Y1 - 4}, {k.X2 - 4, k.Y2 + 4});
            Line(c, {k.X1 + 4, k.Y2 + 4}, {k.X2 - 4, k.Y1 - 4});
        },
        [&](const RectRecord&, const RectCorners& k, int i) {
            const int w = (k.X2 - k.X1) / 2, h = (k.Y1 - k.Y2) / 2;
            const int cx = k.X1 + w, cy = k.Y1 - h;
            const int yd = T - int(Trunc(s * 51.23L * (i + 1)));
            const int xd = R + int(Trunc(s * 51.23L * (i + 1)));
            const auto distancePen = [&] {
                SetPen(c, clBlack, 1);
                SetSolidBrush(c, clBlack);
            };
            if (550 * s <= yd && yd <= 4034 * s && cx <= 2166 * s) {
                distancePen();
                Line(c, {L, yd}, {cx, yd});
                Dot(c, pos, L, yd);
                Dot(c, pos, cx, yd);
                const std::string& text = texts.GravityRectTextsX[i];
                const int x = (L + cx) / 2;
                GroundText(c, x, labels.Place(c, x, int(Round(yd - 24 * s)), text, 8), text, 8, {true, clWhite});
            }
            if (260 * s <= xd && xd <= 2166 * s && cy <= 4034 * s) {
                distancePen();
                Line(c, {xd, B}, {xd, cy});
                Dot(c, pos, xd, B);
                Dot(c, pos, xd, cy);
                const std::string& text = texts.GravityRectTextsY[i];
                const int x = int(Round(xd - 39 * s));
                GroundText(c, x, labels.Place(c, x, (B + cy) / 2, text, 8), text, 8, {true, clWhite});
            }
            SetClearBrush(c);
        });
    const TextGrid& grid = p.Score.GravityCentreGrids[storey];
    const int pitch = second ? 60 : 50;
    const int n = grid.ColCount() - 1;
    // Each page's rows share the largest size up to the page's own that keeps
    // them apart.
    const int size1 = FittedLineSize(c, pos.T(pitch), 8);
    GravityTableColumn(c, pos, grid, 0, pos.T(4100), size1);
    for (int j = 1; j <= std::min(n, 10); ++j) GravityTableColumn(c, pos, grid, j, pos.T(4100 + pitch * j), size1);
    if (n >= 11) {
        job.NewFramedPage(GravityFrame(storey, 2));
        const int size = FittedLineSize(c, pos.T(pitch), second ? 8 : 9);
        GravityTableColumn(c, pos, grid, 0, pos.T(350), size);
        for (int j = 11; j <= std::min(n, 20); ++j)
            GravityTableColumn(c, pos, grid, j, pos.T(350 + pitch * (j - 10)), size);
    }
    job.End();
}

// ---- Floor-magnification and required-area sheets --------------------------

const char* const kFloorSpecLegend[][2] = {
    {"1 -(0.24) 杉板12x180根太転ばし", "@500N50@150"}, {"2 -(0.24) 杉板12x180根太半欠", "@500N50@150"},
    {"3 -(0.26) 杉板12x180根太落込", "@500N50@150"},   {"4 -(0.00) 吹抜・階段", nullptr},
    {"5 -(0.70) 合板厚12根太転ばし", "@500N50@150"},   {"6 -(1.12) 合板厚12根太半欠", "@500N50@150"},
    {"7 -(1.40) 合板厚12根太落込", "@500N50@150"},     {"8 -(0.10) 矩勾配杉板9x18垂木", "@500N50@150"},
    {"9 -(0.50) 矩勾配合板厚9垂木", "@500N50@150"},    {"10 -(0.20) 矩勾配杉板9x18垂木", "@500N50@150"},
    {"11 -(0.70) 矩勾配合板厚9垂木", "@500N50@150"},   {"12-(0.15) 火打梁負担面積", "5m2梁成105以上"},
    {"13-(0.18) 火打梁負担面積", "5m2梁成150以上"},    {"14-(0.24) 火打梁負担面積", "5m2梁成240以上"},
    {"15-(0.00) 火打梁なし", nullptr},                 {"16-(0.30) 火打梁負担面積", "3.3m2梁成105以上"},
    {"17-(0.36) 火打梁負担面積", "3.3m2梁成150以上"},  {"18-(0.48) 火打梁負担面積", "3.3m2梁成240以上"},
    {"19-(0.50) 火打梁負担面積", "2.5m2梁成105以上"},  {"20-(0.60) 火打梁負担面積", "2.5m2梁成150以上"},
    {"21-(0.80) 火打梁負担面積", "2.5m2梁成240以上"},
};

// Each specification's first line at x 2600 and its second, where it has
// one, at x 2800, one line every 50 units from y 700.
std::vector<LegendLine> FloorMagLegend() {
    std::vector<LegendLine> lines = {{2600, 550, "矩形内の床仕様数字は下記による。"}, {2600, 600, "( )は単位床倍率"}};
    int y = 700;
    for (const auto& row : kFloorSpecLegend) {
        lines.push_back({2600, y, row[0]});
        y += 50;
        if (!row[1]) continue;
        lines.push_back({2800, y, row[1]});
        y += 50;
    }
    return lines;
}

const std::vector<LegendLine> kRequiredAreaLegend = {
    {2750, 585, "矩形内の数字は矩形"}, {2750, 645, "種別を示す。"}, {2750, 705, "1 -2階床・下屋"},
    {2750, 765, "2 -跳出しバルコニー"}, {2750, 825, "3 -2階屋根"}};

struct RowSheet {
    RectLayer layer;
    const char* name;      // the sheet's name in its titles
    int planNameX;
    const char* closing;
    const TextGrid ScoreResults::*grid;
    int lastCol;
    int pitch1F, pitch2F;  // table column pitch
};

const RowSheet kFloorMagSheet{RL_FloorSpec, "平均床倍率シート", 1300, "　　　　　 　邸　）",
                              &ScoreResults::AverageFloorMagnificationGrid, 9, 250, 250};
const RowSheet kRequiredAreaSheet{RL_RequiredArea, "必要耐力面積シート", 1400, "　  　邸　）",
                                  &ScoreResults::RequiredAreaRectGrid, 6, 350, 300};

SheetFrameParams RowSheetFrame(const RowSheet& sheet, StoreyNo storey, int page) {
    const std::string word = std::string(storey == ST_2F ? "2階" : "1階") + sheet.name;
    // The second storey's required-area sheet closes its plan-name line on
    // page 2 as the floor sheet does.
    const bool repeated = page == 2 && storey == ST_2F && sheet.layer == RL_RequiredArea;
    return ScoreSheetFrame(kHeaderZumorinPlan2, word + "（雪なし) ", word + " (積雪時)",
                           repeated ? 1300 : sheet.planNameX, "（計画名    ",
                           repeated ? "　　　　　 　邸　）" : sheet.closing, 2600);
}

// The grid rows of the storey: those whose column 0 is its label, from the top.
std::vector<int> StoreyRows(const TextGrid& grid, StoreyNo storey) {
    const std::string label = storey == ST_2F ? "2F" : "1F";
    std::vector<int> rows;
    for (int row = 1; row < grid.RowCount(); ++row)
        if (grid.ColCount() > 0 && grid.Cells(0, row) == label) rows.push_back(row);
    return rows;
}

void PrintRowSheet(PrintContext& context, const RowSheet& sheet, StoreyNo storey) {
    const Project& p = context.project;
    SheetJob job(context, RowSheetFrame(sheet, storey, 1));
    Canvas& c = job.canvas();
    const PlanPage pg{job.Pos()};
    const PagePos& pos = pg.pos;
    const RectSheetKind& kind = KindOf(sheet.layer);
    const auto none = [](auto&&...) {};
    PlanLabels labels(pos.T(4100));
    const Ground ground = RectSheetPlan(c, pg, p, kind, storey,
                                        sheet.layer == RL_FloorSpec ? FloorMagLegend() : kRequiredAreaLegend, labels,
                                        none, none);
    const TextGrid& grid = p.Score.*sheet.grid;
    const int pitch = storey == ST_2F ? sheet.pitch2F : sheet.pitch1F;
    // The rows share the largest size up to 8 that keeps them apart, their
    // whole cells where they stand on a solid ground.
    const int size = FittedLineSize(c, pos.T(50), 8, ground.solid);
    const auto tableRow = [&](int row, int y) {
        // The storey label stands left of column 1 on every printer, so it is
        // placed on the page as every other text.
        if (row > 0) GroundText(c, pos.T(360), y, grid.Cells(0, row), size, ground);
        for (int col = 1; col <= std::min(sheet.lastCol, grid.ColCount() - 1); ++col)
            GroundText(c, pos.T(260 + pitch * col), y, grid.Cells(col, row), size, ground);
    };
    const std::vector<int> rows = StoreyRows(grid, storey);
    if (grid.RowCount() > 0) tableRow(0, pos.T(4100));
    for (std::size_t k = 0; k < rows.size() && k < 10; ++k) tableRow(rows[k], pos.T(4100 + 50 * int(k + 1)));
    if (rows.size() > 10) {
        job.NewFramedPage(RowSheetFrame(sheet, storey, 2));
        tableRow(0, pos.T(350));
        for (std::size_t k = 10; k < rows.size(); ++k) tableRow(rows[k], pos.T(350 + 50 * int(k - 9)));
    }
    job.End();
}

}  // namespace

QColor& RectSheetButtonFace() {
    static QColor face = clBtnFace;
    return face;
}

void PrintRectSheet(PrintContext& context, RectLayer layer, StoreyNo storey) {
    if (layer == RL_Gravity) PrintGravityCentreSheet(context, storey);
    else PrintRowSheet(context, layer == RL_FloorSpec ? kFloorMagSheet : kRequiredAreaSheet, storey);
}
