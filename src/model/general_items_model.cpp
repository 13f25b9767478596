/*
 * Holds the item lists of the general-items window's combo boxes, its layout tables and
 * GeneralItemsModel, which keeps edit texts, combo states and check boxes by their 1-based control
 * numbers. The free handlers mirror the window's change handlers, each acting only on a real
 * change. The planning count sets the reinforcement-plan flag, area edits copy their text into
 * GeneralItemTexts slots, and the 建物仕様 boxes and ticks set the weight class and preset the
 * part-weight boxes. The memo functions keep the policy memo within kMemoLines lines of
 * kTextBoxCharacters characters, with a message for each refusal. ResetGeneralItemsForm restores
 * the new-project state through these same handlers and ends with TakeTypedItems.
 */
#include "model/general_items_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "model/general_items_pack.h"
#include "model/project_data.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/text_excerpt.h"

namespace {

using Items = std::vector<std::string>;

// Texts "a.b" from `from` to `to` tenths in steps of `step` tenths.
Items Tenths(int from, int to, int step, const Items& tail = {}) {
    // Whole tenths are split by integer division: Tenths(64, 82, 2) gives "6.4", "6.6", ..., "8.2"
    // (ten items), and a `from` of 3 gives "0.3". The tail items follow the numbers.
    Items items;
    for (int t = from; t <= to; t += step)
        items.push_back(std::to_string(t / 10) + "." + std::to_string(t % 10));
    items.insert(items.end(), tail.begin(), tail.end());
    return items;
}

Items RoofItems() {
    // Three bracing areas times four deck specifications give twelve items, grouped by bracing
    // area.
    Items items;
    for (const char* brace : {"火打5m2", "火打3.3m2", "火打2.5m2"})
        for (const char* deck : {"+矩勾配杉板9x180垂木転ばし@500N50@150", "+矩勾合板厚9以上垂木転ばし@500N50@150",
                                 "+5寸勾配杉板9x180垂木転ばし@500N50@150", "+5寸勾合板厚9以上垂木転ばし@500N50@150"})
            items.push_back(std::string(brace) + deck);
    return items;
}

const Items kStoreys = {"平屋", "2階建"};
const Items kUses = {"専用住宅（地上階ガレージなし）", "専用住宅（地上階ガレージ組込）", "専用住宅（地上階ガレージ別棟）",
                     "店舗併用", "事務所併用"};
const Items kBasement = {"木造と一体の地下室がある", "一体の地下室なし、または別棟", " "};
const Items kFloors = {
    "火打5m2+杉板12x180根太転ばし@500N50@150",   "火打5m2+杉板12x180根太半欠き@500N50@150",
    "火打5m2+杉板12x180根太落込み@500N50@150",   "火打5m2+合板厚12根太転ばし@500N50@150",
    "火打5m2+合板厚12根太半欠き@500N50@150",     "火打3.3m2+合板厚12根太落込み@500N50@150",
    "火打3.3m2+杉板12x180根太転ばし@500N50@150", "火打3.3m2+杉板12x180根太半欠き@500N50@150",
    "火打3.3m2+杉板12x180根太落込み@500N50@150", "火打3.3m2+合板厚12根太転ばし@500N50@150",
    "火打3.3m2+合板厚12根太半欠き@500N50@150",   "火打3.3m2+合板厚12根太落込み@500N50@150",
    "火打2.5m2+杉板12x180根太転ばし@500N50@150", "火打2.5m2+杉板12x180根太半欠き@500N50@150",
    "火打2.5m2+杉板12x180根太落込み@500N50@150", "火打2.5m2+合板厚12根太転ばし@500N50@150",
    "火打2.5m2+合板厚12根太半欠き@500N50@150",   "火打2.5m2+合板厚12根太落込み@500N50@150"};
const Items kRoofs = RoofItems();
const Items kBraces = {"30x90片、ﾀｽｷ筋カイ端部接合略式", "45x90片、ﾀｽｷ筋カイ端部接合略式",
                       "15x90片、ﾀｽｷ筋カイ端部接合略式", "90x90片、ﾀｽｷ筋カイ端部接合略式",
                       "30x90片、ﾀｽｷ筋カイ端部正しい接合", "45x90片、ﾀｽｷ筋カイ端部正しい接合",
                       "15x90片、ﾀｽｷ筋カイ端部正しい接合", "90x90片、ﾀｽｷ筋カイ端部正しい接合"};
const Items kJoints = {"カスガイ、釘打", "CPL,CPT,VP,長柄差込栓打", "HD金物、告示仕様"};
const Items kWeightClasses = {"軽い建物（屋根ｽﾚｰﾄ等外装モルタル内装ﾎﾞｰﾄﾞ）", "重い建物（屋根桟瓦等外装土塗壁内装ﾎﾞｰﾄﾞ）",
                              "非常に重い建物（土葺瓦等外装内装土塗壁）"};
const Items kFoundations = {"鉄筋コンクリート布・ベタ・杭基礎", "ひび割れのある鉄筋コンクリート基礎", "無筋コンクリート基礎",
                            "足固めのある玉石基礎", "軽微なひび割れのある無筋基礎", "その他の基礎"};
const Items kGrounds = {"よい普通(Cg=1.0)", "悪い(Cg=1.0)", "非常に悪い(Cg=1.5)"};
const Items kTerrains = {"平坦な一般地", "斜面造成地", "埋立地"};
const Items kGroundFailure = {"先行破壊の可能性が高い", "地盤の先行破壊はまず起きない", "擁壁等の築造替えを行う"};
const Items kFoundationFailure = {"基礎の破損により大きな被害を招きやすい", "基礎の破損はまず起きない", "基礎補強する"};
const Items kDiaphragmDamage = {"屋根・床面が損傷する可能性が高い", "屋根・床面が損傷する可能性が低い", "屋根・床面を補強する"};
const Items kBeamJoints = {"横架材の接合部が外れやすいと思われる", "横架材の接合部はしっかりしている",
                           "横架材の接合部を補強する", "大きな応力が掛からないよう計画する"};
const Items kTiles = {"棟瓦・平瓦の留め付けが不安である", "棟瓦・平瓦の留め付けはしっかりしている", "留め付け補強を行う"};
const Items kSnow = {"一般地", "1.0m", "1.1m", "1.2m", "1.3m", "1.4m", "1.5m", "1.6m", "1.7m", "1.8m", "1.9m"};
const Items kZones = {"Z=1.0", "Z=0.9", "Z=0.8", "Z=0.7", " "};
const Items kGrids = {"@910", "@940", "@985", "@1000"};
const Items kMaxHeights = Tenths(64, 82, 2);
const Items kEaveHeights = Tenths(54, 63, 1);
const Items kStoreyHeights = Tenths(25, 35, 1);
const Items kStoreyHeightsBlank = Tenths(25, 35, 1, {" "});
const Items kSills = Tenths(3, 10, 1);
const Items kSillsBlank = Tenths(3, 10, 1, {" "});
const Items kGableSlopes = {"2.0", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0", "8.0", "10.0"};
const Items kOverhangs = Tenths(3, 9, 1);
const Items kOverhangsBlank = Tenths(3, 9, 1, {" "});
const Items kSoils = {"1種", "2種", "3種"};
const Items kRoofWeights = {"", "0.70", "0.95", "1.50", "0.8", "1.05", "1.6"};
const Items kWallWeights = {"", "0.60", "1.00", "0.7", "1.1"};
const Items kInnerWeights = {"", "0.35", "0.95", "0.55"};
const Items kFloorWeights = {"", "0.60", "0.80"};

// Returned for a combo with no item list, so callers always get a list.
const Items kNoItems;

const Items* ItemsOfCombo(int n) {
    // Slot 0 and any combo number this table does not set stay null, and ComboItems turns null
    // into an empty list. Combos sharing a list share one vector, for example both rows of an item
    // and the three storey-height boxes 42..44.
    static const std::array<const Items*, GeneralItemsModel::kCombos + 1> table = [] {
        std::array<const Items*, GeneralItemsModel::kCombos + 1> t{};
        auto set = [&t](int first, int last, const Items* items) {
            for (int n = first; n <= last; ++n) t[n] = items;
        };
        set(1, 2, &kStoreys);
        set(3, 4, &kUses);
        set(5, 6, &kBasement);
        set(7, 8, &kFloors);
        set(9, 12, &kRoofs);
        set(13, 14, &kBraces);
        set(15, 18, &kJoints);
        set(19, 20, &kWeightClasses);
        set(21, 22, &kFoundations);
        set(23, 23, &kGrounds);
        set(24, 24, &kTerrains);
        set(25, 26, &kGroundFailure);
        set(27, 28, &kFoundationFailure);
        set(29, 30, &kDiaphragmDamage);
        set(31, 32, &kBeamJoints);
        set(33, 34, &kTiles);
        set(35, 35, &kSnow);
        set(36, 36, &kZones);
        set(37, 37, &kGrids);
        set(38, 39, &kMaxHeights);
        set(40, 41, &kEaveHeights);
        set(42, 44, &kStoreyHeights);
        set(45, 45, &kStoreyHeightsBlank);
        set(46, 46, &kSillsBlank);
        set(47, 47, &kSills);
        set(48, 49, &kGableSlopes);
        set(50, 51, &kOverhangs);
        set(52, 53, &kGableSlopes);
        set(54, 55, &kOverhangsBlank);
        set(56, 56, &kSoils);
        set(57, 57, &kRoofWeights);
        set(58, 58, &kWallWeights);
        set(59, 59, &kInnerWeights);
        set(60, 60, &kFloorWeights);
        set(61, 61, &kRoofWeights);
        set(62, 62, &kWallWeights);
        set(63, 63, &kInnerWeights);
        return t;
    }();
    // No range check here; ComboItems and the constructor only pass 1..kCombos.
    return table[n];
}

void CheckIndex(int n, int last, const char* what) {
    // Both ends are valid: 1 and `last` pass, 0 and last + 1 throw out_of_range naming the
    // control.
    if (n < 1 || n > last) throw std::out_of_range(std::string(what) + " " + std::to_string(n));
}

}  // namespace

const std::vector<std::string>& ComboItems(int n) {
    CheckIndex(n, GeneralItemsModel::kCombos, "ComboBox");
    const Items* items = ItemsOfCombo(n);
    return items ? *items : kNoItems;
}

// ---------------------------------------------------------------- ComboState

const std::vector<std::string>& ComboState::Items() const { return items_ ? *items_ : kNoItems; }

void ComboState::SelectItem(int index) {
    // An index outside the list, such as -1, leaves no item selected and an empty text.
    if (index < 0 || index >= static_cast<int>(Items().size())) {
        itemIndex_ = -1;
        text_.clear();
        return;
    }
    itemIndex_ = index;
    text_ = Items()[index];
}

// The text is kept whatever it is. The index stays when the current item already has this text;
// otherwise it becomes the first item with the text, or -1 when none has it. So among duplicate
// items the current one is preferred.
void ComboState::SetText(const std::string& text) {
    text_ = text;
    const auto& items = Items();
    if (itemIndex_ >= 0 && items[itemIndex_] == text) return;
    itemIndex_ = -1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i] == text) {
            itemIndex_ = i;
            return;
        }
}

