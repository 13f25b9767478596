#include "openings/opening_merge.h"

#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/project_data.h"
#include "platform/numbers.h"

namespace {

constexpr int kMaxPieceRows = 8;
constexpr long double kWidthCap = 3.0L;

enum class OpeningClass { None, Window, Door };

OpeningClass ClassOf(std::string_view kind) {
    if (IsWindowType(kind)) return OpeningClass::Window;
    if (IsDoorType(kind)) return OpeningClass::Door;
    return OpeningClass::None;
}

struct Opening {
    int row = 0;
    OpeningClass cls = OpeningClass::None;
    long double width = 0;  // metres, from the coordinates, unrounded
};

// A marked window or door whose ends can be read takes part in a run.
bool ReadOpening(const WallRow& row, int rowNo, const RowCells& at, long double moduleFactor,
                 Opening& out) {
    const OpeningClass cls = ClassOf(row[WallRow::ElementKind]);
    if (cls == OpeningClass::None || row[WallRow::BoundedOpeningMark] != kBoundedOpening) return false;
    std::int32_t start = 0, end = 0;
    if (!TryStrToInt(row[at.start], start) || !TryStrToInt(row[at.end], end)) return false;
    const long double modules = static_cast<long double>(std::llabs(std::int64_t(end) - start)) / kPlanGrid;
    out = {rowNo, cls, modules * moduleFactor};
    return true;
}

// Row `next` goes on from `prev` on the same frame line (texts compared).
bool Continues(const WallRow& prev, const WallRow& next, const RowCells& at) {
    return next[at.line] == prev[at.line] && next[at.start] == prev[at.end];
}

// The piece's first row counts the whole piece; the others count nothing.
void WritePiece(WallRowTable& rows, std::span<const Opening> piece) {
    long double total = 0;
    bool allWindows = true;
    for (const Opening& o : piece) {
        total += o.width;
        allWindows = allWindows && o.cls == OpeningClass::Window;
    }
    if (total == 0) return;  // no width to spread a factor over
    const long double numerator = allWindows ? 0.4L : 0.2L;
    WallRow& head = rows[piece.front().row];
    if (total < kWidthCap) {
        const std::string width = FormatFloat("0.00", total);
        head[WallRow::WallLength] = width;
        head[WallRow::OpeningFactor] = FormatFloat("0.00", numerator / total);
        head[WallRow::EffectiveLength] = width;
    } else {
        head[WallRow::WallLength] = "3.0";
        head[WallRow::OpeningFactor] = FormatFloat("0.00", numerator / kWidthCap);
        head[WallRow::EffectiveLength] = "3.0";
    }
    for (const Opening& o : piece.subspan(1)) {
        rows[o.row][WallRow::WallLength] = "0.0";
        rows[o.row][WallRow::OpeningFactor] = "0.0";
        rows[o.row][WallRow::EffectiveLength] = "0.0";
    }
}

// Cuts a run into disjoint pieces: from the first opening left, the longest
// stretch of at most eight whose kind changes at most once.
void MergeRun(WallRowTable& rows, std::span<const Opening> run) {
    std::size_t first = 0;
    while (first < run.size()) {
        std::size_t last = first;
        bool changed = false;
        while (last + 1 < run.size() && last + 1 - first < kMaxPieceRows) {
            if (run[last + 1].cls != run[last].cls) {
                if (changed) break;
                changed = true;
            }
            ++last;
        }
        if (last > first) WritePiece(rows, run.subspan(first, last - first + 1));
        first = last + 1;
    }
}

}  // namespace

void MergeOpeningRuns(WallRowTable& rows, std::int32_t count, Direction dir,
                      std::int32_t gridModule) {
    const long double moduleFactor = ModuleLength(gridModule);
    if (moduleFactor == 0) return;  // no grid module: nothing has a width
    const RowCells at = CellsOf(dir);
    const int lastRow = count < WallRowTable::kLastRow ? count : WallRowTable::kLastRow;
    std::vector<Opening> run;
    int r = 1;
    while (r <= lastRow) {
        run.clear();
        Opening opening;
        if (!ReadOpening(rows[r], r, at, moduleFactor, opening)) {
            ++r;
            continue;
        }
        run.push_back(opening);
        while (r + 1 <= lastRow && Continues(rows[r], rows[r + 1], at) &&
               ReadOpening(rows[r + 1], r + 1, at, moduleFactor, opening)) {
            run.push_back(opening);
            ++r;
        }
        MergeRun(rows, run);
        ++r;
    }
}
