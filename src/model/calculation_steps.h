#pragma once
// The calculation steps the driver runs, each identified by its kind and,
// where the kind has them, a storey and a direction, so that the storey and
// direction twins of a step are one function with parameters. Every
// calculation subsystem binds the steps it carries out in a registry; a step
// no subsystem has bound fails loudly when it is run.
//
// A binding may bring a printer that hands what its step wrote (result grids,
// text tables, named values) to a ResultSink, so a test driver can show the
// results of a run without any window.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/indexed_table.h"
#include "model/storey_dir.h"

struct Project;
class TextGrid;

enum class StepKind {
    BuildWallRows,  // storey
    ClearRequiredStrengthGrids,
    FillWallTallyGrid,  // storey
    CalcRequiredAreas,
    FillRequiredAreaGrid,
    FillSnowGrid,
    CalcRequiredStrength_FloorLoad,
    FillRflGrid,
    FillRequiredAreaRectGrid,
    FillRequiredStrengthGrid,
    FillShapeFactorGrid,
    BuildFloorMagnificationRows,
    CalcAverageFloorMagnification,
    SumWallsPerLine,  // storey and direction
    CalcPlanExtents,
    CalcPartUnitWeights,
    CalcPartAreas,
    CalcSelfWeights_Art88,
    CalcPeriodRt,
    CalcSeismicForce_Art88,
    CalcRigidityCentreSheet,  // storey
    CalcRigidityCentre,       // storey
    CalcTorsionalRigidity,    // storey
    CalcEccentricity,         // storey
    CalcStiffnessRatioFs,
    CalcStoreyStrengths,
    FillGravityCentreTable,  // storey
    CalcFeTable,
    CalcScoreTable_FloorLoad,
    CalcScoreTable_Art88,
    CalcFrameSkeletonCurves,       // storey
    CalcStoreyLoadDeformation,     // storey
    CalcLimitResponse_OneStorey,   // direction
    CalcLimitResponse_TwoStorey,   // direction
    CalcDampedResponse_OneStorey,  // direction
    CalcDampedResponse_TwoStorey,  // direction
    CalcNValue,                    // direction
    FillNValueGrid,
};

// A step: its kind, and the storey (1F or 2F) and direction where the kind
// takes them; a parameter the kind does not take stays at its default.
struct StepId {
    StepKind kind{};
    StoreyNo storey = ST_1F;
    Direction dir = DIR_X;
    auto operator<=>(const StepId&) const = default;
};

// Which parameters a kind takes.
bool TakesStorey(StepKind kind);
bool TakesDirection(StepKind kind);

// The step's name: the kind's name with "_1F"/"_2F" and "_X"/"_Y" for its
// parameters ("SumWallsPerLine_2F_Y", "CalcNValue_X", "CalcPeriodRt").
std::string StepName(const StepId& step);

// Every step there is: each kind with each storey 1F, 2F and each direction
// it takes, in kind order.
const std::vector<StepId>& AllSteps();

// The two input checks the driver runs on freshly built wall rows.
enum class CheckKind { InputCompleteness, DamperInput };
std::string CheckName(CheckKind check);  // "CheckInputCompleteness", "CheckDamperInput"

// A step or check that no subsystem has bound yet was run.
class StepNotBuilt : public std::runtime_error {
public:
    explicit StepNotBuilt(const std::string& name);
};

// Where a printer puts what its step wrote. Grid names are "<Form>.<Grid>"
// ("Fes.StringGrid1"), text tables go by their table name
// ("RequiredAreaRows_1F"), named values by their name.
class ResultSink {
public:
    virtual ~ResultSink() = default;
    virtual void Grid(const std::string& name, const TextGrid& grid) = 0;
    // A table of colCount x rowCount texts; cell(col, row) counts from 0.
    virtual void Table(const std::string& name, int colCount, int rowCount,
                       const std::function<std::string(int col, int row)>& cell) = 0;
    virtual void Value(const std::string& name, const std::string& text) = 0;
    // A real, as FormatFloat "0.00" writes it.
    void Real(const std::string& name, long double value);

    // A text table of the project, its rows as the rows of the block.
    template <int ColFirst, int ColLast, int RowFirst, int RowLast>
    void Table(const std::string& name,
               const CellTable<std::string, ColFirst, ColLast, RowFirst, RowLast>& table) {
        Table(name, ColLast - ColFirst + 1, RowLast - RowFirst + 1,
              [&table](int col, int row) { return table.Cells(ColFirst + col, RowFirst + row); });
    }
};

class StepRegistry {
public:
    using Step = std::function<void(Project&)>;
    using Check = std::function<void(Project&, std::vector<std::string>& memo)>;
    using Printer = std::function<void(const Project&, ResultSink&)>;

    // Binds a step, with the printer of what it writes where it has one. A
    // step with a parameter its kind does not take is a programming error.
    void Bind(const StepId& step, Step run, Printer print = {});
    void BindCheck(CheckKind check, Check run);

    bool IsBound(const StepId& step) const;
    // Runs a bound step. An unbound step throws StepNotBuilt; only the part
    // unit weights and part areas, which the completeness check runs first,
    // do nothing until bound. Once SkipUnbound is set, every unbound step
    // is handed to it instead and does nothing.
    void Run(const StepId& step, Project& project) const;
    // The completeness check (while InputCheckRequested is 1) first brings
    // the part unit weights and part areas up to date.
    void RunCheck(CheckKind check, Project& project, std::vector<std::string>& memo) const;
    // Hands what the step wrote to the sink; nothing for a step without printer.
    void Print(const StepId& step, const Project& project, ResultSink& sink) const;

    void SkipUnbound(std::function<void(const StepId&)> skip);

private:
    struct Binding {
        Step run;
        Printer print;
    };
    std::map<StepId, Binding> steps_;
    std::map<CheckKind, Check> checks_;
    std::function<void(const StepId&)> skip_;
};
