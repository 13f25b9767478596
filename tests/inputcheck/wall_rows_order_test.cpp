// The row sort and the column-end marks against the plain exchange of
// neighbours and the scan of every column for every row that they stand in
// for, on random tables: rows without a start point, rows past the plan,
// equal lines and starts, several columns at one point.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>

#include "inputcheck/wall_rows_passes.h"
#include "platform/numbers.h"
#include "wall_rows_test_support.h"

namespace {

using namespace wall_rows_test;

int Cell(const WallRow& row, int cell) { return StrToInt(row[cell]); }

// The reference: exchange neighbours until a pass exchanges nothing, each
// exchange moving cells 1..lastSwappedCell but FromWallMark.
template <typename Exchange>
void ExchangeSort(RowSet set, int lastSwappedCell, Exchange exchange) {
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (int i = 1; i < set.count; ++i) {
            if (!exchange(set.rows[i], set.rows[i + 1])) continue;
            for (int c = WallRow::kFirstCell; c <= lastSwappedCell; ++c)
                if (c != WallRow::FromWallMark) std::swap(set.rows[i][c], set.rows[i + 1][c]);
            exchanged = true;
        }
    }
}

void ReferenceSortRows(RowSet set, int lastSwappedCell) {
    const Direction dir = set.dir;
    ExchangeSort(set, lastSwappedCell, [dir](const WallRow& a, const WallRow& b) {
        return SpanOf(a, dir).line > SpanOf(b, dir).line && Cell(b, WallRow::Y1) > 0;
    });
    ExchangeSort(set, lastSwappedCell, [dir](const WallRow& a, const WallRow& b) {
        const Span sa = SpanOf(a, dir), sb = SpanOf(b, dir);
        return sa.line == sb.line && sa.start > sb.start;
    });
}

void ReferenceMarkColumnEnds(RowSet set, const ColumnList& columns, bool recordEndJoints) {
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        for (int c = 1; c <= UsedCount(columns); ++c) {
            const ColumnRecord& column = columns[c];
            if (Cell(row, WallRow::X1) != column.x || Cell(row, WallRow::Y1) != column.y) continue;
            row[WallRow::JointHardware] = IntToStr(column.jointType);
            row[WallRow::ColumnEndMark] = "0.5";
            if (recordEndJoints) row[WallRow::StartColumnJoint] = IntToStr(column.jointType);
        }
    }
    for (int r = 1; r <= set.count; ++r) {
        WallRow& row = set.rows[r];
        for (int c = 1; c <= UsedCount(columns); ++c) {
            const ColumnRecord& column = columns[c];
            if (Cell(row, WallRow::X2) != column.x || Cell(row, WallRow::Y2) != column.y) continue;
            if (column.jointType < Cell(row, WallRow::JointHardware))
                row[WallRow::JointHardware] = IntToStr(column.jointType);
            if (recordEndJoints) row[WallRow::EndColumnJoint] = IntToStr(column.jointType);
            if (row[WallRow::ColumnEndMark] == "0.5") row[WallRow::ColumnEndMark] = "1";
        }
    }
}

// A coordinate from a few values, so that lines and starts repeat; now and
// then 0, as a point the row pass left unwritten.
std::string Coordinate(std::mt19937& random, int choices) {
    const int v = int(random() % (choices + 1));
    return v == 0 ? "0" : IntToStr(36 * v);
}

// Random rows 1..count; every cell of a row tells which row it came from.
void FillRandomRows(WallRowTable& rows, int count, int choices, std::mt19937& random) {
    rows.Clear();
    for (int r = 1; r <= count; ++r) {
        for (int c = WallRow::kFirstCell; c <= WallRow::kLastCell; ++c) rows[r][c] = "r" + IntToStr(r) + "c" + IntToStr(c);
        for (int c : {WallRow::X1, WallRow::Y1, WallRow::X2, WallRow::Y2}) rows[r][c] = Coordinate(random, choices);
        rows[r][WallRow::JointHardware] = "0";
        rows[r][WallRow::ColumnEndMark] = "0";
    }
}

TEST(WallRowOrder, SortsAsTheExchangeOfNeighboursOnRandomTables) {
    std::mt19937 random(37);
    auto got = std::make_unique<WallRowTable>();
    auto want = std::make_unique<WallRowTable>();
    for (int round = 0; round < 1500; ++round) {
        const int count = round < 200 ? round % 12 : int(random() % 201);
        const int choices = 1 + int(random() % (round % 3 == 0 ? 3 : 24));
        const Direction dir = round % 2 ? DIR_X : DIR_Y;
        const int lastSwapped = round % 4 < 2 ? WallRow::FromOpeningMark : WallRow::StrengthTotal;
        FillRandomRows(*got, count, choices, random);
        *want = *got;
        std::int32_t gotCount = count, wantCount = count;
        SortRows({*got, gotCount, dir}, lastSwapped);
        ReferenceSortRows({*want, wantCount, dir}, lastSwapped);
        ASSERT_TRUE(*got == *want) << "round " << round << ", " << count << " rows";
    }
}

TEST(WallRowOrder, MarksColumnEndsAsTheScanOfEveryColumnOnRandomTables) {
    std::mt19937 random(3701);
    auto got = std::make_unique<WallRowTable>();
    auto want = std::make_unique<WallRowTable>();
    ColumnList columns;
    for (int round = 0; round < 1000; ++round) {
        const int count = int(random() % 201);
        const int choices = 1 + int(random() % 12);
        FillRandomRows(*got, count, choices, random);
        // Joint types beyond 1..3 and repeated points, as a file can hold them.
        columns = {};
        columns.Count = round % 50 == 0 ? -1 : int(random() % 201);
        for (int c = 1; c <= ColumnList::kCapacity; ++c) {
            columns[c].x = 36 * int(random() % (choices + 1));
            columns[c].y = 36 * int(random() % (choices + 1));
            columns[c].jointType = int(random() % 6) - 1;
        }
        // Some rows with a joint type written before the pass.
        for (int r = 1; r <= count; r += 7) (*got)[r][WallRow::JointHardware] = IntToStr(int(random() % 4));
        *want = *got;
        const bool recordEnds = round % 2 == 0;
        std::int32_t rowCount = count;
        MarkColumnEnds({*got, rowCount, DIR_X}, columns, recordEnds);
        ReferenceMarkColumnEnds({*want, rowCount, DIR_X}, columns, recordEnds);
        ASSERT_TRUE(*got == *want) << "round " << round;
    }
}

// A row without a start point that the rows after it may pass: the rows
// whose line lies below its own move ahead of it, the others stay behind.
TEST(WallRowOrder, ARowWithoutAStartPointLetsOnlyLowerLinesPass) {
    auto p = NewProject();
    WallRowTable& t = p->WallRows_1F_Y;
    std::int32_t count = 4;
    const std::pair<std::string, std::string> rows[] = {{"288", "0"}, {"360", "900"}, {"144", "900"}, {"72", "720"}};
    for (int r = 1; r <= count; ++r) {
        t[r][WallRow::X1] = rows[r - 1].first;
        t[r][WallRow::Y1] = rows[r - 1].second;
    }
    SortRows({t, count, DIR_Y}, WallRow::FromOpeningMark);
    EXPECT_EQ(Start(t, 1), "72,720");
    EXPECT_EQ(Start(t, 2), "144,900");
    EXPECT_EQ(Start(t, 3), "288,0");
    EXPECT_EQ(Start(t, 4), "360,900");
}

}  // namespace
