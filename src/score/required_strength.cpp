/*
 * Measures the required-area rectangles of each storey into text rows. From these it derives A1,
 * A2, the shape factor Cd, Rfl, QKfl1, QKfl2 and the snow load Ws, then the required strength of
 * each storey, and writes them into the floor-load page grids. CalcRequiredAreas must run before
 * FillRequiredAreaGrid, which sets Cd, and both must run before CalcRequiredStrength_FloorLoad,
 * which reads Cd and the areas. Values are rounded to two decimals as text and read back, so later
 * steps work on the rounded figures. The row counts kept in p.Score let the clear and fill
 * routines lay out grid 51 as the last run left it.
 */
#include "score/required_strength.h"

#include <algorithm>
#include <cmath>

#include "model/project_data.h"
#include "model/snow_depths.h"
#include "platform/numbers.h"
#include "platform/text_grid.h"
#include "score/score_common.h"

namespace {

// Columns of a rectangle row: Field puts field f in column f + 1, and the row number is the
// rectangle number.
enum AreaField { Label = 0, Short, Long, KindText, Area, Total, LargestShort };

std::string& Field(RequiredAreaRowTable& rows, int row, AreaField field) { return rows.Cells(field + 1, row); }
const std::string& Field(const RequiredAreaRowTable& rows, int row, AreaField field) { return rows.Cells(field + 1, row); }

// The kinds each storey offers, with the text they show and the share of the
// rectangle that counts.
struct AreaKind {
    std::int32_t kind;
    const char* text;
    long double share;  // 0: the whole rectangle
};
// The kind numbers each storey accepts; a balcony counts 0.4 of its rectangle.
constexpr AreaKind kKinds2F[] = {{3, "2階屋根", 0}};
constexpr AreaKind kKinds1F[] = {{1, "2階床・下屋", 0}, {2, "バルコ", 0.4L}};

// Measures the rectangles of one storey into its rows; returns A.
template <std::size_t N>
long double MeasureStorey(const RectList& rects, const AreaKind (&kinds)[N], long double module,
                          RequiredAreaRowTable& rows, bool writeLargestShort) {
    const int count = UsedCount(rects);
    long double sum = 0;
    for (int i : UsedNumbers(rects)) {
        const RectRecord& r = rects[i];
        // 36 plan units make one module. Example: a 72 × 144 balcony with a 0.91 m module gives
        // sides of 1.82 and 3.64 and an area of 0.4 × 3.64 × 1.82 ≈ 2.65.
        const long double dx = std::fabs(static_cast<long double>(r.x1 - r.x2) / 36.0L * module);
        const long double dy = std::fabs(static_cast<long double>(r.y1 - r.y2) / 36.0L * module);
        Field(rows, i, Short) = FormatFloat("0.00", std::min(dx, dy));
        Field(rows, i, Long) = FormatFloat("0.00", dx <= dy ? dy : dx);
        Field(rows, i, Label) = "(" + IntToStr(i) + ")";
        // The area comes from the two-decimal texts, not from dx and dy, so it matches the sides
        // the sheet shows; A then sums the rounded area texts.
        const long double s = StrToFloat(Field(rows, i, Short));
        const long double l = StrToFloat(Field(rows, i, Long));
        // A kind this storey does not offer counts no area.
        Field(rows, i, KindText).clear();
        Field(rows, i, Area) = "0.00";
        for (const AreaKind& k : kinds)
            if (k.kind == r.kind) {
                Field(rows, i, KindText) = k.text;
                Field(rows, i, Area) = FormatFloat("0.00", k.share == 0 ? l * s : k.share * l * s);
            }
        sum += StrToFloat(Field(rows, i, Area));
    }
    // The total and the largest short side go into row count, the last rectangle's row; with no
    // rectangles both stay untouched, and writeLargestShort false leaves 0 instead.
    if (count >= 1) {
        Field(rows, count, Total) = FloatToStr(sum);
        long double largest = StrToFloat(Field(rows, 1, Short));
        for (int i = 2; i <= count; ++i) largest = std::max(largest, StrToFloat(Field(rows, i, Short)));
        Field(rows, count, LargestShort) = writeLargestShort ? FloatToStr(largest) : "0";
    }
    return sum;
}

// Lays out grid 51's rows for counts a (2F) and b (1F): column 0 labels,
// columns 1-5 and the two total cells empty.
void EmptyRectGridRows(TextGrid& grid, int a, int b) {
    // The grid only grows here; rows beyond a + b from a larger earlier layout keep their size.
    if (grid.RowCount() < a + b + 1) grid.SetRowCount(a + b + 1);
    for (int r = 1; r <= a + b; ++r) {
        grid.Cells(0, r) = r <= a ? "2F" : "1F";
        EmptyCells(grid, 1, 5, r, r);
    }
    // Column 6 holds each block's total in its last row.
    grid.Cells(6, a).clear();
    grid.Cells(6, a + b).clear();
}

// c2, c1 and c scale the floor load of 2F and 1F of a two-storey house and of a one-storey house;
// QKfl1 = qk1Base + qk1Slope·Rfl and QKfl2 = qk2Base + qk2Numerator / Rfl.
struct WeightClass {
    long double c2, c1, c;  // two storeys 2F, 1F; one storey
    long double qk1Base, qk1Slope, qk2Base, qk2Numerator;
    const char* header[3];
    const char* formula[3];  // 2F, 1F of two storeys; one storey
};
const WeightClass kClasses[3] = {
    {0.28L, 0.72L, 0.28L, 0.4L, 0.6L, 1.3L, 0.07L,
     {"Rfl (2階面積/１階面積)", "QKfl1 (0.4+0.6Rfl)", "QKfl2 (1.3+0.07/Rfl)"},
     {"(0.28QKfl2+Ws)xA2xZxCg=", "(0.72QKfl1+Ws)xA1xCdxZxCg=", "(0.28+Ws)xA1xZxCg="}},
    {0.40L, 0.92L, 0.40L, 0.4L, 0.6L, 1.3L, 0.07L,
     {"Rfl (2階面積/１階面積)", "QKfl1 (0.4+0.6Rfl)", "QKfl2 (1.3+0.07/Rfl)"},
     {"(0.40QKfl2+Ws)xA2xZxCg=", "(0.92QKfl1+Ws)xA1xCdxZxCg=", "(0.40+Ws)xA1xZxCg="}},
    // The class-3 header reads "Rlf"; the printed sheet copies it.
    {0.64L, 1.22L, 0.64L, 0.53L, 0.47L, 1.06L, 0.15L,
     {"Rlf (2階面積/１階面積)", "QKfl1 (0.53+0.47Rfl)", "QKfl2 (1.06+0.15/Rfl)"},
     {"(0.64QKfl2+Ws)xA2xZxCg=", "(1.22QKfl1+Ws)xA1xCdxZxCg=", "(0.64+Ws)xA1xZxCg="}},
};

// Any class outside 1..3 gives nullptr, and callers then skip every class-dependent value.
const WeightClass* ClassOf(const Project& p) {
    const std::int32_t c = p.Items.buildingWeightClass;
    return c >= 1 && c <= 3 ? &kClasses[c - 1] : nullptr;
}

}  // namespace

