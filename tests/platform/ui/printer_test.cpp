#include "platform/canvas.h"
#include "platform/gui/printer_setup.h"
#include "platform/gui/qt_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "../fake_print_server.h"
#include "printer_setup_driving.h"
#include "platform/messages.h"

namespace {

using Sides = PrintJobOptions::Sides;

// Puts the printer back as it was when the test ends.
struct KeptPrinter {
    Printer kept = CurrentPrinter();
    ~KeptPrinter() { CurrentPrinter() = kept; }
};



// The list in the window captioned so.
QComboBox* ListCaptioned(QWidget& window, const QString& caption) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == caption) return qobject_cast<QComboBox*>(label->buddy());
    return nullptr;
}

// An office queue whose driver prints in colour or black and white, and a
// queue without a driver that prints on both sides by its own default.
void OfficeAndRaw(FakePrintServer& server) {
    server.queues = {"zm_office", "zm_raw"};
    server.defaultQueue = "zm_raw";
    server.details["zm_office"] = {QueueDetails::State::Idle, true, "事務所の複合機", "2階 北", Sides::OneSided};
    server.details["zm_raw"] = {QueueDetails::State::Stopped, false, "", "", Sides::TwoSidedLongEdge};
    server.driverOptions["zm_office"] = {
        {"ColorModel", "Color", {{"color", "Color"}, {"grayscale", "Black and White"}}, "color"},
        {"Resolution", "Resolution", {{"300dpi", "300 DPI"}, {"600dpi", "600 DPI"}}, "600dpi"}};
}

}  // namespace

// A server that does not answer in time leaves the printer the server's
// default queue (no name yet); only a server without queues, or none at
// all, makes it PDF output.
TEST(CurrentPrinter, StartsOnTheDefaultQueueElseTheFirstElsePdfOutput) {
    KeptPrinter kept;
    FakePrintServer server;
    struct Case {
        std::vector<std::string> queues;
        std::string defaultQueue;
        bool answers, noServer;
        bool toPdf;
        std::string queue;
    };
    const Case cases[] = {
        {{"zm_a", "zm_b"}, "zm_b", true, false, false, "zm_b"},
        {{"zm_a", "zm_b"}, "", true, false, false, "zm_a"},
        {{"zm_a", "zm_b"}, "zm_gone", true, false, false, "zm_a"},
        {{}, "", true, false, true, ""},
        {{"zm_a"}, "zm_a", false, false, false, ""},
        {{"zm_a"}, "zm_a", true, true, true, ""},
    };
    for (const Case& c : cases) {
        CurrentPrinter() = Printer{};
        server.queues = c.queues;
        server.defaultQueue = c.defaultQueue;
        server.answers = c.answers;
        server.noServer = c.noServer;
        SetUpCurrentPrinter();
        EXPECT_EQ(CurrentPrinter().toPdf, c.toPdf) << c.defaultQueue;
        if (!c.toPdf) {
            EXPECT_EQ(CurrentPrinter().queue, c.queue);
        }
    }
}

// With the print server down the set-up opens on PDF output with its file
// and says that the server does not answer; cancelling it keeps the printer.
TEST(QtDialogs, CancellingPrinterSetupWithTheServerDownKeepsThePrinter) {
    KeptPrinter kept;
    ScopedRecordingMessages messages;
    FakePrintServer server;
    server.answers = false;
    Printer& printer = CurrentPrinter();
    printer = Printer{};
    printer.pdfFile = "/tmp/chosen-sheets.pdf";
    const Printer before = printer;

    std::string shown, file, said;
    EXPECT_FALSE(WorkTheSetUp(
        [&](PrinterSetupDialog& dialog) {
            shown = dialog.printerList->currentText().toStdString();
            file = dialog.fileEdit->text().toStdString();
            said = dialog.serverLine->text().toStdString();
            dialog.reject();
        },
        SetUpShows::ServerSilence));
    EXPECT_EQ(shown, "PDF ファイルに出力");
    EXPECT_EQ(file, "/tmp/chosen-sheets.pdf");
    EXPECT_EQ(said, "印刷サーバーが応答しません");
    EXPECT_EQ(printer, before);
    EXPECT_TRUE(messages.shown.empty());
}

// For PDF output the set-up offers the file and no copies, collation, sides
// or driver options (a file holds each sheet once); for a queue the copies,
// their collation, the sides and its properties, and no file. Titled so,
// in Japanese, with OK and キャンセル, and every control reached by its
// caption.
TEST(QtDialogs, PrinterSetupOffersWhatThePrinterCarriesInJapanese) {
    KeptPrinter kept;
    FakePrintServer server;
    OfficeAndRaw(server);
    CurrentPrinter() = Printer{};
    CurrentPrinter().pdfFile = "/tmp/sheets.pdf";
    struct Offers {
        bool file, copies, collate, sides, properties;
        bool operator==(const Offers&) const = default;
    };
    Offers onPdf{}, onQueue{};
    std::string title;
    std::set<QString> texts, withoutBuddy;
    EXPECT_FALSE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        title = dialog.windowTitle().toStdString();
        const auto offers = [&] {
            return Offers{dialog.fileEdit->isEnabled(), dialog.copiesBox->isEnabled(), dialog.collateBox->isEnabled(),
                          dialog.sidesList->isEnabled(), dialog.propertiesButton->isEnabled()};
        };
        onPdf = offers();
        ChoosePrinter(dialog, "zm_office");
        onQueue = offers();
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(w)) texts.insert(label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.insert(button->text());
            if (auto* group = qobject_cast<QGroupBox*>(w)) texts.insert(group->title());
        }
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            if (!qobject_cast<QComboBox*>(control) && !qobject_cast<QSpinBox*>(control) &&
                !qobject_cast<QLineEdit*>(control))
                continue;
            if (qobject_cast<QComboBox*>(control->parentWidget()) || qobject_cast<QSpinBox*>(control->parentWidget()))
                continue;  // the box's own line edit
            bool captioned = false;
            for (QLabel* label : dialog.findChildren<QLabel*>()) captioned = captioned || label->buddy() == control;
            if (!captioned) withoutBuddy.insert(control->objectName() + "/" + control->metaObject()->className());
        }
        dialog.reject();
    }));
    EXPECT_EQ(onPdf, (Offers{true, false, false, false, false}));
    EXPECT_EQ(onQueue, (Offers{false, true, true, true, true}));
    EXPECT_EQ(title, "プリンタの設定");
    for (const char* text : {"名前(&N):", "状態:", "場所:", "説明:", "ファイル(&F):", "部数(&C):", "丁合い(&O)",
                             "両面印刷(&D):", "プロパティ(&P)", "参照(&R)...", "OK", "キャンセル", "事務所の複合機", "2階 北", "待機中", "A4"})
        EXPECT_TRUE(texts.count(text)) << text;
    static const QRegularExpression english("[A-Za-z]{2,}");
    for (const QString& text : texts)
        for (const QRegularExpressionMatch& m : english.globalMatch(text))
            EXPECT_TRUE(m.captured() == "OK" || m.captured() == "PDF") << text.toStdString();
    EXPECT_TRUE(withoutBuddy.empty()) << withoutBuddy.begin()->toStdString();
}

