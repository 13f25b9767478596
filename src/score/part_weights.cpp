/*
 * Computes the unit weight (kN/m²) and the area (m²) of each of the 25 self-weight parts and
 * stores them, indexed 1 to 25, in the project's score tables. CalcPartUnitWeights reads the
 * general items, the roof slopes and the snow case. CalcPartAreas measures the roof, floor and
 * load rectangles, the walls and the gable walls in plan units, where 36 units make one grid
 * module of ModuleLength metres. The two calls do not depend on each other, and both read slopes,
 * heights and overhangs through HeightsOf. In a one-storey house the second-storey unit weights
 * other than snow stay 0, because the table starts zeroed.
 */
#include "score/part_weights.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/project_data.h"
#include "platform/numbers.h"
#include "score/score_common.h"

namespace {

// Labels of parts 1 to 25 in order; WeightPartLabel maps part n to entry n - 1.
const char* const kLabels[kWeightPartCount] = {
    "屋根2F",           "妻壁(外壁2F)",       "妻壁(内壁2F)",     "外周壁(2F上)",     "間仕切壁(2F上)",
    "積載(2F小屋裏収納)", "積雪(2F)",           "外周壁(2F下)",     "間仕切壁(2F下)",   "外周壁(1F上)",
    "間仕切壁(1F上)",   "妻壁(外壁1F)",       "妻壁(内壁1F)",     "屋根1F",           "床",
    "積雪(1F)",         "積載(バルコニー)",   "積載(居住・宿泊室)", "積載(1F小屋裏収納)", "積載(事務室)",
    "積載(教室)",       "積載(売り場)",       "積載(集会室固定席)", "積載(集会室その他)", "積載(書庫・倉庫)",
};

// ---- Unit weights ---------------------------------------------------------------

// A part's unit weight: its item's or typed number, 0 when blank or not a number.
long double UnitWeight(const Project& p, WeightPart part) { return p.Items[part].ValueOrZero(); }

// Snow load on a roof of angle theta; a roof too steep to hold snow
// (cos 1.5θ <= 0) carries none.
long double SnowLoad(const Project& p, long double theta) {
    if (p.Snow != SnowCase::Snow) return 0;
    const long double factor = std::cos(1.5L * theta);
    // cos 1.5θ reaches 0 at θ = 60°, a slope of about 17.3 in 10; written as a negated test, it
    // also returns 0 when the cosine is NaN.
    if (!(factor > 0)) return 0;
    // Example: slope 4 gives θ = atan 0.4 ≈ 0.381, cos 1.5θ ≈ 0.842 and a root of ≈ 0.917, so a
    // snowDepth of 1000 yields about 0.917 × 10.5 ≈ 9.63.
    return std::sqrt(factor) * 30.0L * 0.35L * p.Items.snowDepth / 1000.0L;
}

long double RoofWeight(const Project& p, WeightPart roof, long double theta) {
    // Roof areas are plan areas, so the unit weight is divided by cos θ and kept at two decimals;
    // at slope 10 (θ = 45°) a unit weight of 1.0 becomes 1.41.
    return RoundText(UnitWeight(p, roof) / std::cos(theta), "0.00");
}

// Live loads of parts 17..25 (kN/m²).
constexpr long double kLiveLoads[] = {0.3L, 0.6L, 0.4L, 0.8L, 1.1L, 1.3L, 1.6L, 2.1L, 4.9L};

// ---- Areas ----------------------------------------------------------------------

bool SpecIn(const RectRecord& r, int from, int to) { return r.spec >= from && r.spec <= to; }

// 1296 = 36², so a 72 × 108 rectangle counts 6 module squares, each worth squareFactor m²; the
// term is positive only when y1 is the larger y.
long double RectArea(const RectList& rects, int from, int to, long double squareFactor) {
    long double sum = 0;
    for (const RectRecord& r : Used(rects)) {
        if (SpecIn(r, from, to))
            sum += static_cast<long double>(r.x2 - r.x1) * (r.y1 - r.y2) / 1296.0L * squareFactor;
    }
    return sum;
}

// Lengths (plan units) along which a and b share an edge, each above 0.
std::int32_t SharedEdges(const RectRecord& a, const RectRecord& b) {
    // Example: a at x 0..72, y 0..72 and b at x 72..144, y 36..108 touch at x = 72; the overlap is
    // min(72,108) - max(0,36) = 36. Rectangles that meet only at a corner count nothing.
    std::int32_t shared = 0;
    const std::int32_t vertical = std::min(a.y1, b.y1) - std::max(a.y2, b.y2);
    const std::int32_t horizontal = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
    if (a.x2 == b.x1 && vertical > 0) shared += vertical;
    if (a.x1 == b.x2 && vertical > 0) shared += vertical;
    if (a.y2 == b.y1 && horizontal > 0) shared += horizontal;
    if (a.y1 == b.y2 && horizontal > 0) shared += horizontal;
    return shared;
}

// Plan area of the roof rectangles (spec 8..11) with the eave band along the
// edges that no other roof (and, for the first storey, no floor) covers.
long double RoofArea(const RectList& rects, bool excludeFloorEdges, long double overhang, bool withBand,
                     long double module, long double squareFactor) {
    long double perimeter = 0;
    bool anyRoof = false;
    for (const RectRecord& a : Used(rects)) {
        if (!SpecIn(a, 8, 11)) continue;
        anyRoof = true;
        // Each shared edge is taken off this roof only, so an edge between two roofs is removed
        // from both of their perimeters in turn.
        std::int64_t own = 2LL * (a.x2 - a.x1) + 2LL * (a.y1 - a.y2);
        for (const RectRecord& b : Used(rects)) {
            if (&b == &a) continue;
            // On the first storey, edges against floor rectangles (spec 1..7) get no eaves either.
            if (SpecIn(b, 8, 11) || (excludeFloorEdges && SpecIn(b, 1, 7))) own -= SharedEdges(a, b);
        }
        perimeter += own;
    }
    // The band is the free perimeter in metres times the overhang, plus four corner squares; one
    // free 72 × 72 roof with a 0.91 m module and a 0.6 m overhang adds (8 × 0.91 + 2.4) × 0.6 ≈
    // 5.81 m².
    long double area = RectArea(rects, 8, 11, squareFactor);
    // A storey without a roof has no eaves.
    if (withBand && anyRoof) area += (perimeter / 36.0L * module + 4.0L * overhang) * overhang;
    return area;
}

long double SegmentLength(const SegmentRecord& s, bool xDirection) {
    return static_cast<long double>(xDirection ? s.x2 - s.x1 : s.y1 - s.y2);
}

// Gable walls of the given kinds: a symmetric and a half triangle.
long double GableArea(const Project& p, StoreyNo storey, int symmetricKind, int halfKind, long double slope,
                      long double module) {
    long double sum = 0;
    for (Direction dir : {DIR_X, DIR_Y}) {
        for (const SegmentRecord& g : Used(p.GableWallLists[StoreyDirOf(storey, dir)])) {
            if (g.kind != symmetricKind && g.kind != halfKind) continue;
            const long double base = SegmentLength(g, dir == DIR_X) / 36.0L * module;
            // A symmetric gable peaks at mid-span, so its height uses half the base. Example: a
            // base of 7.28 m at slope 4 gives a height of 1.456 m and an area of 5.30 m² when
            // symmetric, or 2.912 m and 10.60 m² as a half gable.
            const long double height = g.kind == symmetricKind ? base * slope / 2.0L / 10.0L : base * slope / 10.0L;
            sum += height * base / 2.0L;
        }
    }
    return sum;
}

// Walls of one kind and their openings (full openings excepted), both
// directions, times half the storey height.
long double WallArea(const Project& p, StoreyNo storey, int wallKind, int openingKindA, int openingKindB,
                     long double storeyHeight, long double module) {
    // Example: 20 m of walls and counted openings with a 2.8 m storey height give 20 × 2.8 / 2 =
    // 28 m².
    long double length = 0;
    for (Direction dir : {DIR_X, DIR_Y}) {
        for (const SegmentRecord& wall : Used(p.WallLists[StoreyDirOf(storey, dir)]))
            if (wall.kind == wallKind) length += SegmentLength(wall, dir == DIR_X) / 36.0L * module;
    }
    for (Direction dir : {DIR_X, DIR_Y}) {
        for (const SegmentRecord& opening : Used(p.OpeningLists[StoreyDirOf(storey, dir)]))
            if (opening.kind == openingKindA || opening.kind == openingKindB)
                length += SegmentLength(opening, dir == DIR_X) / 36.0L * module;
    }
    return length * storeyHeight / 2.0L;
}

long double LoadArea(const RectList& loads, int kind, long double squareFactor) {
    // Load rectangles carry their load kind in spec, so a one-kind range picks them.
    return RectArea(loads, kind, kind, squareFactor);
}

}  // namespace

