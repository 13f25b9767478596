// The rectangle layers: required-strength areas, centres of gravity, floor
// and roof specifications, live loads.
#include "plan/elements/plan_draw.h"
#include "plan/elements/plan_draw_common.h"
#include "platform/numbers.h"

using namespace plan_draw;

namespace {

bool LayerDraws(RectLayer layer, StoreyNo storey, const RectRecord& r) {
    if (layer != RL_RequiredArea) return true;
    // The second storey has only its roof.
    return storey == ST_1F ? r.kind >= RK_UpperFloor && r.kind <= RK_UpperRoof : r.kind == RK_UpperRoof;
}

// Floor specifications (up to 7) are framed green, roof specifications
// (8 to 11) navy.
QColor FrameColour(RectLayer layer, const RectRecord& r) {
    switch (layer) {
        case RL_RequiredArea: return clOlive;
        case RL_Gravity: return clBlue;
        case RL_FloorSpec: return r.spec <= 7 ? clGreen : clNavy;
        case RL_Load: break;
    }
    return clMaroon;
}

bool IsLoftStorage(RectLayer layer, const RectRecord& r) { return layer == RL_Gravity && r.kind == GK_LoftStorage; }

std::string Label(RectLayer layer, const RectRecord& r) {
    switch (layer) {
        case RL_RequiredArea: return IntToStr(r.kind);
        case RL_Gravity: return IsLoftStorage(layer, r) ? "7" : "(" + IntToStr(r.kind) + ")";
        case RL_FloorSpec: return IntToStr(r.spec) + "+" + IntToStr(r.subSpec);
        case RL_Load: break;
    }
    return IntToStr(r.spec) + ")";
}

}  // namespace

// Each rectangle is an inside frame of width 4 filled with the button-face
// colour, so it covers the grid, the outline and the records before it. The
// label stands 8 pixels right of the left edge and 18 above the lower edge.
void DrawRects(Canvas& c, const Project& p, int scale, RectLayer layer, StoreyNo storey) {
    if (!KnownScale(scale)) return;
    for (const RectRecord& r : Used(RectsOf(p, layer, storey))) {
        if (!LayerDraws(layer, storey, r)) continue;
        const int x1 = Drawn(scale, r.x1), y1 = Drawn(scale, r.y1);
        const int x2 = Drawn(scale, r.x2), y2 = Drawn(scale, r.y2);
        SetSolidBrush(c, clBtnFace);
        SetPen(c, FrameColour(layer, r), 4, PenStyle::InsideFrame);
        c.Rectangle(x1, y1, x2, y2);
        if (IsLoftStorage(layer, r)) {
            Line(c, {x1 + 4, y1 - 4}, {x2 - 4, y2 + 4});
            Line(c, {x1 + 4, y2 + 4}, {x2 - 4, y1 - 4});
        }
        const QPoint at(x1 + 8, y1 - 18);
        // The required-area numbers and the bare 7 are written in the plan
        // canvas's own face; the other labels in the label face at 10 points.
        if (layer == RL_RequiredArea || IsLoftStorage(layer, r))
            DrawLabelInCanvasFace(c, scale, at, Label(layer, r));
        else
            DrawLabel(c, at, Label(layer, r));
    }
}
