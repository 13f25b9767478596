// Walking the used records of an element list: records 1..count, the count
// kept within the list's capacity whatever a damaged file or a bug left in it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/project_data.h"

namespace {

// Every record's kind is its own number, so a walk shows which records it met.
template <typename List>
void NumberRecords(List& list) {
    for (int i = List::kFirst; i <= List::kCapacity; ++i) list[i].kind = i;
}

template <typename List>
std::vector<int> KindsWalked(const List& list) {
    std::vector<int> kinds;
    for (const auto& record : Used(list)) kinds.push_back(record.kind);
    return kinds;
}

template <typename List>
std::vector<int> NumbersWalked(const List& list) {
    std::vector<int> numbers;
    for (int i : UsedNumbers(list)) numbers.push_back(i);
    return numbers;
}

std::vector<int> OneTo(int n) {
    std::vector<int> numbers;
    for (int i = 1; i <= n; ++i) numbers.push_back(i);
    return numbers;
}

struct CountCase {
    std::int32_t count;
    int walked;
};

// A 0-based list of 50 (record 0 is never walked) and a 1-based list of 20.
TEST(UsedRecords, WalkRecordsOneToTheCountKeptWithinTheCapacity) {
    const CountCase cases50[] = {{-3, 0}, {0, 0}, {1, 1}, {7, 7}, {50, 50}, {51, 50}, {400, 50}};
    for (const CountCase& c : cases50) {
        auto list = std::make_unique<SegmentList50>();
        NumberRecords(*list);
        list->Count = c.count;
        EXPECT_EQ(KindsWalked(*list), OneTo(c.walked)) << c.count;
        EXPECT_EQ(NumbersWalked(*list), OneTo(c.walked)) << c.count;
    }
    const CountCase cases20[] = {{-1, 0}, {0, 0}, {20, 20}, {21, 20}};
    for (const CountCase& c : cases20) {
        RectList list;
        NumberRecords(list);
        list.Count = c.count;
        EXPECT_EQ(KindsWalked(list), OneTo(c.walked)) << c.count;
        EXPECT_EQ(NumbersWalked(list), OneTo(c.walked)) << c.count;
    }
}

TEST(UsedRecords, AWalkOverAListItMayChangeWritesIntoTheList) {
    ColumnList list;
    list.Count = 3;
    for (ColumnRecord& column : Used(list)) column.jointType = 2;
    EXPECT_EQ(list[1].jointType, 2);
    EXPECT_EQ(list[3].jointType, 2);
    EXPECT_EQ(list[4].jointType, 0);
}

// Each layer and storey has a list of its own.
TEST(RectLayers, EveryLayerAndStoreyIsItsOwnList) {
    auto p = std::make_unique<Project>();
    int n = 0;
    for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec, RL_Load})
        for (StoreyNo st : {ST_1F, ST_2F, ST_3F}) RectsOf(*p, layer, st).Count = ++n;
    const Project& q = *p;
    EXPECT_EQ(RectsOf(q, RL_RequiredArea, ST_1F).Count, 1);
    EXPECT_EQ(RectsOf(q, RL_Gravity, ST_2F).Count, 5);
    EXPECT_EQ(RectsOf(q, RL_FloorSpec, ST_3F).Count, 9);
    EXPECT_EQ(RectsOf(q, RL_Load, ST_1F).Count, 10);
    EXPECT_EQ(RectsOf(q, RL_Load, ST_3F).Count, 12);
    EXPECT_THROW(RectsOf(q, RectLayer(4), ST_1F), std::out_of_range);
}

}  // namespace
