// A recording canvas logs what drawing code asks of it, with the pen, brush
// and font in force at each call.
#include <gtest/gtest.h>

#include "platform/canvas.h"

TEST(CanvasRecording, LogsEveryPrimitiveWithItsArgumentsAndTheStateOfTheMoment) {
    CanvasRecording recording;
    {
        // The canvas lives only in this block, so the recorded calls are read after it is gone.
        Canvas c(recording);
        c.Pen.Color = clTeal;
        c.Pen.Width = 3;
        c.MoveTo(1, 2);
        c.LineTo(30, 2);
        // LineTo leaves the pen at its end point, (30, 2), for the next line.
        EXPECT_EQ(c.PenPos(), QPoint(30, 2));
        c.Pen.Mode = PenMode::Xor;
        c.Brush.SetColor(clYellow);
        c.Rectangle(5, 6, 7, 8);
        c.Polygon({{1, 2}, {3, 4}, {5, 6}});
        c.Brush.Style = BrushStyle::Clear;
        c.Ellipse(0, 0, 4, 4);
        c.Polyline({{9, 9}, {10, 12}});
        c.FillRect(1, 1, 2, 2);
        c.Pixel(3, 3, clRed);
        c.Font.Name = "ＭＳ Ｐゴシック";
        c.Font.SetSize(8);
        c.TextOut(40, 50, "告");
        c.TextOut(40, 50, "");
    }
    const auto& calls = recording.Calls;
    // Ten calls: setting the pen, brush or font and asking PenPos log nothing; only the drawing
    // primitives do, including the TextOut with empty text.
    ASSERT_EQ(calls.size(), 10u);
    const struct {
        const char* op;
        std::vector<int> args;
    } expected[] = {{"MoveTo", {1, 2}},         {"LineTo", {30, 2}},      {"Rectangle", {5, 6, 7, 8}},
                    {"Polygon", {1, 2, 3, 4, 5, 6}}, {"Ellipse", {0, 0, 4, 4}}, {"Polyline", {9, 9, 10, 12}},
                    {"FillRect", {1, 1, 2, 2}}, {"Pixel", {3, 3}},        {"TextOut", {40, 50}},
                    {"TextOut", {40, 50}}};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].Op, expected[i].op) << i;
        // Polygon and Polyline points are logged as flat x, y pairs, so {1,2},{3,4},{5,6} becomes
        // 1 to 6; Pixel logs only its position.
        EXPECT_EQ(calls[i].Args, expected[i].args) << i;
    }
    // The state is the one of the moment, not the last one set.
    EXPECT_EQ(calls[1].Pen.Color, clTeal);
    EXPECT_EQ(calls[1].Pen.Width, 3);
    // LineTo was drawn before the mode became Xor, so it keeps Copy.
    EXPECT_EQ(calls[1].Pen.Mode, PenMode::Copy);
    EXPECT_EQ(calls[2].Pen.Mode, PenMode::Xor);
    // Only the brush colour was set before Rectangle, so its style is still Solid.
    EXPECT_EQ(calls[2].Brush.Style, BrushStyle::Solid);
    EXPECT_EQ(calls[2].Brush.Color, clYellow);
    EXPECT_EQ(calls[4].Brush.Style, BrushStyle::Clear);
    EXPECT_EQ(calls[7].PixelColor, clRed);
    EXPECT_EQ(calls[8].Text, "告");
    EXPECT_EQ(calls[8].Font.Name, "ＭＳ Ｐゴシック");
    EXPECT_EQ(calls[8].Font.Size, 8);
    EXPECT_EQ(calls[9].Text, "");
}