// The set-up opens on what the next job gets and only OK changes it: the
// sides the queue prints on where none were chosen, those chosen for a queue
// with it alone, a driver option chosen shown again and kept by an OK or a
// キャンセル of a later look, and nothing of one queue going with another.
TEST(QtDialogs, PrinterSetupShowsWhatTheJobGets) {
    KeptPrinter kept;
    FakePrintServer server;
    OfficeAndRaw(server);
    SetUpCurrentPrinter();
    Printer& printer = CurrentPrinter();
    ASSERT_EQ(printer.queue, "zm_raw");

    // A raw queue two-sided by its own default shows so; an OK after a look
    // chooses nothing.
    std::string sides, state;
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        sides = dialog.sidesList->currentText().toStdString();
        state = dialog.stateLabel->text().toStdString();
        dialog.accept();
    }));
    EXPECT_EQ(sides, "長辺とじ");
    EXPECT_EQ(state, "停止中（ジョブを受け付けていません）");
    EXPECT_EQ(printer.JobOptions().sides, Sides::QueueDefault);

    // Black and white chosen for the office queue, one side for the raw one.
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        dialog.sidesList->setCurrentIndex(dialog.sidesList->findText("しない"));
        ChoosePrinter(dialog, "zm_office");
        sides = dialog.sidesList->currentText().toStdString();
        InProperties(dialog, [](QDialog& properties) {
            QComboBox* colour = ListCaptioned(properties, "Color:");
            if (colour) colour->setCurrentIndex(colour->findText("Black and White"));
            properties.accept();
        });
        dialog.accept();
    }));
    EXPECT_EQ(sides, "しない");  // the office queue's own, not the raw queue's choice
    ASSERT_EQ(printer.queue, "zm_office");
    const std::vector<std::pair<std::string, std::string>> gray = {{"ColorModel", "grayscale"}};
    EXPECT_EQ(printer.JobOptions().queueOptions, gray);
    EXPECT_EQ(printer.JobOptions().sides, Sides::QueueDefault);
    EXPECT_EQ(printer.chosen["zm_raw"].sides, Sides::OneSided);

    // A later look shows it again; OK and キャンセル of the properties keep it,
    // and so does an OK of the set-up without a change.
    for (const bool ok : {true, false}) {
        std::string colourShown;
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            InProperties(dialog, [&](QDialog& properties) {
                if (QComboBox* colour = ListCaptioned(properties, "Color:"))
                    colourShown = colour->currentText().toStdString();
                ok ? properties.accept() : properties.reject();
            });
            dialog.accept();
        }));
        EXPECT_EQ(colourShown, "Black and White") << ok;
        EXPECT_EQ(printer.JobOptions().queueOptions, gray) << ok;
    }
    const Printer before = printer;
    EXPECT_TRUE(WorkTheSetUp([](PrinterSetupDialog& dialog) { dialog.accept(); }));
    EXPECT_EQ(printer, before);

    // Back on the raw queue: its own choice of one side, none of the office
    // queue's options.
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        ChoosePrinter(dialog, "zm_raw");
        sides = dialog.sidesList->currentText().toStdString();
        dialog.accept();
    }));
    EXPECT_EQ(sides, "しない");
    EXPECT_EQ(printer.JobOptions().sides, Sides::OneSided);
    EXPECT_TRUE(printer.JobOptions().queueOptions.empty());

    // A cancelled set-up changes nothing, whatever was done in it.
    const Printer onRaw = printer;
    EXPECT_FALSE(WorkTheSetUp([](PrinterSetupDialog& dialog) {
        dialog.printerList->setCurrentIndex(dialog.printerList->findText("PDF ファイルに出力"));
        dialog.copiesBox->setValue(4);
        dialog.reject();
    }));
    EXPECT_EQ(printer, onRaw);
}

// A sheet text printed through the canvas lands in the PDF in the IPA face,
// its point size taken at the printer's resolution.
TEST(CanvasOnPrinter, TextPrintsInTheIpaFaceAtThePrinterResolution) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("sheet.pdf");
    QPdfWriter printer(pdf);
    printer.setResolution(kPrinterDpi);
    int height = 0;
    {
        QPainter painter(&printer);
        Canvas canvas(painter);
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.Font.SetSize(10);
        height = canvas.TextHeight("凡例");
        canvas.TextOut(600, 600, "凡例 外周壁を示す");
    }
    // 10 points at 600 dpi: an em of 83 pixels, and the cell is taller.
    EXPECT_GE(height, 83);
    EXPECT_LE(height, 83 * 3 / 2);

    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("凡例 外周壁を示す"));
    QProcess fonts;
    fonts.start("pdffonts", {pdf});
    ASSERT_TRUE(fonts.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(fonts.readAllStandardOutput()).contains("IPAPGothic"));
}

namespace {
// What the set-up showed: the printer, the printers listed, the sides and
// what it said of the server.
struct SetUpShown {
    std::string printer, listed, sides, said;
    bool operator==(const SetUpShown&) const = default;
};
std::ostream& operator<<(std::ostream& out, const SetUpShown& s) {
    return out << s.printer << " of {" << s.listed << "}, sides " << s.sides << ", said [" << s.said << "]";
}
SetUpShown ShownIn(PrinterSetupDialog& dialog) {
    SetUpShown shown{dialog.printerList->currentText().toStdString(), "", dialog.sidesList->currentText().toStdString(),
                     dialog.serverLine->text().toStdString()};
    for (int i = 0; i < dialog.printerList->count(); ++i)
        shown.listed += (i ? "," : "") + dialog.printerList->itemText(i).toStdString();
    return shown;
}
}  // namespace

