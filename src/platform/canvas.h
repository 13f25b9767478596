#pragma once
// Drawing on top of QPainter with pen, brush and font as the program's drawing
// code expects them (pen modes, a rectangle without its right and bottom
// edges, text placed by its top-left corner), so the same drawing code paints
// a widget, an image (tests) and a printer page.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <memory>
#include <string>
#include <vector>

class QPainter;

// The named colours the drawing code uses. clBtnFace, clWindow and clInfoBk
// are system colours there; these are their usual values.
inline const QColor clBlack{0, 0, 0}, clMaroon{128, 0, 0}, clGreen{0, 128, 0},
    clOlive{128, 128, 0}, clNavy{0, 0, 128}, clPurple{128, 0, 128}, clTeal{0, 128, 128},
    clGray{128, 128, 128}, clSilver{192, 192, 192}, clRed{255, 0, 0}, clLime{0, 255, 0},
    clYellow{255, 255, 0}, clBlue{0, 0, 255}, clFuchsia{255, 0, 255}, clAqua{0, 255, 255},
    clWhite{255, 255, 255}, clBtnFace{240, 240, 240}, clWindow{255, 255, 255},
    clInfoBk{255, 255, 225};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };
enum class PenMode { Copy, Xor, NotXor };
enum class BrushStyle { Solid, Clear };

struct CanvasPen {
    QColor Color = Qt::black;
    int Width = 1;
    PenStyle Style = PenStyle::Solid;
    PenMode Mode = PenMode::Copy;
};

struct CanvasBrush {
    QColor Color = Qt::white;
    BrushStyle Style = BrushStyle::Solid;
    // Setting a colour makes a clear brush solid; drawing code that sets only
    // a colour relies on this.
    void SetColor(const QColor& c) { Color = c; Style = BrushStyle::Solid; }
};

struct CanvasFont {
    std::string Name = "MS Pゴシック";
    // Size in points when > 0; otherwise Height is the character height in pixels.
    int Size = 9;
    int Height = 0;
    QColor Color = Qt::black;
    bool Bold = false, Italic = false, Underline = false;
    void SetSize(int points) { Size = points; Height = 0; }
    void SetHeight(int pixels) { Height = pixels; Size = 0; }
};

// One primitive drawn on a recording canvas: its name ("MoveTo", "LineTo",
// "Rectangle", "Ellipse", "Polygon", "Polyline", "FillRect", "Pixel", "Pixels",
// "TextOut"), its integer arguments in call order (a polygon's points as x, y
// pairs), its text or pixel colour, and the pen, brush and font in force.
struct CanvasCall {
    std::string Op;
    std::vector<int> Args;
    std::string Text;
    QColor PixelColor;
    CanvasPen Pen;
    CanvasBrush Brush;
    CanvasFont Font;
};

// What a recording canvas was asked to draw, in order. Tests check drawing
// code against it without a rasteriser.
struct CanvasRecording {
    std::vector<CanvasCall> Calls;
    // Text is measured as on an image at the screen's resolution (this needs
    // the application object, as every text measurement does).
    QImage MeasuringImage{1, 1, QImage::Format_RGB32};
};

// Maps the fonts the sheets ask for ("MS Pゴシック", "ＭＳ Ｐゴシック", "MS Ｐ明朝", ...)
// to the IPA faces; call once per process, after the application object exists.
void RegisterFontSubstitutions();

class Canvas {
public:
    // Draws on an open painter (not owned).
    explicit Canvas(QPainter& painter);
    // Logs every primitive into the recording instead of drawing it; the
    // drawing code sees the same canvas either way.
    explicit Canvas(CanvasRecording& recording);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CanvasPen Pen;
    CanvasBrush Brush;
    CanvasFont Font;

    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y), leaving the end pixel undrawn.
    void LineTo(int x, int y);
    QPoint PenPos() const { return pos_; }

    // Right and bottom edges excluded: Rectangle(10,10,20,20) covers 10..19.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Polygon(const std::vector<QPoint>& points);
    void Polyline(const std::vector<QPoint>& points);
    void FillRect(int x1, int y1, int x2, int y2);  // with the brush, no outline
    void Pixel(int x, int y, const QColor& c);
    // Sets many single pixels to one colour in one call.
    void Pixels(const std::vector<QPoint>& points, const QColor& c);

    // (x, y) is the text cell's top-left corner; a solid brush fills the cell.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);
    // The font's em square in pixels: the height a document reader gives the
    // characters of a line, from the top of the cell (its ascent above the
    // baseline); at most the cell's height.
    int TextEm();
    // The pixels the glyphs of the text cover when TextOut places it at
    // (x, y): its ink, tighter than its cell.
    QRect TextInk(int x, int y, const std::string& text);

private:
    // True when the call was logged instead of drawn.
    bool Logged(const char* op, std::vector<int> args, const std::string& text = {},
                const QColor& pixelColor = {});
    static std::vector<int> Flatten(const std::vector<QPoint>& points);
    void ApplyPen();
    void ApplyBrush();
    void ApplyFont();
    std::unique_ptr<QPainter> measuringPainter_;  // a recording canvas's own
    QPainter& painter_;
    CanvasRecording* recording_ = nullptr;
    QPoint pos_;
};
