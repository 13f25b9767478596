#include "model/project_file.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "model/general_items_model.h"
#include "model/general_items_pack.h"
#include "model/project_data.h"
#include "model/project_reset.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/project_text_file.h"
#include "platform/text_excerpt.h"

namespace {

// Which fields of a record are plan coordinates (x, y alternating from field 0).
enum class Coords { Segment, Point, Column, Rect };

constexpr int CoordFieldCount(Coords c) {
    return (c == Coords::Segment || c == Coords::Rect) ? 4 : 2;
}

// A code field of a record and the values the plan editor writes into it.
struct CodeField {
    int field;  // position in the record
    const char* name;
    std::int32_t low, high;
};

constexpr CodeField kColumnCodes[] = {{2, "接合部", JT_Nailed, JT_Notified}};
constexpr CodeField kWallCodes[] = {{4, "種別", WK_Exterior, WK_Partition}, {5, "劣化度", 1, 3}};
constexpr CodeField kOpeningCodes[] = {{4, "種別", OP_ExteriorWindow, OP_ExteriorFull}, {5, "劣化度", 1, 3}};
// A second face of 0 is a specification without one, as stored plans hold it.
constexpr CodeField kExteriorSpecCodes[] = {{4, "外側の仕様", 1, 18}, {5, "内側の仕様", 0, 22}};
constexpr CodeField kPartitionSpecCodes[] = {{4, "第1面の仕様", 1, 22}, {5, "第2面の仕様", 0, 22}};
// Stored plans hold the crossed braces R2, R4 and R6 with a direction too: the
// calculations read none on a crossed brace, and its sheet prints no mark.
constexpr CodeField kBraceCodes[] = {{4, "種別", BK_SingleR1, BK_CrossedR6}, {5, "方向", 1, 3}};
constexpr CodeField kClayWallCodes[] = {{4, "種別", 1, 4}};
constexpr CodeField kDamperCodes[] = {{4, "種別", 1, 6}};
constexpr CodeField kGableWallCodes[] = {{4, "種別", GW_ExteriorIsosceles, GW_InteriorHalf}};
constexpr CodeField kFoundationCodes[] = {{4, "種別", 1, 3}};
constexpr CodeField kRequiredArea1FCodes[] = {{6, "種別", RK_UpperFloor, RK_Balcony}};
constexpr CodeField kRequiredArea2FCodes[] = {{6, "種別", RK_UpperRoof, RK_UpperRoof}};
constexpr CodeField kGravityCodes[] = {{6, "種別", GK_UpperFloor, GK_LoftStorage}};
constexpr CodeField kLoadCodes[] = {{4, "種別", 1, 10}};

// What the checks of a file know of a list: the element's name, the codes a
// calculation reads (the others are left as the file has them) and the
// direction of a segment list ("" for the others).
struct ListKind {
    const char* name;
    std::span<const CodeField> codes;
    // The editor stores a gable wall begun on the margin row below the lowest
    // grid line with 0 in place of that y, and its packing then takes such a
    // slot for empty, leaving an all-zero record inside the count: counted
    // records of this shape are left out at open rather than refusing the file.
    bool zeroRecordsLeftOut = false;
};

struct ListInfo {
    StoreyNo storey;
    Coords coords;
    int countIndex;  // position of the list's count in the count block
    ListKind kind;
    const char* direction = "";
};

// The record fields in file order; R may be const.
template <typename R>
auto FieldsOf(R& r) {
    using Plain = std::remove_const_t<R>;
    if constexpr (std::is_same_v<Plain, SegmentRecord>)
        return std::array{&r.x1, &r.y1, &r.x2, &r.y2, &r.kind, &r.grade, &r.mark};
    else if constexpr (std::is_same_v<Plain, ColumnRecord>)
        return std::array{&r.x, &r.y, &r.jointType, &r.extra1, &r.extra2, &r.extra3};
    else
        return std::array{&r.x1, &r.y1, &r.x2, &r.y2, &r.spec, &r.subSpec, &r.kind};
}

// Calls fn(list, info) for every integer list, in the order of the file's
// sections. P is Project or const Project.
template <typename P, typename Fn>
void ForEachIntegerList(P& p, Fn&& fn) {
    for (int st = ST_1F; st <= ST_3F; ++st)
        fn(p.ColumnLists[st], ListInfo{StoreyNo(st), Coords::Column, st, {"柱", kColumnCodes}});
    // Count block positions of the six-list families; the gable walls'
    // counts come last although their tables follow the dampers'.
    const auto sixLists = [&](auto& family, int firstCount, ListKind kind) {
        for (int sd = SD_1F_X; sd <= SD_3F_Y; ++sd)
            fn(family[sd], ListInfo{StoreyOf(StoreyDir(sd)), Coords::Segment, firstCount + sd, kind,
                                    DirectionSuffix(DirectionOf(StoreyDir(sd)))});
    };
    sixLists(p.WallLists, 3, {"壁", kWallCodes});
    sixLists(p.OpeningLists, 9, {"開口", kOpeningCodes});
    sixLists(p.ExteriorWallSpecLists, 15, {"外周壁仕様", kExteriorSpecCodes});
    sixLists(p.PartitionWallSpecLists, 21, {"間仕切壁仕様", kPartitionSpecCodes});
    sixLists(p.BraceLists, 27, {"筋カイ", kBraceCodes});
    sixLists(p.ClayWallLists, 33, {"土壁", kClayWallCodes});
    sixLists(p.DamperLists, 39, {"制震装置", kDamperCodes});
    sixLists(p.GableWallLists, 63, {"妻壁", kGableWallCodes, true});
    fn(p.FoundationLists[SD_1F_X], ListInfo{ST_1F, Coords::Segment, 45, {"基礎", kFoundationCodes}, "X"});
    fn(p.FoundationLists[SD_1F_Y], ListInfo{ST_1F, Coords::Segment, 46, {"基礎", kFoundationCodes}, "Y"});
    fn(p.FootingStoneList, ListInfo{ST_1F, Coords::Point, 47, {"束石", {}}});
    // The room-name counts (57..59) sit between the floor-spec and load
    // rectangles. The floor-spec codes are judged by the input check, which
    // knows the storey's magnifications.
    struct Layer {
        int firstCount;
        const char* name;
        std::span<const CodeField> codes[ST_3F + 1];
    };
    const Layer layers[] = {{48, "必要耐力面積矩形", {kRequiredArea1FCodes, kRequiredArea2FCodes, {}}},
                            {51, "重心矩形", {kGravityCodes, kGravityCodes, {}}},
                            {54, "床倍率矩形", {}},
                            {60, "積載荷重矩形", {kLoadCodes, kLoadCodes, {}}}};
    for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec, RL_Load})
        for (int st = ST_1F; st <= ST_3F; ++st)
            fn(RectsOf(p, layer, StoreyNo(st)), ListInfo{StoreyNo(st), Coords::Rect, layers[layer].firstCount + st,
                                                         {layers[layer].name, layers[layer].codes[st]}});
}

