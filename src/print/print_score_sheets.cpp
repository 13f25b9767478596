/*
 * Registers the score method's print routines in the registry under fixed names. For each of the
 * two storeys it registers five storey sheets whose names end in "_1F" or "_2F". It then registers
 * the house sheets, with the floor-load and Art88 strength methods under separate names. Every
 * routine ignores the text argument the registry passes and calls its print function with the
 * context alone.
 */
#include "print/print_score_sheets.h"

#include "print/print_menu.h"

void RegisterScoreSheetRoutines(PrintRoutineRegistry& registry) {
    // Adapts a context-only print function to the registry's two-argument form. `print` is
    // captured by value, so the routine holds its own copy after `add` returns.
    const auto add = [&](const char* name, std::function<void(PrintContext&)> print) {
        registry.Register(name, [print](PrintContext& context, const std::string&) { print(context); });
    };
    // Each lambda below captures `storey` by value, so each registered routine keeps its own
    // storey after the loop ends.
    for (StoreyNo storey : {ST_1F, ST_2F}) {
        // For ST_2F, `name("PrintRequiredAreaSheet")` gives "PrintRequiredAreaSheet_2F"; any other
        // storey gets "_1F".
        const std::string suffix = storey == ST_2F ? "_2F" : "_1F";
        const auto name = [&](const char* base) { return std::string(base) + suffix; };
        add(name("PrintFloorMagnificationSheet").c_str(),
            [storey](PrintContext& c) { PrintRectSheet(c, RL_FloorSpec, storey); });
        add(name("PrintRequiredAreaSheet").c_str(),
            [storey](PrintContext& c) { PrintRectSheet(c, RL_RequiredArea, storey); });
        add(name("PrintGravityCentreSheet").c_str(), [storey](PrintContext& c) { PrintRectSheet(c, RL_Gravity, storey); });
        add(name("PrintRigidityCentrePlan").c_str(),
            [storey](PrintContext& c) { PrintCalcPlan(c, storey, CalcPlanKind::Rigidity); });
        add(name("PrintTorsionalStiffnessPlan").c_str(),
            [storey](PrintContext& c) { PrintCalcPlan(c, storey, CalcPlanKind::Torsion); });
    }
    add("PrintStiffnessEccentricitySheet", PrintStiffnessEccentricitySheet);
    add("PrintRequiredStrength_FloorLoad",
        [](PrintContext& c) { PrintRequiredStrengthSheet(c, StrengthMethod::FloorLoad); });
    add("PrintRequiredStrength_Art88", [](PrintContext& c) { PrintRequiredStrengthSheet(c, StrengthMethod::Art88); });
    add("PrintFeTableSheet", PrintFeTableSheet);
    add("PrintJudgementSheet_FloorLoad", [](PrintContext& c) { PrintJudgementSheet(c, StrengthMethod::FloorLoad); });
    add("PrintJudgementSheet_Art88", [](PrintContext& c) { PrintJudgementSheet(c, StrengthMethod::Art88); });
}
