/*
 * Builds each plan tool's legend as a list of items in LegendOf and paints such a list in
 * DrawLegend. The helpers append marks and text lines at fixed pixel positions of the legend box.
 * LegendOf picks the helpers for each tool and sets whether a heading is drawn and whether texts
 * get a silver background. DrawLegend resets font, pen and brush once, then sets pen and brush
 * again for each item.
 */
#include "plan/editor/plan_legends.h"

#include <stdexcept>
#include <utility>

#include "platform/canvas.h"

namespace {

using Items = std::vector<LegendItem>;

LegendItem Text(int x, int y, const std::string& text) {
    LegendItem item;
    item.points = {{x, y}};
    item.text = text;
    return item;
}

// A mark with a solid pen; filled with `fill` unless it is invalid (clear brush).
LegendItem Mark(LegendShape shape, std::vector<QPoint> points, const QColor& pen, int width,
                const QColor& fill = QColor()) {
    LegendItem item;
    item.shape = shape;
    item.points = std::move(points);
    item.pen = pen;
    item.width = width;
    // A default QColor is invalid, so a caller that passes no fill gets an outline only.
    item.filled = fill.isValid();
    item.fill = fill;
    return item;
}

LegendItem Line(int x1, int y1, int x2, int y2, const QColor& pen, int width) {
    return Mark(LegendShape::Line, {{x1, y1}, {x2, y2}}, pen, width);
}

LegendItem Box(int l, int t, int r, int b, const QColor& pen, int width, const QColor& fill) {
    return Mark(LegendShape::Rectangle, {{l, t}, {r, b}}, pen, width, fill);
}

// Frame differs from Box only in having no fill, so the area inside stays clear.
LegendItem Frame(int l, int t, int r, int b, const QColor& pen, int width) {
    return Mark(LegendShape::Rectangle, {{l, t}, {r, b}}, pen, width);
}

LegendItem Triangle(QPoint a, QPoint b, QPoint c, const QColor& pen, int width, const QColor& fill) {
    return Mark(LegendShape::Triangle, {a, b, c}, pen, width, fill);
}

// Texts 16 px apart from (x, y) down.
void Texts(Items& items, int x, int y, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        items.push_back(Text(x, y, line));
        // Lines are 16 px apart, so three lines from y 26 start at 26, 42 and 58.
        y += 16;
    }
}

// These are shared usage lines; kBraceUsage is also the whole text of the damper legend.
const char* const kDrag = "左ドラッグで入力";
const char* const kRightDelete = "右クリックで削除";
const std::vector<std::string> kSpecUsage{"選択、左ドラッグで入力、", "右クリックで削除。", "同一仕様の壁・開口は、",
                                          "一つの壁と見なして入力", "できます。"};
const std::vector<std::string> kBraceUsage{"添字は仕様記号。左ド", "ラッグで入力、右ク", "リックで削除"};

Items Walls() {
    Items items;
    // There are two entries 48 px apart. Each has a 4 px-tall filled bar centred on y and three
    // text lines starting 6 px above it; for example, y 32 gives the bar 30..34 and texts at 26,
    // 42 and 58.
    const struct { int y; QColor colour; const char* name; } entries[] = {
        {32, clTeal, "外周壁"}, {80, clPurple, "間仕切壁"}};
    for (const auto& e : entries) {
        items.push_back(Box(6, e.y - 2, 24, e.y + 2, e.colour, 1, e.colour));
        Texts(items, 32, e.y - 6, {e.name, kDrag, kRightDelete});
    }
    return items;
}

Items Openings() {
    Items items;
    const char* const names[] = {"外周壁窓型開口", "外周壁掃出開口", "外周壁全開口",
                                 "間仕切壁窓型開口", "間仕切壁掃出開口 ", "間仕切壁全開口"};
    for (int k = 0; k < 6; ++k) {
        // Six entries sit 48 px apart, from y 32 to y 272; the first three are teal, the last
        // three purple.
        const int y = 32 + 48 * k;
        const QColor colour = k < 3 ? clTeal : clPurple;
        items.push_back(Line(6, y, 24, y, colour, 2));
        // One tick marks a window opening, two a sweep-out, none a full opening.
        const std::vector<int> ticks = k % 3 == 0 ? std::vector<int>{15}
                                     : k % 3 == 1 ? std::vector<int>{13, 17}
                                                  : std::vector<int>{};
        // Each tick is a 6 px vertical stroke across the line; for example, k = 4 gives y 224 with
        // purple ticks at x 13 and 17, running from y 227 to y 221.
        for (int x : ticks) items.push_back(Line(x, y + 3, x, y - 3, colour, 2));
        Texts(items, 32, y - 6, {names[k], kDrag, kRightDelete});
    }
    return items;
}