// The queues and the shown queue's details come late, one after the other,
// in either order: until both have come the set-up says that the server does
// not answer (the first answer does not take that back while the list still
// lacks the other queue, or the queue its state), and once both have, it
// says nothing.
TEST(QtDialogs, PrinterSetupSaysTheServerIsSilentUntilEveryAnswerCame) {
    KeptPrinter kept;
    FakePrintServer server;
    OfficeAndRaw(server);
    const struct Case {
        const char* what;
        unsigned long queuesMs, detailsMs;
    } cases[] = {
        {"the details first", 3000, 1500},
        {"the queues first", 1500, 3000},
    };
    for (const Case& c : cases) {
        server.queuesLaterMs = c.queuesMs;
        server.detailsLaterMs = c.detailsMs;
        Printer& printer = CurrentPrinter();
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = "zm_office";
        std::vector<std::string> unsaid;  // what showed while an answer was missing and nothing was said
        std::string atLast = "(not both)";
        EXPECT_TRUE(WorkTheSetUp(
            [&](PrinterSetupDialog& dialog) {
                for (QDeadlineTimer limit(30000); !limit.hasExpired(); QTest::qWait(20)) {
                    const bool listed = dialog.printerList->findText("zm_raw") >= 0;
                    const bool stated = !dialog.stateLabel->text().isEmpty();
                    const std::string said = dialog.serverLine->text().toStdString();
                    if (listed && stated) {
                        atLast = said;
                        break;
                    }
                    if (said != kServerNotAnswering) unsaid.push_back(ShownIn(dialog).listed + " [" + said + "]");
                }
                dialog.accept();
            },
            SetUpShows::AtOnce));
        EXPECT_EQ(unsaid, std::vector<std::string>{}) << c.what;
        EXPECT_EQ(atLast, "") << c.what;
    }
}

// The set-up says every cause still standing for what is shown, each kept
// by the question it came from: the server's silence while the queues, or
// the shown queue's details, have not come, and a client either question
// missed. One question's answer does not take back the other's failure;
// going on to PDF output, or back to a queue whose details came, takes back
// what was said of another queue's details.
TEST(QtDialogs, PrinterSetupSaysWhatEachQuestionLastSaid) {
    KeptPrinter kept;
    const std::string silent = kServerNotAnswering;
    const std::string noLpstat = "印刷コマンド lpstat が見つかりません";
    const std::string noLpoptions = "印刷コマンド lpoptions が見つかりません";
    const char* const pdf = "PDF ファイルに出力";
    struct Step {
        const char* choose;  // the printer chosen; nullptr: none, the set-up goes on
        std::string said;
    };
    const struct Case {
        const char* what;
        const char* opensOn;
        const char *queuesClientMissing, *detailsClientMissing;
        std::vector<Step> steps;
    } cases[] = {
        {"a queue's details late, then PDF output", "zm_office", "", "", {{"zm_raw", silent}, {pdf, ""}}},
        {"a queue's details late, then back to a queue whose details came", "zm_office", "", "",
         {{nullptr, ""}, {"zm_raw", silent}, {"zm_office", ""}}},
        {"the details' client missing", "zm_office", "", "lpoptions",
         {{nullptr, noLpoptions}, {pdf, ""}, {"zm_office", noLpoptions}}},
        {"the queues' client missing, the details late", "zm_raw", "lpstat", "",
         {{nullptr, noLpstat + "\n" + silent}, {nullptr, noLpstat}, {pdf, noLpstat}, {"zm_raw", noLpstat}}},
    };
    for (const Case& c : cases) {
        FakePrintServer server;
        OfficeAndRaw(server);
        // Late beyond the moment the set-up waits, by more than a busy
        // machine takes to read what it says meanwhile.
        server.detailsOfLaterMs["zm_raw"] = 4000;
        server.queuesClientMissing = c.queuesClientMissing;
        server.detailsClientMissing = c.detailsClientMissing;
        Printer& printer = CurrentPrinter();
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = c.opensOn;
        std::vector<std::string> said;  // at each step, once it said what was expected, or at last
        WorkTheSetUp(
            [&](PrinterSetupDialog& dialog) {
                for (const Step& step : c.steps) {
                    if (step.choose) {
                        EXPECT_TRUE(WaitUntilListed(dialog, step.choose)) << c.what << ": " << step.choose;
                        dialog.printerList->setCurrentIndex(dialog.printerList->findText(step.choose));
                    }
                    QDeadlineTimer limit(kSetUpAnswersWithinMs);
                    while (dialog.serverLine->text().toStdString() != step.said && !limit.hasExpired())
                        QTest::qWait(20);
                    said.push_back(dialog.serverLine->isVisible() ? dialog.serverLine->text().toStdString() : "");
                }
                dialog.reject();
            },
            SetUpShows::AtOnce);
        std::vector<std::string> expected;
        for (const Step& step : c.steps) expected.push_back(step.said);
        EXPECT_EQ(said, expected) << c.what;
    }
}

// A server slower than a moment: the set-up opens on the printer the next
// job goes to, by its name (or as the server's default queue), says that
// the server does not answer and shows the queue's own sides; the list fills
// in when the answer comes without moving the choice (the server's default
// becoming the queue it names, PDF output where it names none), and an OK
// without a change keeps the printer.
TEST(QtDialogs, PrinterSetupOnASlowServerKeepsThePrinter) {
    KeptPrinter kept;
    FakePrintServer server;
    OfficeAndRaw(server);
    server.answersAfterMs = 1500;
    struct Case {
        std::string queue;  // the printer's; empty: the server's default
        std::vector<std::string> queues;
        SetUpShown atOnce, answered;
        bool toPdf;
        std::string queueAfterOk;
    };
    const std::string notAnswering = "印刷サーバーが応答しません";
    const Case cases[] = {
        {"zm_office", {"zm_office", "zm_raw"},
         {"zm_office", "zm_office,PDF ファイルに出力", "プリンタの既定", notAnswering},
         {"zm_office", "zm_office,zm_raw,PDF ファイルに出力", "しない", ""}, false, "zm_office"},
        {"", {"zm_office", "zm_raw"},
         {"サーバーの既定のプリンタ", "サーバーの既定のプリンタ,PDF ファイルに出力", "プリンタの既定", notAnswering},
         {"zm_raw", "zm_office,zm_raw,PDF ファイルに出力", "長辺とじ", ""}, false, "zm_raw"},
        {"", {}, {"サーバーの既定のプリンタ", "サーバーの既定のプリンタ,PDF ファイルに出力", "プリンタの既定", notAnswering},
         {"PDF ファイルに出力", "PDF ファイルに出力", "しない", ""}, true, ""},
    };
    for (const Case& c : cases) {
        Printer& printer = CurrentPrinter();
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = c.queue;
        server.queues = c.queues;
        SetUpShown atOnce, answered;
        EXPECT_TRUE(WorkTheSetUp(
            [&](PrinterSetupDialog& dialog) {
                atOnce = ShownIn(dialog);
                // The queues, then the details of the queue they name: some
                // seconds, more on a busy machine.
                for (QDeadlineTimer limit(kSetUpAnswersWithinMs); ShownIn(dialog) != c.answered && !limit.hasExpired();)
                    QTest::qWait(20);
                answered = ShownIn(dialog);
                dialog.accept();
            },
            SetUpShows::AtOnce));
        EXPECT_EQ(atOnce, c.atOnce) << c.queue;
        EXPECT_EQ(answered, c.answered) << c.queue;
        EXPECT_EQ(printer.toPdf, c.toPdf) << c.queue;
        EXPECT_EQ(printer.queue, c.queueAfterOk) << c.queue;
        EXPECT_TRUE(printer.chosen.empty()) << c.queue;
    }
    // Opened and left before the answer came: an OK keeps the printer.
    Printer& printer = CurrentPrinter();
    printer = Printer{};
    printer.toPdf = false;
    printer.queue = "zm_office";
    const Printer before = printer;
    EXPECT_TRUE(WorkTheSetUp([](PrinterSetupDialog& dialog) { dialog.accept(); }, SetUpShows::AtOnce));
    EXPECT_EQ(printer, before);
    QTest::qWait(2000);  // the answers asked for meanwhile come before the server goes
}