const char* WeightPartLabel(int part) {
    // Parts are numbered from 1; 0 or 26 throws instead of reading outside kLabels.
    if (part < 1 || part > kWeightPartCount) throw std::out_of_range("weight part " + std::to_string(part));
    return kLabels[part - 1];
}

void CalcPartUnitWeights(Project& p) {
    const SelectedHeights h = HeightsOf(p);
    // Slopes are a rise per 10, so slope 4 gives θ = atan 0.4.
    const long double theta2 = std::atan(h.slope2F / 10.0L);
    const long double theta1 = std::atan(h.slope1F / 10.0L);
    Table<long double, 1, 25> w{};
    const bool two = p.StoreyCount == kTwoStoreyHouse;
    if (two) {
        w[1] = RoofWeight(p, WeightPart::Roof2F, theta2);
        // The gable, upper and lower outer-wall parts of the second storey share one unit weight;
        // the inner-wall parts do the same on the next line.
        w[2] = w[4] = w[8] = UnitWeight(p, WeightPart::OuterWall2F);
        w[3] = w[5] = w[9] = UnitWeight(p, WeightPart::InnerWall2F);
        w[6] = 0.4L;
        w[15] = UnitWeight(p, WeightPart::Floor2F);
    } else {
        // A one-storey house uses a fixed 0.6 for part 15 instead of the typed floor weight.
        w[15] = 0.6L;
    }
    // Snow is set for both roofs whatever the storey count; SnowLoad gives 0 outside the snow
    // case.
    w[7] = SnowLoad(p, theta2);
    w[10] = w[12] = UnitWeight(p, WeightPart::OuterWall1F);
    w[11] = w[13] = UnitWeight(p, WeightPart::InnerWall1F);
    w[14] = RoofWeight(p, WeightPart::Roof1F, theta1);
    w[16] = SnowLoad(p, theta1);
    // Parts 17 to 25 take the fixed live loads in order, e.g. part 19 gets 0.4.
    for (int part = 17; part <= 25; ++part) w[part] = kLiveLoads[part - 17];
    p.Score.PartUnitWeights = w;
}