// ------------------------------------------------------------ layout tables

namespace {
// Enter chains of the text edits: edit -> next edit.
constexpr std::pair<int, int> kEnterChain[] = {
    {2, 3}, {3, 4}, {4, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 11},
    {21, 22}, {22, 23}, {23, 24}, {24, 25}, {25, 21}, {5, 6}, {6, 2}, {1, 2},
};
}  // namespace

// 1..6 are the plain text edits, 11..15 and 21..25 the 現況 and 補強後 floor areas, and 55..61 the
// display edits. Any other number is refused by Edit.
bool IsFormEdit(int n) {
    return (n >= 1 && n <= 6) || (n >= 11 && n <= 15) || (n >= 21 && n <= 25) || (n >= 55 && n <= 61);
}

// An edit outside the chain, such as 55, gets 0. The chains loop 11→…→15→11 and 21→…→25→21, while
// 1→2→3→4 leads into the areas and 5→6 leads back to 2.
int EnterTarget(int edit) {
    for (const auto& [from, to] : kEnterChain)
        if (from == edit) return to;
    return 0;
}

// Edits outside 1..6 have no caption and get an empty text.
const char* TextEditCaption(int edit) {
    static const char* const kCaptions[] = {"計画回数", "計画名", "設計者住所", "氏名", "増　築", "減　築"};
    return edit >= 1 && edit <= 6 ? kCaptions[edit - 1] : "";
}

