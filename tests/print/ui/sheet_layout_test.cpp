// Every sheet of the calculated fixtures, recorded through the canvas as the
// program prints it (PDF output at 150, 600 and 1200 dpi, so that a place
// given in device pixels shows): no text's ink crosses a rule of its table
// or another text's ink, no two texts' characters overlap where a PDF reader
// places them, and a text on a solid ground covers no other text's ink, on
// any page. On the plan drawings texts may lie on the plan's lines, but no
// two of them overlap.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../app/calculation_run.h"
#include "model/general_items_pack.h"
#include "model/project_file.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "print/print_menu.h"
#include "print/sheet_frame.h"

namespace {

struct Rule {
    QRect band;  // the pixels the rule covers
};

// A text's box: across, from its place to its advance; down, its ink. Two
// texts on a line need a space between them, or a reader takes them for one
// word: `spaced` adds half a space of the text's font on either side. Where a
// PDF reader places its characters, `em`: along its advance, down the em
// square of its font from the top of its cell (the font's ascent above the
// baseline). What a solid brush fills behind it, `ground`: its whole cell.
struct PlacedText {
    std::string text;
    QRect ink, spaced, em;
    std::optional<QRect> ground;
};

struct RecordedPage {
    std::vector<Rule> rules;
    std::vector<PlacedText> texts;
};

// The pixels of an axis-parallel line from a to b at a pen width; none for a
// slanted line.
std::optional<QRect> RuleBand(QPoint a, QPoint b, int width) {
    if (a.x() != b.x() && a.y() != b.y()) return std::nullopt;
    if (a == b) return std::nullopt;
    const int before = std::max(1, width) / 2, after = std::max(1, width) - 1 - before;
    QRect r = QRect(a, b).normalized();
    return r.adjusted(-before, -before, after, after);
}

std::vector<RecordedPage> Pages(const CanvasRecording& recording) {
    CanvasRecording measuring;
    measuring.MeasuringImage = recording.MeasuringImage;
    Canvas measure(measuring);
    std::vector<RecordedPage> pages(1);
    QPoint pos;
    auto addLine = [&](QPoint a, QPoint b, const CanvasCall& call) {
        if (call.Pen.Style == PenStyle::Clear) return;
        if (auto band = RuleBand(a, b, call.Pen.Width)) pages.back().rules.push_back({*band});
    };
    for (const CanvasCall& call : recording.Calls) {
        const auto& a = call.Args;
        if (call.Op == "NewPage") {
            pages.emplace_back();
        } else if (call.Op == "MoveTo") {
            pos = {a[0], a[1]};
        } else if (call.Op == "LineTo") {
            addLine(pos, {a[0], a[1]}, call);
            pos = {a[0], a[1]};
        } else if (call.Op == "Rectangle") {
            const int x2 = a[2] - 1, y2 = a[3] - 1;
            addLine({a[0], a[1]}, {x2, a[1]}, call);
            addLine({x2, a[1]}, {x2, y2}, call);
            addLine({a[0], y2}, {x2, y2}, call);
            addLine({a[0], a[1]}, {a[0], y2}, call);
        } else if (call.Op == "Polyline" || call.Op == "Polygon") {
            for (std::size_t i = 2; i + 1 < a.size(); i += 2) addLine({a[i - 2], a[i - 1]}, {a[i], a[i + 1]}, call);
        } else if (call.Op == "TextOut") {
            measure.Font = call.Font;
            const QRect ink = measure.TextInk(a[0], a[1], call.Text);
            const int advance = measure.TextWidth(call.Text);
            const int halfSpace = measure.TextWidth(" ") / 2;
            const QRect box = ink | QRect(a[0], ink.top(), advance, ink.height());
            std::optional<QRect> ground;
            if (call.Brush.Style == BrushStyle::Solid) ground = QRect(a[0], a[1], advance, measure.TextHeight(call.Text));
            if (!ink.isEmpty())
                pages.back().texts.push_back({call.Text, box, box.adjusted(-halfSpace, 0, halfSpace, 0),
                                              QRect(a[0], a[1], advance, measure.TextEm()), ground});
            pos = {a[0] + advance, a[1]};
        }
    }
    return pages;
}

std::string Describe(const QRect& r) {
    std::ostringstream s;
    s << "[" << r.left() << "," << r.top() << " " << r.width() << "x" << r.height() << "]";
    return s.str();
}

// The sheets whose body is a plan drawing: their texts label the plan's lines.
bool IsPlanDrawing(SheetKind kind) {
    switch (kind) {
        case SheetKind::WallColumnPlan:
        case SheetKind::WallSpecPlan:
        case SheetKind::FramingPlan:
        case SheetKind::FoundationPlan:
        case SheetKind::RigidityCentrePlan:
        case SheetKind::TorsionalStiffnessPlan:
        case SheetKind::GravityCentre:
        case SheetKind::FloorMagnification:
        case SheetKind::RequiredArea:
        case SheetKind::HardwarePlan:
        // The frame-line elevation writes its values at the columns they belong to.
        case SheetKind::NValueSheet: return true;
        default: return false;
    }
}

struct Fault {
    std::string what;   // without places: the same on every run
    std::string where;  // the boxes, in device pixels
};

// The faults of one sheet.
std::vector<Fault> LayoutFaults(const std::vector<RecordedPage>& pages, bool planDrawing) {
    std::vector<Fault> faults;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto& texts = pages[p].texts;
        const std::string page = "page " + std::to_string(p + 1) + ": ";
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string text = "\"" + texts[i].text + "\"";
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const std::string other = "\"" + texts[j].text + "\"";
                if (texts[i].spaced.intersects(texts[j].spaced))
                    faults.push_back({page + text + " overlaps " + other,
                                      Describe(texts[i].ink) + " " + Describe(texts[j].ink)});
                else if (texts[i].em.intersects(texts[j].em))
                    faults.push_back({page + text + "'s characters overlap those of " + other,
                                      Describe(texts[i].em) + " " + Describe(texts[j].em)});
                else if (texts[j].ground && texts[j].ground->intersects(texts[i].ink))
                    faults.push_back({page + other + "'s ground covers " + text,
                                      Describe(*texts[j].ground) + " " + Describe(texts[i].ink)});
            }
            if (planDrawing) continue;
            for (const Rule& rule : pages[p].rules)
                if (texts[i].ink.intersects(rule.band)) {
                    faults.push_back({page + text + " crosses a rule", Describe(texts[i].ink) + " " + Describe(rule.band)});
                    break;
                }
        }
    }
    return faults;
}