// The sides offered are those the queue can print: a driver without
// two-sided printing offers one side alone; a queue the server no longer
// has says so; no server at all is said so, keeping the queue.
TEST(QtDialogs, PrinterSetupOffersTheSidesTheQueueCanPrint) {
    KeptPrinter kept;
    FakePrintServer server;
    OfficeAndRaw(server);
    server.details["zm_office"].sidesOffered = {.longEdge = false, .shortEdge = false};
    server.details["zm_gone"].state = QueueDetails::State::Gone;
    struct Case {
        std::string queue;
        bool noServer;
        std::string sidesOffered, state, said;
    };
    const Case cases[] = {
        {"zm_office", false, "しない", "待機中", ""},
        {"zm_raw", false, "しない,長辺とじ,短辺とじ", "停止中（ジョブを受け付けていません）", ""},
        {"zm_gone", false, "しない,長辺とじ,短辺とじ", "サーバーにありません", ""},
        // Nothing is known of the queue where there is no server.
        {"zm_office", true, "プリンタの既定,しない,長辺とじ,短辺とじ", "", "印刷サーバーに接続できません"},
    };
    for (const Case& c : cases) {
        CurrentPrinter() = Printer{};
        CurrentPrinter().toPdf = false;
        CurrentPrinter().queue = c.queue;
        server.noServer = c.noServer;
        std::string offered, state, said, shown;
        EXPECT_FALSE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            for (int i = 0; i < dialog.sidesList->count(); ++i)
                offered += (i ? "," : "") + dialog.sidesList->itemText(i).toStdString();
            state = dialog.stateLabel->text().toStdString();
            said = dialog.serverLine->text().toStdString();
            shown = dialog.printerList->currentText().toStdString();
            dialog.reject();
        }));
        EXPECT_EQ(offered, c.sidesOffered) << c.queue;
        EXPECT_EQ(state, c.state) << c.queue;
        EXPECT_EQ(said, c.said) << c.queue;
        EXPECT_EQ(shown, c.queue);
    }
}

// Properties opened before the driver's options arrive grow to hold them
// when they come, as large as when they came at once: as wide as the longest
// caption and choice need (no sideways scrolling), and wholly on the screen.
TEST(QtDialogs, PrinterPropertiesGrowWhenTheOptionsComeLate) {
    KeptPrinter kept;
    FakePrintServer server;
    OfficeAndRaw(server);
    for (const char* name : {"Tray", "Staple", "Punch", "Fold", "Quality", "Toner"})
        server.driverOptions["zm_office"].push_back({name, name, {{"a", "A"}, {"b", "B"}}, "a"});
    server.driverOptions["zm_office"].push_back({"Offset", "Offset Print Position (Front/Short Edge)",
                                                 {{"0", "0 in"}, {"1", "Printer Default Offset Of The Back Side"}}, "0"});
    CurrentPrinter() = Printer{};
    CurrentPrinter().toPdf = false;
    CurrentPrinter().queue = "zm_office";
    std::map<unsigned long, QSize> sizes;
    for (const unsigned long after : {0ul, 1500ul}) {
        server.answersAfterMs = after;
        EXPECT_FALSE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            InProperties(dialog, [&](QDialog& properties) {
                QTest::qWait(2500);
                sizes[after] = properties.size();
                EXPECT_EQ(properties.findChild<QScrollArea*>()->horizontalScrollBar()->maximum(), 0) << after;
                EXPECT_TRUE(properties.screen()->availableGeometry().contains(properties.frameGeometry()))
                    << after;
                properties.reject();
            });
            dialog.reject();
        }));
    }
    EXPECT_GT(sizes[0].height(), 300);
    EXPECT_EQ(sizes[1500], sizes[0]);
}

namespace {
// A server whose answers to the queues and to a queue's details each wait
// until the other question has been asked too (ten seconds at most).
struct ServerAnsweringBothOrNone : FakePrintServer {
    std::mutex mutex;
    std::condition_variable asked;
    int questions = 0;
    void BothAsked() {
        std::unique_lock lock(mutex);
        ++questions;
        asked.notify_all();
        asked.wait_for(lock, std::chrono::seconds(10), [this] { return questions >= 2; });
    }
    std::optional<ServerQueues> Queues() override {
        BothAsked();
        return FakePrintServer::Queues();
    }
    std::optional<QueueDetails> Details(const std::string& queue) override {
        BothAsked();
        return FakePrintServer::Details(queue);
    }
};
}  // namespace

// The set-up asks for the queues and for the queue's details together, and
// waits for them one moment in all: a server that answers neither before
// both are asked answers both at once, and the set-up opens filled in.
TEST(QtDialogs, PrinterSetupAsksItsQuestionsTogether) {
    KeptPrinter kept;
    ServerAnsweringBothOrNone server;
    OfficeAndRaw(server);
    CurrentPrinter() = Printer{};
    CurrentPrinter().toPdf = false;
    CurrentPrinter().queue = "zm_office";
    std::string state = "(no set-up)", said;
    EXPECT_FALSE(WorkTheSetUp(
        [&](PrinterSetupDialog& dialog) {
            state = dialog.stateLabel->text().toStdString();
            said = dialog.serverLine->text().toStdString();
            dialog.reject();
        },
        SetUpShows::AtOnce));
    EXPECT_EQ(state, "待機中");
    EXPECT_EQ(said, "");
}

