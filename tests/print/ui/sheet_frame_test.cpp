/*
 * Tests the frame every printed sheet shares: the date text, where the header, title, plan-name
 * line and page-label box are drawn, the page scale taken from A4 in the sheet's orientation, what
 * a further page repeats, and how a failure ends a job. A SheetJob is built on a PrintContext of
 * target, project and clock, draws its frame, may add pages with NewPage and is closed with End.
 * Texts are checked on a TextRecordingTarget, pixels on an ImageTarget, and PDFs are read back
 * with pdfinfo and pdftotext or PdfWords.
 */
#include "print/sheet_frame.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "model/general_items_model.h"
#include "model/project_data.h"
#include "platform/numbers.h"
#include "print_test_support.h"

namespace {

// Gives each test a temporary folder for its PDFs and a fresh project.
class SheetFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a valid folder every path from Pdf would be useless, so the test stops here.
        ASSERT_TRUE(dir.isValid());
        // The expected header and plan-name strings below are built around this name.
        project->Items.planName = "試験";
    }
    QString Pdf(const char* name) const { return dir.filePath(name); }
    // PageScale is read while the job is still open, before End; scale may be null when only the
    // file is wanted.
    void PrintFrame(const QString& pdf, int dpi, const SheetFrameParams& params,
                    long double* scale = nullptr) {
        PdfFileTarget target(pdf.toStdString(), dpi);
        PrintContext context{target, *project, TestClock};
        SheetJob job(context, params);
        if (scale) *scale = job.PageScale();
        job.End();
    }

    QTemporaryDir dir;
    std::unique_ptr<Project> project = std::make_unique<Project>();
};

}  // namespace

TEST(SheetDate, TwelveHourClockWithAmPmBeforeTheHour) {
    const struct {
        int month, day, hour, minute, second;
        const char* text;
    } cases[] = {
        {3, 5, 14, 7, 9, "2026/3/05 pm 02:07:09"},
        {12, 11, 0, 30, 0, "2026/12/11 am 12:30:00"},
        {7, 1, 12, 0, 0, "2026/7/01 pm 12:00:00"},
        {10, 31, 11, 59, 59, "2026/10/31 am 11:59:59"},
    };
    for (const auto& c : cases) {
        std::tm t{};
        // tm_year counts from 1900, so 126 is 2026, and tm_mon counts from zero. Hour 14 prints as
        // pm 02, hour 0 as am 12 and hour 12 as pm 12; the day is padded to two digits but the
        // month is not.
        t.tm_year = 126;
        t.tm_mon = c.month - 1;
        t.tm_mday = c.day;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        t.tm_sec = c.second;
        EXPECT_EQ(FormatDateTime(kSheetDatePattern, t), c.text);
    }
}

// At kUnitScaleDpi the printable A4 width lies in the band of scale 1.0, so
// the frame's layout units are device pixels: a point of the PDF is
// kUnitScaleDpi / 72 pixels.
TEST_F(SheetFrameTest, FramePlacesItsTextsAtTheirLayoutPositions) {
    const QString pdf = Pdf("frame.pdf");
    long double scale = 0;
    PrintFrame(pdf, kUnitScaleDpi, TestFrame(), &scale);
    EXPECT_EQ(scale, 1.0L);

    // pdfinfo must report one portrait A4 page of 595 x 842 points.
    const std::string info = RunTool("pdfinfo", {pdf});
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("595 x 842 pts"), std::string::npos) << info;  // portrait

    // PdfWords gives positions in points, so times kUnitScaleDpi / 72 turns them into device
    // pixels.
    const auto words = PdfWords(pdf);
    const struct {
        const char* start;
        int x, y, fontPixels;  // about 9, 12, 10 points
    } placed[] = {
        {"Zumorin", 190, 20, 50},
        {"試験シート（雪なし)", 260, 180, 67},
        {"（計画名", 1400, 180, 56},
        {"（", 2600, 180, 56},
    };
    for (const auto& p : placed) {
        const PdfWord* w = nullptr;
        // "（" also starts "（計画名", so the x filter within one font height is what separates the
        // text at 1400 from the box at 2600; if several words match, the last one is kept.
        for (const PdfWord& candidate : words)
            if (candidate.text.rfind(p.start, 0) == 0 && std::abs(candidate.xMin * kUnitScaleDpi / 72 - p.x) < p.fontPixels)
                w = &candidate;
        ASSERT_TRUE(w) << p.start;
        // A tolerance of one font height allows for the gap between a word's bounding box and the
        // point it was drawn at.
        EXPECT_NEAR(w->xMin * kUnitScaleDpi / 72, p.x, p.fontPixels) << p.start;
        EXPECT_NEAR(w->yMin * kUnitScaleDpi / 72, p.y, p.fontPixels) << p.start;
    }
}

