/*
 * Defines the same score-step printers as public functions, built from internal pieces. A Printer
 * is a std::function over the project and sink; GridPrinter makes one for any TextGrid member of
 * ScoreResults, and LinePrinter makes one bound to a storey and direction. Each public Print
 * function either calls a plain helper or builds a Printer and calls it at once. Nothing is kept
 * between calls, and every printer reads the project as it is when called.
 */
#include "score/score_steps.h"

#include <functional>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "model/result_sink.h"
#include "model/step_ids.h"
#include "platform/numbers.h"
#include "score/line_totals.h"

namespace {

using Printer = std::function<void(const Project&, ResultSink&)>;

std::string Suffixed(const char* name, StoreyNo storey) { return std::string(name) + "_" + StoreySuffix(storey); }

// A printer that hands over one grid of the score window.
Printer GridPrinter(TextGrid ScoreResults::*grid, const char* name) {
    // The grid is chosen through a pointer to a ScoreResults member, and the name gets the "Fes."
    // prefix: &ScoreResults::SnowLoadGrid with "StringGrid56" gives "Fes.StringGrid56". The
    // closure keeps the name pointer, so a name passed in must outlive the Printer; string
    // literals do.
    return [grid, name](const Project& p, ResultSink& sink) { sink.Grid(std::string("Fes.") + name, p.Score.*grid); };
}

// A table of reals, each as FormatFloat "0.000" writes it.
template <int ColFirst, int ColLast, int RowFirst, int RowLast>
void RealTable(ResultSink& sink, const std::string& name,
               const CellTable<long double, ColFirst, ColLast, RowFirst, RowLast>& table) {
    // Zero-based cells map back to the CellTable's own column and row range.
    sink.Table(name, ColLast - ColFirst + 1, RowLast - RowFirst + 1, [&table](int c, int r) {
        return FormatFloat("0.000", table.Cells(ColFirst + c, RowFirst + r));
    });
}

void PrintAreas(const Project& p, ResultSink& sink) {
    // Second storey first, then first storey, for the tables and then again for the counts.
    for (StoreyNo st : {ST_2F, ST_1F}) sink.Table(Suffixed("RequiredAreaRows", st), p.Score.RequiredAreaRows[st]);
    for (StoreyNo st : {ST_2F, ST_1F})
        sink.Value(Suffixed("RequiredAreaRowCount", st), IntToStr(p.Score.RequiredAreaRowCount[st]));
    sink.Real("AreaA2", p.Score.AreaA2);
    sink.Real("AreaA1", p.Score.AreaA1);
}

void PrintFloorLoad(const Project& p, ResultSink& sink) {
    sink.Real("FloorLoadRfl", p.Score.FloorLoadRfl);
    sink.Real("FloorLoadQKfl1", p.Score.FloorLoadQKfl1);
    sink.Real("FloorLoadQKfl2", p.Score.FloorLoadQKfl2);
    sink.Real("RunSnowLoad", p.Score.RunSnowLoad);
    // The snow addition is read from the project itself, not from its score results.
    sink.Real("SnowLoadAddition", p.SnowLoadAddition);
    sink.Real("RequiredStrength_FloorLoad.2F", p.Score.RequiredStrengthByFloorLoad[ST_2F]);
    sink.Real("RequiredStrength_FloorLoad.1F", p.Score.RequiredStrengthByFloorLoad[ST_1F]);
}

void PrintFloorMagRows(const Project& p, ResultSink& sink) {
    for (StoreyNo st : {ST_2F, ST_1F}) sink.Table(Suffixed("FloorMagRows", st), p.Score.FloorMagRows[st]);
    for (StoreyNo st : {ST_2F, ST_1F})
        sink.Value(Suffixed("FloorMagRowCount", st), IntToStr(p.Score.FloorMagRowCount[st]));
}

void PrintAverages(const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid4", p.Score.AverageFloorMagnificationGrid);
    for (StoreyNo st : {ST_2F, ST_1F})
        sink.Real(Suffixed("AverageFloorMagnification", st), p.Score.AverageFloorMagnification[st]);
}

// The lines that carry strength or stiffness, then the total: entry, plan
// coordinate, strength "0.00", stiffness.
Printer LinePrinter(StoreyNo storey, Direction dir) {
    // storey and dir are captured by value, and the tables are looked up when the Printer runs,
    // not when it is made.
    return [storey, dir](const Project& p, ResultSink& sink) {
        const StoreyDir sd = StoreyDirOf(storey, dir);
        const LineTable& strength = p.Score.LineStrength[sd];
        const LineTable& stiffness = p.Score.LineStiffness[sd];
        std::vector<std::vector<std::string>> rows;
        auto add = [&](int entry, const std::string& where) {
            rows.push_back({IntToStr(entry), where, FormatFloat("0.00", strength[entry]),
                            FormatFloat("0", stiffness[entry])});
        };
        for (int entry : FrameLineEntries(dir))
            if (strength[entry] != 0 || stiffness[entry] != 0) add(entry, IntToStr(FrameLineCoordinate(dir, entry)));
        // The total row always closes the table, so it never has fewer than one row.
        add(dir == DIR_X ? kLineTotalX : kLineTotalY, "total");
        const std::string name = std::string("LineTotals_") + StoreySuffix(storey) + "_" + DirectionSuffix(dir);
        // Four columns: entry, place, strength to two decimals, and stiffness to none.
        sink.Table(name, 4, static_cast<int>(rows.size()), [&rows](int c, int r) { return rows[r][c]; });
    };
}

void PrintSelfWeights(const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid57", p.Score.SelfWeightGrid);
    RealTable(sink, "PartWeightTable", p.Score.PartWeightTable);
}

void PrintPeriod(const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid58", p.Score.PeriodRtGrid);
    RealTable(sink, "RtValues", p.Score.RtValues);
    sink.Real("RtFactor", p.Score.RtFactor);
}

void PrintSeismicForce(const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid59", p.Score.RequiredStrengthByArt88Grid);
    RealTable(sink, "Art88Values", p.Score.Art88Values);
}

}  // namespace

