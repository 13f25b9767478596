#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/general_items.h"
#include "model/general_items_model.h"
#include "model/project_data.h"

// The texts of the general items, slot k as line k + 1 of the project file.
using GeneralItemTextArray = std::array<std::string, kGeneralItemCount>;

// The 350 general-item texts of the project file <-> the general-items model.
// Called by PackProjectData / UnpackProjectData.
void PackGeneralItems(Project& project);
// The general-item texts a save writes, from the controls and `storeys`, into
// `texts` (as PackGeneralItems writes them, without touching the project).
void WriteGeneralItemFileTexts(const GeneralItemsModel& controls, std::int32_t storeys, GeneralItemTextArray& texts);
// Checks the storey count and FindUnwrittenSlot first and raises
// EConvertError before any control changes when one does not read.
void UnpackGeneralItems(Project& project);

// The first slot holding a text the window never writes there: a tick other
// than "1" or "0", an item number of 地盤 or グリッド other than one of its
// box's items or -1 (no item). Its reason names the item and quotes the text.
struct UnwrittenSlot {
    int slot = -1;
    std::string reason;
    explicit operator bool() const { return slot >= 0; }
};
UnwrittenSlot FindUnwrittenSlot(const GeneralItemTextArray& texts);

// The typed general items (Project::Items) from the window's controls and the
// slots: run wherever the slots are written from the window or the window
// from the slots (store, pack, unpack, reset), so the calculations, checks
// and sheets read what the window shows.
void TakeTypedItems(Project& project);

// The general items as storing the items shown would write them: their texts
// and typed items, from the controls alone. What the window shows besides
// (the element chosen on the skeleton page and its values, a grid's current
// cell) is no item, so states that differ only there store the same.
struct StoredItems {
    GeneralItemTextArray texts;
    GeneralItems items;
    bool operator==(const StoredItems&) const = default;
};
StoredItems ItemsAsStored(const GeneralItemsModel& controls);
// The general items as the record of what results are made from: those
// shown, as storing them would write them, and those stored (by the last
// transfer, open or reset), which a run reads. The file texts the project
// holds are no part of it: the transfer and the packing for a save or for the
// print window write some of them by rules of their own (the part weights of
// the other storey count), which changes nothing a run reads. Nor are the
// element strengths, which follow the user-element texts.
struct ItemsRead {
    StoredItems shown;
    GeneralItems stored;
    bool operator==(const ItemsRead&) const = default;
};
ItemsRead ItemsReadOf(const Project& project);

// Slots 0..212 from the form. The transfer into the model writes them with a
// few rules of its own (empty planning count "-1", memo lines as they are,
// the reserved slots left alone); `storeys` goes to slot 132.
enum class SlotRules { File, Transfer };
void WriteFormSlots(const GeneralItemsModel& controls, GeneralItemTextArray& texts, SlotRules rules,
                    std::int32_t storeys);
// Slots first..last := text.
void FillSlots(Project& project, int first, int last, const std::string& text);
// Items.gridModule from the item chosen in the grid box (no item: unchanged).
void TakeGridModule(Project& project);
// Slots 220..309 from the user-element grid, column by column.
void WriteUserGridSlots(const TextGrid& grid, GeneralItemTextArray& texts);
// The general-item slot of a cell of the user-element grid (columns 1..6,
// rows 1..15).
int UserGridSlot(int col, int row);
// The item of general-item slot `slot` as the window names it ("計画名",
// "補強方針の3行目", "用途（下段）", "地　　盤（現況）のチェック",
// "U-1（1/200）"); empty for the slots the program fills itself (storey
// count, reserved slots).
std::string GeneralItemName(const GeneralItemsModel& model, int slot);
// Whether a box of the window edits slot `slot` as text, up to
// kTextBoxCharacters characters (ticks and item numbers are no texts).
bool HeldByATextBox(const GeneralItemsModel& model, int slot);
