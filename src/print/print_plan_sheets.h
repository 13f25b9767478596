#pragma once
// The printed plan sheets: the column and wall plan, the wall-specification
// plan and the framing plan of each storey, and the foundation plan. Each
// prints one A4 portrait page as one job; the sheets read the project and
// write nothing.
#include "model/project_data.h"

class Canvas;
struct PagePos;
struct PrintContext;

void PrintWallColumnPlan(PrintContext& context, StoreyNo storey);
void PrintFoundationPlan(PrintContext& context);
void PrintWallSpecPlan(PrintContext& context, StoreyNo storey);
void PrintFramingPlan(PrintContext& context, StoreyNo storey);

// The body of each sheet below its frame, drawn at `pos`.
void DrawWallColumnPlan(Canvas& c, const PagePos& pos, const Project& p, StoreyNo storey);
void DrawFoundationPlan(Canvas& c, const PagePos& pos, const Project& p);
void DrawWallSpecPlan(Canvas& c, const PagePos& pos, const Project& p, StoreyNo storey);
void DrawFramingPlan(Canvas& c, const PagePos& pos, const Project& p, StoreyNo storey);