void ClearRequiredStrengthGrids(Project& p, TextGrid& grid51, TextGrid& grid52, TextGrid& grid53,
                                TextGrid& grid55) {
    // The counts stored by the last calculation, clamped to 0..20, rebuild the layout to be
    // emptied.
    EmptyRectGridRows(grid51, std::clamp<std::int32_t>(p.Score.RequiredAreaRowCount[ST_2F], 0, 20),
                      std::clamp<std::int32_t>(p.Score.RequiredAreaRowCount[ST_1F], 0, 20));
    EmptyCells(grid52, 1, 2, 1, 2);
    EmptyCells(grid53, 0, 2, 1, 1);
    EmptyCells(grid55, 1, 3, 1, 3);
}

void CalcRequiredAreas(Project& p) {
    const long double module = ModuleLength(p.Items.gridModule);
    const bool two = p.StoreyCount == kTwoStoreyHouse;
    if (two) {
        p.Score.AreaA2 = MeasureStorey(RectsOf(p, RL_RequiredArea, ST_2F), kKinds2F, module, p.Score.RequiredAreaRows[ST_2F], true);
        p.Score.RequiredAreaRowCount[ST_2F] = UsedCount(RectsOf(p, RL_RequiredArea, ST_2F));
    } else {
        // No second storey: nothing of an earlier two-storey run stays to be shown.
        p.Score.AreaA2 = 0;
        p.Score.RequiredAreaRowCount[ST_2F] = 0;
        p.Score.RequiredAreaRows[ST_2F].Fill("0");
    }
    // The 1F largest short side is kept only in a two-storey house.
    p.Score.AreaA1 = MeasureStorey(RectsOf(p, RL_RequiredArea, ST_1F), kKinds1F, module, p.Score.RequiredAreaRows[ST_1F], two);
    p.Score.RequiredAreaRowCount[ST_1F] = UsedCount(RectsOf(p, RL_RequiredArea, ST_1F));
}

