#pragma once
// Values a calculation run keeps on purpose for a later run: the responses
// with damping devices read what the last run without devices kept. They
// survive a failed calculation; New and Open start them afresh.
#include "model/indexed_table.h"
#include "model/storey_dir.h"

// Values the undamped two-storey responses keep for the damped ones, in their
// declared order.
struct TwoStoreyKeptValuesType {
    long double TwoStoreyY2At30_X = 0;
    long double TwoStoreyY1At30_X = 0;
    long double TwoStoreyY2At30_Y = 0;
    long double TwoStoreyY1At30_Y = 0;
    long double TwoStoreyY2At120_X = 0;
    long double TwoStoreyY2At120_Y = 0;
    long double TwoStoreyQ1At30_X = 0;
    long double TwoStoreyQ2At30_X = 0;
    long double TwoStoreyQ1At30_Y = 0;
    long double TwoStoreyQ2At30_Y = 0;
    bool operator==(const TwoStoreyKeptValuesType&) const = default;
};

struct KeptValues {
    // The storey strengths at 1/30 and 1/120 rad, per storey and direction,
    // as the last run without damping devices kept them.
    Table<long double, SD_1F_X, SD_2F_Y> StoreyQ30{};
    Table<long double, SD_1F_X, SD_2F_Y> StoreyQ120{};
    TwoStoreyKeptValuesType TwoStoreyKeptValues;

    bool operator==(const KeptValues&) const = default;
};
