#pragma once
// Printing as a designer prints: the print command opens the print window,
// items of one of its tabs are ticked and printed to PDF files, and the
// files are read back as text.
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "../../print/ui/print_test_support.h"
#include "app/ui/main_window.h"
#include "model/project_data.h"
#include "platform/gui/qt_dialogs.h"
#include "print/print_menu.h"
#include "print/ui/print_window.h"

// What the print window offers on one of its tabs, and the text of each sheet
// it printed, in list order.
struct PrintedTab {
    std::string caption;
    std::vector<std::string> items, texts;
    bool operator==(const PrintedTab&) const = default;
    friend void PrintTo(const PrintedTab& t, std::ostream* os) {
        *os << t.caption << ":";
        for (const std::string& item : t.items) *os << " [" << item << "]";
    }
};

// Opens the print window with the print command, ticks the items of `tab`
// that `tick` takes (every item without it), prints them to PDF files in
// `dir` (emptied first) and closes the window. The questions asked on the way
// are answered as the messages in use answer them.
inline PrintedTab PrintThroughWindow(MainWindow& main, const Project& project, const std::filesystem::path& dir,
                                     PrintWindow::SheetTab tab,
                                     const std::function<bool(const PrintMenuItem&)>& tick = {}) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
    CurrentPrinter() = Printer{};
    CurrentPrinter().pdfFile = (dir / "sheet.pdf").string();
    PrintedTab printed;
    int jobs = 0;
    QTimer::singleShot(0, main.printWindow, [&] {
        PrintWindow& menu = *main.printWindow;
        const bool nValues = tab == PrintWindow::NValueSheetsTab;
        printed.caption = menu.sheetTabs->tabText(tab).toStdString();
        const PrintMenuLists lists = PrintMenuListsOf(project);
        const std::vector<PrintMenuItem>& items = nValues ? lists.tab2 : lists.tab1;
        QListWidget* list = nValues ? menu.nvalueSheets : menu.diagnosisSheets;
        EXPECT_EQ(std::size_t(list->count()), items.size());
        for (int i = 0; i < list->count() && std::size_t(i) < items.size(); ++i) {
            printed.items.push_back(list->item(i)->text().toStdString());
            if (tick && !tick(items[std::size_t(i)])) continue;
            list->item(i)->setCheckState(Qt::Checked);
            ++jobs;
        }
        (nValues ? menu.nvaluePrintButton : menu.diagnosisPrintButton)->click();
        (nValues ? menu.nvalueCloseButton : menu.diagnosisCloseButton)->click();
    });
    main.printAction->trigger();
    for (int job = 1; job <= jobs; ++job) {
        const std::string number = (job < 10 ? "0" : "") + std::to_string(job);
        const fs::path file = jobs == 1 ? dir / "sheet.pdf" : dir / ("sheet-" + number + ".pdf");
        const std::string text = RunTool("pdftotext", {"-layout", QString::fromStdString(file.string()), "-"});
        EXPECT_FALSE(text.empty()) << file;
        // Each page's head names the time it was printed.
        static const std::regex printedAt(R"(\d{4}/\d\d/\d\d [ap]m \d\d:\d\d:\d\d)");
        printed.texts.push_back(std::regex_replace(text, printedAt, "(printed at)"));
    }
    return printed;
}
