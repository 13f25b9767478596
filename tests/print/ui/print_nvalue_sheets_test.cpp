// The N-value tab's sheets printed to PDF and read back. At
// kLandscapeUnitScaleDpi the printable width of landscape A4 lies in the band
// of scale 1.0, so layout units are device pixels.
// With ZM_RENDER_DIR set, the printed sheets are kept there.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_reset.h"
#include "nvalue/nvalue_calc.h"
#include "nvalue/nvalue_grid.h"
#include "platform/numbers.h"
#include "print/print_menu.h"
#include "print/print_nvalue_sheet.h"
#include "print_test_support.h"
#include "../../score/ui/calculated_fixture.h"
#include "nvalue/hardware_plan.h"
#include "platform/canvas.h"

namespace {

constexpr int kDpi = kLandscapeUnitScaleDpi;
double Pixels(double points) { return points * kDpi / 72; }

int PageCount(const QString& pdf) {
    const std::string info = RunTool("pdfinfo", {pdf});
    const auto at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

const PdfWord* FindWord(const std::vector<PdfWord>& words, const std::string& text) {
    for (const PdfWord& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

// ZM_RENDER_DIR when set, else the temporary folder.
QString OutputDir(const QTemporaryDir& temp) {
    const QString dir = qEnvironmentVariable("ZM_RENDER_DIR");
    if (dir.isEmpty()) return temp.path();
    QDir().mkpath(dir);
    return dir;
}

std::string RowMark(char prefix, int n) {
    return prefix + std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
}

}  // namespace

// The rows of one line among the rows of another: every row of the line on
// its page and at its height, 26 on the first page, 39 on each further one.
TEST(NValueSheetPdf, RowsOfTheLineOnTheirPagesAndLines) {
    const struct {
        int rows, pages;
    } cases[] = {{0, 1}, {25, 1}, {26, 1}, {27, 2}, {65, 2}, {66, 3}, {104, 3}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        auto project = std::make_unique<Project>();
        ResetProjectData(*project);
        project->StoreyCount = 2;
        project->Items.planName = "頁";
        TextGrid& grid = project->NValue.ResultGrid;
        grid = TextGrid(14, 1 + 2 * c.rows, 0, 1);
        grid.Cells(0, 0) = "通";
        grid.Cells(13, 0) = "告示金物";
        for (int n = 1; n <= c.rows; ++n) {
            grid.Cells(0, 2 * n - 1) = "Y3.00";
            grid.Cells(2, 2 * n - 1) = RowMark('R', n);
            grid.Cells(0, 2 * n) = "Y4.00";
            grid.Cells(2, 2 * n) = RowMark('Q', n);
        }
        const QString pdf = QDir(OutputDir(dir)).filePath(QString("rows-%1.pdf").arg(c.rows));
        PdfFileTarget target(pdf.toStdString(), kDpi);
        PrintContext context{target, *project, TestClock};
        PrintNValueSheet(context, "Y3.00通軸組");

        ASSERT_EQ(PageCount(pdf), c.pages) << c.rows;
        for (int page = 1; page <= c.pages; ++page) {
            const auto words = PdfWords(pdf, page);
            const PdfWord* title = FindWord(words, "告示金物");
            ASSERT_TRUE(title) << c.rows << " page " << page;
            EXPECT_NEAR(Pixels(title->xMin), 3150, 10);
            EXPECT_NEAR(Pixels(title->yMin), page == 1 ? 900 : 280, 20) << c.rows << " page " << page;
            EXPECT_TRUE(FindWord(words, "Zumorin")) << c.rows << " page " << page;
            // Only the first page carries the title, plan-name line and box.
            EXPECT_EQ(FindWord(words, "(雪なし") != nullptr, page == 1) << c.rows << " page " << page;
            for (const PdfWord& w : words) EXPECT_NE(w.text[0], 'Q') << w.text;
        }
        for (int n = 1; n <= c.rows; ++n) {
            const int page = n <= 26 ? 1 : (n - 27) / 39 + 2;
            const int y = n <= 26 ? 900 + 50 * n : 280 + 50 * ((n - 27) % 39 + 1);
            const auto words = PdfWords(pdf, page);
            const PdfWord* w = FindWord(words, RowMark('R', n));
            ASSERT_TRUE(w) << c.rows << ": row " << n << " on page " << page;
            EXPECT_NEAR(Pixels(w->xMin), 400, 10) << n;
            EXPECT_NEAR(Pixels(w->yMin), y, 20) << c.rows << ": row " << n;
        }
    }
}

// The two-storey fixture after its N-value run: the sheets the print menu
// offers print both hardware plans and a sheet for every frame line.
TEST(NValueSheetPdf, FixtureSheetsAfterTheRun) {
    auto project = std::make_unique<Project>();
    Project& p = *project;
    ResetProjectData(p);
    ASSERT_EQ(OpenProject(p, std::string(ZM_TEST_DATA_DIR) + "/nvalue_two_storey.zm2", ResetGeneralItemsForm), "");
    StartInputCheck(p);
    CalcNValue(p, DIR_X);
    CalcNValue(p, DIR_Y);
    FillNValueGrid(p.NValue, p.StoreyCount);

    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString dir = OutputDir(temp);

    PdfFileTarget target("", kDpi);
    PrintContext context{target, p, TestClock};
    auto print = [&](const SheetId& sheet, const std::string& item, const QString& name) {
        const QString pdf = QDir(dir).filePath(name);
        target.SetFileName(pdf.toStdString());
        PrintSheet(sheet, context, item);
        return pdf;
    };
    // The corner column (72, 1260) needs HD-35 in X on the first storey and
    // HD-20 in X on the second.
    const std::pair<StoreyNo, const char*> plans[] = {{ST_1F, "HD35"}, {ST_2F, "HD20"}};
    for (const auto& [storey, label] : plans) {
        const std::string number = storey == ST_1F ? "1" : "2";
        const QString pdf = print({SheetKind::HardwarePlan, storey}, "",
                                  QString("hardware-%1F.pdf").arg(QString::fromStdString(number)));
        EXPECT_EQ(PageCount(pdf), 1);
        const std::string text = RunTool("pdftotext", {pdf, "-"});
        EXPECT_NE(text.find(number + "階告示金物伏図(雪なし)"), std::string::npos) << text;
        EXPECT_NE(text.find(label), std::string::npos) << text;  // the legend has "HD-35", "HD-20"
    }

    const std::vector<std::string> lines = FrameLineListNames(p.NValue.FrameLineNames);
    ASSERT_EQ(lines, (std::vector<std::string>{"Y0.00通", "Y4.00通", "X0.00通", "X2.00通", "X4.00通"}));
    for (const std::string& line : lines) {
        const std::string item = line + "軸組";
        const QString pdf = print({SheetKind::NValueSheet}, item, QString::fromStdString(line.substr(0, 5)) + ".pdf");
        EXPECT_EQ(PageCount(pdf), 1);
        const auto words = PdfWords(pdf);
        const std::string name = line.substr(0, 5);
        int rows = 0;
        for (const PdfWord& w : words)
            if (w.text == name) ++rows;
        int expected = 0;
        for (int r = 1; r < p.NValue.ResultGrid.RowCount(); ++r)
            if (p.NValue.ResultGrid.Cells(0, r) == name) ++expected;
        EXPECT_GE(expected, 2) << item;
        EXPECT_EQ(rows, expected) << item;
        const std::string text = RunTool("pdftotext", {pdf, "-"});
        EXPECT_NE(text.find(item), std::string::npos) << item;
    }
}

// The frames of the tab's sheets: header, title by snow case, plan-name line
// and box, in layout units (400 dpi portrait and 290 dpi landscape give
// scale 1.0).
TEST(NValueSheetFrames, TitlesByStoreyAndSnowCase) {
    using Texts = std::vector<std::pair<std::string, QPoint>>;
    const std::string header = "Zumorin　　　計画名：邸宅 　 2026/3/05 pm 02:07:09";
    const struct {
        SheetId sheet;
        const char* item;
        SnowCase snow;
        int dpi;
        Texts frame;
    } cases[] = {
        {{SheetKind::HardwarePlan, ST_1F}, "1階告示金物伏図", SnowCase::NoSnow, 400,
         {{header, {190, 20}}, {"1階告示金物伏図(雪なし)", {260, 180}},
          {"（計画名    邸宅　　　　　　）", {1100, 180}}, {"（　　　　　　　）", {2600, 180}}}},
        {{SheetKind::HardwarePlan, ST_2F}, "2階告示金物伏図", SnowCase::Snow, 400,
         {{header, {190, 20}}, {"2階告示金物伏図(積雪時)", {260, 180}},
          {"（計画名    邸宅　　　　　　）", {1100, 180}}, {"（　　　　　　　）", {2600, 180}}}},
        {{SheetKind::NValueSheet}, "Y3.00通軸組", SnowCase::NoSnow, 290,
         {{header, {190, 20}}, {"診断用N値計算シート       (雪なし   Y3.00通軸組  )", {260, 180}},
          {"（計画名    邸宅　　　　　　）", {1500, 180}}, {"（　　　　　　　）", {3000, 180}}}},
        {{SheetKind::NValueSheet}, "X0.50通軸組", SnowCase::Snow, 290,
         {{header, {190, 20}}, {"診断用N値計算シート       (積雪時   X0.50通軸組  )", {260, 180}},
          {"（計画名    邸宅　　　　　　）", {1500, 180}}, {"（　　　　　　　）", {3000, 180}}}},
    };
    for (const auto& c : cases) {
        auto project = std::make_unique<Project>();
        ResetProjectData(*project);
        project->Items.planName = "邸宅";
        project->Snow = c.snow;
        TextRecordingTarget target(c.dpi);
        PrintContext context{target, *project, TestClock};
        PrintSheet(c.sheet, context, c.item);
        ASSERT_EQ(target.jobs.size(), 1u);
        ASSERT_GE(target.jobs[0].size(), c.frame.size());
        Texts drawn;
        for (size_t i = 0; i < c.frame.size(); ++i)
            drawn.push_back({target.jobs[0][i].text, QPoint(target.jobs[0][i].x, target.jobs[0][i].y)});
        EXPECT_EQ(drawn, c.frame) << c.item;
    }
}

// The hardware plans draw the walls the N values were computed from, on
// screen and on paper, until the next N-value run: a wall deleted after the
// run still shows beside the classes of its columns.
TEST(HardwarePlanSheet, DrawsTheWallsItsValuesCameFromUntilTheNextRun) {
    const auto screen = [](const Project& p) {
        QImage image(1260, 1640, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Canvas c(painter);
        DrawHardwarePlan(c, p, ST_1F);
        return image;
    };
    const auto paper = [](const Project& p) {
        ImageTarget target(100);
        PrintContext context{target, p, TestClock};
        PrintSheet({SheetKind::HardwarePlan, ST_1F}, context, "");
        return target.Jobs().at(0).pages;
    };
    auto p = Calculated("score_two_storey.zm2", Choice::NValue);
    ASSERT_TRUE(p->NValueReady);
    const QImage shown = screen(*p);
    const auto printed = paper(*p);
    // The wall on X0 from plan y 1260 to 1152: a grey line along x 72.
    EXPECT_EQ(shown.pixelColor(72, 1206), QColor(clGray));
    DeleteWallOnX0(*p);
    EXPECT_EQ(screen(*p), shown);
    EXPECT_TRUE(paper(*p) == printed);
    Calculate(*p, Choice::NValue);
    EXPECT_NE(screen(*p).pixelColor(72, 1206), QColor(clGray));
    EXPECT_FALSE(paper(*p) == printed);
}
