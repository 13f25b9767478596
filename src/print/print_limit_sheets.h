#pragma once
// The printed limit-strength sheets: the skeleton curves and the
// load-deformation curves of a storey (landscape, 31 table rows a page) and
// the responses of the house without and with damping devices (portrait,
// one page). They copy the texts of the limit-strength results
// into ruled tables and write nothing.
#include <string>
#include <vector>

#include "model/storey_dir.h"
#include "print/sheet_frame.h"

class Canvas;
class TextGrid;
struct LimitResults;

enum class LimitGridSheet { SkeletonCurves, LoadDeformationCurves };

// The grid rows firstRow..lastRow on the page numbered `number` (from 1);
// lastRow < firstRow for a page without body rows.
struct GridSheetPage {
    int number, firstRow, lastRow;
    bool operator==(const GridSheetPage&) const = default;
};
// The pages of a grid of rowCount rows: 31 rows below the title row a page,
// at least one page, as many further pages as the rows need.
std::vector<GridSheetPage> PageGridRows(int rowCount);

SheetFrameParams LimitGridSheetFrame(LimitGridSheet sheet, StoreyNo storey);
std::string GridSheetPageLabel(LimitGridSheet sheet, StoreyNo storey, int page);
const TextGrid& LimitGridOf(const LimitResults& results, LimitGridSheet sheet, StoreyNo storey);
// The table of one page: column titles, body rows, group labels and rules.
void DrawGridSheetPage(Canvas& c, const PagePos& pos, const LimitResults& results, LimitGridSheet sheet,
                       StoreyNo storey, const GridSheetPage& page);
void PrintLimitGridSheet(PrintContext& context, LimitGridSheet sheet, StoreyNo storey);

// The response sheets without damping devices, for a house of `storeys`
// storeys (1 or 2) in one direction.
SheetFrameParams ResponseSheetFrame(int storeys, Direction dir);
void DrawResponseBody(Canvas& c, const PagePos& pos, const LimitResults& results, int storeys, Direction dir);
void PrintResponseSheet(PrintContext& context, int storeys, Direction dir);

// The response sheets with damping devices at 1/30: one storey shows both
// directions on one page (dir unused), two storeys one direction a page.
SheetFrameParams DampingResponseSheetFrame(int storeys, Direction dir);
void DrawDampingResponseBody(Canvas& c, const PagePos& pos, const LimitResults& results, int storeys,
                             Direction dir);
void PrintDampingResponseSheet(PrintContext& context, int storeys, Direction dir);
