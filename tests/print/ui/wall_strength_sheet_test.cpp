// The wall strength sheets: the tally grid on pages of 52 body rows (every
// row printed, however many), the heading row on each page, the column slots,
// and the titles of each storey and snow case. Printed at 288 dpi, where a
// landscape A4 page is 3368 pixels wide and PageScale is 1.0, so a layout
// unit is a device pixel.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "print/print_menu.h"
#include "print/sheet_frame.h"
#include "print_test_support.h"

namespace {

const char* const kHeadings[] = {"方向", "補No", "通",   "始点", "タイプ", "仕様", "壁長", "基耐", "基剛",
                                 "開口", "修耐", "金物", "基礎", "接係",   "劣化", "劣係", "最小", "修小",
                                 "有効", "耐力", "剛性", "耐小", "剛小",   "耐計", "剛計"};
// Slot x of grid columns 0..24: 180 + 115 k with k = c for 0..4, 6 for 5
// and c + 2 for 6..24.
const int kColumnX[] = {180,  295,  410,  525,  640,  870,  1100, 1215, 1330, 1445, 1560, 1675, 1790,
                        1905, 2020, 2135, 2250, 2365, 2480, 2595, 2710, 2825, 2940, 3055, 3170};
const char* const kDate = "2026/3/05 pm 02:07:09";

// A tally grid of `body` rows: headings in row 0; body row r holds "R<r>" in
// column 0 and "E<r>" in column 24, except the empty row `emptyRow`.
TextGrid TallyGrid(int body, int emptyRow) {
    TextGrid g(25, body + 1, 0, 1);
    for (int c = 0; c < 25; ++c) g.Cells(c, 0) = kHeadings[c];
    for (int r = 1; r <= body; ++r)
        if (r != emptyRow) {
            g.Cells(0, r) = "R" + std::to_string(r);
            g.Cells(24, r) = "E" + std::to_string(r);
        }
    return g;
}

using Texts = std::vector<TextRecordingTarget::Text>;

// The storey's sheet as the print menu prints it.
void PrintWallStrength(PrintTarget& target, const Project& p, StoreyNo storey) {
    // The clock moves on at every reading; later pages keep the first date.
    PrintContext context{target, p, TickingClock()};
    PrintSheet({SheetKind::WallStrength, storey}, context, "");
}

struct PagingCase {
    const char* name;
    int body, emptyRow, pages;
};

class WallStrengthPaging : public ::testing::TestWithParam<PagingCase> {};

}  // namespace