constexpr int kRoomNameFirstCount = 57;

// Int is std::int32_t or const std::int32_t.
template <typename Int>
struct CountSlot {
    Int* count = nullptr;
    int capacity = 0;
};

// The 69 counts in the order of the count block. P is Project or const Project.
template <typename P>
auto CountBlock(P& p) {
    using Int = std::conditional_t<std::is_const_v<P>, const std::int32_t, std::int32_t>;
    std::array<CountSlot<Int>, kElementCountTextCount> block{};
    ForEachIntegerList(p, [&](auto& list, const ListInfo& info) {
        block[info.countIndex] = {&list.Count, std::remove_cvref_t<decltype(list)>::kCapacity};
    });
    for (int st = ST_1F; st <= ST_3F; ++st)
        block[kRoomNameFirstCount + st] = {&p.RoomNameLists[st].Count, RoomNameList::kCapacity};
    return block;
}

// Calls fn(field, textIndex, list info, record number, field position) for
// every integer field of the table sections, in file order.
template <typename P, typename Fn>
void ForEachTableField(P& p, Fn&& fn) {
    int text = 0;
    ForEachIntegerList(p, [&](auto& list, const ListInfo& info) {
        using L = std::remove_cvref_t<decltype(list)>;
        for (int r = L::kFirst; r <= L::kCapacity; ++r) {
            const auto fields = FieldsOf(list[r]);
            for (int f = 0; f < int(fields.size()); ++f) fn(*fields[f], text++, info, r, f);
        }
    });
}