Items WallSpecs(const QColor& colour, const char* first, const char* second) {
    // One outlined white box comes first, then the two heading lines and the five usage lines from
    // y 42, the last at 42 + 6·16 = 138.
    Items items{Box(6, 29, 24, 35, colour, 2, clWhite)};
    std::vector<std::string> lines{first, second};
    lines.insert(lines.end(), kSpecUsage.begin(), kSpecUsage.end());
    Texts(items, 14, 42, lines);
    return items;
}

Items Braces() {
    Items items;
    // Every brace marker is a yellow triangle with a thin black outline.
    const auto marker = [](QPoint a, QPoint b, QPoint c) { return Triangle(a, b, c, clBlack, 1, clYellow); };
    const struct { int y; const char* name; } entries[] = {
        {32, "片筋カイ(方向未調査）"}, {128, "片筋カイ(方向調査済）"}, {224, "たすき筋カイ"}};
    for (const auto& e : entries) {
        items.push_back(Line(6, e.y, 24, e.y, clGreen, 3));
        // At 32 the marker sits above the line and points down to it; at 128 it spans both sides
        // of the line; at 224 two markers meet at (15, 224).
        if (e.y == 32) items.push_back(marker({15, 32}, {12, 26}, {18, 26}));
        if (e.y == 128) items.push_back(marker({18, 122}, {12, 134}, {18, 134}));
        if (e.y == 224) {
            items.push_back(marker({15, 224}, {12, 218}, {18, 218}));
            items.push_back(marker({15, 224}, {12, 230}, {18, 230}));
        }
        std::vector<std::string> lines{e.name};
        lines.insert(lines.end(), kBraceUsage.begin(), kBraceUsage.end());
        // The name and three usage lines start at y + 10, so the last starts at y + 58, within the
        // 96 px spacing.
        Texts(items, 14, e.y + 10, lines);
    }
    return items;
}

// The rectangle tools: frames at (6, 32) and (6, 80) with their texts beside.
constexpr int kFrameTops[] = {32, 80};
void RectEntry(Items& items, int frame, const QColor& colour, const std::vector<std::string>& lines) {
    // frame must be 0 or 1. The silver box is 18 × 32 px, so frame 1 spans x 6..24 and y 80..112,
    // with its text from y 80.
    const int top = kFrameTops[frame];
    items.push_back(Box(6, top, 24, top + 32, colour, 3, clSilver));
    Texts(items, 32, top, lines);
}

Items FloorAndRoof(const std::vector<std::string>& floorLines) {
    Items items;
    // The floor lines come from the caller; the roof frame's text is the same for every caller.
    RectEntry(items, 0, clGreen, floorLines);
    RectEntry(items, 1, clNavy, {"屋根矩形 - ", "屋根・下屋野地", "＋火打"});
    return items;
}

Items GableWalls() {
    Items items;
    const auto gable = [&](int base, bool half, const QColor& pen, const QColor& fill,
                           const std::vector<std::string>& lines) {
        // Each gable is 24 px wide and 8 px high; a full gable's tip sits over the middle of the
        // base, a half gable's over its left end.
        const QPoint tip = half ? QPoint(6, base - 8) : QPoint(18, base - 8);
        items.push_back(Triangle({6, base}, {30, base}, tip, pen, 3, fill));
        int y = base - 8;
        for (const std::string& line : lines) {
            items.push_back(Text(38, y, line));
            // Gable texts step 12 px, tighter than the 16 px of Texts, so a two-line label ends
            // above the next gable's tip.
            y += 12;
        }
    };
    gable(40, false, clPurple, clBtnFace, {"外壁2等辺妻壁"});
    gable(64, true, clPurple, clBtnFace, {"外壁半妻壁", "(第1点が先端部)"});
    gable(102, false, clGray, clWhite, {"内壁2等辺妻壁"});
    gable(126, true, clGray, clWhite, {"内壁半妻壁", "(第1点が先端部)"});
    return items;
}

}  // namespace