void CalcPartAreas(Project& p) {
    const SelectedHeights h = HeightsOf(p);

    const long double module = ModuleLength(p.Items.gridModule);
    const long double square = ModuleSquareMetres(p.Items.gridModule);
    const bool two = p.StoreyCount == kTwoStoreyHouse;
    Table<long double, 1, 25> a{};
    // h.selected decides whether any eave band is added at all.
    a[1] = RoofArea(RectsOf(p, RL_FloorSpec, ST_2F), false, h.overhang2F, h.selected, module, square);
    a[2] = GableArea(p, ST_2F, GW_ExteriorIsosceles, GW_ExteriorHalf, h.slope2F, module);
    a[3] = GableArea(p, ST_2F, GW_InteriorIsosceles, GW_InteriorHalf, h.slope2F, module);
    a[4] = a[8] = WallArea(p, ST_2F, WK_Exterior, OP_ExteriorWindow, OP_ExteriorDoor, h.storey2F, module);
    a[5] = a[9] = WallArea(p, ST_2F, WK_Partition, OP_PartitionWindow, OP_PartitionDoor, h.storey2F, module);
    a[6] = LoadArea(RectsOf(p, RL_Load, ST_2F), 4, square);
    // Snow lies on the roofs, so snow parts 7 and 16 reuse the areas of roof parts 1 and 14.
    a[7] = a[1];
    a[10] = WallArea(p, ST_1F, WK_Exterior, OP_ExteriorWindow, OP_ExteriorDoor, h.storey1F, module);
    a[11] = WallArea(p, ST_1F, WK_Partition, OP_PartitionWindow, OP_PartitionDoor, h.storey1F, module);
    a[12] = GableArea(p, ST_1F, GW_ExteriorIsosceles, GW_ExteriorHalf, h.slope1F, module);
    a[13] = GableArea(p, ST_1F, GW_InteriorIsosceles, GW_InteriorHalf, h.slope1F, module);
    a[14] = RoofArea(RectsOf(p, RL_FloorSpec, ST_1F), true, h.overhang1F, h.selected, module, square);
    a[15] = two ? RectArea(RectsOf(p, RL_FloorSpec, ST_1F), 1, 7, square) : 0;
    a[16] = a[14];
    for (int part = 17; part <= 25; ++part)
        if (two || part == 19) a[part] = LoadArea(RectsOf(p, RL_Load, ST_1F), part - 15, square);
    p.Score.PartAreas = a;
}