// Where no server can be reached at all, the set-up keeps the printer as it
// was, the server's default or a named queue, says so also once another
// printer has been looked at, and an OK keeps it. So it does where the
// queue's details come after the moment, each time they are asked, as on a
// busy machine: what it says then is read once they came.
TEST(QtDialogs, PrinterSetupWithoutAServerKeepsTheQueueChoice) {
    KeptPrinter kept;
    FakePrintServer server;
    OfficeAndRaw(server);
    server.noServer = true;
    const std::pair<std::string, unsigned long> cases[] = {{"", 0}, {"zm_office", 0}, {"", 1500}, {"zm_office", 1500}};
    for (const auto& [queue, detailsLaterMs] : cases) {
        server.detailsLaterMs = detailsLaterMs;
        CurrentPrinter() = Printer{};
        CurrentPrinter().toPdf = false;
        CurrentPrinter().queue = queue;
        std::string shown, said, saidAfterALook;
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            shown = dialog.printerList->currentText().toStdString();
            said = dialog.serverLine->text().toStdString();
            ChoosePrinter(dialog, "PDF ファイルに出力");
            ChoosePrinter(dialog, QString::fromStdString(shown));
            saidAfterALook = dialog.serverLine->text().toStdString();
            dialog.accept();
        }));
        EXPECT_EQ(shown, queue.empty() ? "サーバーの既定のプリンタ" : queue);
        EXPECT_EQ(said, "印刷サーバーに接続できません") << queue << " " << detailsLaterMs;
        EXPECT_EQ(saidAfterALook, queue.empty() ? "印刷サーバーに接続できません" : said) << queue << " " << detailsLaterMs;
        EXPECT_FALSE(CurrentPrinter().toPdf) << queue;
        EXPECT_EQ(CurrentPrinter().queue, queue);
    }
}

// A choice the queue no longer takes is dropped when the set-up learns it,
// also where it was made before the answer came, and the set-up says so:
// two-sided on a queue that prints one side, a driver option or a choice
// the driver no longer has. What the queue still takes stays, and the
// printer holds what the set-up showed at OK.
TEST(QtDialogs, PrinterSetupDropsWhatTheQueueNoLongerTakes) {
    KeptPrinter kept;
    FakePrintServer server;
    OfficeAndRaw(server);
    server.details["zm_office"].sidesOffered = {.longEdge = false, .shortEdge = false};
    server.details["zm_office"].driverOptions = server.driverOptions["zm_office"];
    const std::vector<std::pair<std::string, std::string>> gray = {{"ColorModel", "grayscale"}};
    for (const unsigned long answersAfterMs : {0ul, 1500ul}) {
        server.answersAfterMs = answersAfterMs;
        Printer& printer = CurrentPrinter();
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = "zm_office";
        if (answersAfterMs == 0)
            printer.chosen["zm_office"] = {Sides::TwoSidedLongEdge,
                                           {{"MediaType", "Thick"}, {"ColorModel", "grayscale"}, {"Resolution", "72dpi"}}};
        else
            printer.chosen["zm_office"] = {Sides::QueueDefault, gray};
        std::string sides, said;
        EXPECT_TRUE(WorkTheSetUp(
            [&](PrinterSetupDialog& dialog) {
                // Before the slow answer the sides are not known: both are offered.
                if (answersAfterMs) dialog.sidesList->setCurrentIndex(dialog.sidesList->findText("長辺とじ"));
                EXPECT_TRUE(WaitUntilTheSetUpShows(dialog));
                for (int i = 0; i < dialog.sidesList->count(); ++i)
                    sides += (i ? "," : "") + dialog.sidesList->itemText(i).toStdString();
                said = dialog.droppedLine->isVisible() ? dialog.droppedLine->text().toStdString() : "";
                dialog.accept();
            },
            SetUpShows::AtOnce));
        EXPECT_EQ(sides, "しない") << answersAfterMs;
        EXPECT_EQ(said, answersAfterMs ? "プリンタ zm_office で使えなくなった設定を外しました：両面印刷 長辺とじ"
                                       : "プリンタ zm_office で使えなくなった設定を外しました：両面印刷 長辺とじ、"
                                         "MediaType=Thick、Resolution=72dpi");
        // Two sides dropped leave one side, which the set-up showed.
        EXPECT_EQ(printer.JobOptions().sides, Sides::OneSided) << answersAfterMs;
        EXPECT_EQ(printer.JobOptions().queueOptions, gray) << answersAfterMs;
    }
    QTest::qWait(2000);  // the answers asked for meanwhile come before the server goes
}

// A queue whose driver could not be read may print on both sides: the sides
// chosen for it stay and show, every side is offered, and the set-up says
// that it could not read the driver; a queue read whole says nothing.
TEST(QtDialogs, PrinterSetupKeepsTheChoicesOfADriverNotRead) {
    KeptPrinter kept;
    FakePrintServer server;
    OfficeAndRaw(server);
    QueueDetails& unread = server.details["zm_office"];
    unread.sides = Sides::QueueDefault;
    unread.driverUnreadable = std::string(kOptionsUnreadable) + "\nlpoptions: No printer-uri found";
    const Printer::QueueChoice longEdge{Sides::TwoSidedLongEdge, {{"ColorModel", "grayscale"}}};
    for (const std::string queue : {"zm_office", "zm_raw"}) {
        Printer& printer = CurrentPrinter();
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = queue;
        printer.chosen[queue] = longEdge;
        std::string offered, shown, said = "(hidden)";
        EXPECT_FALSE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            for (int i = 0; i < dialog.sidesList->count(); ++i)
                offered += (i ? "," : "") + dialog.sidesList->itemText(i).toStdString();
            shown = dialog.sidesList->currentText().toStdString();
            if (dialog.driverLine->isVisible()) said = dialog.driverLine->text().toStdString();
            dialog.reject();
        }));
        EXPECT_EQ(offered, "しない,長辺とじ,短辺とじ") << queue;
        EXPECT_EQ(shown, "長辺とじ") << queue;
        EXPECT_EQ(said, queue == "zm_office" ? unread.driverUnreadable : "(hidden)");
        EXPECT_EQ(printer.chosen[queue], longEdge) << queue;
    }
}

namespace {
// A queue that prints one side by default, whose sides go by the job's
// attribute alone (no sides option of the driver's own): a booklet the user
// holds by default (two-sided, on the long edge), a saddle stitch that
// binds on the short edge, and a colour option that changes nothing.
DriverReading SheetChangingDriver() {
    return ParseDriverReport("driver\tzm_sheet\n"
                             "sides\tone-sided\n"
                             "a4\tyes\n"
                             "option\tARBooklet\tPamphlet\tTrue\tjob\n"
                             "choice\tFalse\tOff\toffered\t\n"
                             "choice\tTrue\tOn\toffered\ttwo-sided,long-edge,booklet\n"
                             "option\tSaddle\tSaddle Stitch\tOn\tjob\n"
                             "choice\tOn\tOn\toffered\ttwo-sided,short-edge\n"
                             "choice\tOff\tOff\toffered\tone-sided\n"
                             "option\tColorModel\tColor\tGray\tjob\n"
                             "choice\tGray\tGray\toffered\t\n"
                             "choice\tColor\tColor\toffered\t\n"
                             "end\n");
}
}  // namespace

