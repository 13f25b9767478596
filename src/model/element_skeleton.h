#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

struct GeneralItemsModel;
struct Project;
class TextGrid;

// The base values of a user element or damping device: its strength at
// 1/120 rad (kN/m) and its stiffness, 120 times that strength to the unit
// (kN/rad/m), as the runs take them and the element skeleton table and the
// 要素骨格曲線 list show them.
struct ElementBaseValues {
    long double strength = 0;
    std::string stiffness;
};
// Entry `entry` (0..8 U-1..U-9, 9..14 D1..D6) as the user-element grid
// defines it, whatever ran or was looked at before; none where its strength
// at 1/120 is no number.
std::optional<ElementBaseValues> UserElementBaseValues(const TextGrid& userElements, int entry);

// Fills ElementSkeletonTable (rows 0..34) from the fixed curves and the
// stored user elements of the general items, and the base values of U1..U9.
// A base strength that is no number or is over-large raises EConvertError and
// leaves the table and the base values as they were.
void BuildElementSkeletonTable(Project& project);
// The same from a grid as the general-items window shows it before the items
// are stored (its skeleton page draws what is being typed).
void BuildElementSkeletonTable(Project& project, const TextGrid& userElements);

// Table rows of the bearing elements.
constexpr int kFirstUserRow = 20;    // U-1 .. U-9 in rows 20..28
constexpr int kFirstDamperRow = 29;  // D1 .. D6 in rows 29..34
constexpr int kLastElementRow = 34;

// The 34 items of the element list; item i shows table row i + 1.
const std::vector<std::string>& SkeletonListItems();

// What the 要素骨格曲線 page shows of list item `listIndex`: its row as the
// table built from `userElements` holds it, so the page shows the grid as the
// next run takes it. The stiffness is empty where a run refuses the base
// strength (no number, or over-large); none when the index names no item.
struct SkeletonElementTexts {
    std::array<std::string, 5> strengths;  // at 1/200, 1/120, 1/60, 1/30, 1/15
    std::string baseStrength, baseStiffness;
};
std::optional<SkeletonElementTexts> SkeletonElementOf(const TextGrid& userElements, int listIndex);

// The list's highlight moved: item `listIndex` becomes the chosen element
// (-1: none).
void ChooseSkeletonElement(GeneralItemsModel& model, int listIndex);
// The seven edits of the page show the chosen element as the user-element
// grid holds it now; with no element chosen they keep their texts.
void ShowChosenSkeletonElement(GeneralItemsModel& model);
