// zumorin-probe print IN OUTDIR KIND [--snow] [--damping] [--dpi N]: runs a
// calculation as calc does, lists the sheets as the print menu's show does and
// prints every listed sheet to a PDF file of its own (see tests/README.md).
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/general_items_model.h"
#include "model/general_items_pack.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "app/run_steps.h"
#include "app/calculation_driver.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "print/print_menu.h"
#include "print/sheet_frame.h"
#include "probe_commands.h"

namespace {

const char* const kUsage =
    "usage: zumorin-probe print IN OUTDIR score|detail|nvalue|none [--snow] [--damping] [--dpi N]\n";

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// PDF files that each sheet names itself, never numbered by the run.
class OwnFiles : public PdfFileTarget {
public:
    explicit OwnFiles(int dpi) : PdfFileTarget("", dpi) {}
    void BeginRun(int) override {}
    void EndRun() override {}
};

}  // namespace

int ProbePrint(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    bool snow = false, damping = false;
    int dpi = 600;
    bool usage = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--snow") snow = true;
        else if (args[i] == "--damping") damping = true;
        else if (args[i] == "--dpi")
            usage |= ++i == args.size() || !TryStrToInt(args[i], dpi);
        else if (args[i].rfind("--", 0) == 0) usage = true;
        else words.push_back(args[i]);
    }
    // Past these the page set-up's sizes in device pixels no longer fit an int.
    constexpr int kLowestDpi = 50, kHighestDpi = 2400;
    if (!usage && (dpi < kLowestDpi || dpi > kHighestDpi)) {
        std::fprintf(stderr, "--dpi takes %d to %d, not %d\n", kLowestDpi, kHighestDpi, dpi);
        return 2;
    }
    if (usage || words.size() != 3 || (!IsCalcKind(words[2]) && words[2] != "none") ||
        (damping && words[2] != "score") || (snow && words[2] == "none")) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string& in = words[0];
    const std::string& outDir = words[1];
    const std::string& kind = words[2];

    // Sheets need fonts, which need the application object; no display. Qt's
    // own notes would mix with the names of the sheets on standard error.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
    int argc = 1;
    char name[] = "zumorin-probe";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    RegisterFontSubstitutions();

    auto project = StartUpProject();
    if (!OpenAsTheProgramDoes(*project, in)) return 1;
    Project& p = *project;
    if (kind != "none") {
        ProgramSteps steps;
        DriverChoices ran;
        if (const int status = CalculateAsAUser(p, steps, kind, snow, damping, ran)) return status;
    }

    // The print command takes the general items, showing what they say; a
    // transfer that stops keeps the menu closed. Then the menu's show.
    if (!TakeGeneralItemsShowingMessages(p)) return 1;
    PackGeneralItems(p);
    const PrintMenuLists lists = PrintMenuListsOf(p);

    QDir().mkpath(QString::fromStdString(outDir));
    OwnFiles target(dpi);
    PrintContext context{target, p};
    int tabNumber = 0;
    for (const auto* tab : {&lists.tab1, &lists.tab2}) {
        ++tabNumber;
        int index = 0;
        const SheetPrinter printAndList = [&](const SheetId& sheet, PrintContext& c, const std::string& text) {
            const std::string file = outDir + "/" + std::to_string(tabNumber) + "-" + TwoDigits(index) + ".pdf";
            target.SetFileName(file);
            PrintSheet(sheet, c, text);
            std::printf("%d\t%d\t%s\t%s\n", tabNumber, index++, text.c_str(), file.c_str());
        };
        PrintTickedItems(*tab, std::vector<bool>(tab->size(), true), context, printAndList);
    }
    return 0;
}