// プロパティ opens on what the next job prints: the booklet the user holds
// off, as the job names it; the booklet chosen there prints two sides,
// which 両面印刷 shows alone while it stands; an option no choice of which
// prints the sheet as drawn on the sides shown is said in the set-up, and
// no longer once the sides chosen let one.
TEST(QtDialogs, PrinterPropertiesOpenOnWhatTheNextJobPrints) {
    KeptPrinter kept;
    FakePrintServer server;
    server.queues = {"zm_sharp"};
    server.defaultQueue = "zm_sharp";
    QueueDetails& details = server.details["zm_sharp"];
    details.sides = Sides::OneSided;
    const DriverReading reading = SheetChangingDriver();
    details.driverOptions = reading.options;
    details.drivers = reading.drivers;
    server.driverOptions["zm_sharp"] = *details.driverOptions;
    CurrentPrinter() = Printer{};
    CurrentPrinter().toPdf = false;
    CurrentPrinter().queue = "zm_sharp";
    const auto items = [](const QComboBox* list) {
        std::string texts;
        for (int i = 0; list && i < list->count(); ++i) texts += (i ? "," : "") + list->itemText(i).toStdString();
        return texts;
    };
    std::string pamphlet, saddle, opensOn, unkeptOnLong, unkeptOnOne, offeredWithBooklet, shownWithBooklet,
        unkeptWithBooklet;
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        opensOn = dialog.sidesList->currentText().toStdString();
        dialog.sidesList->setCurrentIndex(dialog.sidesList->findText("長辺とじ"));
        unkeptOnLong = dialog.sheetLine->isHidden() ? "" : dialog.sheetLine->text().toStdString();
        dialog.sidesList->setCurrentIndex(dialog.sidesList->findText("しない"));
        unkeptOnOne = dialog.sheetLine->isHidden() ? "" : dialog.sheetLine->text().toStdString();
        InProperties(dialog, [&](QDialog& properties) {
            QComboBox* booklet = ListCaptioned(properties, "Pamphlet:");
            pamphlet = booklet ? booklet->currentText().toStdString() : "(none)";
            QComboBox* stitch = ListCaptioned(properties, "Saddle Stitch:");
            saddle = stitch ? stitch->currentText().toStdString() : "(none)";
            if (booklet) booklet->setCurrentIndex(booklet->findText("On"));
            properties.accept();
        });
        offeredWithBooklet = items(dialog.sidesList);
        shownWithBooklet = dialog.sidesList->currentText().toStdString();
        unkeptWithBooklet = dialog.sheetLine->isHidden() ? "" : dialog.sheetLine->text().toStdString();
        dialog.accept();
    }));
    EXPECT_EQ(opensOn, "しない");
    EXPECT_EQ(unkeptOnLong, "プリンタ zm_sharp の次の設定には、シートを描いたとおりに印刷する選択肢がありません：Saddle Stitch");
    EXPECT_EQ(unkeptOnOne, "");
    EXPECT_EQ(pamphlet, "Off");
    EXPECT_EQ(saddle, "Off");
    EXPECT_EQ(offeredWithBooklet, "長辺とじ");
    EXPECT_EQ(shownWithBooklet, "長辺とじ");
    EXPECT_EQ(unkeptWithBooklet, unkeptOnLong);
    const PrintJobOptions job = CurrentPrinter().JobOptions(&details);
    EXPECT_EQ(job.queueSides, Sides::TwoSidedLongEdge);
    const std::vector<std::pair<std::string, std::string>> carried = {{"ARBooklet", "True"}};
    EXPECT_EQ(job.queueOptions, carried);
}

namespace {
// The printing tests' made-up saddle driver as the reader reports it: its
// own two-sided option ARDuplex, sent before a saddle stitch that is on by
// default and binds on the short edge (its Off has no code), and a colour
// option that changes nothing; a job naming no sides prints one side.
QueueDetails SaddleQueue() {
    const DriverReading reading = ParseDriverReport("driver\tzm_saddle\n"
                                                    "sides-option\tARDuplex\tNone\tDuplexNoTumble\tDuplexTumble\n"
                                                    "sides\tone-sided\n"
                                                    "a4\tyes\n"
                                                    "option\tARDuplex\t2-Sided Printing\tNone\tjob\n"
                                                    "choice\tNone\tOff\toffered\tone-sided\n"
                                                    "choice\tDuplexNoTumble\tLong Edge\toffered\ttwo-sided,long-edge\n"
                                                    "choice\tDuplexTumble\tShort Edge\toffered\ttwo-sided,short-edge\n"
                                                    "option\tSaddle\tSaddle Stitch\tOn\tjob\n"
                                                    "choice\tOff\tOff\toffered\t\n"
                                                    "choice\tOn\tOn\toffered\ttwo-sided,short-edge\n"
                                                    "option\tColorModel\tColor\tGray\tjob\n"
                                                    "choice\tGray\tGray\toffered\t\n"
                                                    "choice\tColor\tColor\toffered\t\n"
                                                    "end\n");
    QueueDetails details;
    details.sides = Sides::OneSided;
    details.sidesOffered = reading.sidesOffered;
    details.sidesOptions = reading.sidesOptions;
    details.driverOptions = reading.options;
    details.drivers = reading.drivers;
    return details;
}

// Chooses `choice` in the list captioned so in the properties.
void ChooseIn(QDialog& properties, const char* caption, const char* choice) {
    QComboBox* list = ListCaptioned(properties, caption);
    ASSERT_NE(list, nullptr) << caption;
    ASSERT_GE(list->findText(choice), 0) << caption << " " << choice;
    list->setCurrentIndex(list->findText(choice));
}
}  // namespace

