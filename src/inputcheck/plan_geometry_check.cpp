#include "inputcheck/plan_geometry_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "platform/numbers.h"

long double XPosition(long double x) { return (x - kPlanMinX) / kPlanGrid; }
long double YPosition(long double y) { return (kPlanMaxY - y) / kPlanGrid; }

std::string RectPositions(const RectRecord& r) {
    auto at = [](long double v) { return FormatFloat("0.##", v); };
    return at(XPosition(r.x1)) + ",Y" + at(YPosition(r.y1)) + "-X" + at(XPosition(r.x2)) + ",Y" + at(YPosition(r.y2));
}

namespace {

bool OffPlan(const SegmentRecord& s) { return s.x1 == 0 || s.y1 == 0 || s.x2 == 0 || s.y2 == 0; }

// A segment as its line and the span along it, from its start.
struct Span {
    std::int32_t line, from, to;
};
Span SpanOf(const SegmentRecord& s, Direction dir) {
    // A Y element starts at its lower end on the plan, where y is larger.
    return dir == DIR_X ? Span{s.y1, s.x1, s.x2} : Span{s.x1, -s.y1, -s.y2};
}

// Two spans with length share a piece of one line; touching ends do not.
bool Overlap(const Span& a, const Span& b) {
    return a.to > a.from && b.to > b.from && a.line == b.line && a.from < b.to && b.from < a.to;
}

std::string At(long double position) { return FormatFloat("0.0#", position); }

bool HasArea(const RectRecord& r) { return r.x2 > r.x1 && r.y1 > r.y2; }
bool ShareArea(const RectRecord& a, const RectRecord& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y2 < b.y1 && b.y2 < a.y1;
}
// No two rectangles of a layer lie over each other, but for storage over
// the rooms it is part of: the editor draws a loft storage weight rectangle
// (kind 7) over anything, and stored plans hold an underfloor storage load
// rectangle (kind 4) inside a room's, though never two of one sort.
bool DrawnApart(RectLayer layer, const RectRecord& a, const RectRecord& b) {
    constexpr std::int32_t kStorageLoad = 4;
    switch (layer) {
        case RL_Gravity: return a.kind != GK_LoftStorage && b.kind != GK_LoftStorage;
        case RL_Load: return (a.spec == kStorageLoad) == (b.spec == kStorageLoad);
        default: return true;
    }
}

class GeometryFaults {
public:
    GeometryFaults(const Project& p, std::vector<std::string>& lines) : p_(p), lines_(lines) {}

    void Segments(StoreyNo storey) {
        List(storey, &Project::WallLists, "壁");
        List(storey, &Project::OpeningLists, "開口");
        WallsUnderOpenings(storey);
        List(storey, &Project::ExteriorWallSpecLists, "外周壁");
        List(storey, &Project::PartitionWallSpecLists, "間仕切壁");
        List(storey, &Project::BraceLists, "筋カイ");
        List(storey, &Project::ClayWallLists, "土壁");
        List(storey, &Project::DamperLists, "制震壁");
        if (storey == ST_1F) List(storey, &Project::FoundationLists, "基礎");
        List(storey, &Project::GableWallLists, "妻壁");
    }

    // A rectangle without width or height; one that shares area with an
    // earlier one of its layer where the editor refuses to draw it over one.
    void Rects(StoreyNo storey, RectLayer layer, const char* name) {
        const RectList& rects = RectsOf(p_, layer, storey);
        for (int i : UsedNumbers(rects)) {
            const RectRecord& r = rects[i];
            const std::string named = StoreyText(storey) + name + "矩形 X" + RectPositions(r);
            if (!HasArea(r)) {
                lines_.push_back(named + "の幅または高さがありません");
                continue;
            }
            for (int j = 1; j < i; ++j) {
                const RectRecord& s = rects[j];
                if (!HasArea(s) || !ShareArea(r, s) || !DrawnApart(layer, r, s)) continue;
                lines_.push_back(named + "が他の" + name + "矩形と重なっています");
                break;
            }
        }
    }

private:
    static std::string StoreyText(StoreyNo storey) { return storey == ST_2F ? "2階" : "1階"; }