// Each row holds its label, its present edit, its reinforced edit and the message shown when that
// row's text is no number.
const std::array<AreaRow, 5>& AreaRows() {
    static const std::array<AreaRow, 5> rows = {{
        {"1F", 11, 21, "床面積の入力が正しくありません！"},
        {"2F", 12, 22, "２階の床面積が正しくありません！"},
        {"BF", 13, 23, "延床面積が正しくありません！"},
        {"延", 14, 24, "延床面積が正しくありません！"},
        {"建築", 15, 25, "建築面積が正しくありません！"},
    }};
    return rows;
}

bool IsAreaEdit(int n) { return (n >= 11 && n <= 15) || (n >= 21 && n <= 25); }

// Maps 11..15 to slots 12..16 and 21..25 to slots 17..21; for example, edit 21 goes to slot 17. It
// is meaningful for area edits only.
int AreaSlot(int edit) { return edit <= 15 ? edit + 1 : edit - 4; }

namespace {
// Two-row item of combos a/b with the ticks (2a-1, 2a) and (2b-1, 2b).
TwoRowItem Pair(const char* caption, int a, const char* note = "", bool required = false) {
    // Combo n uses ticks 2n-1 and 2n: Pair("用途", 3) gives combo 3 with ticks 5 and 6, and combo 4
    // with ticks 7 and 8.
    return {caption, note, required, {{a, 2 * a - 1, 2 * a}, {a + 1, 2 * a + 1, 2 * a + 2}}};
}
TwoRowItem Single(const char* caption, int combo, int tick, bool required) {
    // A tick of 0 means the row has no check boxes, as for the soil-class combo 56.
    return {caption, "", required, {{combo, tick, tick ? tick + 1 : 0}}};
}
// Height item of combos a/b: ticks (2a-3, 2a-2) and (2a-1, 2a).
TwoRowItem Height(const char* caption, int a, const char* note, const char* unit = "") {
    // Combo n uses ticks 2n-3 and 2n-2, two lower than in Pair because grid combo 37 has none.
    // Height(…, 38) gives ticks 73..76, so the ticks run gap-free up to 108 for combo 55.
    return {caption, note, true, {{a, 2 * a - 3, 2 * a - 2}, {a + 1, 2 * a - 1, 2 * a}}, unit};
}
}  // namespace

const std::vector<TwoRowItem>& GeneralPageItems() {
    // Pair("建物仕様", 19) yields the rows {19, 37, 38} and {20, 39, 40} that kWeightClassRows repeats
    // below.
    static const std::vector<TwoRowItem> items = {
        Pair("階  数", 1, "", true),  Pair("用途", 3),         Pair("地階・地下車庫", 5),
        Pair("2階床下地", 7),         Pair("下屋下地", 9),     Pair("屋根下地", 11),
        Pair("筋カイ仕様", 13),       Pair("2階柱頭柱脚", 15), Pair("1階柱頭柱脚", 17),
        Pair("建物仕様", 19, "", true), Pair("基礎仕様", 21),
    };
    return items;
}

