#include "model/project_file.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "model/general_items_model.h"
#include "model/general_items_pack.h"
#include "model/project_data.h"
#include "model/project_reset.h"
#include "platform/numbers.h"
#include "platform/project_text_file.h"
#include "platform/text_excerpt.h"

namespace {

// Which fields of a record are plan coordinates (x, y alternating from field 0).
enum class Coords { Segment, Point, Column, Rect };

struct ListInfo {
    StoreyNo storey;
    Coords coords;
    int countIndex;  // position of the list's count in the count block
};

constexpr int CoordFieldCount(Coords c) {
    return (c == Coords::Segment || c == Coords::Rect) ? 4 : 2;
}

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
        fn(p.ColumnLists[st], ListInfo{StoreyNo(st), Coords::Column, st});
    // Count block positions of the six-list families; the gable walls'
    // counts come last although their tables follow the dampers'.
    const auto sixLists = [&](auto& family, int firstCount) {
        for (int sd = SD_1F_X; sd <= SD_3F_Y; ++sd)
            fn(family[sd], ListInfo{StoreyOf(StoreyDir(sd)), Coords::Segment, firstCount + sd});
    };
    sixLists(p.WallLists, 3);
    sixLists(p.OpeningLists, 9);
    sixLists(p.ExteriorWallSpecLists, 15);
    sixLists(p.PartitionWallSpecLists, 21);
    sixLists(p.BraceLists, 27);
    sixLists(p.ClayWallLists, 33);
    sixLists(p.DamperLists, 39);
    sixLists(p.GableWallLists, 63);
    fn(p.FoundationLists[SD_1F_X], ListInfo{ST_1F, Coords::Segment, 45});
    fn(p.FoundationLists[SD_1F_Y], ListInfo{ST_1F, Coords::Segment, 46});
    fn(p.FootingStoneList, ListInfo{ST_1F, Coords::Point, 47});
    // The room-name counts (57..59) sit between the floor-spec and load rectangles.
    const std::array<int, 4> firstCounts{48, 51, 54, 60};
    for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec, RL_Load})
        for (int st = ST_1F; st <= ST_3F; ++st)
            fn(RectsOf(p, layer, StoreyNo(st)), ListInfo{StoreyNo(st), Coords::Rect, firstCounts[layer] + st});
}

constexpr int kRoomNameFirstCount = 57;

struct CountSlot {
    std::int32_t* count = nullptr;
    int capacity = 0;
};