void PrintRequiredAreas(const StepId&, const Project& p, ResultSink& sink) { PrintAreas(p, sink); }

void PrintRequiredAreaGrid(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid52", p.Score.ShapeFactorSideGrid);
    sink.Real("ShapeFactorCd", p.Score.ShapeFactorCd);
}

void PrintSnowGrid(const StepId&, const Project& p, ResultSink& sink) {
    // The Printer is built and called in one expression, then dropped.
    GridPrinter(&ScoreResults::SnowLoadGrid, "StringGrid56")(p, sink);
}

void PrintRequiredStrength_FloorLoad(const StepId&, const Project& p, ResultSink& sink) { PrintFloorLoad(p, sink); }

void PrintRflGrid(const StepId&, const Project& p, ResultSink& sink) {
    GridPrinter(&ScoreResults::FloorLoadFactorGrid, "StringGrid53")(p, sink);
}

void PrintRequiredAreaRectGrid(const StepId&, const Project& p, ResultSink& sink) {
    GridPrinter(&ScoreResults::RequiredAreaRectGrid, "StringGrid51")(p, sink);
}

void PrintRequiredStrengthGrid(const StepId&, const Project& p, ResultSink& sink) {
    GridPrinter(&ScoreResults::RequiredStrengthByFloorLoadGrid, "StringGrid55")(p, sink);
}

void PrintShapeFactorGrid(const StepId&, const Project& p, ResultSink& sink) {
    GridPrinter(&ScoreResults::ShapeFactorGrid, "StringGrid54")(p, sink);
}

void PrintFloorMagnificationRows(const StepId&, const Project& p, ResultSink& sink) { PrintFloorMagRows(p, sink); }

void PrintAverageFloorMagnification(const StepId&, const Project& p, ResultSink& sink) { PrintAverages(p, sink); }

void PrintWallsPerLine(const StepId& step, const Project& p, ResultSink& sink) {
    // The step's storey and direction bind the printer; its other fields are not read.
    LinePrinter(step.storey, step.dir)(p, sink);
}

void PrintSelfWeights_Art88(const StepId&, const Project& p, ResultSink& sink) { PrintSelfWeights(p, sink); }

void PrintPeriodRt(const StepId&, const Project& p, ResultSink& sink) { PrintPeriod(p, sink); }

void PrintSeismicForce_Art88(const StepId&, const Project& p, ResultSink& sink) { PrintSeismicForce(p, sink); }
