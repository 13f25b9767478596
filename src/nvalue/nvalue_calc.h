#pragma once
// The N-value check of column-end joints: for every column joint on every
// frame line of a direction, the pull-out force To and the joint hardware it
// needs. CalcNValue runs the whole chain of one direction; the steps are
// declared for the tests that check them one by one.
#include <string>
#include <vector>

#include "model/results/nvalue_results.h"

struct Project;

// X: the frame lines of constant y from the X wall rows; Y: the lines of
// constant x from the Y wall rows. Clears the tables of the direction, then
// computes the upper storey (two-storey house) and the lower storey.
void CalcNValue(Project& project, Direction dir);

// ---- Steps -------------------------------------------------------------------

void ConvertWallRows(Project& project, StoreyNo storey, Direction dir);
void BuildColumnRecords(Project& project, StoreyNo storey, Direction dir);
void ComputePullOutDifferences(Project& project, StoreyNo storey, Direction dir);
void FindOutlineCorners(Project& project, StoreyNo storey);
void MarkCornerColumns(Project& project, StoreyNo storey, Direction dir);
void WriteUpperRowHeads(Project& project, Direction dir);
void CalcBraceCorrection(Project& project, StoreyNo storey, Direction dir);
// The force of columns that carry no storey above: the upper storey of a
// two-storey house, or the only storey of a one-storey house.
void CalcTopStoreyForce(Project& project, StoreyNo storey, Direction dir);

// An upper-storey column standing on or beside a lower-storey column of its
// line, with the share of its force the lower joint takes (lever rule).
struct UpperColumnLink {
    enum Group { Before = 0, At = 1, After = 2 };  // pieces of slots 1-2, 3, 4-5
    Group group = At;
    long double pw = 0, corner = 0, correction = 0, position = 0;
    bool whole = true;        // the whole force goes to this column
    long double a = 0, b = 0;  // m from the span's start and end column
};
using UpperColumnLinks = std::vector<std::vector<UpperColumnLink>>;  // by lower record - 1

UpperColumnLinks LinkUpperColumns(Project& project, Direction dir);
void BuildFrameLines(Project& project, Direction dir);
void CalcLowerStoreyForce(Project& project, Direction dir, const UpperColumnLinks& links);

// ---- Rules as data -----------------------------------------------------------

// Hardware class 1..15 of a force read back from its "0.00" text.
int HardwareClassOf(long double to);
const std::string& HardwareClassName(int hardwareClass);
// Only a column with a "告示" joint gets a hardware class.
bool GetsHardwareClass(const NValueResultRow& row);
// "Y1.00" for a line of constant y, "X2.00" for one of constant x.
std::string GridName(char axis, long double coordinate);
