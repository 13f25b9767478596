#pragma once
// The printed sheets of the score method: the rigidity-centre and torsion
// plans, the gravity-centre, floor-magnification and required-area sheets of
// each storey, and the stiffness-ratio, required-strength, Fe and judgement
// sheets of the house. They print the score results as the last calculation
// left them and write nothing to the project.
#include <QColor>

#include <string>
#include <vector>

#include "model/project_data.h"
#include "print/sheet_frame.h"

class Canvas;
struct PagePos;

// The frames of the score sheets: a title per snow case, the plan name
// closed by `closing` and the page label "（　　　　　　　）".
SheetFrameParams ScoreSheetFrame(const SheetHeader& header, const std::string& noSnowTitle,
                                 const std::string& snowTitle, int planNameX,
                                 const std::string& opening, const std::string& closing,
                                 int pageLabelX, PageDimension dimension = PageDimension::Width,
                                 PageOrientation orientation = PageOrientation::Portrait);

enum class StrengthMethod { FloorLoad, Art88 };
enum class CalcPlanKind { Rigidity, Torsion };

// Bodies below their frames, drawn at `pos` (the tests record them).
void DrawStiffnessEccentricitySheet(Canvas& c, const PagePos& pos, const Project& p);
void DrawRequiredStrengthSheet(Canvas& c, const PagePos& pos, const Project& p, StrengthMethod method);
void DrawFeTableSheet(Canvas& c, const PagePos& pos, const Project& p);
void DrawJudgementSheet(Canvas& c, const PagePos& pos, const Project& p, StrengthMethod method);
void DrawCalcPlan(Canvas& c, const PagePos& pos, const Project& p, StoreyNo storey, CalcPlanKind kind);

// A formula cell of the required-strength table on three lines: its first
// 14 UTF-16 units, the units up to its first "=", and the rest from there.
struct FormulaLines {
    std::string head, middle, tail;
};
FormulaLines SplitFormulaCell(const std::string& text);

// The texts of a block of the Fe table for an eccentricity band and a row of
// floor magnification: the formula (written with Rex) and the value (Fe when
// empty), each at a column line and an offset. A cell on the block's lines
// puts its formula on the block's first line and its value on the second;
// otherwise both stand on the floor row. The first storey may shift them.
struct FeCellRule {
    int band, floorRow;  // floorRow -1: any
    const char* formula;
    int formulaCol, formulaDx;
    const char* value;
    int valueCol, valueDx;
    bool onBlockLines;
    int firstStoreyFormulaDx = 0, firstStoreyValueDx = 0;
};
const std::vector<FeCellRule>& FeCellRules();
// The rule for an eccentricity ratio and an average floor magnification; a
// limit belongs to the band above it.
const FeCellRule& FeCellRuleFor(long double ratio, long double floorMagnification);

// The fill of the floor-magnification and required-area rectangles: the
// system's button-face colour.
QColor& RectSheetButtonFace();

// The house sheets and the storey sheets, each one print job.
void PrintStiffnessEccentricitySheet(PrintContext& context);
void PrintRequiredStrengthSheet(PrintContext& context, StrengthMethod method);
void PrintFeTableSheet(PrintContext& context);
void PrintJudgementSheet(PrintContext& context, StrengthMethod method);
void PrintRectSheet(PrintContext& context, RectLayer layer, StoreyNo storey);
void PrintCalcPlan(PrintContext& context, StoreyNo storey, CalcPlanKind kind);
