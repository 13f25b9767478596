/*
 * Maps a storey and direction onto the matching named tables of NValueTables, and clears them.
 * Every selector treats ST_2F as the second storey and any other storey as the first. It treats
 * DIR_X as X and any other direction as Y. ResetNValueTables reuses NValueTablesOf, so the four
 * storey-direction groups clear the same way ClearStoreyDir clears one.
 */
#include "nvalue/nvalue_tables.h"

// Returns references into t, so writes through the result land in t, and the result must not
// outlive t.
StoreyDirNValue NValueTablesOf(NValueTables& t, StoreyNo storey, Direction dir) {
    const bool x = dir == DIR_X;
    if (storey == ST_2F)
        return x ? StoreyDirNValue{t.NValueWallInput_2F_X, t.NValueColumns_2F_X, t.NValueRows_2F_X,
                                   t.HardwareClass_2F_X, t.NValueRowCount_2F_X}
                 : StoreyDirNValue{t.NValueWallInput_2F_Y, t.NValueColumns_2F_Y, t.NValueRows_2F_Y,
                                   t.HardwareClass_2F_Y, t.NValueRowCount_2F_Y};
    return x ? StoreyDirNValue{t.NValueWallInput_1F_X, t.NValueColumns_1F_X, t.NValueRows_1F_X,
                               t.HardwareClass_1F_X, t.NValueRowCount_1F_X}
             : StoreyDirNValue{t.NValueWallInput_1F_Y, t.NValueColumns_1F_Y, t.NValueRows_1F_Y,
                               t.HardwareClass_1F_Y, t.NValueRowCount_1F_Y};
}

const NValueColumnTable& NValueColumnsOf(const NValueTables& t, StoreyNo storey, Direction dir) {
    if (storey == ST_2F) return dir == DIR_X ? t.NValueColumns_2F_X : t.NValueColumns_2F_Y;
    return dir == DIR_X ? t.NValueColumns_1F_X : t.NValueColumns_1F_Y;
}

OutlineCornerTable& OutlineCornersOf(NValueTables& t, StoreyNo storey) {
    return storey == ST_2F ? t.OutlineCorners_2F : t.OutlineCorners_1F;
}

NValueLinkTableType& LinkTableOf(NValueTables& t, Direction dir) {
    return dir == DIR_X ? t.NValueLinkTable_X : t.NValueLinkTable_Y;
}

NValueLinkTableType& UpperTableOf(NValueTables& t, Direction dir) {
    return dir == DIR_X ? t.NValueUpperTable_X : t.NValueUpperTable_Y;
}

// The struct is const but its members are references, so the tables they name are still written.
void ClearStoreyDir(const StoreyDirNValue& sd) {
    sd.wallInput.Fill(0);
    for (auto& record : sd.columns.items) record.Fill(0);
    // Result rows take "0" rather than empty text, matching what a fresh NValueResults holds.
    for (auto& row : sd.rows.items) row.Fill("0");
    sd.hardware.Fill({});
    sd.rowCount = 0;
}

void ResetNValueTables(NValueTables& t) {
    // Field by field: the whole object is too large for a temporary.
    t.OutlineRectCount_1F = t.OutlineRectCount_2F = 0;
    t.OutlineCorners_1F.Fill({});
    t.OutlineCorners_2F.Fill({});
    // Runs ClearStoreyDir for all four combinations: 1F X, 1F Y, 2F X, 2F Y.
    for (StoreyNo storey : {ST_1F, ST_2F})
        for (Direction dir : {DIR_X, DIR_Y}) ClearStoreyDir(NValueTablesOf(t, storey, dir));
    // The upper tables share NValueLinkTableType with the link tables, so one pointer list clears
    // all four.
    for (auto* link : {&t.NValueLinkTable_X, &t.NValueLinkTable_Y, &t.NValueUpperTable_X,
                       &t.NValueUpperTable_Y})
        link->Fill(0);
    t.FrameLineCoords_X.Fill(0);
    t.FrameLineCoords_Y.Fill(0);
    t.FrameLineNames.Fill("");
    t.StringGrid1 = TextGrid();
    t.ListBox1.clear();
    t.ListBox2.clear();
}