// The texts exactly as drawn, blanks included, with their cells' corners.
TEST_F(SheetFrameTest, FrameTextsByPlanNameAndSnowCase) {
    using Texts = std::vector<std::pair<std::string, QPoint>>;
    // This is how the first reading of TestClock prints.
    const std::string date = "2026/3/05 pm 02:07:09";
    const struct {
        const char* planName;
        SnowCase snow;
        SheetTitle title;
        Texts texts;
    } cases[] = {
        {"試験", SnowCase::NoSnow, TestFrame().title,
         {{"Zumorin　　　計画名：試験 　 " + date, {190, 20}},
          {"試験シート（雪なし) ", {260, 180}},
          {"（計画名    試験　　　　邸　）", {1400, 180}},
          {"（　　　　　　　）", {2600, 180}}}},
        {"", SnowCase::Snow, TestFrame().title,
         {{"Zumorin　　　計画名： 　 " + date, {190, 20}},
          {"試験シート (積雪時)", {260, 180}},
          {"（計画名    　　　　邸　）", {1400, 180}},
          {"（　　　　　　　）", {2600, 180}}}},
        {"邸", SnowCase::NoSnow, TestFrame().title,
         {{"Zumorin　　　計画名：邸 　 " + date, {190, 20}},
          {"試験シート（雪なし) ", {260, 180}},
          {"（計画名    邸　　　　邸　）", {1400, 180}},
          {"（　　　　　　　）", {2600, 180}}}},
        {"A", SnowCase::Snow, SheetTitle::Fixed("一般事項"),
         {{"Zumorin　　　計画名：A 　 " + date, {190, 20}},
          {"一般事項", {260, 180}},
          {"（計画名    A　　　　邸　）", {1400, 180}},
          {"（　　　　　　　）", {2600, 180}}}},
    };
    // An empty plan name leaves the blanks around it in place, and a fixed title reads the same in
    // either snow case.
    for (const auto& c : cases) {
        project->Items.planName = c.planName;
        project->Snow = c.snow;
        SheetFrameParams params = TestFrame();
        params.title = c.title;
        TextRecordingTarget target(400);
        PrintContext context{target, *project, TestClock};
        // The job is ended straight away, so only the frame's texts are recorded, in drawing
        // order; the comparison is exact, so order and blanks both count.
        SheetJob(context, params).End();
        ASSERT_EQ(target.jobs.size(), 1u);
        Texts drawn;
        for (const auto& t : target.jobs[0]) drawn.push_back({t.text, QPoint(t.x, t.y)});
        EXPECT_EQ(drawn, c.texts) << c.planName;
    }
}

TEST_F(SheetFrameTest, HeaderMiddleTextAndNoPageLabel) {
    SheetFrameParams params = TestFrame();
    // This header puts 物件名 in the middle and 邸 after the plan name.
    params.header = kHeaderZumorinProperty;
    // With the page label cleared, the box text is not drawn, which leaves three texts: header,
    // title and plan-name line.
    params.pageLabel.clear();
    TextRecordingTarget target(400);
    PrintContext context{target, *project, TestClock};
    SheetJob(context, params).End();
    ASSERT_EQ(target.jobs.size(), 1u);
    ASSERT_EQ(target.jobs[0].size(), 3u);
    EXPECT_EQ(target.jobs[0][0].text, "Zumorin　　　物件名：試験 　 邸　　2026/3/05 pm 02:07:09");
}

