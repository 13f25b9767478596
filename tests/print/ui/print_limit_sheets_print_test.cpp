// The limit-strength sheets printed as whole jobs as the print menu prints
// them, on a target that records every text. At 290 dpi landscape and
// 400 dpi portrait A4 lies in the band of scale 1.0, so layout units are
// device pixels. With ZM_RENDER_DIR set, the damped sheets are kept there as
// PDF.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "model/project_reset.h"
#include "print/print_menu.h"
#include "print_test_support.h"

namespace {

using Page = std::vector<TextRecordingTarget::Text>;

// Splits one recorded job into pages at each "<new page>" marker and drops the markers. It starts
// with one empty page, so texts before the first marker land on page 0. A job with two markers
// gives three pages, and an empty job gives one empty page.
std::vector<Page> Pages(const std::vector<TextRecordingTarget::Text>& job) {
    std::vector<Page> pages(1);
    for (const auto& t : job) {
        if (t.text == "<new page>") pages.emplace_back();
        else pages.back().push_back(t);
    }
    return pages;
}

// Compares positions exactly. This works only because the chosen dpi gives scale 1.0, where layout
// units are device pixels.
bool Has(const Page& page, const std::string& text, int x, int y) {
    for (const auto& t : page)
        if (t.text == text && t.x == x && t.y == y) return true;
    return false;
}

bool HasText(const Page& page, const std::string& text) {
    for (const auto& t : page)
        if (t.text == text) return true;
    return false;
}

// Replaces the grid with one of cols by rows and names every cell after its column and row, so
// cell (16, 31) reads "c16r31". A test can then tell from a printed text which cell landed where.
void Fill(TextGrid& g, int cols, int rows) {
    g = TextGrid(cols, rows, 0, 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) g.Cells(c, r) = "c" + std::to_string(c) + "r" + std::to_string(r);
}

// Each test starts from a freshly reset project whose plan name feeds both the header and the
// plan-name line.
class LimitSheetJobs : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProjectData(*project);
        project->Items.planName = "邸宅";
    }
    // Expects PrintSheet to make exactly one job. If it made none, this returns no pages, so the
    // caller's page-count assertion fails instead of reading jobs[0].
    std::vector<Page> Print(const SheetId& sheet, int dpi) {
        TextRecordingTarget target(dpi);
        PrintContext context{target, *project, TestClock};
        PrintSheet(sheet, context, "");
        EXPECT_EQ(target.jobs.size(), 1u);
        return target.jobs.empty() ? std::vector<Page>{} : Pages(target.jobs[0]);
    }
    std::unique_ptr<Project> project = std::make_unique<Project>();
    const std::string header = "Zumorin　　　計画名：邸宅 　 2026/3/05 pm 02:07:09";
};

TEST_F(LimitSheetJobs, LongSkeletonTablesGoOnToLabelledFurtherPages) {
    // Rows print 60 units apart: the title row r0 at y 300, then 31 data rows from y 360 to y
    // 2160. Row r31 closes the first page, and each further page takes the next 31 rows.
    Fill(project->Limit.SkeletonCurves[ST_1F], 17, 219);  // 218 rows below the titles
    project->Snow = SnowCase::Snow;
    const auto pages = Print({SheetKind::SkeletonCurves, ST_1F}, 290);
    // 218 data rows at 31 a page fill seven pages with r1 to r217. That leaves r218 alone on an
    // eighth page.
    ASSERT_EQ(pages.size(), 8u);
    EXPECT_TRUE(Has(pages[0], header, 190, 20));
    EXPECT_TRUE(Has(pages[0], "1階の骨格曲線（積雪時）", 260, 120));
    EXPECT_TRUE(Has(pages[0], "（計画名    邸宅　　　　　　邸　）", 1000, 120));
    EXPECT_TRUE(Has(pages[0], "（　１F骨-1　）", 3000, 120));
    EXPECT_TRUE(Has(pages[0], "c16r31", 3220, 2160));
    EXPECT_TRUE(Has(pages[6], "c0r217", 180, 2160));
    // The further pages: header with the first page's date, label, table.
    EXPECT_TRUE(Has(pages[7], header, 190, 20));
    EXPECT_TRUE(Has(pages[7], "（　１F骨-8　）", 3000, 120));
    // Further pages repeat the column titles (r0) at y 300 before their own rows. That puts r218
    // at y 360.
    EXPECT_TRUE(Has(pages[7], "c0r0", 180, 300));
    EXPECT_TRUE(Has(pages[7], "c0r218", 180, 360));
    EXPECT_TRUE(Has(pages[7], "要素の骨格曲線", 1790, 240));
    // The sheet title and the last row of page 7 stay on their own pages and are not repeated.
    EXPECT_FALSE(HasText(pages[7], "1階の骨格曲線（積雪時）"));
    EXPECT_FALSE(HasText(pages[7], "c0r217"));
}

