#pragma once
// The plan element records and their fixed-capacity lists, as the project
// holds them and as a calculation keeps a copy of the plan it read.
#include <cstdint>
#include <span>
#include <string>

#include "model/indexed_table.h"

// A plan element with two end points. An X element has y1 == y2 and x1 < x2,
// a Y element x1 == x2 and y1 > y2. Footing stones use only x1, y1.
struct SegmentRecord {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t kind = 0;   // type code within its list
    std::int32_t grade = 0;  // second code (deterioration, direction, ...)
    std::int32_t mark = 0;   // 1 on a slot the plan editor's delete emptied
    bool operator==(const SegmentRecord&) const = default;
};

// The kind of a wall by the code the project file holds: exterior or partition.
enum WallKind : std::int32_t { WK_Exterior = 1, WK_Partition = 2 };

// The kind of an opening by the code the project file holds: the plan
// editor's items "外周壁マド型", "外周壁掃出", "間仕切壁マド型", "間仕切壁掃出",
// "間仕切全開口", "外周壁全開口".
enum OpeningElementKind : std::int32_t {
    OP_ExteriorWindow = 1, OP_ExteriorDoor, OP_PartitionWindow, OP_PartitionDoor, OP_PartitionFull, OP_ExteriorFull
};

// The kind of a brace by the code the project file holds: the plan editor's
// items "R1".."R6", single braces and crossed pairs in turn.
enum BraceElementKind : std::int32_t {
    BK_SingleR1 = 1, BK_CrossedR2, BK_SingleR3, BK_CrossedR4, BK_SingleR5, BK_CrossedR6
};
constexpr bool IsSingleBrace(std::int32_t kind) {
    return kind == BK_SingleR1 || kind == BK_SingleR3 || kind == BK_SingleR5;
}
constexpr bool IsCrossedBrace(std::int32_t kind) {
    return kind == BK_CrossedR2 || kind == BK_CrossedR4 || kind == BK_CrossedR6;
}

// The kind of a gable wall by the code the project file holds: the plan
// editor's items "外壁・２等辺妻壁(対称形)", "外壁・半妻壁(直角3角形)",
// "内壁・２等辺妻壁(対称形)", "内壁・半妻壁(直角3角形)".
enum GableKind : std::int32_t { GW_ExteriorIsosceles = 1, GW_ExteriorHalf, GW_InteriorIsosceles, GW_InteriorHalf };
constexpr bool IsHalfGable(std::int32_t kind) { return kind == GW_ExteriorHalf || kind == GW_InteriorHalf; }

// The joint type of a column by the code the project file holds: "釘打",
// "VP", "告示".
enum ColumnJointType : std::int32_t { JT_Nailed = 1, JT_VPlate = 2, JT_Notified = 3 };

// jointType: a ColumnJointType code. The three further integers are not set
// by the plan editor; they travel through the project file as they are.
struct ColumnRecord {
    std::int32_t x = 0, y = 0, jointType = 0;
    std::int32_t extra1 = 0, extra2 = 0, extra3 = 0;
    bool operator==(const ColumnRecord&) const = default;
};

// The most characters of a room name: the room-name box holds no more, and
// a sheet draws fifty of them a storey in a moment (the whole plan is about
// fifty characters of the editor's font wide).
inline constexpr int kRoomNameCharacters = 100;

// x and y as decimal texts, and the name.
struct RoomNameRecord {
    std::string x, y, name;
    bool operator==(const RoomNameRecord&) const = default;
};

// The kind of a gravity rectangle by the code the project file holds: the
// plan editor's items "1-2階床", "2-跳出しﾊﾞﾙｺﾆｰ", "3-吹抜", "4-軽い屋根",
// "5-重い屋根", "6-非常に重い屋根", "7-小屋裏収納".
enum GravityRectKind : std::int32_t {
    GK_UpperFloor = 1, GK_Balcony, GK_Void, GK_LightRoof, GK_HeavyRoof, GK_VeryHeavyRoof, GK_LoftStorage
};

// The kind of a required-area rectangle by the code the project file holds:
// the plan editor's items "1-2階床・下屋", "2-跳出しﾊﾞﾙｺﾆｰ" (first storey) and
// "3-2階屋根" (second storey).
enum RequiredAreaKind : std::int32_t { RK_UpperFloor = 1, RK_Balcony, RK_UpperRoof };

// y1 is the bottom edge (the larger y), y2 the top edge.
struct RectRecord {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t spec = 0, subSpec = 0, kind = 0;
    bool operator==(const RectRecord&) const = default;
};

// A list of records First..Last with the count of used records 1..Count.
// Records beyond the count are empty; record 0 of a 0-based list stays empty.
template <typename Record, int First, int Last>
struct ElementList {
    static constexpr int kFirst = First;
    static constexpr int kCapacity = Last;

    Table<Record, First, Last> records;
    std::int32_t Count = 0;

    Record& operator[](int i) { return records[i]; }
    const Record& operator[](int i) const { return records[i]; }
    bool operator==(const ElementList&) const = default;
};

// The number of used records 1..n: the count, kept within the capacity.
// Every reader of a list works on these records only.
template <typename List>
int UsedCount(const List& list) {
    return list.Count < 0 ? 0 : list.Count > List::kCapacity ? List::kCapacity : int(list.Count);
}

// Records 1..n of a list, n its used count: how every reader walks a list.
template <typename List>
auto Used(List& list) {
    return std::span(&list[1], std::size_t(UsedCount(list)));
}

// The numbers 1..n of a list's used records, for a reader that needs a
// record's number. (Written out: clang 14 cannot instantiate libstdc++'s
// views, std::views::iota among them.)
struct RecordNumbers {
    struct Iterator {
        int number;
        int operator*() const { return number; }
        Iterator& operator++() { ++number; return *this; }
        bool operator==(const Iterator&) const = default;
    };
    int count;
    Iterator begin() const { return {1}; }
    Iterator end() const { return {count + 1}; }
};

template <typename List>
RecordNumbers UsedNumbers(const List& list) {
    return {UsedCount(list)};
}

using SegmentList100 = ElementList<SegmentRecord, 0, 100>;  // walls, openings
using SegmentList50 = ElementList<SegmentRecord, 0, 50>;    // the other segment kinds
using FootingStoneListType = ElementList<SegmentRecord, 0, 200>;
using ColumnList = ElementList<ColumnRecord, 1, 200>;
using RoomNameList = ElementList<RoomNameRecord, 1, 50>;
using RectList = ElementList<RectRecord, 1, 20>;

// The rectangle layers of a storey's plan.
enum RectLayer : int { RL_RequiredArea = 0, RL_Gravity, RL_FloorSpec, RL_Load };
