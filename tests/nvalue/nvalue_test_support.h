/*
 * Test fixture that builds small N-value plans straight into a fresh Project. SetUp resets the
 * project to one storey with a 910 grid module. The Add helpers then append wall rows, columns and
 * gravity rectangles to its 1-based tables, and Of and Row read the calculated results back.
 */
#pragma once
// Small plans for the N-value tests, given as wall rows (the hand-over from
// the input check) with the column list and the centre-of-gravity rectangles.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/project_data.h"
#include "model/project_reset.h"
#include "nvalue/nvalue_calc.h"

// The defaults give a wall row of kind "外無" with strength "0.00" and zero brace and joint codes,
// so a test sets only the coordinates and the fields it varies.
struct WallRowSpec {
    int x1, y1, x2, y2;
    std::string kind = "外無";
    std::string strength = "0.00";
    int braceKind = 0, braceGrade = 0;
    int startJoint = 0, endJoint = 0;
};

class NValueTest : public ::testing::Test {
protected:
    // The reset and the table clearing run first, so the storey count and grid module written
    // after them are not overwritten.
    void SetUp() override {
        ResetProjectData(*project);
        ClearWallRowTables(*project);
        project->StoreyCount = 1;
        project->Items.gridModule = 910;
    }

    // Appends a row to the storey's table of the row's direction (X when
    // the row has one y).
    void AddRow(StoreyNo storey, const WallRowSpec& s) { AddRow(storey, s.y1 == s.y2 ? DIR_X : DIR_Y, s); }
    void AddRow(StoreyNo storey, Direction dir, const WallRowSpec& s) {
        const StoreyDir sd = StoreyDirOf(storey, dir);
        std::int32_t& count = WallRowCountOf(*project, sd);
        // The count is raised before it is used as the index, so the first row lands at 1 and the
        // count always equals the last row's index.
        WallRow& row = WallRowsOf(*project, sd)[++count];
        row[WallRow::X1] = std::to_string(s.x1);
        row[WallRow::Y1] = std::to_string(s.y1);
        row[WallRow::X2] = std::to_string(s.x2);
        row[WallRow::Y2] = std::to_string(s.y2);
        row[WallRow::ElementKind] = s.kind;
        row[WallRow::ReducedMinStrength] = s.strength;
        row[WallRow::BraceKind] = std::to_string(s.braceKind);
        row[WallRow::BraceGrade] = std::to_string(s.braceGrade);
        row[WallRow::StartColumnJoint] = std::to_string(s.startJoint);
        row[WallRow::EndColumnJoint] = std::to_string(s.endJoint);
    }
    void AddColumn(StoreyNo storey, int x, int y, int jointType) {
        ColumnList& list = project->ColumnLists[storey];
        list[++list.Count] = {x, y, jointType};
    }
    void AddGravityRect(StoreyNo storey, int x1, int y1, int x2, int y2, int kind = 1) {
        // Only ST_2F selects the second storey's list; any other storey number fills the first
        // storey's.
        RectList& list = storey == ST_2F ? RectsOf(*project, RL_Gravity, ST_2F) : RectsOf(*project, RL_Gravity, ST_1F);
        list[++list.Count] = {x1, y1, x2, y2, 0, 0, kind};
    }

    StoreyDirNValue Of(StoreyNo storey, Direction dir) { return NValueTablesOf(project->NValue, storey, dir); }
    const NValueResultRow& Row(StoreyNo storey, Direction dir, int n) { return Of(storey, dir).rows[n]; }

    std::unique_ptr<Project> project = std::make_unique<Project>();
};