void FillRequiredAreaGrid(Project& p, TextGrid& grid) {
    LayOut(grid, 3, 3, 0, 1);
    EmptyCells(grid, 1, 2, 1, 2);
    grid.Cells(0, 0) = "　　階";
    grid.Cells(1, 0) = "算定用面積(m2)";
    grid.Cells(2, 0) = "形状係数用短辺長さ(m)";
    grid.Cells(0, 1) = "　　2F";
    grid.Cells(0, 2) = "　　1F";
    if (p.StoreyCount == kTwoStoreyHouse) {
        grid.Cells(1, 1) = " A2 =" + FormatChecked("0.00", p.Score.AreaA2);
        grid.Cells(1, 2) = " A1 =" + FormatChecked("0.00", p.Score.AreaA1);
        const int last = p.Score.RequiredAreaRowCount[ST_2F];
        // Cd follows the largest short side of the 2F rectangles; with no 2F rectangle the text is
        // 0.
        grid.Cells(2, 2) = last >= 1 ? Field(p.Score.RequiredAreaRows[ST_2F], last, LargestShort) : "0";
        const long double x = StrToFloat(grid.Cells(2, 2));
        // The value is read back from the grid text: 3.64 gives 1.3, 4.55 gives 1.15 and 6.0 gives
        // 1.0; a 0 also gives 1.3.
        p.Score.ShapeFactorCd = x < 4 ? 1.3L : x < 6 ? 1.15L : 1.0L;
        grid.Select(2, 2);
    } else {
        grid.Cells(1, 2) = FormatChecked("0.00", p.Score.AreaA1);
        p.Score.ShapeFactorCd = 0;  // no second storey, no shape factor
        grid.Select(0, 2);
    }
}

void FillRequiredAreaRectGrid(const Project& p, TextGrid& grid) {
    const int a = std::clamp<std::int32_t>(p.Score.RequiredAreaRowCount[ST_2F], 0, 20);
    const int b = std::clamp<std::int32_t>(p.Score.RequiredAreaRowCount[ST_1F], 0, 20);
    LayOut(grid, 7, a + b + 1, 0, 1);
    EmptyRectGridRows(grid, a, b);
    const char* const header[] = {"　階", "矩形No", "短辺(m)", "長辺(m)", "種別", "矩形面積", "面積計(m2)"};
    for (int c = 0; c < 7; ++c) grid.Cells(c, 0) = header[c];
    // Writes one storey's rows after row first: fields Label to Area go into columns 1 to 5, and
    // the total into column 6 of the block's last row.
    auto block = [&grid](const RequiredAreaRowTable& rows, int first, int count, const char* storey) {
        for (int r = 1; r <= count; ++r) {
            grid.Cells(0, first + r) = storey;
            for (int f = Label; f <= Area; ++f) grid.Cells(f + 1, first + r) = Field(rows, r, AreaField(f));
        }
        if (count >= 1) grid.Cells(6, first + count) = Field(rows, count, Total);
    };
    if (p.StoreyCount == kTwoStoreyHouse) block(p.Score.RequiredAreaRows[ST_2F], 0, a, "2F");
    // The 1F block starts after the a rows of 2F; a one-storey run has a = 0 from
    // CalcRequiredAreas.
    block(p.Score.RequiredAreaRows[ST_1F], a, b, "1F");
}