Legend LegendOf(PlanTool tool) {
    Legend legend;
    Items& items = legend.items;
    switch (tool) {
        case PlanTool::Column:
            items.push_back(Frame(11, 28, 19, 37, clFuchsia, 2));
            Texts(items, 32, 26, {"柱(添字は接合仕様)", "左クリックで入力", "右クリックで削除"});
            break;
        case PlanTool::Wall: items = Walls(); break;
        case PlanTool::Opening: items = Openings(); break;
        case PlanTool::RoomName:
            // Room-name input draws no heading; its texts start at y 16 instead.
            legend.heading = false;
            Texts(items, 6, 16, {"[室名入力]", "左Clickで入力位置指定", "室名Boxから室名選択", "室名頭上右Clickで削除"});
            Texts(items, 6, 96, {"[画面清掃]", "グリッド上を右Click"});
            break;
        case PlanTool::ExteriorWallSpec:
            items = WallSpecs(clTeal, "外周壁仕様（添字は仕", "様記号)外壁面の仕様を");
            break;
        case PlanTool::PartitionWallSpec:
            items = WallSpecs(clPurple, "間仕切壁仕様（添字は仕", "様記号)内壁面の仕様を");
            break;
        case PlanTool::Brace: items = Braces(); break;
        case PlanTool::ClayWall:
            items.push_back(Box(6, 31, 24, 35, clMaroon, 1, clMaroon));
            Texts(items, 14, 42, {"塗り壁(添字は仕様記号)", kDrag, kRightDelete});
            break;
        case PlanTool::Damper:
            items.push_back(Box(9, 29, 39, 35, clBlack, 1, clWhite));
            items.push_back(Triangle({24, 32}, {21, 26}, {27, 26}, clBlack, 1, clLime));
            Texts(items, 14, 42, kBraceUsage);
            break;
        case PlanTool::Foundation:
            items.push_back(Box(6, 31, 24, 35, clBlack, 1, clGray));
            Texts(items, 14, 42, {"基礎(添え字は仕様記号)", "左ドラッグで入力、", "右クリックで削除。",
                                  "同一仕様の基礎は、壁・", "開口と無関係に一つの連", "続基礎として入力します"});
            break;
        case PlanTool::FootingStone:
            items.push_back(Line(6, 32, 14, 32, clNavy, 3));
            items.push_back(Line(10, 28, 10, 36, clNavy, 3));
            Texts(items, 32, 26, {"束石 左クリックで入力、", kRightDelete});
            break;
        // The second-storey rectangle tools show their first-storey twins' legends.
        case PlanTool::RequiredArea1F:
        case PlanTool::RequiredArea2F:
            legend.opaqueTexts = true;
            RectEntry(items, 0, clOlive, {"必要耐力面積矩形 - ", "2階床・下屋部など"});
            break;
        case PlanTool::Gravity:
            legend.opaqueTexts = true;
            RectEntry(items, 0, clBlue, {"重心矩形 - ", "2階床・軽い", "屋根など"});
            RectEntry(items, 1, clBlue, {"重心矩形 - 小屋", "裏収納", "(屋根矩形等に", " 重複入力)"});
            // The two diagonals join opposite corners of frame 1, crossing it out.
            items.push_back(Line(6, 80, 24, 112, clBlue, 2));
            items.push_back(Line(6, 112, 24, 80, clBlue, 2));
            break;
        case PlanTool::FloorSpec:
            legend.opaqueTexts = true;
            items = FloorAndRoof({"床仕様矩形 - ", "2階床下地＋火打"});
            break;
        case PlanTool::RoofSpec:
            legend.opaqueTexts = true;
            // This builds through FloorAndRoof like FloorSpec, with the floor text split over
            // three lines.
            items = FloorAndRoof({"床仕様矩形 - ", "2階床下地", "＋火打"});
            break;
        case PlanTool::Load1F:
        case PlanTool::Load2F:
            legend.opaqueTexts = true;
            RectEntry(items, 0, clMaroon,
                      {"１階用積載矩形", "(積載なし", "バルコニー用", "居住室、宿泊室", "小屋裏床下収納", "事務室など）"});
            break;
        case PlanTool::GableWall1F:
        case PlanTool::GableWall2F:
            legend.opaqueTexts = true;
            items = GableWalls();
            break;
        // Every tool but None has a legend; asking for the legend of None throws.
        case PlanTool::None: throw std::invalid_argument("no tool");
    }
    return legend;
}

void DrawLegend(Canvas& c, const Legend& legend) {
    c.Font.Name = "MS Pゴシック";
    c.Font.SetSize(10);
    c.Font.Color = clBlack;
    c.Pen.Mode = PenMode::Copy;
    c.Pen.Style = PenStyle::Solid;
    c.Brush.Style = BrushStyle::Clear;
    // The heading is drawn only when heading is set; LegendOf clears it for room-name input alone.
    if (legend.heading) c.TextOut(6, 9, "凡例");
    for (const LegendItem& item : legend.items) {
        // Every item needs its first point, and lines and rectangles also need a second.
        const QPoint a = item.points[0];
        if (item.shape == LegendShape::Text) {
            // Text colour stays the black font colour set above; only the background changes from
            // item to item.
            if (legend.opaqueTexts) c.Brush.SetColor(clSilver);
            else c.Brush.Style = BrushStyle::Clear;
            c.TextOut(a.x(), a.y(), item.text);
            continue;
        }
        c.Pen.Color = item.pen;
        c.Pen.Width = item.width;
        // The brush is set again for every shape, so no fill carries over from the previous item.
        if (item.filled) c.Brush.SetColor(item.fill);
        else c.Brush.Style = BrushStyle::Clear;
        switch (item.shape) {
            case LegendShape::Line:
                c.MoveTo(a.x(), a.y());
                c.LineTo(item.points[1].x(), item.points[1].y());
                break;
            case LegendShape::Rectangle: c.Rectangle(a.x(), a.y(), item.points[1].x(), item.points[1].y()); break;
            case LegendShape::Triangle: c.Polygon(item.points); break;
            case LegendShape::Text: break;
        }
    }
}
