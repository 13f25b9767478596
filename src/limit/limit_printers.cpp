/*
 * Sends what the limit-strength steps stored in Project to a ResultSink under fixed control names;
 * nothing is computed here. Each public printer reads the step's storey or direction to choose
 * what to send. In a direction pair, the X step sends only its own grids, while the Y step also
 * sends the scores, masses and kept values, so those go out once per pair. The helpers in the
 * anonymous namespace share the sending order and the name lists.
 */
#include "limit/limit_printers.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/project_data.h"
#include "model/result_sink.h"
#include "model/step_ids.h"
#include "limit/limit_numbers.h"

// White, and any value not listed, fall through to "white".
const char* JudgementColourName(JudgementColour colour) {
    switch (colour) {
        case JudgementColour::Lime: return "lime";
        case JudgementColour::Yellow: return "yellow";
        case JudgementColour::White: break;
    }
    return "white";
}

namespace {

// The values kept for the runs with damping devices, "0.000" each.
void PrintKeptValues(const Project& p, ResultSink& sink) {
    auto kept = [&sink](const std::string& name, long double value) { sink.Value(name, Shown("0.000", value)); };
    for (StoreyNo st : {ST_1F, ST_2F})
        for (Direction dir : {DIR_X, DIR_Y}) {
            // All four storey and direction pairs are sent even for a one-storey house. Each name
            // is the prefix, "_", the storey suffix, "_" and the direction suffix.
            const std::string suffix = std::string("_") + StoreySuffix(st) + "_" + DirectionSuffix(dir);
            kept("StoreyQ120" + suffix, p.Kept.StoreyQ120[StoreyDirOf(st, dir)]);
            kept("StoreyQ30" + suffix, p.Kept.StoreyQ30[StoreyDirOf(st, dir)]);
        }
    // The two-storey values are also sent whatever the storey count. Shown turns a NaN into "--".
    const TwoStoreyKeptValuesType& t = p.Kept.TwoStoreyKeptValues;
    kept("TwoStoreyY2At30_X", t.TwoStoreyY2At30_X);
    kept("TwoStoreyY1At30_X", t.TwoStoreyY1At30_X);
    kept("TwoStoreyY2At30_Y", t.TwoStoreyY2At30_Y);
    kept("TwoStoreyY1At30_Y", t.TwoStoreyY1At30_Y);
    kept("TwoStoreyY2At120_X", t.TwoStoreyY2At120_X);
    kept("TwoStoreyY2At120_Y", t.TwoStoreyY2At120_Y);
    kept("TwoStoreyQ1At30_X", t.TwoStoreyQ1At30_X);
    kept("TwoStoreyQ2At30_X", t.TwoStoreyQ2At30_X);
    kept("TwoStoreyQ1At30_Y", t.TwoStoreyQ1At30_Y);
    kept("TwoStoreyQ2At30_Y", t.TwoStoreyQ2At30_Y);
}

// The grids of a storey step; that of a one-storey house's first storey also
// shows the second storey.
void PrintStoreyGrids(const StepId& step, const Project& p, ResultSink& sink, const char* name1F, const char* name2F,
                      const Table<TextGrid, ST_1F, ST_2F>& grids) {
    // For a two-storey house each storey step sends only its own grid. For a one-storey house the
    // first-storey step sends both grids.
    if (step.storey == ST_1F) sink.Grid(name1F, grids[ST_1F]);
    if (step.storey == ST_2F || p.StoreyCount == kOneStoreyHouse) sink.Grid(name2F, grids[ST_2F]);
}

// The scores of both directions under the names of their edits: score and
// verdict of X, score and verdict of Y, then the colours of both verdicts.
void PrintScores(ResultSink& sink, const Table<ResponseScore, DIR_X, DIR_Y>& scores,
                 const std::array<const char*, 6>& names) {
    // The caller's six names must follow the order given above; only the names differ between
    // callers.
    const ResponseScore &x = scores[DIR_X], &y = scores[DIR_Y];
    sink.Value(names[0], x.Score);
    sink.Value(names[1], x.Verdict);
    sink.Value(names[2], y.Score);
    sink.Value(names[3], y.Verdict);
    sink.Value(names[4], JudgementColourName(x.Colour));
    sink.Value(names[5], JudgementColourName(y.Colour));
}

// The grids of a response with damping devices in one direction, in order.
using DirectionGrids = Table<TextGrid, DIR_X, DIR_Y> LimitResults::*;
// Each pair names a grid control and a LimitResults member that points to a per-direction table.
// Grids go out in the order of the list.
void PrintGrids(ResultSink& sink, const LimitResults& results, Direction dir,
                std::initializer_list<std::pair<const char*, DirectionGrids>> grids) {
    for (const auto& [name, member] : grids) sink.Grid(name, (results.*member)[dir]);
}

}  // namespace

