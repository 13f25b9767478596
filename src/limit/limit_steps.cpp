#include "limit/limit_steps.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/project_data.h"
#include "model/result_sink.h"
#include "model/step_ids.h"
#include "limit/limit_numbers.h"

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

void Grid(ResultSink& sink, const char* name, const TextGrid& grid) { sink.Grid(std::string("Fes.") + name, grid); }

// The values kept for the runs with damping devices, "0.000" each.
void PrintKeptValues(const Project& p, ResultSink& sink) {
    auto kept = [&sink](const std::string& name, long double value) { sink.Value(name, Shown("0.000", value)); };
    for (StoreyNo st : {ST_1F, ST_2F})
        for (Direction dir : {DIR_X, DIR_Y}) {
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
                                    TextGrid LimitResults::*grid1F, TextGrid LimitResults::*grid2F) {
    return [=](const Project& p, ResultSink& sink) {
        if (storey == ST_1F) Grid(sink, name1F, p.Limit.*grid1F);
        if (storey == ST_2F || p.StoreyCount == kOneStoreyHouse) Grid(sink, name2F, p.Limit.*grid2F);
    };
}

void PrintOneStoreyY(const Project& p, ResultSink& sink) {
    const LimitResults& L = p.Limit;
    Grid(sink, "StringGrid66", L.StringGrid66);
    sink.Value("Fes.Edit1", L.EditText[1]);
    sink.Value("Fes.Edit2", L.EditText[2]);
    sink.Value("Fes.Edit3", L.EditText[3]);
    sink.Value("Fes.Edit4", L.EditText[4]);
    sink.Value("Fes.Edit2.Color", JudgementColourName(L.Edit2Color));
    sink.Value("Fes.Edit4.Color", JudgementColourName(L.Edit4Color));
    PrintKeptValues(p, sink);
}

// The storey checks show only where a run without damping devices wrote them.
void PrintTwoStoreyY(const Project& p, ResultSink& sink) {
    const LimitResults& L = p.Limit;
    Grid(sink, "StringGrid68", L.StringGrid68);
    if (L.StringGrid69State.Visible) Grid(sink, "StringGrid69", L.StringGrid69);
    if (L.StringGrid70State.Visible) Grid(sink, "StringGrid70", L.StringGrid70);
    sink.Value("Fes.Edit9", L.EditText[9]);
    sink.Value("Fes.Edit10", L.EditText[10]);
    PrintKeptValues(p, sink);
}

// The grids of a response with damping devices of one direction, in order.
Printer GridsPrinter(std::initializer_list<std::pair<const char*, TextGrid LimitResults::*>> grids) {
    std::vector<std::pair<const char*, TextGrid LimitResults::*>> list(grids);
    return [list](const Project& p, ResultSink& sink) {
        for (const auto& [name, grid] : list) Grid(sink, name, p.Limit.*grid);
    };
}

void PrintDampedOneStoreyY(const Project& p, ResultSink& sink) {
    const LimitResults& L = p.Limit;
    GridsPrinter({{"StringGrid73", &LimitResults::StringGrid73}, {"StringGrid74", &LimitResults::StringGrid74}})(
        p, sink);
    for (int e = 5; e <= 8; ++e) sink.Value("Fes.Edit" + std::to_string(e), L.EditText[e]);
    sink.Value("Fes.Edit6.Color", JudgementColourName(L.Edit6Color));
    sink.Value("Fes.Edit8.Color", JudgementColourName(L.Edit8Color));
}

}  // namespace

void PrintFrameSkeletonCurves(const StepId& step, const Project& p, ResultSink& sink) {
    StoreyPrinter(step.storey, "StringGrid61", "StringGrid62", &LimitResults::StringGrid61,
                  &LimitResults::StringGrid62)(p, sink);
}

void PrintStoreyLoadDeformation(const StepId& step, const Project& p, ResultSink& sink) {
    StoreyPrinter(step.storey, "StringGrid63", "StringGrid64", &LimitResults::StringGrid63,
                  &LimitResults::StringGrid64)(p, sink);
}

void PrintLimitResponse_OneStorey(const StepId& step, const Project& p, ResultSink& sink) {
    if (step.dir == DIR_X) Grid(sink, "StringGrid65", p.Limit.StringGrid65);
    else PrintOneStoreyY(p, sink);
}

void PrintLimitResponse_TwoStorey(const StepId& step, const Project& p, ResultSink& sink) {
    if (step.dir == DIR_X) Grid(sink, "StringGrid67", p.Limit.StringGrid67);
    else PrintTwoStoreyY(p, sink);
}

void PrintDampedResponse_OneStorey(const StepId& step, const Project& p, ResultSink& sink) {
    using R = LimitResults;
    if (step.dir == DIR_X)
        GridsPrinter({{"StringGrid71", &R::StringGrid71}, {"StringGrid72", &R::StringGrid72}})(p, sink);
    else
        PrintDampedOneStoreyY(p, sink);
}

void PrintDampedResponse_TwoStorey(const StepId& step, const Project& p, ResultSink& sink) {
    using R = LimitResults;
    if (step.dir == DIR_X)
        GridsPrinter({{"StringGrid75", &R::StringGrid75}, {"StringGrid76", &R::StringGrid76},
                      {"StringGrid77", &R::StringGrid77}, {"StringGrid78", &R::StringGrid78}})(p, sink);
    else
        GridsPrinter({{"StringGrid79", &R::StringGrid79}, {"StringGrid80", &R::StringGrid80},
                      {"StringGrid81", &R::StringGrid81}, {"StringGrid82", &R::StringGrid82}})(p, sink);
}
