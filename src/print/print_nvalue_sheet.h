#pragma once
// The N-value calculation sheet of one frame line: the elevation of the line
// with its columns, walls, braces and the pull-out value at each column, and
// under it the rows of the N-value result grid that belong to the line, on as
// many pages as they need.
#include <string>
#include <vector>

class Canvas;
class TextGrid;
struct PagePos;
struct PrintContext;
struct Project;

// A frame-line item of the print menu, e.g. "Y3.00通軸組": the line name
// before "通軸組" ("Y3.00") and its first letter, 'Y' for a line of constant
// y, 'X' for one of constant x.
struct NValueSheetLine {
    std::string lineName;
    char letter = 0;
};
NValueSheetLine ParseNValueSheetItem(const std::string& itemText);

// The elevation of the line with the columns of its records.
void DrawNValueElevation(Canvas& c, const PagePos& pos, const Project& project,
                         const NValueSheetLine& line);

// Where the result grid's rows go: the title row on top of every page, then
// the rows of the line in grid order, 26 on the first page and 39 on each
// further page. Page 0 is the first; y is on the page.
struct PlacedResultRow {
    int gridRow, page, y;
    bool operator==(const PlacedResultRow&) const = default;
};
std::vector<PlacedResultRow> PlaceResultRows(const TextGrid& grid, const std::string& lineName,
                                             const PagePos& pos);

// One print job of the line's sheet for the print-menu item.
void PrintNValueSheet(PrintContext& context, const std::string& itemText);