long double SnowLoadOfRun(const Project& p) {
    if (p.Snow != SnowCase::Snow) return 0;
    long double ws = p.Items.snowLoadAddition;
    // A ticked snow-depth choice whose text matches a row of kSnowDepthRows overrides the site's
    // addition; the last matching row wins.
    if (const ItemChoice& depth = p.Items.site[SiteItem::SnowDepth][0]; depth.Ticked())
        for (const SnowDepthRow& row : kSnowDepthRows)
            if (depth.text == row.text) ws = row.addition;
    return ws;
}

void CalcRequiredStrength_FloorLoad(Project& p) {
    // The negated test also rejects NaN, because Rfl divides by A1.
    if (!(p.Score.AreaA1 > 0)) throw ScoreInputError();
    p.Score.FloorLoadRfl = RoundText(p.Score.AreaA2 / p.Score.AreaA1, "0.00");
    const WeightClass* wc = ClassOf(p);
    const bool two = p.StoreyCount == kTwoStoreyHouse;
    if (!two) {
        // A one-storey house uses Rfl = 1 and QKfl1 = 1.
        p.Score.FloorLoadRfl = 1.0L;
        p.Score.FloorLoadQKfl1 = 1.0L;
    } else if (wc) {
        // Example: A2 = 40 and A1 = 60 give Rfl = 0.67; class 1 then gives QKfl2 = 0.07 / 0.67 +
        // 1.3 ≈ 1.40 and QKfl1 = 0.6 × 0.67 + 0.4 ≈ 0.80.
        const long double rfl = p.Score.FloorLoadRfl;
        // Below an Rfl of 0.1, QKfl2 is fixed at 2.0 instead of growing with 1 / Rfl.
        p.Score.FloorLoadQKfl2 = rfl < 0.1L ? 2.0L : wc->qk2Numerator / rfl + wc->qk2Base;
        p.Score.FloorLoadQKfl1 = wc->qk1Slope * rfl + wc->qk1Base;
    }
    // Both are rounded to two decimals before they enter the strengths.
    p.Score.FloorLoadQKfl1 = RoundText(p.Score.FloorLoadQKfl1, "0.00");
    p.Score.FloorLoadQKfl2 = RoundText(p.Score.FloorLoadQKfl2, "0.00");
    const long double ws = SnowLoadOfRun(p);
    p.Score.RunSnowLoad = ws;
    if (wc) {
        const long double a1 = p.Score.AreaA1, a2 = p.Score.AreaA2, z = p.Items.zoneFactorZ, cg = p.Items.groundFactorCg;
        if (two) {
            // Example for class 1 with A2 = 40, QKfl2 = 1.40, Ws = 0 and Z = Cg = 1: 0.28 × 40 ×
            // 1.40 = 15.68.
            p.Score.RequiredStrengthByFloorLoad[ST_2F] = (wc->c2 * a2 * p.Score.FloorLoadQKfl2 + a2 * ws) * z * cg;
            // The first storey also takes Cd, which FillRequiredAreaGrid must already have set.
            p.Score.RequiredStrengthByFloorLoad[ST_1F] =
                (wc->c1 * a1 * p.Score.FloorLoadQKfl1 + a1 * ws) * p.Score.ShapeFactorCd * z * cg;
        } else {
            p.Score.RequiredStrengthByFloorLoad[ST_2F] = 0;
            // In a one storey house the class constant c takes the place of the factor times QK.
            p.Score.RequiredStrengthByFloorLoad[ST_1F] = (wc->c * a1 + a1 * ws) * z * cg;
        }
    }
    p.Score.RequiredStrengthByFloorLoad[ST_2F] = RoundText(p.Score.RequiredStrengthByFloorLoad[ST_2F], "0.00");
    p.Score.RequiredStrengthByFloorLoad[ST_1F] = RoundText(p.Score.RequiredStrengthByFloorLoad[ST_1F], "0.00");
}