const std::vector<TwoRowItem>& GeneralPageSingleItems() {
    // The single items take combos 23, 56, 24, 35 and 36, with ticks 45/46, none, 47/48, 69/70 and
    // 71/72.
    static const std::vector<TwoRowItem> items = {
        Single("地　　盤", 23, 45, true), Single("地盤種（Rｔ計算用）", 56, 0, true),
        Single("地　　形", 24, 47, false), Single("積雪 深", 35, 69, true),
        Single("地震地域係数", 36, 71, true),
    };
    return items;
}

const std::vector<TwoRowItem>& HeightItems() {
    static const std::vector<TwoRowItem> items = {
        Height("最高の高さ", 38, ""),
        Height("軒高", 40, ""),
        Height("2F階高", 42, "（平屋のとき「0」m）"),
        Height("1F階高", 44, "（土台天～2F梁天）"),
        Height("土台天", 46, "（GL～土台天）"),
        Height("2階妻壁勾配", 48, "（平屋のとき「0」）", "（寸）"),
        Height("2階屋根軒の出", 50, "（平屋のとき「0」m）"),
        Height("１階妻壁勾配", 52, "", "（寸）"),
        Height("１階屋根軒の出", 54, ""),
    };
    return items;
}

const std::vector<TwoRowItem>& PolicyItems() {
    static const std::vector<TwoRowItem> items = {
        Pair("地盤の破壊", 25), Pair("基礎の破壊", 27), Pair("床面等の損傷", 29),
        Pair("横架材の接合", 31), Pair("瓦等の落下防止", 33),
    };
    return items;
}

const std::array<PartWeightBox, 7>& PartWeightBoxes() {
    // The combos 57..63 are the only field this file reads. The first four are the upper storey's,
    // as ComboChange relies on.
    static const std::array<PartWeightBox, 7> boxes = {{
        {57, "2階屋根", 213, 3},
        {58, "2階外壁", 214, 2},
        {59, "2階内壁", 215, 2},
        {60, "2階　 床", 216, 1},
        {61, "1階屋根", 217, 3},
        {62, "1階外壁", 218, 2},
        {63, "1階内壁", 219, 2},
    }};
    return boxes;
}

// --------------------------------------------------------- GeneralItemsModel

// The controls as a new project shows them: texts, then the boxes' items.
namespace {
// Inclusive range of edit numbers that all start with `text`.
struct EditDefault {
    int first, last;
    const char* text;
};
constexpr EditDefault kEditDefaults[] = {
    {1, 1, "0"},       {2, 4, ""},        {5, 6, "000.00"}, {11, 11, "001.00"}, {12, 15, "000.00"},
    {21, 25, "000.00"}, {55, 60, "000.0"}, {61, 61, "0"},
};
// Item indices for the combos 57..63, indexed by combo - 57. These equal the preset of weight
// class 0.
constexpr int kWeightDefaults[7] = {1, 2, 1, 1, 1, 2, 1};  // the part-weight boxes

// The storey-count box starts on "2階建".
constexpr int kStoreyCountBox = 1, kTwoStoreyItem = 1;

// Every other combo starts on its first item.
int DefaultItem(int combo) {
    if (combo == kStoreyCountBox) return kTwoStoreyItem;
    if (combo >= 57) return kWeightDefaults[combo - 57];
    return 0;
}
}  // namespace

// The combos get their lists and defaults first, then the edits, then the two grids. The reset
// below also does this, but goes through the change handlers.
GeneralItemsModel::GeneralItemsModel() {
    for (int n = 1; n <= kCombos; ++n) {
        combos_[n] = ComboState(ItemsOfCombo(n));
        combos_[n].SelectItem(DefaultItem(n));
    }
    for (const EditDefault& d : kEditDefaults)
        for (int n = d.first; n <= d.last; ++n) edits_[n] = d.text;
    ResetUserElementGrid(*this);
    ResetPartWeightGrid(*this);
}

// A number outside IsFormEdit throws out_of_range instead of creating an entry.
std::string& GeneralItemsModel::Edit(int n) {
    if (!IsFormEdit(n)) throw std::out_of_range(std::string("Edit ") + std::to_string(n));
    return edits_[n];
}
// Shares the range check of the non-const overload, which writes nothing.
const std::string& GeneralItemsModel::Edit(int n) const { return const_cast<GeneralItemsModel*>(this)->Edit(n); }

ComboState& GeneralItemsModel::ComboBox(int n) {
    CheckIndex(n, kCombos, "ComboBox");
    return combos_[n];
}
const ComboState& GeneralItemsModel::ComboBox(int n) const {
    CheckIndex(n, kCombos, "ComboBox");
    return combos_[n];
}

