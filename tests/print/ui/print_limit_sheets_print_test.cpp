// The limit-strength sheets printed as whole jobs through their print-menu
// routines, on a target that records every text. At 290 dpi landscape and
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

std::vector<Page> Pages(const std::vector<TextRecordingTarget::Text>& job) {
    std::vector<Page> pages(1);
    for (const auto& t : job) {
        if (t.text == "<new page>") pages.emplace_back();
        else pages.back().push_back(t);
    }
    return pages;
}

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

void Fill(TextGrid& g, int cols, int rows) {
    g = TextGrid(cols, rows, 0, 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) g.Cells(c, r) = "c" + std::to_string(c) + "r" + std::to_string(r);
}

class LimitSheetJobs : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProjectData(*project);
        project->Items.planName = "邸宅";
        RegisterPrintRoutines(routines);
    }
    std::vector<Page> Print(const std::string& routine, int dpi) {
        TextRecordingTarget target(dpi);
        PrintContext context{target, *project, TestClock};
        routines.Run(routine, context, "");
        EXPECT_EQ(target.jobs.size(), 1u);
        return target.jobs.empty() ? std::vector<Page>{} : Pages(target.jobs[0]);
    }
    std::unique_ptr<Project> project = std::make_unique<Project>();
    PrintRoutineRegistry routines;
    const std::string header = "Zumorin　　　計画名：邸宅 　 2026/3/05 pm 02:07:09";
};

TEST_F(LimitSheetJobs, LongSkeletonTablesGoOnToLabelledFurtherPages) {
    Fill(project->Limit.StringGrid61, 17, 219);  // 218 rows below the titles
    project->SnowMode = 1;
    const auto pages = Print("PrintSkeletonCurves_1F", 290);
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
    EXPECT_TRUE(Has(pages[7], "c0r0", 180, 300));
    EXPECT_TRUE(Has(pages[7], "c0r218", 180, 360));
    EXPECT_TRUE(Has(pages[7], "要素の骨格曲線", 1790, 240));
    EXPECT_FALSE(HasText(pages[7], "1階の骨格曲線（積雪時）"));
    EXPECT_FALSE(HasText(pages[7], "c0r217"));
}

TEST_F(LimitSheetJobs, EachStoreyPagesByItsOwnGrid) {
    Fill(project->Limit.StringGrid61, 17, 5);
    Fill(project->Limit.StringGrid62, 17, 33);
    auto pages = Print("PrintSkeletonCurves_2F", 290);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(Has(pages[0], "2階の骨格曲線（雪なし）", 260, 120));
    EXPECT_TRUE(Has(pages[1], "（　2F骨-2　）", 3000, 120));
    EXPECT_TRUE(Has(pages[1], "c0r32", 180, 360));

    Fill(project->Limit.StringGrid63, 13, 64);  // 63 rows
    Fill(project->Limit.StringGrid64, 13, 3);
    pages = Print("PrintLoadDeformationCurves_1F", 290);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(Has(pages[0], "1階の荷重変形曲線（雪なし）", 260, 120));
    EXPECT_TRUE(Has(pages[1], "（　　　　　　　）", 3000, 120));
    EXPECT_TRUE(Has(pages[1], "c12r62", 3180, 2160));
    EXPECT_TRUE(Has(pages[2], "c0r63", 180, 360));
    EXPECT_TRUE(Has(pages[2], "1階の荷重変形曲線（X,Y方向)", 2520, 240));
    EXPECT_EQ(Print("PrintLoadDeformationCurves_2F", 290).size(), 1u);
}