constexpr int kRoomNameLinesPerStorey = RoomNameList::kCapacity * 3;
constexpr int kNameField = 2;  // of a room name's three lines (x, y, name)

// ---- Checking a file before it replaces the project -------------------------

// A refusal: the line (1-based) and why.
struct Refusal {
    int line = 0;
    std::string reason;
};

std::string NotAnInteger(const std::string& text) {
    return "整数ではありません（「" + Excerpt(text) + "」）";
}

// The area a coordinate lies in: the editor's grid for what a calculation
// reads, the whole canvas for what is only drawn.
struct Area {
    const char* name;
    int low[2], high[2];  // by axis, bounds closed
};
constexpr Area kGridArea{"グリッド", {kPlanMinX, kPlanMinY}, {kPlanMaxX, kPlanMaxY}};
constexpr Area kRectArea{"グリッド", {kRectMinX, kRectMinY}, {kRectMaxX, kRectMaxY}};
constexpr Area kCanvasArea{"図面", {0, 0}, {kCanvasWidth, kCanvasHeight}};

constexpr const Area& AreaOf(Coords c) {
    return c == Coords::Rect ? kRectArea : c == Coords::Point ? kCanvasArea : kGridArea;
}

std::string Bounds(std::int32_t low, std::int32_t high) {
    return low == high ? std::to_string(low) : std::to_string(low) + "～" + std::to_string(high);
}

// "" when the coordinate lies in the area, else why not.
std::string OutsideArea(const std::string& element, std::int32_t value, int axis, const Area& area) {
    if (value >= area.low[axis] && value <= area.high[axis]) return {};
    return element + "の" + (axis == 0 ? "X" : "Y") + "座標 " + std::to_string(value) + " が" + area.name +
           "の範囲（" + Bounds(area.low[axis], area.high[axis]) + "）の外です";
}

// "1階Y方向の筋カイ（1番目）", "1階の柱（3番目）"
std::string ElementName(const ListInfo& info, int record) {
    const std::string direction = *info.direction ? std::string(info.direction) + "方向の" : "の";
    return std::to_string(info.storey + 1) + "階" + direction + info.kind.name + "（" + std::to_string(record) +
           "番目）";
}

// "" when the field holds a value the editor writes there, or is no code a
// calculation reads.
std::string CodeOutsideItsList(const ListInfo& info, int record, int field, std::int32_t value) {
    for (const CodeField& code : info.kind.codes)
        if (code.field == field && (value < code.low || value > code.high))
            return ElementName(info, record) + "の" + code.name + " " + std::to_string(value) + " は選択肢（" +
                   Bounds(code.low, code.high) + "）にありません";
    return {};
}

// Every plan value the editor stores lies a whole number of lattice steps
// (a sixth of a module, the 200 % snap) from the low end of its area.
constexpr int kLatticeStep = kPlanGrid / 6;

// The fields of the record being read, in file order.
using RecordFields = std::array<std::int32_t, 7>;

// "" when field `field` of the record fits what the editor writes there,
// judged with the fields before it: a coordinate on the grid and its lattice,
// the second end of a segment on the line of its first, a code in its list.
std::string FieldFault(const ListInfo& info, int record, int field, const RecordFields& fields) {
    const std::int32_t v = fields[field];
    const std::string element = ElementName(info, record);
    if (field >= CoordFieldCount(info.coords)) return CodeOutsideItsList(info, record, field, v);
    const int axis = field % 2;
    const Area& area = AreaOf(info.coords);
    if (std::string reason = OutsideArea(element, v, axis, area); !reason.empty()) return reason;
    // Footing stones are only drawn.
    if (info.coords == Coords::Point) return {};
    const char* axisName = axis == 0 ? "X" : "Y";
    if ((v - area.low[axis]) % kLatticeStep != 0)
        return element + "の" + axisName + "座標 " + std::to_string(v) + " がグリッドの刻み（" +
               std::to_string(area.low[axis]) + "から" + std::to_string(kLatticeStep) + "おき）にありません";
    // An X segment keeps its y, a Y segment its x.
    const bool lineAxis = axis == (std::string(info.direction) == "X" ? 1 : 0);
    if (info.coords == Coords::Segment && field >= 2 && lineAxis && v != fields[field - 2])
        return element + "の" + axisName + "座標が両端で違います（" + std::to_string(fields[field - 2]) + " と " +
               std::to_string(v) + "）";
    return {};
}