bool GeneralItemsModel::CheckBox(int n) const {
    CheckIndex(n, kCheckBoxes, "CheckBox");
    return checks_[n];
}
void GeneralItemsModel::SetCheckBoxState(int n, bool ticked) {
    CheckIndex(n, kCheckBoxes, "CheckBox");
    checks_[n] = ticked;
}

// `item` follows the HeightItem order through the member table. An item outside 0..8 throws.
// `reinforced` picks reinforcedHeights over presentHeights.
long double& HeightValue(Project& p, int item, bool reinforced) {
    static constexpr long double Heights::*kHeights[9] = {
        &Heights::max,          &Heights::eave,           &Heights::storey2F,
        &Heights::storey1F,     &Heights::sill,           &Heights::gableSlope2F,
        &Heights::eaveOverhang2F, &Heights::gableSlope1F, &Heights::eaveOverhang1F,
    };
    if (item < 0 || item >= 9) throw std::out_of_range(std::string("height item ") + std::to_string(item));
    Heights& heights = reinforced ? p.Items.reinforcedHeights : p.Items.presentHeights;
    return heights.*kHeights[item];
}

// ----------------------------------------------------------------- defaults

void ResetUserElementGrid(GeneralItemsModel& model) {
    // The grid has columns 0..6 and rows 0..15: labels in column 0, headings in row 0, and
    // U-1..U-9 in rows 1..9 and D1..D6 in rows 10..15.
    TextGrid& g = model.UserElementGrid;
    g = TextGrid(7, 16, 1, 1);
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 15; ++r) g.Cells(c, r) = "000.00";
    const char* header[] = {"耐力要素", "1/200", "1/120", "1/60", "1/30", "1/15", ""};
    for (int c = 0; c < 7; ++c) g.Cells(c, 0) = header[c];
    for (int r = 1; r <= 15; ++r) g.Cells(0, r) = UserGridLabel(r);
    // The D1 row is written after the fill, which would otherwise overwrite its curve values.
    ResetDamperD1Row(model);
    // Row 11 (D2) gets its curve in columns 2..6 and row 12 (D3) gets "0.0" there. Column 1 of
    // both keeps "000.00" from the fill.
    g.Cells(6, 10) = "0.0";
    const char* d2[] = {"10.14", "15.74", "22.82", "28.48", "0.0"};
    for (int c = 2; c <= 6; ++c) {
        g.Cells(c, 11) = d2[c - 2];
        g.Cells(c, 12) = "0.0";
    }
}

namespace {
// Grid row 10 is table row kFirstDamperRow (grid row r is table row r + 19), the D1 device whose
// curve is fixed.
constexpr int kBuiltInDeviceRow = 10;
constexpr int kFirstCurveColumn = 1, kLastCurveColumn = 5;  // 1/200 .. 1/15
}  // namespace

void ResetDamperD1Row(GeneralItemsModel& model) {
    TextGrid& g = model.UserElementGrid;
    const char* d1[] = {"000.00", "5.07", "7.87", "11.41", "14.24"};
    g.Cells(0, kBuiltInDeviceRow) = UserGridLabel(kBuiltInDeviceRow);
    for (int c = kFirstCurveColumn; c <= kLastCurveColumn; ++c) g.Cells(c, kBuiltInDeviceRow) = d1[c - 1];
}

// Only D1's curve columns 1..5 are locked; its column 6 can still be edited.
bool IsBuiltInDeviceCell(int col, int row) {
    return row == kBuiltInDeviceRow && col >= kFirstCurveColumn && col <= kLastCurveColumn;
}

std::string OverLargeStrengthRefusal(const std::string& text) {
    long double strength = 0;
    // A text that is no number passes here with an empty refusal; only a number beyond
    // kMaxUserBaseStrength in magnitude is refused. The message quotes an excerpt of the text.
    if (!TryStrToFloat(text, strength) || std::fabs(strength) <= kMaxUserBaseStrength) return {};
    return "'" + Excerpt(text) + "' は大きすぎて基準剛性にできません";
}

void SetUserGridCell(GeneralItemsModel& model, int col, int row, const std::string& text) {
    // A locked cell shows a message and stays unchanged, without throwing.
    if (IsBuiltInDeviceCell(col, row)) {
        ShowMessage(kBuiltInDeviceRefusal);
        return;
    }
    // An over-large base strength throws EConvertError before the cell is written, so the grid
    // keeps its old text.
    if (std::string refusal = UserGridCellRefusal(col, text); !refusal.empty()) throw EConvertError(refusal);
    model.UserElementGrid.Cells(col, row) = text;
}

std::string UserGridCellRefusal(int col, const std::string& text) {
    // Only the 1/120 column, the base strength, is range-checked.
    constexpr int kBaseStrengthColumn = 2;
    return col == kBaseStrengthColumn ? OverLargeStrengthRefusal(text) : std::string();
}

std::string UserGridLabel(int row) {
    // Rows 1..9 give "U-1".."U-9", row 10 the named D1, rows 11..15 "D2".."D6" (row 11 gives
    // "D2"), and any other row an empty text.
    if (row >= 1 && row <= 9) return std::string("U-") + std::to_string(row);
    if (row == 10) return "D1 ルクダン(K型Br)";
    if (row >= 11 && row <= 15) return std::string("D") + std::to_string(row - 9);
    return {};
}

