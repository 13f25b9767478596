/*
 * Decides whether a newly drawn rectangle may be stored. RectOverlapCases sorts how it meets one
 * stored rectangle into a bit set. CheckRectOverlap turns the screen segment into plan coordinates
 * and tests it against every used rectangle of the layer and storey. It shows one message box for
 * each case found.
 */
#include "plan/elements/rect_overlap.h"

#include "platform/messages.h"

unsigned RectOverlapCases(const RectRecord& s, const RectRecord& n) {
    // cases[k] is the header's case k + 1; y1 is the upper edge, so "inside vertically" reads y2 <
    // y < y1.
    const bool cases[9] = {
        s.x1 <= n.x1 && n.x1 < s.x2 && s.y2 < n.y1 && n.y1 <= s.y1,
        n.x1 <= s.x1 && s.x2 <= n.x2 && n.y2 <= s.y2 && s.y1 <= n.y1,
        s.x1 < n.x2 && n.x2 < s.x2 && s.y2 < n.y2 && n.y2 < s.y1,
        s.x1 < n.x1 && n.x1 < s.x2 && s.y2 < n.y2 && n.y2 < s.y1,
        s.x1 < n.x2 && n.x2 < s.x2 && s.y2 < n.y1 && n.y1 < s.y1,
        s.x1 < n.x1 && n.x1 < s.x2 && n.y2 <= s.y2 && s.y1 <= n.y1,
        s.x1 < n.x2 && n.x2 <= s.x2 && n.y2 <= s.y2 && s.y1 <= n.y1,
        n.x1 <= s.x1 && s.x2 <= n.x2 && s.y2 <= n.y2 && n.y2 < s.y1,
        n.x1 <= s.x1 && s.x2 <= n.x2 && s.y2 < n.y1 && n.y1 < s.y1,
    };
    unsigned bits = 0;
    // Case k + 1 sets bit k: cases 2 and 6 holding give 2 + 32 = 34.
    for (int k = 0; k < 9; ++k)
        if (cases[k]) bits |= 1u << k;
    return bits;
}

namespace {

bool KindIsTested(RectLayer layer, StoreyNo storey, std::int32_t kind) {
    switch (layer) {
        case RL_RequiredArea:
            return storey == ST_1F ? (kind == RK_UpperFloor || kind == RK_Balcony) : kind == RK_UpperRoof;
        case RL_Gravity: return kind != GK_LoftStorage;
        default: return true;
    }
}

}  // namespace

bool CheckRectOverlap(const Project& project, RectLayer layer, StoreyNo storey, const EditorGuard& guard,
                      const std::array<std::int32_t, 4>& currentSegment, std::int32_t planScale,
                      std::int32_t kind) {
    // An inactive layer or an untested kind is stored without any comparison, so no box shows.
    if (!RectLayerActs(layer, storey, guard) || !KindIsTested(layer, storey, kind)) return true;
    const RectRecord n{ScreenToPlanX(currentSegment[0], planScale), ScreenToPlanY(currentSegment[1], planScale),
                       ScreenToPlanX(currentSegment[2], planScale), ScreenToPlanY(currentSegment[3], planScale)};
    bool store = true;
    for (const RectRecord& r : Used(RectsOf(project, layer, storey))) {
        // bits &= bits - 1 clears the lowest set bit, so a rectangle matching three cases shows
        // three boxes. The loops go on after the first refusal, so every case against every stored
        // rectangle is shown.
        for (unsigned bits = RectOverlapCases(r, n); bits; bits &= bits - 1) {
            ShowMessage(kRectOverlapMessage);
            store = false;
        }
    }
    return store;
}