// The counts of the count block as read.
using Counts = std::array<std::int32_t, kElementCountTextCount>;

// The third storey is only carried; record 0 and records past the count hold
// no element.
bool Counted(const ListInfo& info, int record, const Counts& counts) {
    return info.storey != ST_3F && record >= 1 && record <= counts[info.countIndex];
}

// A counted record the open leaves out of its list (by the place of the
// list's count), with the line and reason its message names.
struct LeftOutRecord {
    int countIndex = 0;
    int record = 0;
    const char* name = "";
    int line = 0;
    std::string reason;
};

// A record of a list whose zero records are left out is left out when it has
// a coordinate of 0 (the first one named) and is otherwise what the editor
// writes, or when all its fields but the mark are 0. Nothing for any other
// record: the checks judge it as they judge every record.
std::optional<LeftOutRecord> ZeroRecordLeftOut(const ListInfo& info, int record, int firstLine,
                                               const RecordFields& fields) {
    constexpr int kMarkField = 6;
    if (std::all_of(fields.begin(), fields.begin() + kMarkField, [](std::int32_t v) { return v == 0; }))
        return LeftOutRecord{info.countIndex, record, info.kind.name, firstLine,
                             ElementName(info, record) + "は座標も種別も 0 の空の記録です"};
    std::optional<LeftOutRecord> leftOut;
    for (int f = 0; f < int(fields.size()); ++f) {
        std::string reason = FieldFault(info, record, f, fields);
        if (reason.empty()) continue;
        if (f >= CoordFieldCount(info.coords) || fields[f] != 0) return std::nullopt;
        if (!leftOut)
            leftOut = LeftOutRecord{info.countIndex, record, info.kind.name, firstLine + f, std::move(reason)};
    }
    return leftOut;
}

// The counted records that ZeroRecordLeftOut leaves out, in file order; a
// record whose fields do not all read is left to the checks.
std::vector<LeftOutRecord> FindLeftOutRecords(Project& image, const Counts& counts) {
    std::vector<LeftOutRecord> found;
    ForEachTableField(image, [&](std::int32_t&, int textIndex, const ListInfo& info, int record, int field) {
        if (field != 0 || !info.kind.zeroRecordsLeftOut || !Counted(info, record, counts)) return;
        RecordFields fields{};
        for (int f = 0; f < int(fields.size()); ++f)
            if (!TryStrToInt(image.ElementTableTexts[textIndex + f], fields[f])) return;
        if (auto leftOut = ZeroRecordLeftOut(info, record, kFirstTableLine + textIndex, fields))
            found.push_back(std::move(*leftOut));
    });
    return found;
}

bool IsLeftOut(const std::vector<LeftOutRecord>& leftOut, const ListInfo& info, int record) {
    return std::any_of(leftOut.begin(), leftOut.end(), [&](const LeftOutRecord& l) {
        return l.countIndex == info.countIndex && l.record == record;
    });
}

// Takes the left-out records out of their lists, last first: the counted
// records behind each close up, the count goes down by one and the slot the
// last of them leaves holds nothing. What lies past the count stays.
void TakeOut(Project& image, const std::vector<LeftOutRecord>& leftOut) {
    ForEachIntegerList(image, [&](auto& list, const ListInfo& info) {
        for (auto l = leftOut.rbegin(); l != leftOut.rend(); ++l) {
            if (l->countIndex != info.countIndex) continue;
            for (int r = l->record; r < list.Count; ++r) list[r] = list[r + 1];
            list[list.Count] = {};
            --list.Count;
        }
    });
}

std::string LeftOutMessage(const std::string& path, const LeftOutRecord& l) {
    return "ファイル " + path + " から" + l.name + "を1つ除きました。\n" + std::to_string(l.line) + "行目：" +
           l.reason;
}

// The storey count, the one integer of the general items read as any number.
constexpr int kStoreyCountSlot = 132;

Refusal CheckLineCount(const std::vector<std::string>& lines) {
    if (int(lines.size()) < kProjectFileLineCount)
        return {int(lines.size()) + 1, "行が足りません（" + std::to_string(kProjectFileLineCount) +
                                            "行のうち" + std::to_string(lines.size()) + "行しかありません）"};
    for (std::size_t i = kProjectFileLineCount; i < lines.size(); ++i)
        if (!lines[i].empty())
            return {int(i) + 1, std::to_string(kProjectFileLineCount) + "行目より後に余分な行があります"};
    return {};
}