// For example, row 1 column 2 gives "U-1（1/120）". Column 6, whose heading is empty, is named by
// the fallback text.
std::string UserGridCellName(const TextGrid& grid, int col, int row) {
    const std::string& heading = grid.Cells(col, 0);
    return grid.Cells(0, row) + "（" + (heading.empty() ? std::string("右端の列") : heading) + "）";
}

void ResetPartWeightGrid(GeneralItemsModel& model) {
    TextGrid& g = model.PartWeightGrid;
    // The grid has columns 0..1 and rows 0..8, with the heading in row 0 and each specification
    // with its part weight below it.
    g = TextGrid(2, 9, 0, 1);
    for (int r = 1; r <= 8; ++r) g.Cells(1, r) = "000.00";
    const char* rows[][2] = {{"仕様", "部位自重(kN/㎡)"}, {"軽い屋根", "0.7"}, {"重い屋根", "0.95"},
                             {"非常に重い屋根", "1.5"}, {"軽い外壁", "0.6"}, {"重い外壁", "1.0"},
                             {"軽い内壁", "0.35"}, {"重い内壁", "0.95"}, {"床", "0.6"}};
    for (int r = 0; r <= 8; ++r) {
        g.Cells(0, r) = rows[r][0];
        g.Cells(1, r) = rows[r][1];
    }
}

void ResetGeneralItemsForm(Project& p) {
    GeneralItemsModel& m = p.ItemControls;
    // The derived values are set before the edits, so the handlers the edits run start from a
    // diagnosis of a two-storey house.
    p.StoreyCount = kTwoStoreyHouse;
    p.Items.buildingWeightClass = 0;
    p.Items.gridModule = 910;
    p.Items.groundFactorCg = 1.0L;
    p.Items.soilClass = 3;
    p.Items.snowLoadAddition = 0;
    p.Items.zoneFactorZ = 1.0L;
    p.ReinforcementPlan = false;

    // The text edits run their change handlers; the display edits come later.
    for (const EditDefault& d : kEditDefaults)
        for (int n = d.first; n <= d.last && n < 55; ++n) SetEditText(p, n, d.text);
    // The slots follow the area edits also where a text did not change.
    for (const AreaRow& row : AreaRows())
        for (int n : {row.presentEdit, row.reinforcedEdit}) p.GeneralItemTexts[AreaSlot(n)] = m.Edit(n);

    // Clearing the memo through SetMemoLines shows no message, since an empty memo is within every
    // limit.
    SetMemoLines(p, {});

    // The boxes are selected directly, not through UserSelectComboItem, so no weight-class or
    // upper-weight handler runs here.
    for (int n = 1; n <= GeneralItemsModel::kCombos; ++n) m.ComboBox(n).SelectItem(DefaultItem(n));

    // Unticking through SetCheckBox runs WeightClassPreset for the 建物仕様 ticks. Once all four are
    // off, that preset changes nothing.
    for (int n = 1; n <= GeneralItemsModel::kCheckBoxes; ++n) SetCheckBox(p, n, false);

    for (const EditDefault& d : kEditDefaults)
        for (int n = std::max(d.first, 55); n <= d.last; ++n) m.Edit(n) = std::string(d.text);
    m.SkeletonListIndex = -1;

    p.Score.ShapeFactorCd = 0;
    p.Items.snowLoadAddition = 0;
    p.Items.snowDepth = 0;
    // Both states of all nine heights go to 0.
    for (int item = 0; item < 9; ++item)
        for (bool reinforced : {false, true}) HeightValue(p, item, reinforced) = 0;
    p.Items.userElementStrength.Fill(0);
    p.Items.userElementStiffness.Fill(0);

    ResetUserElementGrid(m);
    ResetPartWeightGrid(m);
    // Last, so the typed items are read from controls and grids already at their defaults.
    TakeTypedItems(p);
}

// ----------------------------------------------------------------- handlers