void PrintFrameSkeletonCurves(const StepId& step, const Project& p, ResultSink& sink) {
    PrintStoreyGrids(step, p, sink, "Fes.StringGrid61", "Fes.StringGrid62", p.Limit.SkeletonCurves);
}

void PrintStoreyLoadDeformation(const StepId& step, const Project& p, ResultSink& sink) {
    PrintStoreyGrids(step, p, sink, "Fes.StringGrid63", "Fes.StringGrid64", p.Limit.LoadDeformationCurves);
}

// The Y step, the last of the pair, also shows the scores and the kept values.
void PrintLimitResponse_OneStorey(const StepId& step, const Project& p, ResultSink& sink) {
    const LimitResults& L = p.Limit;
    // The X step sends its response grid and returns before any score.
    if (step.dir == DIR_X) {
        sink.Grid("Fes.StringGrid65", L.OneStoreyResponse[DIR_X]);
        return;
    }
    sink.Grid("Fes.StringGrid66", L.OneStoreyResponse[DIR_Y]);
    // Both directions' stored scores go out together at the Y step.
    PrintScores(sink, L.OneStoreyScore,
                {"Fes.Edit1", "Fes.Edit2", "Fes.Edit3", "Fes.Edit4", "Fes.Edit2.Color", "Fes.Edit4.Color"});
    PrintKeptValues(p, sink);
}

// The Y step also shows the storey checks, only where a run without damping
// devices wrote them, the masses and the kept values.
void PrintLimitResponse_TwoStorey(const StepId& step, const Project& p, ResultSink& sink) {
    const LimitResults& L = p.Limit;
    if (step.dir == DIR_X) {
        sink.Grid("Fes.StringGrid67", L.TwoStoreyResponse[DIR_X]);
        return;
    }
    sink.Grid("Fes.StringGrid68", L.TwoStoreyResponse[DIR_Y]);
    // CalcLimitResponse_TwoStorey sets Visible at drift 4: true in a run without devices and false
    // in a run with them. The checks grid is sent only when the flag is true.
    if (L.TwoStoreyCheckStates[DIR_X].Visible) sink.Grid("Fes.StringGrid69", L.TwoStoreyChecks[DIR_X]);
    if (L.TwoStoreyCheckStates[DIR_Y].Visible) sink.Grid("Fes.StringGrid70", L.TwoStoreyChecks[DIR_Y]);
    // Only the Y-direction calculation writes these mass texts (RulesOf gives writesMasses only
    // for Y).
    sink.Value("Fes.Edit9", L.TwoStoreyMassTexts[ST_1F]);
    sink.Value("Fes.Edit10", L.TwoStoreyMassTexts[ST_2F]);
    PrintKeptValues(p, sink);
}

void PrintDampedResponse_OneStorey(const StepId& step, const Project& p, ResultSink& sink) {
    using R = LimitResults;
    const LimitResults& L = p.Limit;
    if (step.dir == DIR_X) {
        // Each direction step sends the response grid first, then the devices grid.
        PrintGrids(sink, L, DIR_X, {{"Fes.StringGrid71", &R::DampedOneStoreyResponse},
                                    {"Fes.StringGrid72", &R::DampedOneStoreyDevices}});
        return;
    }
    PrintGrids(sink, L, DIR_Y, {{"Fes.StringGrid73", &R::DampedOneStoreyResponse},
                                {"Fes.StringGrid74", &R::DampedOneStoreyDevices}});
    // The colours are sent under the verdict edits' names with ".Color" added.
    PrintScores(sink, L.DampedOneStoreyScore,
                {"Fes.Edit5", "Fes.Edit6", "Fes.Edit7", "Fes.Edit8", "Fes.Edit6.Color", "Fes.Edit8.Color"});
}

void PrintDampedResponse_TwoStorey(const StepId& step, const Project& p, ResultSink& sink) {
    using R = LimitResults;
    // Each direction sends its own four grids. This printer sends no scores and no kept values.
    if (step.dir == DIR_X)
        PrintGrids(sink, p.Limit, DIR_X, {{"Fes.StringGrid75", &R::DampedTwoStoreyResponse},
                                          {"Fes.StringGrid76", &R::UndampedBuildingDamping},
                                          {"Fes.StringGrid77", &R::DampedTwoStoreyDevices},
                                          {"Fes.StringGrid78", &R::DampedTwoStoreyChecks}});
    else
        PrintGrids(sink, p.Limit, DIR_Y, {{"Fes.StringGrid79", &R::DampedTwoStoreyResponse},
                                          {"Fes.StringGrid80", &R::UndampedBuildingDamping},
                                          {"Fes.StringGrid81", &R::DampedTwoStoreyDevices},
                                          {"Fes.StringGrid82", &R::DampedTwoStoreyChecks}});
}