// "" when the text fits the box that edits it, else why not: no window could
// show or edit it, and each sheet printing it would take long.
std::string OverLongText(const std::string& item, const std::string& text, int limit) {
    const std::size_t characters = CharacterCount(text);
    if (characters <= std::size_t(limit)) return {};
    return item + "の " + std::to_string(characters) + " 文字は入力欄の上限（" + std::to_string(limit) +
           "文字）を超えています（「" + Excerpt(text) + "」）";
}

// A cell of the built-in device's curve: the open sets that curve again, so
// what the file holds there is never refused for itself.
bool SetAgainOnOpen(int slot) {
    for (int col = 1; col <= 6; ++col)
        for (int row = 1; row <= 15; ++row)
            if (UserGridSlot(col, row) == slot) return IsBuiltInDeviceCell(col, row);
    return false;
}

// The first line of the general items that the open refuses.
Refusal CheckGeneralItemTexts(const Project& image) {
    const GeneralItemTextArray& texts = image.GeneralItemTexts;
    std::vector<Refusal> found;
    if (const UnwrittenSlot unwritten = FindUnwrittenSlot(texts)) found.push_back({unwritten.slot + 1, unwritten.reason});
    if (std::int32_t v; !TryStrToInt(texts[kStoreyCountSlot], v))
        found.push_back({kStoreyCountSlot + 1, NotAnInteger(texts[kStoreyCountSlot])});
    const auto addFirst = [&](int firstSlot, int lastSlot, const auto& reasonAt) {
        for (int slot = firstSlot; slot <= lastSlot; ++slot)
            if (std::string reason = reasonAt(slot); !reason.empty()) {
                found.push_back({slot + 1, std::move(reason)});
                return;
            }
    };
    // Base strengths of the user elements and damping devices.
    addFirst(UserGridSlot(2, 1), UserGridSlot(2, 15), [&](int slot) {
        return SetAgainOnOpen(slot) ? std::string() : OverLargeStrengthRefusal(texts[slot]);
    });
    addFirst(0, kGeneralItemCount - 1, [&](int slot) {
        if (!HeldByATextBox(image.ItemControls, slot) || SetAgainOnOpen(slot)) return std::string();
        return OverLongText(GeneralItemName(image.ItemControls, slot), texts[slot], kTextBoxCharacters);
    });
    const auto first = std::min_element(found.begin(), found.end(),
                                        [](const Refusal& a, const Refusal& b) { return a.line < b.line; });
    return first == found.end() ? Refusal{} : *first;
}

// Checks the text image and room names of `image` as read from a file, and
// finds the records the open leaves out, which it does not judge.
Refusal CheckTextImage(Project& image, std::vector<LeftOutRecord>& leftOut) {
    if (Refusal r = CheckGeneralItemTexts(image); r.line) return r;

    Counts counts{};
    const auto block = CountBlock(image);
    for (int i = 0; i < kElementCountTextCount; ++i) {
        const std::string& text = image.ElementCountTexts[i];
        if (!TryStrToInt(text, counts[i])) return {kFirstCountLine + i, NotAnInteger(text)};
        if (counts[i] < 0 || counts[i] > block[i].capacity)
            return {kFirstCountLine + i, "個数 " + text + " が範囲 0～" + std::to_string(block[i].capacity) +
                                             " の外です"};
    }

    leftOut = FindLeftOutRecords(image, counts);
    Refusal refusal;
    RecordFields fields{};
    ForEachTableField(image, [&](std::int32_t&, int textIndex, const ListInfo& info, int record, int field) {
        if (refusal.line) return;
        const std::string& text = image.ElementTableTexts[textIndex];
        const int line = kFirstTableLine + textIndex;
        if (!TryStrToInt(text, fields[field])) {
            refusal = {line, NotAnInteger(text)};
            return;
        }
        if (!Counted(info, record, counts) || IsLeftOut(leftOut, info, record)) return;
        if (std::string reason = FieldFault(info, record, field, fields); !reason.empty())
            refusal = {line, std::move(reason)};
    });
    if (refusal.line) return refusal;

    // Room names are drawn at their x, y texts, which must read as integers,
    // and their names fit the room-name box.
    for (int st = ST_1F; st <= ST_2F; ++st) {
        const RoomNameList& list = image.RoomNameLists[st];
        for (int r = 1; r <= counts[kRoomNameFirstCount + st]; ++r) {
            const int line = kFirstRoomNameLine + st * kRoomNameLinesPerStorey + (r - 1) * 3;
            const std::string element = std::to_string(st + 1) + "階の室名（" + std::to_string(r) + "番目）";
            const std::array<const std::string*, 2> coords{&list[r].x, &list[r].y};
            for (int axis = 0; axis < 2; ++axis) {
                std::int32_t v;
                if (!TryStrToInt(*coords[axis], v)) return {line + axis, NotAnInteger(*coords[axis])};
                if (std::string reason = OutsideArea(element, v, axis, kCanvasArea); !reason.empty())
                    return {line + axis, reason};
            }
            if (std::string reason = OverLongText(element, list[r].name, kRoomNameCharacters); !reason.empty())
                return {line + kNameField, reason};
        }
    }
    return {};
}