    // "1階　Y3.0通 X1.0を始点とするX方向壁": the memo's way of naming an element.
    std::string Named(StoreyNo storey, Direction dir, const SegmentRecord& s, const char* name) const {
        const bool x = dir == DIR_X;
        return StoreyText(storey) + "　" + (x ? "Y" : "X") + At(x ? YPosition(s.y1) : XPosition(s.x1)) + "通 " +
               (x ? "X" : "Y") + At(x ? XPosition(s.x1) : YPosition(s.y1)) + "を始点とする" + (x ? "X" : "Y") +
               "方向" + name;
    }

    // An opening takes the place of wall: the wall rows would count a wall
    // behind it as well. "1階　Y3.0通 X1.0-X2.0でX方向の壁と開口が重なっています"
    void WallsUnderOpenings(StoreyNo storey) {
        for (Direction dir : {DIR_X, DIR_Y}) {
            const StoreyDir sd = StoreyDirOf(storey, dir);
            const bool x = dir == DIR_X;
            for (const SegmentRecord& opening : Used(p_.OpeningLists[sd])) {
                if (OffPlan(opening)) continue;
                for (const SegmentRecord& wall : Used(p_.WallLists[sd])) {
                    const Span a = SpanOf(opening, dir), b = SpanOf(wall, dir);
                    if (OffPlan(wall) || !Overlap(a, b)) continue;
                    const std::int32_t from = std::max(a.from, b.from), to = std::min(a.to, b.to);
                    const char* along = x ? "X" : "Y";
                    auto position = [x](std::int32_t v) { return x ? XPosition(v) : YPosition(-v); };
                    lines_.push_back(StoreyText(storey) + "　" + (x ? "Y" : "X") +
                                     At(x ? YPosition(a.line) : XPosition(a.line)) + "通 " + along +
                                     At(position(from)) + "-" + along + At(position(to)) + "で" + along +
                                     "方向の壁と開口が重なっています");
                }
            }
        }
    }

    template <typename Lists>
    void List(StoreyNo storey, Lists Project::*lists, const char* name) {
        for (Direction dir : {DIR_X, DIR_Y}) {
            const auto& list = (p_.*lists)[StoreyDirOf(storey, dir)];
            for (int i : UsedNumbers(list)) {
                const SegmentRecord& s = list[i];
                if (OffPlan(s)) continue;
                const Span a = SpanOf(s, dir);
                if (a.to <= a.from) {
                    lines_.push_back(Named(storey, dir, s, name) + "に長さがありません");
                    continue;
                }
                for (int j = 1; j < i; ++j) {
                    const SegmentRecord& t = list[j];
                    if (OffPlan(t)) continue;
                    if (!Overlap(a, SpanOf(t, dir))) continue;
                    lines_.push_back(Named(storey, dir, s, name) + "が同じ通りの" + name + "と重なっています");
                    break;
                }
            }
        }
    }

    const Project& p_;
    std::vector<std::string>& lines_;
};

}  // namespace

std::vector<std::string> PlanGeometryFaults(const Project& p) {
    std::vector<std::string> lines;
    if (!IsStoreyCount(p.StoreyCount)) return lines;
    GeometryFaults faults(p, lines);
    const std::vector<StoreyNo> storeys =
        p.StoreyCount == kTwoStoreyHouse ? std::vector{ST_2F, ST_1F} : std::vector{ST_1F};
    for (StoreyNo st : storeys) {
        faults.Rects(st, RL_RequiredArea, "必要耐力面積");
        faults.Rects(st, RL_Gravity, "重心");
        faults.Rects(st, RL_FloorSpec, "床倍率");
        faults.Rects(st, RL_Load, "積載荷重");
        faults.Segments(st);
    }
    return lines;
}
