/*
 * Turns the limit-strength results held in the project into named outputs of a ResultSink: each
 * grid goes out under "Fes." plus its grid name, and scores, verdicts, colours, mass texts and
 * kept values go out under their edit or value names. The public Print functions pick the grids of
 * a step by its storey or direction. In each response step the X direction writes only its grids,
 * and the Y direction adds whatever belongs to both directions. Helpers build printers as lambdas
 * over member pointers into LimitResults and call them at once; they only read the project.
 */
#include "limit/limit_steps.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/project_data.h"
#include "model/result_sink.h"
#include "model/step_ids.h"
#include "limit/limit_numbers.h"

// White, and any value outside the three enumerators, falls through to "white".
const char* JudgementColourName(JudgementColour colour) {
    switch (colour) {
        case JudgementColour::Lime: return "lime";
        case JudgementColour::Yellow: return "yellow";
        case JudgementColour::White: break;
    }
    return "white";
}

namespace {

using Printer = std::function<void(const Project&, ResultSink&)>;

// Only grid names get the prefix here, so "StringGrid65" goes out as "Fes.StringGrid65"; the edit
// names passed to PrintScores carry it already.
void Grid(ResultSink& sink, const char* name, const TextGrid& grid) { sink.Grid(std::string("Fes.") + name, grid); }

// The values kept for the runs with damping devices, "0.000" each.
void PrintKeptValues(const Project& p, ResultSink& sink) {
    // Every kept value goes through Shown with "0.000"; the name is the bare member name, with no
    // "Fes." prefix.
    auto kept = [&sink](const std::string& name, long double value) { sink.Value(name, Shown("0.000", value)); };
    for (StoreyNo st : {ST_1F, ST_2F})
        for (Direction dir : {DIR_X, DIR_Y}) {
            // The four storey and direction pairs, 1F X, 1F Y, 2F X and 2F Y, give eight storey
            // values, written before the ten two-storey values.
            const std::string suffix = std::string("_") + StoreySuffix(st) + "_" + DirectionSuffix(dir);
            kept("StoreyQ120" + suffix, p.Kept.StoreyQ120[StoreyDirOf(st, dir)]);
            kept("StoreyQ30" + suffix, p.Kept.StoreyQ30[StoreyDirOf(st, dir)]);
        }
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

// A storey step of a one-storey house also shows the second storey.
Printer StoreyPrinter(StoreyNo storey, const char* name1F, const char* name2F,
                      Table<TextGrid, ST_1F, ST_2F> LimitResults::*grids) {
    // Storey, names and member pointer are captured by value, so the printer does not depend on
    // the caller's locals.
    return [=](const Project& p, ResultSink& sink) {
        if (storey == ST_1F) Grid(sink, name1F, (p.Limit.*grids)[ST_1F]);
        // For a one-storey house the first-storey step writes both grids, so the second-storey
        // grid, rebuilt as a storey without walls, replaces what an earlier plan left there.
        if (storey == ST_2F || p.StoreyCount == kOneStoreyHouse) Grid(sink, name2F, (p.Limit.*grids)[ST_2F]);
    };
}

// The scores of both directions under the names of their edits: score and
// verdict of X, score and verdict of Y, then the colours of both verdicts.
void PrintScores(ResultSink& sink, const Table<ResponseScore, DIR_X, DIR_Y>& scores,
                 const std::array<const char*, 6>& names) {
    const ResponseScore &x = scores[DIR_X], &y = scores[DIR_Y];
    sink.Value(names[0], x.Score);
    sink.Value(names[1], x.Verdict);
    sink.Value(names[2], y.Score);
    sink.Value(names[3], y.Verdict);
    sink.Value(names[4], JudgementColourName(x.Colour));
    sink.Value(names[5], JudgementColourName(y.Colour));
}

// The Y step writes the scores of both directions, so they appear only after both directions are
// calculated.
void PrintOneStoreyY(const Project& p, ResultSink& sink) {
    const LimitResults& L = p.Limit;
    Grid(sink, "StringGrid66", L.OneStoreyResponse[DIR_Y]);
    PrintScores(sink, L.OneStoreyScore,
                {"Fes.Edit1", "Fes.Edit2", "Fes.Edit3", "Fes.Edit4", "Fes.Edit2.Color", "Fes.Edit4.Color"});
    PrintKeptValues(p, sink);
}

// The storey checks show only where a run without damping devices wrote them.
void PrintTwoStoreyY(const Project& p, ResultSink& sink) {
    const LimitResults& L = p.Limit;
    Grid(sink, "StringGrid68", L.TwoStoreyResponse[DIR_Y]);
    // Each direction's check grid is written only when its Visible flag is set; the two flags are
    // independent, so zero, one or both grids may appear.
    if (L.TwoStoreyCheckStates[DIR_X].Visible) Grid(sink, "StringGrid69", L.TwoStoreyChecks[DIR_X]);
    if (L.TwoStoreyCheckStates[DIR_Y].Visible) Grid(sink, "StringGrid70", L.TwoStoreyChecks[DIR_Y]);
    sink.Value("Fes.Edit9", L.TwoStoreyMassTexts[ST_1F]);
    sink.Value("Fes.Edit10", L.TwoStoreyMassTexts[ST_2F]);
    PrintKeptValues(p, sink);
}

// The grids of a response with damping devices of one direction, in order.
using DirectionGrids = Table<TextGrid, DIR_X, DIR_Y> LimitResults::*;
Printer GridsPrinter(Direction dir, std::initializer_list<std::pair<const char*, DirectionGrids>> grids) {
    // The initializer_list's elements live only until the end of the calling expression, so they
    // are copied into a vector that the lambda captures by value.
    std::vector<std::pair<const char*, DirectionGrids>> list(grids);
    return [dir, list](const Project& p, ResultSink& sink) {
        // Grids are written in the order they were listed.
        for (const auto& [name, grids] : list) Grid(sink, name, (p.Limit.*grids)[dir]);
    };
}

// The one-storey Y step with devices writes its scores in edits 5 to 8, while neither two-storey
// step with devices writes any scores.
void PrintDampedOneStoreyY(const Project& p, ResultSink& sink) {
    const LimitResults& L = p.Limit;
    GridsPrinter(DIR_Y, {{"StringGrid73", &LimitResults::DampedOneStoreyResponse},
                         {"StringGrid74", &LimitResults::DampedOneStoreyDevices}})(p, sink);
    PrintScores(sink, L.DampedOneStoreyScore,
                {"Fes.Edit5", "Fes.Edit6", "Fes.Edit7", "Fes.Edit8", "Fes.Edit6.Color", "Fes.Edit8.Color"});
}

}  // namespace

void PrintFrameSkeletonCurves(const StepId& step, const Project& p, ResultSink& sink) {
    StoreyPrinter(step.storey, "StringGrid61", "StringGrid62", &LimitResults::SkeletonCurves)(p, sink);
}

void PrintStoreyLoadDeformation(const StepId& step, const Project& p, ResultSink& sink) {
    StoreyPrinter(step.storey, "StringGrid63", "StringGrid64", &LimitResults::LoadDeformationCurves)(p, sink);
}

void PrintLimitResponse_OneStorey(const StepId& step, const Project& p, ResultSink& sink) {
    // The X step writes only StringGrid65; the scores and kept values wait for the Y step.
    if (step.dir == DIR_X) Grid(sink, "StringGrid65", p.Limit.OneStoreyResponse[DIR_X]);
    else PrintOneStoreyY(p, sink);
}

void PrintLimitResponse_TwoStorey(const StepId& step, const Project& p, ResultSink& sink) {
    if (step.dir == DIR_X) Grid(sink, "StringGrid67", p.Limit.TwoStoreyResponse[DIR_X]);
    else PrintTwoStoreyY(p, sink);
}

void PrintDampedResponse_OneStorey(const StepId& step, const Project& p, ResultSink& sink) {
    using R = LimitResults;
    if (step.dir == DIR_X)
        GridsPrinter(DIR_X, {{"StringGrid71", &R::DampedOneStoreyResponse}, {"StringGrid72", &R::DampedOneStoreyDevices}})(p, sink);
    else
        PrintDampedOneStoreyY(p, sink);
}

void PrintDampedResponse_TwoStorey(const StepId& step, const Project& p, ResultSink& sink) {
    using R = LimitResults;
    // Both directions write the same four tables, each indexed by its own direction, into grids 75
    // to 78 for X and 79 to 82 for Y.
    if (step.dir == DIR_X)
        GridsPrinter(DIR_X, {{"StringGrid75", &R::DampedTwoStoreyResponse}, {"StringGrid76", &R::UndampedBuildingDamping},
                             {"StringGrid77", &R::DampedTwoStoreyDevices}, {"StringGrid78", &R::DampedTwoStoreyChecks}})(p, sink);
    else
        GridsPrinter(DIR_Y, {{"StringGrid79", &R::DampedTwoStoreyResponse}, {"StringGrid80", &R::UndampedBuildingDamping},
                             {"StringGrid81", &R::DampedTwoStoreyDevices}, {"StringGrid82", &R::DampedTwoStoreyChecks}})(p, sink);
}
