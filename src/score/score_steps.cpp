#include "score/score_steps.h"

#include <string>
#include <vector>

#include "model/project_data.h"
#include "model/calculation_steps.h"
#include "platform/numbers.h"
#include "score/art88.h"
#include "score/floor_magnification.h"
#include "score/line_totals.h"
#include "score/part_weights.h"
#include "score/required_strength.h"
#include "score/wall_tally.h"

namespace {

using K = StepKind;

std::string Suffixed(const char* name, StoreyNo storey) { return std::string(name) + "_" + StoreySuffix(storey); }

// A printer that hands over one grid of the score window.
StepRegistry::Printer GridPrinter(TextGrid ScoreResults::*grid, const char* name) {
    return [grid, name](const Project& p, ResultSink& sink) { sink.Grid(std::string("Fes.") + name, p.Score.*grid); };
}

// A table of reals, each as FormatFloat "0.000" writes it.
template <int ColFirst, int ColLast, int RowFirst, int RowLast>
void RealTable(ResultSink& sink, const std::string& name,
               const CellTable<long double, ColFirst, ColLast, RowFirst, RowLast>& table) {
    sink.Table(name, ColLast - ColFirst + 1, RowLast - RowFirst + 1, [&table](int c, int r) {
        return FormatFloat("0.000", table.Cells(ColFirst + c, RowFirst + r));
    });
}

void PrintAreas(const Project& p, ResultSink& sink) {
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
StepRegistry::Printer LinePrinter(StoreyNo storey, Direction dir) {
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
        add(dir == DIR_X ? kLineTotalX : kLineTotalY, "total");
        const std::string name = std::string("LineTotals_") + StoreySuffix(storey) + "_" + DirectionSuffix(dir);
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

void RegisterScoreSteps(StepRegistry& registry) {
    registry.Bind({K::ClearRequiredStrengthGrids}, [](Project& p) {
        ClearRequiredStrengthGrids(p, p.Score.RequiredAreaRectGrid, p.Score.ShapeFactorSideGrid, p.Score.FloorLoadFactorGrid,
                                   p.Score.RequiredStrengthByFloorLoadGrid);
    });
    for (StoreyNo storey : {ST_1F, ST_2F})
        registry.Bind({K::FillWallTallyGrid, storey}, [storey](Project& p) { FillWallTallyGrid(p, storey); });
    registry.Bind({K::CalcRequiredAreas}, CalcRequiredAreas, PrintAreas);
    registry.Bind({K::FillRequiredAreaGrid}, [](Project& p) { FillRequiredAreaGrid(p, p.Score.ShapeFactorSideGrid); },
                  [](const Project& p, ResultSink& sink) {
                      sink.Grid("Fes.StringGrid52", p.Score.ShapeFactorSideGrid);
                      sink.Real("ShapeFactorCd", p.Score.ShapeFactorCd);
                  });
    registry.Bind({K::FillSnowGrid}, [](Project& p) { FillSnowGrid(p, p.Score.SnowLoadGrid); },
                  GridPrinter(&ScoreResults::SnowLoadGrid, "StringGrid56"));
    registry.Bind({K::CalcRequiredStrength_FloorLoad}, CalcRequiredStrength_FloorLoad, PrintFloorLoad);
    registry.Bind({K::FillRflGrid}, [](Project& p) { FillRflGrid(p, p.Score.FloorLoadFactorGrid); },
                  GridPrinter(&ScoreResults::FloorLoadFactorGrid, "StringGrid53"));
    registry.Bind({K::FillRequiredAreaRectGrid}, [](Project& p) { FillRequiredAreaRectGrid(p, p.Score.RequiredAreaRectGrid); },
                  GridPrinter(&ScoreResults::RequiredAreaRectGrid, "StringGrid51"));
    registry.Bind({K::FillRequiredStrengthGrid}, [](Project& p) { FillRequiredStrengthGrid(p, p.Score.RequiredStrengthByFloorLoadGrid); },
                  GridPrinter(&ScoreResults::RequiredStrengthByFloorLoadGrid, "StringGrid55"));
    registry.Bind({K::FillShapeFactorGrid}, [](Project& p) { FillShapeFactorGrid(p, p.Score.ShapeFactorGrid); },
                  GridPrinter(&ScoreResults::ShapeFactorGrid, "StringGrid54"));
    registry.Bind({K::BuildFloorMagnificationRows}, BuildFloorMagnificationRows, PrintFloorMagRows);
    registry.Bind({K::CalcAverageFloorMagnification},
                  [](Project& p) { CalcAverageFloorMagnification(p, p.Score.AverageFloorMagnificationGrid); }, PrintAverages);
    for (StoreyNo storey : {ST_1F, ST_2F})
        for (Direction dir : {DIR_X, DIR_Y})
            registry.Bind({K::SumWallsPerLine, storey, dir},
                          [storey, dir](Project& p) { SumWallsPerLine(p, storey, dir); }, LinePrinter(storey, dir));
    registry.Bind({K::CalcPartUnitWeights}, CalcPartUnitWeights);
    registry.Bind({K::CalcPartAreas}, CalcPartAreas);
    registry.Bind({K::CalcSelfWeights_Art88}, [](Project& p) { CalcSelfWeights_Art88(p, p.Score.SelfWeightGrid); },
                  PrintSelfWeights);
    registry.Bind({K::CalcPeriodRt}, [](Project& p) { CalcPeriodRt(p, p.Score.PeriodRtGrid); }, PrintPeriod);
    registry.Bind({K::CalcSeismicForce_Art88}, [](Project& p) { CalcSeismicForce_Art88(p, p.Score.RequiredStrengthByArt88Grid); },
                  PrintSeismicForce);
}
