/*
 * Printers that copy the score method's results from project.Score onto a ResultSink under fixed
 * names: whole grids under "Fes." names, single reals, and tables built cell by cell from text.
 * Storey-keyed values go out second storey first, then first storey, each name carrying its storey
 * suffix. Only PrintWallsPerLine reads the step it is given; the others print the same results
 * whatever step calls them.
 */
#include "score/score_printers.h"

#include <string>
#include <vector>

#include "model/project_data.h"
#include "model/result_sink.h"
#include "model/step_ids.h"
#include "platform/numbers.h"
#include "score/line_totals.h"

namespace {

// A name and a storey give name + "_" + that storey's suffix.
std::string Suffixed(const char* name, StoreyNo storey) { return std::string(name) + "_" + StoreySuffix(storey); }

// A table of reals, each as FormatFloat "0.000" writes it.
template <int ColFirst, int ColLast, int RowFirst, int RowLast>
void RealTable(ResultSink& sink, const std::string& name,
               const CellTable<long double, ColFirst, ColLast, RowFirst, RowLast>& table) {
    // The sink sees a zero-based table, and each cell maps back to the CellTable's own range: for
    // columns 1..10 and rows 1..2 the table is 10 by 2, and cell (0, 0) reads Cells(1, 1).
    sink.Table(name, ColLast - ColFirst + 1, RowLast - RowFirst + 1, [&table](int c, int r) {
        return FormatFloat("0.000", table.Cells(ColFirst + c, RowFirst + r));
    });
}

}  // namespace

void PrintRequiredAreas(const StepId&, const Project& p, ResultSink& sink) {
    // The row tables of both storeys come before their row counts, which go out as integer text.
    for (StoreyNo st : {ST_2F, ST_1F}) sink.Table(Suffixed("RequiredAreaRows", st), p.Score.RequiredAreaRows[st]);
    for (StoreyNo st : {ST_2F, ST_1F})
        sink.Value(Suffixed("RequiredAreaRowCount", st), IntToStr(p.Score.RequiredAreaRowCount[st]));
    sink.Real("AreaA2", p.Score.AreaA2);
    sink.Real("AreaA1", p.Score.AreaA1);
}

void PrintRequiredAreaGrid(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid52", p.Score.ShapeFactorSideGrid);
    sink.Real("ShapeFactorCd", p.Score.ShapeFactorCd);
}

void PrintSnowGrid(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid56", p.Score.SnowLoadGrid);
}

void PrintRequiredStrength_FloorLoad(const StepId&, const Project& p, ResultSink& sink) {
    sink.Real("FloorLoadRfl", p.Score.FloorLoadRfl);
    sink.Real("FloorLoadQKfl1", p.Score.FloorLoadQKfl1);
    sink.Real("FloorLoadQKfl2", p.Score.FloorLoadQKfl2);
    sink.Real("RunSnowLoad", p.Score.RunSnowLoad);
    sink.Real("SnowLoadAddition", p.Items.snowLoadAddition);
    sink.Real("RequiredStrength_FloorLoad.2F", p.Score.RequiredStrengthByFloorLoad[ST_2F]);
    sink.Real("RequiredStrength_FloorLoad.1F", p.Score.RequiredStrengthByFloorLoad[ST_1F]);
}

void PrintRflGrid(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid53", p.Score.FloorLoadFactorGrid);
}

void PrintRequiredAreaRectGrid(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid51", p.Score.RequiredAreaRectGrid);
}

void PrintRequiredStrengthGrid(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid55", p.Score.RequiredStrengthByFloorLoadGrid);
}

void PrintShapeFactorGrid(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid54", p.Score.ShapeFactorGrid);
}

void PrintFloorMagnificationRows(const StepId&, const Project& p, ResultSink& sink) {
    for (StoreyNo st : {ST_2F, ST_1F}) sink.Table(Suffixed("FloorMagRows", st), p.Score.FloorMagRows[st]);
    for (StoreyNo st : {ST_2F, ST_1F})
        sink.Value(Suffixed("FloorMagRowCount", st), IntToStr(p.Score.FloorMagRowCount[st]));
}

void PrintAverageFloorMagnification(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid4", p.Score.AverageFloorMagnificationGrid);
    for (StoreyNo st : {ST_2F, ST_1F})
        sink.Real(Suffixed("AverageFloorMagnification", st), p.Score.AverageFloorMagnification[st]);
}

// The lines of the step's storey and direction that carry strength or
// stiffness, then the total: entry, plan coordinate, strength "0.00",
// stiffness.
void PrintWallsPerLine(const StepId& step, const Project& p, ResultSink& sink) {
    // The step's storey and direction pick one strength table and one stiffness table of the same
    // lines.
    const StoreyDir sd = StoreyDirOf(step.storey, step.dir);
    const LineTable& strength = p.Score.LineStrength[sd];
    const LineTable& stiffness = p.Score.LineStiffness[sd];
    std::vector<std::vector<std::string>> rows;
    auto add = [&](int entry, const std::string& where) {
        // Each row is four texts: the entry number, where the line lies, the strength with two
        // decimals and the stiffness with none.
        rows.push_back({IntToStr(entry), where, FormatFloat("0.00", strength[entry]), FormatFloat("0", stiffness[entry])});
    };
    // A line with both strength and stiffness 0 is left out, so the table lists only lines that
    // carry something.
    for (int entry : FrameLineEntries(step.dir))
        if (strength[entry] != 0 || stiffness[entry] != 0) add(entry, IntToStr(FrameLineCoordinate(step.dir, entry)));
    // The total row is always added, so the table has at least one row, and that row's place
    // column reads "total".
    add(step.dir == DIR_X ? kLineTotalX : kLineTotalY, "total");
    const std::string name = std::string("LineTotals_") + StoreySuffix(step.storey) + "_" + DirectionSuffix(step.dir);
    // The table is 4 columns by the number of rows gathered, and the lambda reads rows[r][c].
    sink.Table(name, 4, static_cast<int>(rows.size()), [&rows](int c, int r) { return rows[r][c]; });
}

void PrintSelfWeights_Art88(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid57", p.Score.SelfWeightGrid);
    // RealTable writes every cell of the table, zeros included, with three decimals.
    RealTable(sink, "PartWeightTable", p.Score.PartWeightTable);
}

void PrintPeriodRt(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid58", p.Score.PeriodRtGrid);
    RealTable(sink, "RtValues", p.Score.RtValues);
    sink.Real("RtFactor", p.Score.RtFactor);
}

void PrintSeismicForce_Art88(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid59", p.Score.RequiredStrengthByArt88Grid);
    RealTable(sink, "Art88Values", p.Score.Art88Values);
}