// Puts the file's lines into the text image and the room names.
void TakeLines(Project& image, const std::vector<std::string>& lines) {
    int line = 0;
    for (auto& text : image.GeneralItemTexts) text = lines[line++];
    for (auto& text : image.ElementCountTexts) text = lines[line++];
    for (auto& text : image.ElementTableTexts) text = lines[line++];
    for (int st = ST_1F; st <= ST_3F; ++st)
        for (int r = 1; r <= RoomNameList::kCapacity; ++r) {
            RoomNameRecord& rec = image.RoomNameLists[st][r];
            rec.x = lines[line++];
            rec.y = lines[line++];
            rec.name = lines[line++];
        }
}

// What the designer entered on a line of the file, as the windows name it: a
// general item or a room name; empty for the counts and the tables, which
// hold only numbers the program writes.
std::string LineItemName(const Project& p, int line) {
    if (line >= 1 && line <= kGeneralItemCount) return GeneralItemName(p.ItemControls, line - 1);
    if (line < kFirstRoomNameLine || line >= kFirstRoomNameLine + 3 * kRoomNameLinesPerStorey) return {};
    const int index = line - kFirstRoomNameLine;
    const int storey = index / kRoomNameLinesPerStorey + 1;
    const int record = index % kRoomNameLinesPerStorey / 3 + 1;
    return std::to_string(storey) + "階の室名（" + std::to_string(record) + "番目）" +
           (index % 3 == kNameField ? "" : "の位置");
}

// A refusal of the whole file (line 0) gives no line.
std::string RefusedMessage(const std::string& path, const Refusal& refusal) {
    const std::string where = refusal.line ? std::to_string(refusal.line) + "行目：" : "";
    return "ファイル " + path + " は開けません。\n" + where + refusal.reason;
}

}  // namespace

namespace {

using CountTexts = std::array<std::string, kElementCountTextCount>;
using TableTexts = std::array<std::string, kElementTableTextCount>;

// The texts of the counts and tables a save writes, from the lists.
void WritePlanTexts(const Project& project, CountTexts& counts, TableTexts& table) {
    const auto block = CountBlock(project);
    for (int i = 0; i < kElementCountTextCount; ++i) counts[i] = IntToStr(*block[i].count);
    ForEachTableField(project, [&](const std::int32_t& field, int textIndex, const ListInfo&, int, int) {
        table[textIndex] = IntToStr(field);
    });
}

std::vector<std::string> FileLines(const GeneralItemTextArray& general, const CountTexts& counts,
                                   const TableTexts& table, const Project& project) {
    std::vector<std::string> lines;
    lines.reserve(kProjectFileLineCount);
    lines.insert(lines.end(), general.begin(), general.end());
    lines.insert(lines.end(), counts.begin(), counts.end());
    lines.insert(lines.end(), table.begin(), table.end());
    for (int st = ST_1F; st <= ST_3F; ++st)
        for (const RoomNameRecord& rec : project.RoomNameLists[st].records.items) {
            lines.push_back(rec.x);
            lines.push_back(rec.y);
            lines.push_back(rec.name);
        }
    return lines;
}

// The general-item lines of the project as it stands, the items shown taken
// as storing them would take them.
GeneralItemTextArray GeneralItemLinesShown(const Project& project) {
    GeneralItemTextArray texts = project.GeneralItemTexts;
    WriteGeneralItemFileTexts(project.ItemControls, StoreysAsStored(project), texts);
    return texts;
}

// Every line of the project as it stands, as GeneralItemLinesShown takes the
// general items.
std::vector<std::string> LinesShown(const Project& project) {
    auto counts = std::make_unique<CountTexts>();
    auto table = std::make_unique<TableTexts>();
    WritePlanTexts(project, *counts, *table);
    return FileLines(GeneralItemLinesShown(project), *counts, *table, project);
}

}  // namespace

