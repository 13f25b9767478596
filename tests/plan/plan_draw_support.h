#pragma once
// Reading a recording canvas in the plan-drawing tests, and a fixture plan
// that holds one entry of every list of both storeys.
#include <memory>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "plan/elements/element_lists.h"
#include "platform/canvas.h"

namespace plan_test {

// A sheet past the last one, which no sheet list offers.
inline constexpr PlanSheet kPastTheLastSheet = PlanSheet(int(PlanSheet::GableWalls2F) + 1);

inline std::string ColourName(const QColor& c) {
    const struct {
        const QColor* colour;
        const char* name;
    } names[] = {{&clBlack, "black"},   {&clMaroon, "maroon"}, {&clGreen, "green"},
                 {&clOlive, "olive"},   {&clNavy, "navy"},     {&clPurple, "purple"},
                 {&clTeal, "teal"},     {&clGray, "gray"},     {&clSilver, "silver"},
                 {&clLime, "lime"},     {&clYellow, "yellow"}, {&clBlue, "blue"},
                 {&clFuchsia, "fuchsia"}, {&clAqua, "aqua"},   {&clWhite, "white"},
                 {&clBtnFace, "btnface"}};
    for (const auto& n : names)
        if (*n.colour == c) return n.name;
    return c.name().toStdString();
}

inline std::string PenText(const CanvasPen& pen) {
    const char* style = pen.Style == PenStyle::Solid         ? "solid"
                        : pen.Style == PenStyle::InsideFrame ? "inside"
                                                             : "other";
    const char* mode = pen.Mode == PenMode::Copy ? "copy" : pen.Mode == PenMode::Xor ? "xor" : "notxor";
    return " pen=" + ColourName(pen.Color) + "/" + std::to_string(pen.Width) + "/" + style + "/" + mode;
}

inline std::string BrushText(const CanvasBrush& brush) {
    return brush.Style == BrushStyle::Clear ? " brush=clear" : " brush=" + ColourName(brush.Color);
}

// One call as a line: the primitive with its arguments and the state that
// matters to it; MoveTo draws nothing and shows no state.
inline std::string Describe(const CanvasCall& call) {
    std::string s = call.Op + "(";
    for (std::size_t i = 0; i < call.Args.size(); ++i) s += (i ? "," : "") + std::to_string(call.Args[i]);
    s += ")";
    if (call.Op == "MoveTo") return s;
    if (call.Op == "TextOut")
        return s + " \"" + call.Text + "\" font=" + call.Font.Name + "/" + std::to_string(call.Font.Size) +
               "/" + ColourName(call.Font.Color) + BrushText(call.Brush);
    s += PenText(call.Pen);
    if (call.Op != "LineTo" && call.Op != "Polyline") s += BrushText(call.Brush);
    return s;
}

inline std::vector<std::string> Described(const CanvasRecording& r) {
    std::vector<std::string> lines;
    for (const CanvasCall& call : r.Calls) lines.push_back(Describe(call));
    return lines;
}

inline std::vector<std::string> Texts(const CanvasRecording& r) {
    std::vector<std::string> texts;
    for (const CanvasCall& call : r.Calls)
        if (call.Op == "TextOut") texts.push_back(call.Text);
    return texts;
}

// The fixture plan lays the entries of its lists out in cells of 144 x 144
// plan pixels, five to a row from (72, 36), in the order of this table, the
// same on both storeys. Every call a drawer makes for an entry falls within
// the entry's cell, so a recorded call tells which list it came from.
enum Cell {
    WallsX, WallsY, OpeningsX, OpeningsY, RoomNames, Columns, ExteriorSpecsX, ExteriorSpecsY,
    PartitionSpecsX, PartitionSpecsY, BracesX, BracesY, ClayWallsX, ClayWallsY, DampersX, DampersY,
    FoundationsX, FoundationsY, FootingStones, RequiredAreaRects, GravityRects, FloorSpecRects,
    LoadRects, GablesX, GablesY, kCellCount
};

inline const char* const kCellNames[kCellCount] = {
    "WallsX", "WallsY", "OpeningsX", "OpeningsY", "RoomNames", "Columns", "ExteriorSpecsX",
    "ExteriorSpecsY", "PartitionSpecsX", "PartitionSpecsY", "BracesX", "BracesY", "ClayWallsX",
    "ClayWallsY", "DampersX", "DampersY", "FoundationsX", "FoundationsY", "FootingStones",
    "RequiredAreaRects", "GravityRects", "FloorSpecRects", "LoadRects", "GablesX", "GablesY"};

inline int CellLeft(int cell) { return 72 + 144 * (cell % 5); }
inline int CellTop(int cell) { return 36 + 144 * (cell / 5); }

// An X element across the middle of its cell, a Y element up its middle.
inline SegmentRecord XIn(int cell, int kind, int grade) {
    const int x = CellLeft(cell), y = CellTop(cell) + 72;
    return {x + 36, y, x + 108, y, kind, grade, 0};
}
inline SegmentRecord YIn(int cell, int kind, int grade) {
    const int x = CellLeft(cell) + 72, y = CellTop(cell);
    return {x, y + 108, x, y + 36, kind, grade, 0};
}

template <typename List, typename Record>
void Put(List& list, const Record& r) {
    list[1] = r;
    list.Count = 1;
}

// One entry in every list of both storeys, with labels of several kinds: a
// partly deteriorated exterior wall, a door, the specifications M1L1, V1G1,
// G1G2 and V1, a surveyed single brace and a crossed one, clay walls T1 and
// T4, dampers D1 and D6, foundations Ⅰ and Ⅱ, a loft-storage gravity
// rectangle with its cross, an isosceles and a half gable.
inline std::unique_ptr<Project> EveryElementPlan() {
    auto p = std::make_unique<Project>();
    for (StoreyNo st : {ST_1F, ST_2F}) {
        const StoreyDir x = StoreyDirOf(st, DIR_X), y = StoreyDirOf(st, DIR_Y);
        Put(p->WallLists[x], XIn(WallsX, 1, 2));
        Put(p->WallLists[y], YIn(WallsY, 2, 3));
        Put(p->OpeningLists[x], XIn(OpeningsX, 2, 2));
        Put(p->OpeningLists[y], YIn(OpeningsY, 3, 1));
        const int cx = CellLeft(RoomNames) + 72, cy = CellTop(RoomNames) + 72;
        Put(p->RoomNameLists[st], RoomNameRecord{std::to_string(cx), std::to_string(cy), "和室"});
        Put(p->ColumnLists[st], ColumnRecord{CellLeft(Columns) + 72, CellTop(Columns) + 72, 2});
        Put(p->ExteriorWallSpecLists[x], XIn(ExteriorSpecsX, 1, 1));
        Put(p->ExteriorWallSpecLists[y], YIn(ExteriorSpecsY, 16, 2));
        Put(p->PartitionWallSpecLists[x], XIn(PartitionSpecsX, 2, 3));
        Put(p->PartitionWallSpecLists[y], YIn(PartitionSpecsY, 20, 0));
        Put(p->BraceLists[x], XIn(BracesX, 1, 1));
        Put(p->BraceLists[y], YIn(BracesY, 4, 3));
        Put(p->ClayWallLists[x], XIn(ClayWallsX, 1, 0));
        Put(p->ClayWallLists[y], YIn(ClayWallsY, 4, 0));
        Put(p->DamperLists[x], XIn(DampersX, 1, 0));
        Put(p->DamperLists[y], YIn(DampersY, 6, 0));
        Put(p->GableWallLists[x], XIn(GablesX, 1, 0));
        Put(p->GableWallLists[y], YIn(GablesY, 2, 1));
        const auto rectIn = [](int cell, int spec, int sub, int kind) {
            const int l = CellLeft(cell), t = CellTop(cell);
            return RectRecord{l + 36, t + 108, l + 108, t + 36, spec, sub, kind};
        };
        Put(RectsOf(*p, RL_RequiredArea, st), rectIn(RequiredAreaRects, 0, 0, st == ST_1F ? 2 : 3));
        Put(RectsOf(*p, RL_Gravity, st), rectIn(GravityRects, 0, 0, 7));
        Put(RectsOf(*p, RL_FloorSpec, st), rectIn(FloorSpecRects, 8, 15, 0));
        Put(RectsOf(*p, RL_Load, st), rectIn(LoadRects, 3, 0, 0));
    }
    Put(p->FoundationLists[SD_1F_X], XIn(FoundationsX, 1, 0));
    Put(p->FoundationLists[SD_1F_Y], YIn(FoundationsY, 2, 0));
    const int sx = CellLeft(FootingStones) + 72, sy = CellTop(FootingStones) + 72;
    Put(p->FootingStoneList, SegmentRecord{sx, sy, 0, 0, 0, 0, 0});
    return p;
}

}  // namespace plan_test