// The 69 counts in the order of the count block.
std::array<CountSlot, kElementCountTextCount> CountBlock(Project& p) {
    std::array<CountSlot, kElementCountTextCount> block{};
    ForEachIntegerList(p, [&](auto& list, const ListInfo& info) {
        block[info.countIndex] = {&list.Count, std::remove_reference_t<decltype(list)>::kCapacity};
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

// ---- Checking a file before it replaces the project -------------------------

// A refusal: the line (1-based) and why.
struct Refusal {
    int line = 0;
    std::string reason;
};

std::string NotAnInteger(const std::string& text) {
    return "整数ではありません（「" + Excerpt(text) + "」）";
}

bool OnCanvas(long long value, int axis) {
    return value >= 0 && value <= (axis == 0 ? kCanvasWidth : kCanvasHeight);
}

std::string OffCanvas(long long value, int axis) {
    return std::string(axis == 0 ? "X" : "Y") + "座標 " + std::to_string(value) + " が図面の範囲外です";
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

// Checks the text image and room names of `image` as read from a file.
Refusal CheckTextImage(Project& image) {
    if (const UnwrittenSlot unwritten = FindUnwrittenSlot(image.GeneralItemTexts))
        return {unwritten.slot + 1, unwritten.reason};
    if (std::int32_t v; !TryStrToInt(image.GeneralItemTexts[kStoreyCountSlot], v))
        return {kStoreyCountSlot + 1, NotAnInteger(image.GeneralItemTexts[kStoreyCountSlot])};

    // Base strengths of the user elements and damping devices.
    for (int row = 1; row <= 15; ++row) {
        const int slot = UserGridSlot(2, row);
        if (std::string refusal = OverLargeStrengthRefusal(image.GeneralItemTexts[slot]); !refusal.empty())
            return {slot + 1, refusal};
    }

    std::array<std::int32_t, kElementCountTextCount> counts{};
    const auto block = CountBlock(image);
    for (int i = 0; i < kElementCountTextCount; ++i) {
        const std::string& text = image.ElementCountTexts[i];
        if (!TryStrToInt(text, counts[i])) return {kFirstCountLine + i, NotAnInteger(text)};
        if (counts[i] < 0 || counts[i] > block[i].capacity)
            return {kFirstCountLine + i, "個数 " + text + " が範囲 0～" + std::to_string(block[i].capacity) +
                                             " の外です"};
    }

    Refusal refusal;
    ForEachTableField(image, [&](std::int32_t&, int textIndex, const ListInfo& info, int record, int field) {
        if (refusal.line) return;
        const std::string& text = image.ElementTableTexts[textIndex];
        const int line = kFirstTableLine + textIndex;
        std::int32_t v;
        if (!TryStrToInt(text, v)) {
            refusal = {line, NotAnInteger(text)};
            return;
        }
        // The third storey is only carried; record 0 and records past the
        // count hold no element.
        const bool used = info.storey != ST_3F && record >= 1 && record <= counts[info.countIndex];
        if (used && field < CoordFieldCount(info.coords) && !OnCanvas(v, field % 2))
            refusal = {line, OffCanvas(v, field % 2)};
    });
    if (refusal.line) return refusal;

    // Room names are drawn at their x, y texts, which must read as integers.
    for (int st = ST_1F; st <= ST_2F; ++st) {
        const RoomNameList& list = image.RoomNameLists[st];
        for (int r = 1; r <= counts[kRoomNameFirstCount + st]; ++r) {
            const int line = kFirstRoomNameLine + st * kRoomNameLinesPerStorey + (r - 1) * 3;
            const std::array<const std::string*, 2> coords{&list[r].x, &list[r].y};
            for (int axis = 0; axis < 2; ++axis) {
                std::int32_t v;
                if (!TryStrToInt(*coords[axis], v)) return {line + axis, NotAnInteger(*coords[axis])};
                if (!OnCanvas(v, axis)) return {line + axis, OffCanvas(v, axis)};
            }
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
    constexpr int kNameField = 2;
    return std::to_string(storey) + "階の室名（" + std::to_string(record) + "番目）" +
           (index % 3 == kNameField ? "" : "の位置");
}

// A refusal of the whole file (line 0) gives no line.
std::string RefusedMessage(const std::string& path, const Refusal& refusal) {
    const std::string where = refusal.line ? std::to_string(refusal.line) + "行目：" : "";
    return "ファイル " + path + " は開けません。\n" + where + refusal.reason;
}

}  // namespace

void PackProjectData(Project& project) {
    PackGeneralItems(project);
    const auto block = CountBlock(project);
    for (int i = 0; i < kElementCountTextCount; ++i) project.ElementCountTexts[i] = IntToStr(*block[i].count);
    ForEachTableField(project, [&](std::int32_t& field, int textIndex, const ListInfo&, int, int) {
        project.ElementTableTexts[textIndex] = IntToStr(field);
    });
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
    std::vector<std::string> lines;
    lines.reserve(kProjectFileLineCount);
    lines.insert(lines.end(), project.GeneralItemTexts.begin(), project.GeneralItemTexts.end());
    lines.insert(lines.end(), project.ElementCountTexts.begin(), project.ElementCountTexts.end());
    lines.insert(lines.end(), project.ElementTableTexts.begin(), project.ElementTableTexts.end());
    for (int st = ST_1F; st <= ST_3F; ++st)
        for (const RoomNameRecord& rec : project.RoomNameLists[st].records.items) {
            lines.push_back(rec.x);
            lines.push_back(rec.y);
            lines.push_back(rec.name);
        }
    return lines;
}

std::string SaveProjectFile(Project& project, const std::string& path) {
    PackProjectData(project);
    try {
        WriteProjectTextLines(path, ProjectFileLines(project));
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
    if (Refusal r = CheckTextImage(*image); r.line) return RefusedMessage(path, r);
    image->ProjectFileName = path;
    try {
        UnpackProjectData(*image);
    } catch (const std::exception& e) {
        return "ファイル " + path + " は開けません。\n" + e.what();
    }
    project = std::move(*image);
    return {};
}