// An OK without a change changes nothing: after a saddle stitch chosen
// under プロパティ (which prints on the short edge), or two sides on the long
// edge and colour chosen, the set-up reopened and worked in every way that
// leaves its choices as they stand gives the printer as it was, and the
// next job names what it named: the set-up's OK alone, プロパティ's OK (once
// or twice, or after a choice changed and changed back), プロパティ
// cancelled, another queue looked at and left again, with OK or キャンセル.
TEST(QtDialogs, AnOkWithoutAChangeChangesNothing) {
    KeptPrinter kept;
    FakePrintServer server;
    server.queues = {"zm_saddle", "zm_office"};
    server.defaultQueue = "zm_saddle";
    server.details["zm_saddle"] = SaddleQueue();
    server.driverOptions["zm_saddle"] = *server.details["zm_saddle"].driverOptions;
    server.details["zm_office"] = {QueueDetails::State::Idle, true, "事務所の複合機", "2階 北", Sides::OneSided};
    const QueueDetails& details = server.details["zm_saddle"];
    using Options = std::vector<std::pair<std::string, std::string>>;
    using Work = std::function<void(PrinterSetupDialog&)>;
    const auto propertiesOk = [](PrinterSetupDialog& dialog) {
        InProperties(dialog, [](QDialog& properties) { properties.accept(); });
    };
    const struct Start {
        const char* what;
        Work choose;
        Options chosen;  // under プロパティ, as the printer holds them
        Sides sides;     // chosen under 両面印刷, as the printer holds them
        const char* shown;
        Sides named;
        Options carried;
    } starts[] = {
        {"the saddle stitch chosen",
         [](PrinterSetupDialog& dialog) {
             InProperties(dialog, [](QDialog& properties) {
                 ChooseIn(properties, "Saddle Stitch:", "On");
                 properties.accept();
             });
         },
         {{"Saddle", "On"}}, Sides::QueueDefault, "短辺とじ", Sides::TwoSidedShortEdge, {{"Saddle", "On"}}},
        {"the long edge and colour chosen",
         [](PrinterSetupDialog& dialog) {
             dialog.sidesList->setCurrentIndex(dialog.sidesList->findText("長辺とじ"));
             InProperties(dialog, [](QDialog& properties) {
                 ChooseIn(properties, "Color:", "Color");
                 properties.accept();
             });
         },
         {{"ColorModel", "Color"}}, Sides::TwoSidedLongEdge, "長辺とじ", Sides::TwoSidedLongEdge,
         {{"ColorModel", "Color"}, {"Saddle", "Off"}}},
    };
    const struct Again {
        const char* what;
        Work work;
        bool ok;
    } agains[] = {
        {"the set-up's OK", [](PrinterSetupDialog&) {}, true},
        {"プロパティ's OK", propertiesOk, true},
        {"プロパティ's OK twice",
         [&](PrinterSetupDialog& dialog) {
             propertiesOk(dialog);
             propertiesOk(dialog);
         },
         true},
        {"a choice changed and changed back",
         [](PrinterSetupDialog& dialog) {
             InProperties(dialog, [](QDialog& properties) {
                 QComboBox* saddle = ListCaptioned(properties, "Saddle Stitch:");
                 ASSERT_NE(saddle, nullptr);
                 const int was = saddle->currentIndex();
                 saddle->setCurrentIndex(1 - was);
                 saddle->setCurrentIndex(was);
                 properties.accept();
             });
         },
         true},
        {"プロパティ cancelled",
         [](PrinterSetupDialog& dialog) {
             InProperties(dialog, [](QDialog& properties) { properties.reject(); });
         },
         true},
        {"another queue looked at, OK",
         [](PrinterSetupDialog& dialog) {
             ChoosePrinter(dialog, "zm_office");
             ChoosePrinter(dialog, "zm_saddle");
         },
         true},
        {"another queue looked at, キャンセル",
         [](PrinterSetupDialog& dialog) {
             ChoosePrinter(dialog, "zm_office");
             ChoosePrinter(dialog, "zm_saddle");
         },
         false},
    };
    for (const Start& start : starts) {
        CurrentPrinter() = Printer{};
        CurrentPrinter().toPdf = false;
        CurrentPrinter().queue = "zm_saddle";
        std::string shown;
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            start.choose(dialog);
            shown = dialog.sidesList->currentText().toStdString();
            dialog.accept();
        }));
        const Printer chosen = CurrentPrinter();
        EXPECT_EQ(shown, start.shown) << start.what;
        EXPECT_EQ(chosen.chosen.at("zm_saddle").options, start.chosen) << start.what;
        EXPECT_EQ(chosen.chosen.at("zm_saddle").sides, start.sides) << start.what;
        EXPECT_EQ(chosen.confirmedSides.at("zm_saddle"), start.named) << start.what;
        const PrintJobOptions job = chosen.JobOptions(&details);
        EXPECT_EQ(job.queueSides, start.named) << start.what;
        EXPECT_EQ(job.queueOptions, start.carried) << start.what;
        for (const Again& again : agains) {
            CurrentPrinter() = chosen;
            std::string shownAgain;
            EXPECT_EQ(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
                          again.work(dialog);
                          shownAgain = dialog.sidesList->currentText().toStdString();
                          again.ok ? dialog.accept() : dialog.reject();
                      }),
                      again.ok);
            EXPECT_EQ(shownAgain, start.shown) << start.what << ", " << again.what;
            EXPECT_TRUE(CurrentPrinter() == chosen) << start.what << ", " << again.what;
            EXPECT_EQ(CurrentPrinter().chosen, chosen.chosen) << start.what << ", " << again.what;
            EXPECT_EQ(CurrentPrinter().confirmedSides, chosen.confirmedSides) << start.what << ", " << again.what;
            const PrintJobOptions jobAgain = CurrentPrinter().JobOptions(&details);
            EXPECT_EQ(jobAgain.sides, job.sides) << start.what << ", " << again.what;
            EXPECT_EQ(jobAgain.queueSides, job.queueSides) << start.what << ", " << again.what;
            EXPECT_EQ(jobAgain.queueOptions, job.queueOptions) << start.what << ", " << again.what;
            EXPECT_EQ(jobAgain.sidesOptions, job.sidesOptions) << start.what << ", " << again.what;
        }
    }
}

// Where the set-up could not read the driver, プロパティ may still show its
// options: a choice made before of an option they do not show is no change
// of the designer's, and an OK keeps it (a run that reads the driver drops
// it and says so).
TEST(QtDialogs, PrinterPropertiesKeepAChoiceOfAnOptionNotShown) {
    KeptPrinter kept;
    FakePrintServer server;
    server.queues = {"zm_saddle"};
    server.defaultQueue = "zm_saddle";
    QueueDetails& details = server.details["zm_saddle"];
    details.driverUnreadable = "プリンタのドライバーの設定を読み取れませんでした（ドライバーの説明が途中で切れています）";
    server.driverOptions["zm_saddle"] = *SaddleQueue().driverOptions;
    const std::vector<std::pair<std::string, std::string>> chosen = {{"Finishing", "Booklet"}};
    CurrentPrinter() = Printer{};
    CurrentPrinter().toPdf = false;
    CurrentPrinter().queue = "zm_saddle";
    CurrentPrinter().chosen["zm_saddle"].options = chosen;
    bool shown = false;
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        InProperties(dialog, [&](QDialog& properties) {
            shown = ListCaptioned(properties, "Saddle Stitch:") != nullptr;
            properties.accept();
        });
        dialog.accept();
    }));
    EXPECT_TRUE(shown);
    EXPECT_EQ(CurrentPrinter().chosen["zm_saddle"].options, chosen);
}