// Page p holds grid row 52 (p - 1) + i on line i at y 200 + 40 i, the
// heading row on line 0 of every page, and the header line with the first
// page's date; title, plan-name line and label stand on page 1 only.
TEST_P(WallStrengthPaging, EveryRowOnItsPageAndLine) {
    const PagingCase& pc = GetParam();
    auto p = std::make_unique<Project>();
    p->Items.planName = "試験";
    p->WallTally.Tallies[ST_1F] = TallyGrid(pc.body, pc.emptyRow);
    TextRecordingTarget target(288);
    PrintWallStrength(target, *p, ST_1F);
    ASSERT_EQ(target.jobs.size(), 1u);
    const auto pages = JobPages(target.jobs[0]);
    ASSERT_EQ(static_cast<int>(pages.size()), pc.pages);
    for (int page = 1; page <= pc.pages; ++page) {
        Texts want = {{std::string("Zumorin　　　計画名：試験 　 ") + kDate, 190, 20}};
        if (page == 1) {
            want.push_back({"1階壁耐力剛性　シート（雪なし）", 260, 120});
            want.push_back({"（計画名    試験　　　　　　邸　）", 1000, 120});
            want.push_back({"（　　　　　　　）", 3000, 120});
        }
        for (int c = 0; c < 25; ++c) want.push_back({kHeadings[c], kColumnX[c], 200});
        for (int line = 1; line <= 52; ++line) {
            const int row = 52 * (page - 1) + line;
            if (row > pc.body || row == pc.emptyRow) continue;
            want.push_back({"R" + std::to_string(row), 180, 200 + 40 * line});
            want.push_back({"E" + std::to_string(row), 3170, 200 + 40 * line});
        }
        EXPECT_EQ(pages[page - 1], want) << pc.name << " page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WallStrengthPaging,
    ::testing::Values(PagingCase{"one row", 1, 0, 1},
                      // The empty row between X and Y rows ends page 1.
                      PagingCase{"full page", 52, 52, 1},
                      // Page 2 holds the heading and row 53 alone.
                      PagingCase{"one more", 53, 0, 2},
                      // The empty row opens page 3.
                      PagingCase{"four pages", 208, 105, 4}, PagingCase{"past four pages", 209, 0, 5},
                      PagingCase{"300 rows", 300, 0, 6}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// The grid as the detail results hold it before any calculation (six rows,
// no texts) prints one page with its frame texts only.
TEST(WallStrengthSheet, NeverFilledGridPrintsTheFrameOnly) {
    auto p = std::make_unique<Project>();
    TextRecordingTarget target(288);
    PrintWallStrength(target, *p, ST_1F);
    ASSERT_EQ(target.jobs.size(), 1u);
    const auto pages = JobPages(target.jobs[0]);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 4u);
    EXPECT_EQ(pages[0][3].text, "（　　　　　　　）");
}

TEST(WallStrengthSheet, TitlesByStoreyAndSnowCase) {
    const struct {
        StoreyNo storey;
        SnowCase snow;
        const char* title;
    } cases[] = {
        {ST_1F, SnowCase::NoSnow, "1階壁耐力剛性　シート（雪なし）"},
        {ST_1F, SnowCase::Snow, "1階壁耐力剛性　シート（積雪時）"},
        {ST_2F, SnowCase::NoSnow, "2階壁耐力剛性シート(雪なし)"},
        {ST_2F, SnowCase::Snow, "2階壁耐力剛性シート(積雪時)"},
    };
    for (const auto& c : cases) {
        auto p = std::make_unique<Project>();
        p->Snow = c.snow;
        // Each storey prints its own grid.
        p->WallTally.Tallies[ST_1F] = TallyGrid(1, 0);
        p->WallTally.Tallies[ST_2F] = TallyGrid(2, 0);
        TextRecordingTarget target(288);
        PrintWallStrength(target, *p, c.storey);
        ASSERT_EQ(target.jobs.size(), 1u);
        const Texts& texts = target.jobs[0];
        EXPECT_EQ(texts[1], (TextRecordingTarget::Text{c.title, 260, 120})) << c.storey;
        const int rows = c.storey == ST_1F ? 1 : 2;
        EXPECT_EQ(texts.back().text, "E" + std::to_string(rows)) << c.storey << " " << int(c.snow);
    }
}

// Texts wider than their slot are printed whole, running into the next one.
TEST(WallStrengthSheet, WideTextIsNotShortened) {
    auto p = std::make_unique<Project>();
    TextGrid g = TallyGrid(1, 0);
    g.Cells(4, 1) = "とても長いタイプ名の壁";
    p->WallTally.Tallies[ST_1F] = g;
    TextRecordingTarget target(288);
    PrintWallStrength(target, *p, ST_1F);
    const Texts& texts = target.jobs.at(0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), TextRecordingTarget::Text{"とても長いタイプ名の壁", 640, 240}),
              texts.end());
}

// The PDF has as many pages as the grid needs, each with the heading row in
// the column slots and its own rows on their lines.
TEST(WallStrengthSheet, PdfPagesAndPlacement) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        int body, pages;
    } cases[] = {{52, 1}, {53, 2}, {208, 4}, {209, 5}, {300, 6}};
    for (const auto& c : cases) {
        auto p = std::make_unique<Project>();
        p->WallTally.Tallies[ST_1F] = TallyGrid(c.body, 0);
        const QString pdf = dir.filePath(QString("ws%1.pdf").arg(c.body));
        PdfFileTarget target(pdf.toStdString(), kLandscapeUnitScaleDpi);
        PrintWallStrength(target, *p, ST_1F);
        EXPECT_EQ(PdfPages(pdf), c.pages) << c.body;
    }
    const QString pdf = dir.filePath("ws300.pdf");
    const auto near = [](const std::vector<PdfWord>& words, const std::string& text, int x, int y) {
        for (const PdfWord& w : words)
            if (w.text == text && std::abs(w.xMin - x * 72.0 / kLandscapeUnitScaleDpi) < 2 &&
                std::abs(w.yMin - y * 72.0 / kLandscapeUnitScaleDpi) < 2)
                return true;
        return false;
    };
    for (int page : {1, 6}) {
        const auto words = PdfWords(pdf, page);
        for (int col = 0; col < 25; ++col)
            EXPECT_TRUE(near(words, kHeadings[col], kColumnX[col], 200)) << kHeadings[col] << " page " << page;
    }
    const auto page6 = PdfWords(pdf, 6);
    EXPECT_TRUE(near(page6, "R261", 180, 240));
    EXPECT_TRUE(near(page6, "E300", 3170, 200 + 40 * 40));
    EXPECT_TRUE(near(PdfWords(pdf, 2), "R53", 180, 240));
}