// Only the named storey's grid decides the paging. 1F's 4 data rows play no part when 2F, with 32
// data rows, takes 31 on its first page and 1 on a second.
TEST_F(LimitSheetJobs, EachStoreyPagesByItsOwnGrid) {
    Fill(project->Limit.SkeletonCurves[ST_1F], 17, 5);
    Fill(project->Limit.SkeletonCurves[ST_2F], 17, 33);
    auto pages = Print({SheetKind::SkeletonCurves, ST_2F}, 290);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(Has(pages[0], "2階の骨格曲線（雪なし）", 260, 120));
    EXPECT_TRUE(Has(pages[1], "（　2F骨-2　）", 3000, 120));
    EXPECT_TRUE(Has(pages[1], "c0r32", 180, 360));

    // With 31 rows a page, 63 data rows fill pages 1 and 2 (r1 to r62) and put r63 on a third. The
    // label box on these pages stays blank.
    Fill(project->Limit.LoadDeformationCurves[ST_1F], 13, 64);  // 63 rows
    Fill(project->Limit.LoadDeformationCurves[ST_2F], 13, 3);
    pages = Print({SheetKind::LoadDeformationCurves, ST_1F}, 290);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(Has(pages[0], "1階の荷重変形曲線（雪なし）", 260, 120));
    EXPECT_TRUE(Has(pages[1], "（　　　　　　　）", 3000, 120));
    EXPECT_TRUE(Has(pages[1], "c12r62", 3180, 2160));
    EXPECT_TRUE(Has(pages[2], "c0r63", 180, 360));
    EXPECT_TRUE(Has(pages[2], "1階の荷重変形曲線（X,Y方向)", 2520, 240));
    // The 3-row 2F grid prints on one page, whatever 1F holds.
    EXPECT_EQ(Print({SheetKind::LoadDeformationCurves, ST_2F}, 290).size(), 1u);
}

TEST_F(LimitSheetJobs, ResponseSheetsAreOnePortraitPageTitledByTheLoadCase) {
    Fill(project->Limit.OneStoreyResponse[DIR_Y], 6, 21);
    project->Limit.OneStoreyScore[DIR_Y].Score = "0.87";
    project->Limit.OneStoreyScore[DIR_Y].Verdict = "NG";
    const struct {
        SheetId sheet;
        SnowCase snow;
        const char* title;
    } cases[] = {
        {{.kind = SheetKind::ResponseOneStorey, .dir = DIR_X}, SnowCase::NoSnow, "制震なし応答（平屋X方向・雪なし) "},
        {{.kind = SheetKind::ResponseOneStorey, .dir = DIR_Y}, SnowCase::Snow, "制震なし応答（平屋Y方向・積雪時) "},
        {{.kind = SheetKind::ResponseTwoStorey, .dir = DIR_X}, SnowCase::Snow, "応答計算（２階建X方向・積雪時) "},
        {{.kind = SheetKind::ResponseTwoStorey, .dir = DIR_Y}, SnowCase::NoSnow, "応答計算（２階建Y方向・雪なし) "},
    };
    // The snow case is set before each print because the title takes it from the project, not from
    // the sheet. The title strings keep their trailing space.
    for (const auto& c : cases) {
        project->Snow = c.snow;
        const auto pages = Print(c.sheet, 400);
        ASSERT_EQ(pages.size(), 1u) << c.title;
        EXPECT_TRUE(Has(pages[0], c.title, 260, 180)) << c.title;
        EXPECT_TRUE(Has(pages[0], "（計画名    邸宅　　　　　 　邸　）", 1400, 180)) << c.title;
        EXPECT_TRUE(Has(pages[0], "（　　　　　　　）", 2600, 180)) << c.title;
    }
    // The Y response grid and its score row are checked once, with the snow case back to none.
    project->Snow = SnowCase::NoSnow;
    const auto y = Print({.kind = SheetKind::ResponseOneStorey, .dir = DIR_Y}, 400);
    EXPECT_TRUE(Has(y[0], "c4r3", 2352, 860));
    EXPECT_TRUE(Has(y[0], "評点Y方向", 1869, 3150));
    EXPECT_TRUE(Has(y[0], "0.87", 2475, 3150));
    EXPECT_TRUE(Has(y[0], "NG", 2878, 3150));
}