// プロパティ opened at once, before the queue's details come, and the details
// coming while it is open (a vendor driver, a class, a busy machine): each
// list opens on the choice the next job gets, and what is chosen there is
// kept, and judged with the details the set-up has when it closes. A paper
// type chosen prints and shows again; one changed back to the driver's own
// leaves the sides confirmed before, which it does not touch, as the same
// change made after the details came does. A choice made for a driver the
// queue had before, which its driver now lacks, shows as the choice a job
// names where none is chosen (the driver's own; of an option that changes
// the sheet, the one that keeps it), and the details drop it, as the set-up
// says, for good. Where プロパティ read the driver the queue had before (it
// was replaced while they were open), a choice made there that the details
// say the queue no longer takes is dropped as they close, and said.
TEST(QtDialogs, PropertiesChosenWhileTheDetailsComeAreKept) {
    KeptPrinter kept;
    FakePrintServer server;
    server.queues = {"zm_office"};
    server.defaultQueue = "zm_office";
    // The queue's driver folds by default; its resolutions are a dot-matrix
    // printer's.
    const DriverOption fold{"Fold", "Fold", {{"Half", "Half Fold", {.layout = {"fold"}}}, {"None", "No Fold"}}, "Half"};
    const std::vector<DriverOption> options = {
        {"MediaType", "Media Type", {{"Plain", "Plain Paper"}, {"Thick", "Thick Paper"}}, "Plain"},
        {"Resolution", "Resolution", {{"60x72dpi", "60x72 DPI"}, {"120x72dpi", "120x72 DPI"}}, "120x72dpi"},
        fold};
    // The driver the queue had before, with resolutions of its own.
    std::vector<DriverOption> earlier = options;
    earlier[1] = {"Resolution", "Resolution", {{"300dpi", "300 DPI"}, {"600dpi", "600 DPI"}}, "300dpi"};
    QueueDetails& details = server.details["zm_office"];
    details.sidesOffered = {.oneSided = true, .longEdge = true, .shortEdge = true};
    details.driverOptions = options;
    details.drivers = {{"zm_office", {fold}, std::nullopt, ""}};
    using Options = std::vector<std::pair<std::string, std::string>>;
    const Options thick = {{"MediaType", "Thick"}};
    struct Case {
        const char* name;
        bool longEdgeConfirmed;
        Options before;
        const std::vector<DriverOption>* read;  // the driver プロパティ reads
        const char* option;                     // the list looked at, by its option's keyword
        const char* opened;                     // what that list opens on
        const char* picked;                     // chosen there (none: left as it opened)
        Options after;
        const char* dropped;  // what the set-up says it dropped (empty: nothing)
        const char* printed;  // the option's choice the next job prints with
        const char* sides;    // 両面印刷 once the properties closed
    };
    const Case cases[] = {
        {"nothing chosen before, a paper type chosen", false, {}, &options, "MediaType", "Plain Paper", "Thick Paper",
         thick, "", "Thick", "しない"},
        {"長辺とじ confirmed, a paper type chosen", true, {}, &options, "MediaType", "Plain Paper", "Thick Paper", thick,
         "", "Thick", "長辺とじ"},
        {"長辺とじ confirmed, the paper type changed back", true, thick, &options, "MediaType", "Thick Paper",
         "Plain Paper", {}, "", "Plain", "長辺とじ"},
        {"a resolution the driver no longer has", false, {{"Resolution", "600dpi"}}, &options, "Resolution",
         "120x72 DPI", nullptr, {}, "Resolution=600dpi", "120x72dpi", "しない"},
        {"a fold the driver no longer has", false, {{"Fold", "Tri"}}, &options, "Fold", "No Fold", nullptr, {},
         "Fold=Tri", "None", "しない"},
        {"a resolution of the driver before, left", false, {{"Resolution", "600dpi"}}, &earlier, "Resolution",
         "600 DPI", nullptr, {}, "Resolution=600dpi", "120x72dpi", "しない"},
        {"a resolution of the driver before, chosen", false, {}, &earlier, "Resolution", "300 DPI", "600 DPI", {},
         "Resolution=600dpi", "120x72dpi", "しない"},
        // Both drops are said, as one.
        {"a fold the driver no longer has, a resolution of the driver before chosen", false, {{"Fold", "Tri"}},
         &earlier, "Resolution", "300 DPI", "600 DPI", {}, "Fold=Tri、Resolution=600dpi", "120x72dpi", "しない"},
    };
    for (const Case& c : cases) {
        const DriverOption& option =
            *std::find_if(options.begin(), options.end(), [&](const DriverOption& o) { return o.keyword == c.option; });
        const QString caption = QString::fromStdString(option.caption) + ":";
        Printer& printer = CurrentPrinter();
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = "zm_office";
        if (c.longEdgeConfirmed) printer.confirmedSides["zm_office"] = Sides::TwoSidedLongEdge;
        if (!c.before.empty()) printer.chosen["zm_office"].options = c.before;
        server.driverOptions["zm_office"] = *c.read;
        server.detailsHeld = true;
        bool openedBeforeTheDetails = false;
        std::string opened, sides, said;
        EXPECT_TRUE(WorkTheSetUp(
            [&](PrinterSetupDialog& dialog) {
                InProperties(dialog, [&](QDialog& properties) {
                    openedBeforeTheDetails = dialog.stateLabel->text().isEmpty();
                    QComboBox* list = ListCaptioned(properties, caption);
                    if (list) opened = list->currentText().toStdString();
                    server.detailsHeld = false;
                    EXPECT_TRUE(WaitUntilTheSetUpShows(dialog)) << c.name;
                    if (list && c.picked) list->setCurrentIndex(list->findText(c.picked));
                    properties.accept();
                });
                sides = dialog.sidesList->currentText().toStdString();
                said = dialog.droppedLine->isVisible() ? dialog.droppedLine->text().toStdString() : "";
                dialog.accept();
            },
            SetUpShows::AtOnce));
        EXPECT_TRUE(openedBeforeTheDetails) << c.name;
        EXPECT_EQ(opened, c.opened) << c.name;
        EXPECT_EQ(sides, c.sides) << c.name;
        EXPECT_EQ(said, *c.dropped ? std::string("プリンタ zm_office で使えなくなった設定を外しました：") + c.dropped : "")
            << c.name;
        const auto chosen = printer.chosen.find("zm_office");
        EXPECT_EQ(chosen != printer.chosen.end() ? chosen->second.options : Options{}, c.after) << c.name;
        const PrintJobOptions job = printer.JobOptions(&details);
        EXPECT_EQ(job.queueSides, c.longEdgeConfirmed ? Sides::TwoSidedLongEdge : Sides::OneSided) << c.name;
        // Where a job names none of the option's choices, the driver's own prints.
        const auto named = std::find_if(job.queueOptions.begin(), job.queueOptions.end(),
                                        [&](const auto& o) { return o.first == c.option; });
        EXPECT_EQ(named != job.queueOptions.end() ? named->second : option.current, c.printed) << c.name;

        // Opened again, プロパティ shows what the next job prints with.
        server.driverOptions["zm_office"] = options;
        std::string shown;
        EXPECT_FALSE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            InProperties(dialog, [&](QDialog& properties) {
                if (QComboBox* list = ListCaptioned(properties, caption))
                    shown = list->currentData().toString().toStdString();
                properties.reject();
            });
            dialog.reject();
        }));
        EXPECT_EQ(shown, c.printed) << c.name;
    }
}
