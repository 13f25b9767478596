/*
 * Draws one frame line's elevation from the stored column records: axes and storey lines first,
 * then for each band the records whose line name matches, in table order. ElevationX scales plan
 * coordinates to paint-box x and mirrors them for Y frames. DrawRecord draws the column and, for a
 * wall, its head, an outlined panel when there is no opening, one diagonal for a rising or falling
 * brace, and the Pw value. Pen and brush carry over between records, so DrawRecord sets the pen it
 * needs first.
 */
#include "nvalue/framing_elevation.h"

#include "nvalue/nvalue_calc.h"
#include "platform/canvas.h"
#include "platform/numbers.h"

namespace {

constexpr int kModule = 28;     // paint-box pixels a grid module
constexpr int kLeft = 28;       // axis 0
constexpr int kAxisTop = 32, kLabelY = 15, kLabelShift = 8;
constexpr int kStoreyLines[] = {50, 140, 230};
constexpr int kMirror = 1008;   // Y frames: x = kMirror - scaled position
constexpr int kPwHigh = 50, kPwLow = 30;  // Pw text above the foot, alternating

struct Band {
    StoreyNo storey;
    int head, foot;
};
constexpr Band kBands[] = {{ST_2F, 50, 140}, {ST_1F, 140, 230}};

// The opening code of a column record whose wall has no opening.
constexpr long double kNoOpening = 0;

// Last axis numbers: X frames draw axes 0..21, Y frames 0..34.
int LastAxis(Direction dir) { return dir == DIR_X ? 21 : 34; }
char PositionAxis(Direction dir) { return dir == DIR_X ? 'X' : 'Y'; }
char LineAxis(Direction dir) { return dir == DIR_X ? 'Y' : 'X'; }

void DrawAxes(Canvas& c, Direction dir) {
    c.Pen = {clNavy, 1, PenStyle::Dot, PenMode::Copy};
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Name = "MS Pゴシック";
    c.Font.SetSize(10);
    c.Font.Color = clNavy;
    const int last = LastAxis(dir);
    for (int i = 0; i <= last; ++i) {
        const int x = kLeft + kModule * i;
        c.MoveTo(x, kAxisTop);
        c.LineTo(x, kStoreyLines[2]);
        c.TextOut(x - kLabelShift, kLabelY, std::string(1, PositionAxis(dir)) + IntToStr(i));
    }
    for (int y : kStoreyLines) {
        c.MoveTo(kLeft, y);
        c.LineTo(kLeft + kModule * last, y);
    }
}

void DrawRecord(Canvas& c, Direction dir, const NValueColumnRecord& r, const Band& band, int k) {
    const int x1 = ElevationX(dir, r[column_field::Position]);
    const int x2 = ElevationX(dir, r[column_field::WallEnd]);
    // A wall-end record has WallEnd 0, so only its column line is drawn.
    const bool wall = r[column_field::WallEnd] > 0;
    c.Pen = {clBlack, 2, PenStyle::Solid, PenMode::Copy};
    c.MoveTo(x1, band.head);
    c.LineTo(x1, band.foot);
    if (wall) {
        c.MoveTo(x1, band.head);
        c.LineTo(x2, band.head);
        // The panel is outlined and filled white only for a wall without an opening; walls with an
        // opening keep just the head and column.
        if (r[column_field::Opening] == kNoOpening) {
            c.Pen.Style = PenStyle::InsideFrame;
            c.Brush.SetColor(clWhite);
            c.Rectangle(x1, band.foot, x2, band.head);
        }
        if (r[column_field::BraceKind] == column_brace::Rising) {
            c.MoveTo(x1, band.foot);
            c.LineTo(x2, band.head);
        } else if (r[column_field::BraceKind] == column_brace::Falling) {
            c.MoveTo(x1, band.head);
            c.LineTo(x2, band.foot);
        }
    }
    c.Font.Color = clBlack;
    c.Brush.SetColor(clSilver);
    // Odd record numbers put the Pw text 50 pixels above the band's foot, even ones 30, so
    // neighbouring labels alternate in height.
    c.TextOut(x1 - 8, band.foot - (k % 2 == 1 ? kPwHigh : kPwLow), FloatToStr(r[column_field::Pw]));
}

}  // namespace

int ElevationX(Direction dir, long double planCoordinate) {
    // Rounds to a whole pixel through the "0" format. Example: plan x 108 gives 108 × 28 / 36 =
    // 84, less 28 is 56, the x of axis X1.
    const int p = StrToInt(FormatFloat("0", planCoordinate * kModule / 36));
    return dir == DIR_X ? p - kLeft : kMirror - p;
}

void DrawFramingElevation(Canvas& c, const NValueResults& n, Direction dir, const std::string& lineName) {
    DrawAxes(c, dir);
    for (const Band& band : kBands) {
        // The count restarts in each band, so each storey's first record on the line gets the
        // higher label.
        int k = 0;
        for (const NValueColumnRecord& r : n.NValueColumns[StoreyDirOf(band.storey, dir)].items) {
            // Records match by their line's grid name plus 通, so lineName must be spelt as
            // GridName writes it.
            if (GridName(LineAxis(dir), r[column_field::Line]) + "通" != lineName) continue;
            DrawRecord(c, dir, r, band, ++k);
        }
    }
}