TEST_F(LimitSheetJobs, DampedSheetsAreOnePortraitPageEach) {
    LimitResults& r = project->Limit;
    Fill(r.DampedOneStoreyResponse[DIR_X], 2, 22);
    Fill(r.DampedOneStoreyDevices[DIR_X], 2, 4);
    Fill(r.DampedOneStoreyResponse[DIR_Y], 2, 22);
    Fill(r.DampedOneStoreyDevices[DIR_Y], 2, 4);
    Fill(r.DampedTwoStoreyResponse[DIR_X], 2, 34);
    Fill(r.UndampedBuildingDamping[DIR_X], 2, 16);
    Fill(r.DampedTwoStoreyDevices[DIR_X], 2, 7);
    Fill(r.DampedTwoStoreyChecks[DIR_X], 8, 3);
    r.DampedOneStoreyScore[DIR_X].Score = "1.10";
    r.DampedOneStoreyScore[DIR_X].Verdict = "OK";
    r.DampedOneStoreyScore[DIR_Y].Score = "0.95";
    r.DampedOneStoreyScore[DIR_Y].Verdict = "NG";
    project->Snow = SnowCase::Snow;
    // The temporary folder lives to the end of the test. Without ZM_RENDER_DIR, the PDFs are
    // written there and read back after printing.
    QTemporaryDir temp;
    QString dir = qEnvironmentVariable("ZM_RENDER_DIR");
    if (dir.isEmpty()) dir = temp.path();
    QDir().mkpath(dir);
    const struct {
        SheetId sheet;
        const char* file;
        const char* title;
        const char* word;  // a cell and where it stands
        int x, y;
    } cases[] = {
        {{SheetKind::DampingResponseOneStorey}, "damped-one-storey", "制震応答（平屋・積雪時)", "c1r21", 1120, 3690},
        {{.kind = SheetKind::DampingResponseTwoStorey, .dir = DIR_X}, "damped-two-storey-x", "制震補強-2（X方向・積雪時)", "c7r2", 2910, 4570},
    };
    for (const auto& c : cases) {
        const QString pdf = dir + "/" + c.file + ".pdf";
        // Each case gets a target of its own, so each sheet lands in its own file and pdfinfo sees
        // one page.
        PdfFileTarget target(pdf.toStdString(), kUnitScaleDpi);
        PrintContext context{target, *project, TestClock};
        PrintSheet(c.sheet, context, "");
        EXPECT_NE(RunTool("pdfinfo", {pdf}).find("595 x 842 pts (A4)"), std::string::npos) << c.title;
        EXPECT_NE(RunTool("pdfinfo", {pdf}).find("Pages:           1"), std::string::npos) << c.title;
        // The two flags collect over every word, so one match anywhere in the file is enough.
        bool title = false, cell = false;
        for (const PdfWord& w : PdfWords(pdf)) {
            // Layout units are turned into PDF points by multiplying by 72 and dividing by
            // kUnitScaleDpi. The check allows 2 points either way.
            title |= w.text == c.title && std::abs(w.xMin - 260 * 72.0 / kUnitScaleDpi) < 2;
            cell |= w.text == c.word && std::abs(w.xMin - c.x * 72.0 / kUnitScaleDpi) < 2 &&
                    std::abs(w.yMin - c.y * 72.0 / kUnitScaleDpi) < 2;
        }
        EXPECT_TRUE(title) << c.title;
        EXPECT_TRUE(cell) << c.title;
    }
}

}  // namespace
