#pragma once
// A new rectangle of a layer is refused when it shares area with a stored
// rectangle of the layer and storey; rectangles that only touch are stored.
#include <array>
#include <cstdint>
#include <string>

#include "model/project_data.h"
#include "plan/elements/element_lists.h"

inline const std::string kRectOverlapMessage = "入力が重複しています！";

// The overlap cases between a stored rectangle s and a new one n (both with
// x1 < x2 and y1 > y2), as bits: bit k - 1 is set when case k holds.
// 1 n's lower-left corner in s (s's left and lower edges included);
// 2 s within n (edges included); 3, 4, 5 n's upper-right, upper-left and
// lower-right corners strictly inside s; 6, 7 n's left and right edges
// crossing s from top to bottom; 8, 9 n's upper and lower edges crossing s
// from side to side. Some case holds exactly when the two share area.
unsigned RectOverlapCases(const RectRecord& s, const RectRecord& n);

// Whether the new rectangle (CurrentSegment: x1 < x2, y1 > y2 in screen pixels
// at planScale) may be stored, the layer's tool being down on its sheet. Each
// case that holds against each stored rectangle shows its box; the editor
// repaints the plan after a refusal. `kind` is the new rectangle's kind: the
// first-storey required-strength areas test kinds 1 and 2, the second-storey
// ones kind 3, the gravity rectangles every kind but 7 (loft storage is drawn
// over roofs); other kinds are stored untested. The other layers test every
// rectangle and do not look at `kind`.
bool CheckRectOverlap(const Project& project, RectLayer layer, StoreyNo storey, const EditorGuard& guard,
                      const std::array<std::int32_t, 4>& currentSegment, std::int32_t planScale,
                      std::int32_t kind);
