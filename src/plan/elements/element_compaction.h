#pragma once
// Closing the gaps that removals leave in an element list, and the plan
// revision that every change to a list advances.
#include <tuple>
#include <vector>

#include "model/project_data.h"

// Slot i (0..capacity) holds one of the records 1..count.
template <typename List>
std::vector<bool> CountedSlots(const List& list) {
    std::vector<bool> held(List::kCapacity + 1, false);
    for (int i : UsedNumbers(list)) held[i] = true;
    return held;
}

// capacity - 1 passes over slots 1..capacity - 1, in ascending order: a slot
// that holds none of the remaining records takes the fields `move` copies from
// its upper neighbour, which `vacate` then empties. Afterwards the remaining
// records sit in slots 1..count in their former order. A slot is empty by what
// it holds, not by its coordinates: a counted record lying off the element
// area (possible in an older file) keeps its place and its count, and what
// lay past the count stays past it.
template <typename List, typename Move, typename Vacate>
void CloseGaps(List& list, std::vector<bool> held, Move move, Vacate vacate) {
    const int capacity = List::kCapacity;
    for (int pass = 1; pass < capacity; ++pass) {
        for (int i = 1; i < capacity; ++i) {
            if (held[i]) continue;
            move(list[i], list[i + 1]);
            vacate(list[i + 1]);
            held[i] = held[i + 1];
            held[i + 1] = false;
        }
    }
}

// Runs `change` and advances the plan revision when it changed any of `lists`.
template <typename Change, typename... Lists>
void ChangeLists(Project& project, Change&& change, Lists&... lists) {
    const std::tuple<Lists...> before(lists...);
    change();
    if (before != std::tie(lists...)) ++project.PlanRevision;
}