// The page size the scale comes from is that of A4 in the sheet's
// orientation, whatever the target held before.
TEST_F(SheetFrameTest, ScaleFromTheChosenDimensionOfA4InTheOrientation) {
    // A4 is 595 x 842 points: at 400 dpi 3306 x 4678 pixels, at 600 dpi
    // 4958 wide, at 300 dpi 3508 high (no band: about D / 3360).
    const struct {
        PageOrientation orientation;
        PageDimension dimension;
        int dpi;
        long double scale;
    } cases[] = {
        {PageOrientation::Portrait, PageDimension::Width, 400, 1.0L},
        {PageOrientation::Landscape, PageDimension::Width, 400, 1.4L},
        {PageOrientation::Landscape, PageDimension::Height, 400, 1.0L},
        {PageOrientation::Portrait, PageDimension::Height, 400, 1.4L},
        {PageOrientation::Portrait, PageDimension::Width, 600, 4958.0L / 3360.0L},
        {PageOrientation::Portrait, PageDimension::Height, 300, 3508.0L / 3360.0L},
    };
    // Each case runs on a new ImageTarget, so nothing is carried over between orientations.
    for (const auto& c : cases) {
        ImageTarget images(c.dpi);
        PrintContext context{images, *project, TestClock};
        SheetFrameParams params = TestFrame();
        params.orientation = c.orientation;
        params.dimension = c.dimension;
        SheetJob job(context, params);
        // The tolerance of 1.5 / 3360 allows for rounding of the page dimension to whole pixels.
        EXPECT_NEAR(double(job.PageScale()), double(c.scale), 1.5 / 3360) << c.dpi;
        job.End();
        ASSERT_EQ(images.Jobs().size(), 1u);
        const QImage& page = images.Jobs()[0].pages[0];
        // The page image must come out in the orientation the parameters ask for.
        EXPECT_EQ(page.width() > page.height(), c.orientation == PageOrientation::Landscape);
    }
}

TEST_F(SheetFrameTest, FurtherPageRepeatsTheHeaderWithTheFirstDate) {
    const QString pdf = Pdf("two.pdf");
    PdfFileTarget target(pdf.toStdString(), 400);
    int calls = 0;
    // Every reading of the clock is ten seconds later, so a second reading for page 2 would print
    // 02:07:19 instead of 02:07:09.
    PrintContext context{target, *project, [&] {
                             std::tm t = TestClock();
                             t.tm_sec += 10 * calls++;  // a later reading would differ
                             return t;
                         }};
    SheetJob job(context, TestFrame());
    // NewPage followed by End gives a two-page file.
    job.NewPage();
    job.End();
    EXPECT_NE(RunTool("pdfinfo", {pdf}).find("Pages:           2\n"), std::string::npos);
    const std::string page2 = RunTool("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
    EXPECT_NE(page2.find("計画名：試験"), std::string::npos) << page2;
    EXPECT_NE(page2.find("2026/3/05 pm 02:07:09"), std::string::npos) << page2;
    // Page 2 repeats the header but not the sheet title.
    EXPECT_EQ(page2.find("試験シート"), std::string::npos) << page2;
}

// Whether the frame or the sheet's body fails, the job is aborted.
TEST_F(SheetFrameTest, AFailureInTheFrameOrTheBodyAbortsTheJobAndLeavesNoFile) {
    // With inFrame true the clock throws while the job draws its frame; otherwise
    // StrToFloat("abc") throws after the job has begun.
    for (bool inFrame : {true, false}) {
        const QString pdf = Pdf("failed.pdf");
        PdfFileTarget target(pdf.toStdString(), 400);
        PrintContext context{target, *project, [&] {
                                 if (inFrame) throw EConvertError("no date");
                                 return TestClock();
                             }};
        EXPECT_THROW(
            {
                SheetJob job(context, TestFrame());
                StrToFloat("abc");
                job.End();
            },
            EConvertError);
        // In both cases the exception leaves no PDF behind.
        EXPECT_FALSE(QFile::exists(pdf)) << inFrame;
        // The target takes the next job.
        PrintContext next{target, *project, TestClock};
        // The same target must still accept a new job after the aborted one.
        SheetJob(next, TestFrame()).End();
        EXPECT_TRUE(QFile::exists(pdf)) << inFrame;
        QFile::remove(pdf);
    }
}

// A file that cannot be written is named with the cause; no file is left.
// Without a file name there is nothing to print on.
TEST_F(SheetFrameTest, AnUnwritableFileIsNamedAndANamelessOneIsAPrinterNotReady) {
    // The folder does not exist, so constructing the job throws EFileNotWritable with the file
    // name and the cause.
    const std::string file = dir.filePath("missing/folder/x.pdf").toStdString();
    PdfFileTarget target(file, 400);
    PrintContext context{target, *project, TestClock};
    try {
        SheetJob job(context, TestFrame());
        ADD_FAILURE() << "the job began";
    } catch (const EFileNotWritable& e) {
        EXPECT_EQ(e.what(), "ファイル " + file + " に書き込めません。\n保存先のフォルダーが見つかりません");
    }
    // The failed job must not create the missing folder either.
    EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
    PdfFileTarget unnamed("", 400);
    PrintContext noFile{unnamed, *project, TestClock};
    // An empty file name throws EPrinterNotReady from the constructor.
    EXPECT_THROW(SheetJob(noFile, TestFrame()), EPrinterNotReady);
}