namespace {

// Planning count: 0 diagnosis, above 0 a reinforcement plan, below 0 no change.
void PlanningCountChanged(Project& p) {
    std::int32_t n = 0;
    // A text that is no whole number shows a message and leaves the plan flag and planning state
    // as they were.
    if (!TryStrToInt(p.ItemControls.Edit(kPlanningCountEdit), n)) {
        ShowMessage("半角整数を入力します");
        return;
    }
    if (n == 0) {
        p.ReinforcementPlan = false;
        p.ItemControls.Planning = PlanningState::Diagnosis;
    } else if (n > 0) {
        p.ReinforcementPlan = true;
        p.ItemControls.Planning = PlanningState::Reinforcement;
    }
}

// Floor area: the text goes to its slot as typed; a text that is no number
// is reported.
void AreaCheck(Project& p, int edit) {
    const std::string& text = p.ItemControls.Edit(edit);
    // The slot takes the text even when it is no number, so the slot always mirrors the edit.
    p.GeneralItemTexts[AreaSlot(edit)] = text;
    long double value;
    if (TryStrToFloat(text, value)) return;
    // The edit belongs to exactly one row, so one message shows.
    for (const AreaRow& row : AreaRows())
        if (row.presentEdit == edit || row.reinforcedEdit == edit) ShowMessage(row.message);
}

// Preset item indices of the part-weight boxes for the weight classes 0..2.
constexpr int kWeightPresets[3][7] = {
    {1, 2, 1, 1, 1, 2, 1},
    {2, 2, 2, 1, 2, 2, 1},
    {3, 2, 2, 1, 3, 2, 2},
};

void PresetFromClass(Project& p, int classIndex) {
    // With no item chosen (-1) or an index beyond the presets, the boxes keep their items.
    if (classIndex < 0 || classIndex > 2) return;
    GeneralItemsModel& m = p.ItemControls;
    for (int i = 0; i < 7; ++i) {
        ComboState& box = m.ComboBox(PartWeightBoxes()[i].combo);
        // A one-storey house leaves its four upper-storey boxes with no item and an empty text.
        if (p.StoreyCount == kOneStoreyHouse && i < 4)
            box.SelectItem(-1);
        else
            box.SelectItem(kWeightPresets[classIndex][i]);
    }
}

// The two rows of 建物仕様, whose box picks the weight class.
constexpr ItemRow kWeightClassRows[2] = {{19, 37, 38}, {20, 39, 40}};

// True for ticks 37..40, the 現況 and 補強後 ticks of both 建物仕様 rows.
bool IsWeightClassTick(int box) {
    return std::any_of(std::begin(kWeightClassRows), std::end(kWeightClassRows),
                       [box](const ItemRow& row) { return box == row.presentTick || box == row.reinforcedTick; });
}

// The part weights follow the ticked 建物仕様 rows (row 2 last, so it wins).
void WeightClassPreset(Project& p) {
    // While IsStoreyCount refuses the storey count, the part-weight boxes are left alone.
    if (!IsStoreyCount(p.StoreyCount)) return;
    const GeneralItemsModel& m = p.ItemControls;
    for (const ItemRow& row : kWeightClassRows)
        if (m.CheckBox(row.presentTick) || m.CheckBox(row.reinforcedTick))
            PresetFromClass(p, m.ComboBox(row.combo).ItemIndex());
}

// The weight class is the ticked row's, 補強後 over 現況 and row 2 over row 1.
void WeightClassComboChange(Project& p) {
    const GeneralItemsModel& m = p.ItemControls;
    for (bool reinforced : {false, true})
        for (const ItemRow& row : kWeightClassRows)
            if (m.CheckBox(reinforced ? row.reinforcedTick : row.presentTick))
                p.Items.buildingWeightClass = m.ComboBox(row.combo).ItemIndex() + 1;
    // Presetting runs even when no row is ticked, but then it changes nothing.
    WeightClassPreset(p);
}

// A one-storey house has no upper-storey weights.
void UpperWeightChange(Project& p, int box) {
    if (p.StoreyCount != kOneStoreyHouse) return;
    static const char* messages[] = {"平屋のとき2階屋根は「０」入力", "平屋のとき2階外壁は「０」入力",
                                     "平屋のとき2階内壁は「０」入力", "平屋のとき2階床は「０」入力"};
    // Only boxes 57..60 reach here, so box - 57 indexes the four messages.
    ShowMessage(messages[box - PartWeightBoxes()[0].combo]);
    // SetText on the model calls no handler, so writing "0" does not come back here.
    p.ItemControls.ComboBox(box).SetText("0");
}

void ComboChange(Project& p, int box) {
    // Either 建物仕様 box, 19 or 20, recomputes the class from the ticks, whichever box changed.
    for (const ItemRow& row : kWeightClassRows)
        if (box == row.combo) WeightClassComboChange(p);
    // The first four part weights are the upper storey's.
    if (box >= PartWeightBoxes()[0].combo && box <= PartWeightBoxes()[3].combo) UpperWeightChange(p, box);
}

}  // namespace

void SetEditText(Project& p, int edit, const std::string& text) {
    std::string& current = p.ItemControls.Edit(edit);
    // Writing the same text again, as the reset does for unchanged defaults, triggers neither
    // handler.
    if (current == text) return;  // no change, no change handler
    current = text;
    if (edit == kPlanningCountEdit) PlanningCountChanged(p);
    if (IsAreaEdit(edit)) AreaCheck(p, edit);
}

void ExitEdit(Project& p, int edit) {
    // Leaving an area edit rechecks it unchanged, so an invalid area is reported again on every
    // exit.
    if (IsAreaEdit(edit)) AreaCheck(p, edit);
}

namespace {

bool LongerThanAMemoLine(std::string_view line) { return CharacterCount(line) > std::size_t{kTextBoxCharacters}; }

std::string MemoLineLimitMessage() { return "補強方針の1行は" + std::to_string(kTextBoxCharacters) + "文字まで！"; }

}  // namespace

void SetMemoLines(Project& p, std::vector<std::string> lines) {
    std::vector<std::string>& memo = p.ItemControls.PolicyMemo;
    memo = std::move(lines);
    // Each removal is a change of its own, reported once.
    while (memo.size() > GeneralItemsModel::kMemoLines) {
        memo.pop_back();
        ShowMessage("補強方針の入力は8行まで！");
    }
    bool cut = false;
    // Lines longer than kTextBoxCharacters, as CharacterCount counts them, are cut to that many
    // characters. A single message covers all cut lines.
    for (std::string& line : memo) {
        if (!LongerThanAMemoLine(line)) continue;
        line = std::string(FirstCharacters(line, kTextBoxCharacters));
        cut = true;
    }
    if (cut) ShowMessage(MemoLineLimitMessage());
}