void PackProjectData(Project& project) {
    PackGeneralItems(project);
    WritePlanTexts(project, project.ElementCountTexts, project.ElementTableTexts);
}

void UnpackProjectData(Project& project) {
    UnpackGeneralItems(project);
    const auto block = CountBlock(project);
    for (int i = 0; i < kElementCountTextCount; ++i) *block[i].count = StrToInt(project.ElementCountTexts[i]);
    ForEachTableField(project, [&](std::int32_t& field, int textIndex, const ListInfo&, int, int) {
        field = StrToInt(project.ElementTableTexts[textIndex]);
    });
}

std::vector<std::string> ProjectFileLines(const Project& project) {
    return FileLines(project.GeneralItemTexts, project.ElementCountTexts, project.ElementTableTexts, project);
}

void TakeAsSaved(Project& project) {
    project.SavedLines = LinesShown(project);
    project.SavedPlanRevision = project.PlanRevision;
    project.SavedItemsEditRevision = project.ItemsEditRevision;
}

bool HoldsUnsavedWork(const Project& project) {
    // Only the designer's edits make work: what a run writes into the items
    // (the device values) or sorts in the lists advances no revision.
    const std::vector<std::string>& saved = project.SavedLines;
    if (project.ItemsEditRevision != project.SavedItemsEditRevision) {
        const GeneralItemTextArray general = GeneralItemLinesShown(project);
        if (saved.size() != kProjectFileLineCount || !std::equal(general.begin(), general.end(), saved.begin()))
            return true;
    }
    return project.PlanRevision != project.SavedPlanRevision && LinesShown(project) != saved;
}

std::string SaveProjectFile(Project& project, const std::string& path) {
    PackProjectData(project);
    std::string notKept;
    try {
        notKept = WriteProjectTextLines(path, ProjectFileLines(project));
    } catch (const TextFileError& e) {
        // A text the file cannot take is named by its item, where the
        // designer can mend it.
        std::string where;
        if (e.line()) {
            const std::string line = std::to_string(e.line()) + "行目";
            const std::string item = LineItemName(project, e.line());
            where = (item.empty() ? line : item + "（ファイルの" + line + "）") + "：";
        }
        return "ファイル " + path + " に保存できません。\n" + where + e.what();
    }
    project.LeftOutAtOpen.clear();
    TakeAsSaved(project);
    // The content is written: the save went through, and says what of the
    // earlier file's access it could not keep.
    if (!notKept.empty()) ShowMessage("ファイル " + path + " に保存しました。\n" + notKept);
    return {};
}

std::string OpenProjectFile(Project& project, const std::string& path,
                            const std::function<void(Project&)>& prepareImage) {
    std::vector<std::string> lines;
    try {
        lines = ReadProjectTextLines(path);
    } catch (const TextFileError& e) {
        return RefusedMessage(path, {e.line(), e.what()});
    }
    if (Refusal r = CheckLineCount(lines); r.line) return RefusedMessage(path, r);

    auto image = std::make_unique<Project>(project);
    ResetProjectData(*image);
    if (prepareImage) prepareImage(*image);
    TakeLines(*image, lines);
    std::vector<LeftOutRecord> leftOut;
    if (Refusal r = CheckTextImage(*image, leftOut); r.line) return RefusedMessage(path, r);
    image->ProjectFileName = path;
    try {
        UnpackProjectData(*image);
    } catch (const std::exception& e) {
        return "ファイル " + path + " は開けません。\n" + e.what();
    }
    TakeOut(*image, leftOut);
    for (const LeftOutRecord& l : leftOut) image->LeftOutAtOpen.push_back(LeftOutMessage(path, l));
    TakeAsSaved(*image);
    project = std::move(*image);
    return {};
}