void CheckEverySheet(Project& p, const std::string& what, int dpi) {
    PackGeneralItems(p);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The program's printer: PDF output with its printable margin.
    PdfFileTarget target(dir.filePath("sheet.pdf").toStdString(), dpi);
    const PrintMenuLists lists = PrintMenuListsOf(p);
    for (const auto* tab : {&lists.tab1, &lists.tab2})
        for (const PrintMenuItem& item : *tab) {
            CanvasRecording recording;
            PrintContext context{target, p};
            context.recording = &recording;
            PrintSheet(item.sheet, context, item.text);
            for (const Fault& fault : LayoutFaults(Pages(recording), IsPlanDrawing(item.sheet.kind)))
                ADD_FAILURE() << what << " at " << dpi << " dpi, " << item.text << ": " << fault.what << " "
                              << fault.where;
        }
}

// The damped two-storey fixture with every rectangle list a sheet prints
// full on both storeys: 20 floor-specification, 20 required-area and 20
// gravity rectangles a storey, so that each rectangle sheet prints a full
// first page of rows and a full second page, and the gravity sheet a
// distance line and label for each rectangle (the other tables of the sheets
// have rows in the fixtures as they are). The rectangles are 3 by 2 modules, four to a row and five rows
// high from the plan's lower left corner, each touching its neighbours as
// floor-specification rectangles must; they take every floor or roof
// specification of the storey, every brace code and every rectangle kind in
// turn.
void FillEveryRectangleList(Project& p) {
    constexpr int kModule = 36;
    for (StoreyNo storey : {ST_1F, ST_2F}) {
        const bool second = storey == ST_2F;
        for (RectLayer layer : {RL_FloorSpec, RL_RequiredArea, RL_Gravity}) {
            RectList& rects = RectsOf(p, layer, storey);
            rects.Count = RectList::kCapacity;
            for (int i = 1; i <= RectList::kCapacity; ++i) {
                const int col = (i - 1) % 4, row = (i - 1) / 4;
                RectRecord& r = rects[i];
                r = {};
                r.x1 = 72 + 3 * kModule * col;
                r.x2 = r.x1 + 3 * kModule;
                r.y1 = 1260 - 2 * kModule * row;
                r.y2 = r.y1 - 2 * kModule;
                if (layer == RL_FloorSpec) {
                    r.spec = second ? 8 + (i - 1) % 4 : 1 + (i - 1) % 11;  // the roof specifications on the 2F
                    r.subSpec = 12 + (i - 1) % 10;
                } else if (layer == RL_RequiredArea) {
                    r.kind = second ? RK_UpperRoof : 1 + (i - 1) % 2;
                } else {
                    r.kind = 1 + (i - 1) % 7;
                }
            }
        }
    }
}

struct LayoutCase {
    const char* fixture;
    bool everyRectangle;  // FillEveryRectangleList
    int dpi;
};

std::string Described(const LayoutCase& c) {
    return std::string(c.fixture) + (c.everyRectangle ? " with every rectangle list full" : "");
}

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << Described(c) << " at " << c.dpi << " dpi"; }

}  // namespace

class SheetLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SheetLayout, NoTextCrossesARuleOrAnotherText) {
    ScopedRecordingMessages messages;
    const LayoutCase& param = GetParam();
    const std::string fixture = param.fixture;
    const int dpi = param.dpi;
    CalculationRun run(fixture);
    if (param.everyRectangle) FillEveryRectangleList(*run.project);
    const std::string what = Described(param);
    ASSERT_TRUE(run.Run());
    ASSERT_TRUE(run.RunNValue());
    CheckEverySheet(*run.project, what + " without snow", dpi);
    if (fixture.starts_with("damping")) {
        ASSERT_TRUE(run.RunDamped());
        CheckEverySheet(*run.project, what + " with damping devices", dpi);
    } else if (fixture == "score_two_storey.zm2") {  // the one-storey site has no snow case
        StartInputCheck(*run.project);
        ASSERT_TRUE(run.Cycle({Choice::Snow, Choice::Score, Choice::Undamped}));
        CheckEverySheet(*run.project, what + " with snow", dpi);
    }
}

std::vector<LayoutCase> LayoutCases() {
    std::vector<LayoutCase> cases;
    for (int dpi : {150, 600, 1200}) {
        for (const char* fixture :
             {"score_one_storey.zm2", "score_two_storey.zm2", "damping_one_storey.zm2", "damping_two_storey.zm2"})
            cases.push_back({fixture, false, dpi});
        cases.push_back({"damping_two_storey.zm2", true, dpi});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SheetLayout, ::testing::ValuesIn(LayoutCases()), [](const auto& info) {
    std::string name = info.param.fixture;
    name = name.substr(0, name.find('.'));
    std::erase(name, '_');
    return name + (info.param.everyRectangle ? "EveryRectangle" : "") + std::to_string(info.param.dpi) + "dpi";
});