namespace {

// Lines as the memo counts them: a final line break starts no line.
std::size_t MemoLineCount(const std::string& text) {
    // "a\nb" and "a\nb\n" both count 2, "\n" counts 1 and an empty text 0.
    if (text.empty()) return 0;
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + (text.back() == '\n' ? 0 : 1);
}

}  // namespace

// Returns how many of the inserted line breaks can stay within kMemoLines.
std::optional<std::size_t> MemoBreaksThatFit(const std::string& before, const std::string& insert,
                                             const std::string& after) {
    std::size_t breaks = static_cast<std::size_t>(std::count(insert.begin(), insert.end(), '\n'));
    const std::size_t whole = MemoLineCount(before + insert + after);
    std::string kept = insert;
    std::size_t lines = whole;
    // Each round drops the last break together with the inserted text after it, then counts again.
    while (lines > GeneralItemsModel::kMemoLines && breaks > 0) {
        kept.erase(kept.rfind('\n'));
        --breaks;
        lines = MemoLineCount(before + kept + after);
    }
    // Even with every break dropped the memo is too long, so nothing is inserted and the count
    // falls back to the memo without the insert.
    const bool none = lines > GeneralItemsModel::kMemoLines;
    if (none) lines = MemoLineCount(before + after);
    // One message per refused line. If the whole text is two lines over kMemoLines and the insert
    // holds three breaks, two breaks are dropped, two messages show and 1 is returned.
    for (std::size_t refused = lines; refused < whole; ++refused) ShowMessage("補強方針の入力は8行まで！");
    if (none) return std::nullopt;
    return breaks;
}

std::string MemoTextThatFits(const std::string& before, const std::string& insert, const std::string& after) {
    // The line the first line of the text joins, and the one its last joins.
    const std::string_view joinedBefore = std::string_view(before).substr(before.rfind('\n') + 1);
    const std::string_view joinedAfter = std::string_view(after).substr(0, after.find('\n'));
    std::string kept;
    bool cut = false;
    for (std::size_t start = 0;;) {
        const std::size_t end = insert.find('\n', start);
        const bool first = start == 0, last = end == std::string::npos;
        // Only the first inserted line shares its memo line with the text before it, and only the
        // last with the text after it. A one-line insert shares with both: with 5 characters
        // before and 3 after, it keeps at most kTextBoxCharacters - 8.
        const std::size_t around = (first ? CharacterCount(joinedBefore) : 0) + (last ? CharacterCount(joinedAfter) : 0);
        // Clamped at 0 when the joined text alone fills the line, so the line keeps nothing rather
        // than wrapping round.
        const std::size_t room = std::size_t{kTextBoxCharacters} - std::min(around, std::size_t{kTextBoxCharacters});
        const std::string_view line = std::string_view(insert).substr(start, last ? std::string::npos : end - start);
        const std::string_view fits = FirstCharacters(line, room);
        cut = cut || fits.size() < line.size();
        kept += fits;
        if (last) break;
        kept += '\n';
        start = end + 1;
    }
    if (cut) ShowMessage(MemoLineLimitMessage());
    return kept;
}

bool MemoRefusesEnter(const GeneralItemsModel& model, const std::vector<std::string>& linesAfter) {
    // A memo already over kMemoLines refuses Enter without a message.
    if (model.PolicyMemo.size() > GeneralItemsModel::kMemoLines) return true;
    if (std::any_of(linesAfter.begin(), linesAfter.end(), [](const std::string& line) { return LongerThanAMemoLine(line); })) {
        ShowMessage(MemoLineLimitMessage());
        return true;
    }
    // The change handler would remove what Enter pushed beyond the eighth line.
    const auto beyond = linesAfter.begin() + std::min(linesAfter.size(), std::size_t{GeneralItemsModel::kMemoLines});
    // Enter is allowed when every line past kMemoLines is empty.
    if (std::all_of(beyond, linesAfter.end(), [](const std::string& line) { return line.empty(); })) return false;
    ShowMessage("補強方針の入力は8行まで！");
    return true;
}

void SetCheckBox(Project& p, int box, bool ticked) {
    GeneralItemsModel& m = p.ItemControls;
    // Setting a box to its current state runs no handler.
    if (m.CheckBox(box) == ticked) return;
    m.SetCheckBoxState(box, ticked);
    if (IsWeightClassTick(box)) WeightClassPreset(p);
}

// Unlike the reset, the user's choice runs the combo handlers after the box changes.
void UserSelectComboItem(Project& p, int box, int index) {
    p.ItemControls.ComboBox(box).SelectItem(index);
    ComboChange(p, box);
}

void UserSetComboText(Project& p, int box, const std::string& text) {
    p.ItemControls.ComboBox(box).SetText(text);
    ComboChange(p, box);
}