void FillRflGrid(const Project& p, TextGrid& grid) {
    LayOut(grid, 3, 2, 0, 1);
    EmptyCells(grid, 1, 2, 1, 1);
    if (const WeightClass* wc = ClassOf(p))
        for (int c = 0; c < 3; ++c) grid.Cells(c, 0) = wc->header[c];
    if (p.StoreyCount == kTwoStoreyHouse) {
        const int last = p.Score.RequiredAreaRowCount[ST_1F];
        long double total = 0;
        // Values show only when the 1F total parses as a number above 0.
        if (last >= 1 && TryStrToFloat(Field(p.Score.RequiredAreaRows[ST_1F], last, Total), total) && total > 0) {
            grid.Cells(0, 1) = FormatChecked("0.00", p.Score.FloorLoadRfl);
            grid.Cells(1, 1) = FormatChecked("0.00", p.Score.FloorLoadQKfl1);
            grid.Cells(2, 1) = FormatChecked("0.00", p.Score.FloorLoadQKfl2);
        }
    } else {
        // A one-storey house shows Rfl as 1.00, matching CalcRequiredStrength_FloorLoad.
        grid.Cells(0, 1) = "1.00";
    }
}

void FillShapeFactorGrid(const Project& p, TextGrid& grid) {
    LayOut(grid, 4, 2, 0, 1);
    EmptyCells(grid, 1, 3, 1, 1);
    const char* const header[] = {"形状係数用短辺長さ", "　4m未満", " 4m以上6m未満", "　6m以上"};
    for (int c = 0; c < 4; ++c) grid.Cells(c, 0) = header[c];
    grid.Cells(0, 1) = "形状割増係数(Cd)";
    if (p.StoreyCount == kTwoStoreyHouse) {
        constexpr long double kFactors[] = {1.3L, 1.15L, 1.0L};
        const char* const texts[] = {"    1.3", "    1.15", "    1.0"};
        for (int c = 1; c <= 3; ++c) {
            grid.Cells(c, 1) = texts[c - 1];
            // An exact comparison works because Cd is set from the same literals 1.3, 1.15 and
            // 1.0.
            if (p.Score.ShapeFactorCd == kFactors[c - 1]) grid.Select(c, 1);
        }
    } else {
        grid.Select(0, 1);
    }
}

void FillRequiredStrengthGrid(const Project& p, TextGrid& grid) {
    LayOut(grid, 4, 4, 1, 1);
    EmptyCells(grid, 1, 3, 1, 3);
    const char* const header[] = {"　建物仕様", "２階建２Fの必要耐力", "２階建１Fの必要耐力", "　　平屋の必要耐力"};
    for (int c = 0; c < 4; ++c) grid.Cells(c, 0) = header[c];
    const char* const classes[] = {"　軽い建物", "　重い建物", "　非常に重い"};
    for (int r = 1; r <= 3; ++r) grid.Cells(0, r) = classes[r - 1];
    const WeightClass* wc = ClassOf(p);
    if (!wc) return;
    // The class number also names the grid row of that class.
    const int row = p.Items.buildingWeightClass;
    if (p.StoreyCount == kTwoStoreyHouse) {
        grid.Cells(1, row) = wc->formula[0] + FormatChecked("0.00", p.Score.RequiredStrengthByFloorLoad[ST_2F]);
        grid.Cells(2, row) = wc->formula[1] + FormatChecked("0.00", p.Score.RequiredStrengthByFloorLoad[ST_1F]);
        if (row == 1) grid.Select(1, 1);
    } else {
        grid.Cells(3, row) = wc->formula[2] + FormatChecked("0.00", p.Score.RequiredStrengthByFloorLoad[ST_1F]);
        if (row == 1) grid.Select(3, 1);
    }
}

void FillSnowGrid(const Project& p, TextGrid& grid) {
    LayOut(grid, 12, 2, 0, 1);
    EmptyCells(grid, 1, 11, 1, 1);
    const char* const header[] = {"一般地", " 1m",   " 1.1m", " 1.2m", " 1.3m", " 1.4m",
                                  " 1.5m",  " 1.6m", " 1.7m", " 1.8m", " 1.9m"};
    const char* const values[] = {" 0.00", " 0.26", " 0.29", " 0.31", " 0.34", " 0.36",
                                  " 0.39", " 0.42", " 0.44", " 0.47", " 0.49"};
    for (int c = 0; c <= 10; ++c) {
        grid.Cells(c, 0) = header[c];
        grid.Cells(c, 1) = values[c];
        // Column c pairs with kSnowDepthRows[c], so that table needs at least 11 rows; the column
        // whose addition equals the site addition is selected.
        if (p.Items.snowLoadAddition == kSnowDepthRows[c].addition) grid.Select(c, 1);
    }
}