TEST_F(LimitSheetJobs, ResponseSheetsAreOnePortraitPageTitledByTheLoadCase) {
    Fill(project->Limit.StringGrid66, 6, 21);
    project->Limit.EditText[3] = "0.87";
    project->Limit.EditText[4] = "NG";
    const struct {
        const char* routine;
        int snowMode;
        const char* title;
    } cases[] = {
        {"PrintResponseOneStorey_X", 0, "制震なし応答（平屋X方向・雪なし) "},
        {"PrintResponseOneStorey_Y", 1, "制震なし応答（平屋Y方向・積雪時) "},
        {"PrintResponseTwoStorey_X", 1, "応答計算（２階建X方向・積雪時) "},
        {"PrintResponseTwoStorey_Y", 0, "応答計算（２階建Y方向・雪なし) "},
    };
    for (const auto& c : cases) {
        project->SnowMode = c.snowMode;
        const auto pages = Print(c.routine, 400);
        ASSERT_EQ(pages.size(), 1u) << c.routine;
        EXPECT_TRUE(Has(pages[0], c.title, 260, 180)) << c.routine;
        EXPECT_TRUE(Has(pages[0], "（計画名    邸宅　　　　　 　邸　）", 1400, 180)) << c.routine;
        EXPECT_TRUE(Has(pages[0], "（　　　　　　　）", 2600, 180)) << c.routine;
    }
    project->SnowMode = 0;
    const auto y = Print("PrintResponseOneStorey_Y", 400);
    EXPECT_TRUE(Has(y[0], "c4r3", 2352, 860));
    EXPECT_TRUE(Has(y[0], "評点Y方向", 1869, 3150));
    EXPECT_TRUE(Has(y[0], "0.87", 2475, 3150));
    EXPECT_TRUE(Has(y[0], "NG", 2878, 3150));
}

TEST_F(LimitSheetJobs, DampedSheetsAreOnePortraitPageEach) {
    LimitResults& r = project->Limit;
    Fill(r.StringGrid71, 2, 22);
    Fill(r.StringGrid72, 2, 4);
    Fill(r.StringGrid73, 2, 22);
    Fill(r.StringGrid74, 2, 4);
    Fill(r.StringGrid75, 2, 34);
    Fill(r.StringGrid76, 2, 16);
    Fill(r.StringGrid77, 2, 7);
    Fill(r.StringGrid78, 8, 3);
    r.EditText[5] = "1.10";
    r.EditText[6] = "OK";
    r.EditText[7] = "0.95";
    r.EditText[8] = "NG";
    project->SnowMode = 1;
    QTemporaryDir temp;
    QString dir = qEnvironmentVariable("ZM_RENDER_DIR");
    if (dir.isEmpty()) dir = temp.path();
    QDir().mkpath(dir);
    const struct {
        const char* routine;
        const char* title;
        const char* word;  // a cell and where it stands
        int x, y;
    } cases[] = {
        {"PrintDampingResponseOneStorey", "制震応答（平屋・積雪時)", "c1r21", 1120, 3690},
        {"PrintDampingResponseTwoStorey_X", "制震補強-2（X方向・積雪時)", "c7r2", 2910, 4570},
    };
    for (const auto& c : cases) {
        const QString pdf = dir + "/" + c.routine + ".pdf";
        PdfFileTarget target(pdf.toStdString(), kUnitScaleDpi);
        PrintContext context{target, *project, TestClock};
        routines.Run(c.routine, context, "");
        EXPECT_NE(RunTool("pdfinfo", {pdf}).find("595 x 842 pts (A4)"), std::string::npos) << c.routine;
        EXPECT_NE(RunTool("pdfinfo", {pdf}).find("Pages:           1"), std::string::npos) << c.routine;
        bool title = false, cell = false;
        for (const PdfWord& w : PdfWords(pdf)) {
            title |= w.text == c.title && std::abs(w.xMin - 260 * 72.0 / kUnitScaleDpi) < 2;
            cell |= w.text == c.word && std::abs(w.xMin - c.x * 72.0 / kUnitScaleDpi) < 2 &&
                    std::abs(w.yMin - c.y * 72.0 / kUnitScaleDpi) < 2;
        }
        EXPECT_TRUE(title) << c.routine;
        EXPECT_TRUE(cell) << c.routine;
    }
}

}  // namespace
