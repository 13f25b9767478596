// Defaults set outside the program, by the user and on the server, that
// would change a sheet's paper, sides, turn, mirror, pages or hold: every
// sheet prints as drawn, on the sides the set-up shows, and a choice a queue
// no longer takes is dropped and never sent.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../platform/ui/printer_setup_driving.h"
#include "cups_test_server.h"
#include "platform/gui/printer_setup.h"
#include "print/print_menu.h"
#include "print/ui/printer_target.h"
#include "print_test_support.h"

namespace {
// The paper of the first page of a PDF as pdfinfo names it, and the words
// of that page with their places.
std::string PdfPaper(const QString& pdf) {
    static const QRegularExpression paper(R"re(Page size:\s+(.*))re");
    const auto m = paper.match(QString::fromStdString(RunTool("pdfinfo", {pdf})));
    return m.hasMatch() ? m.captured(1).trimmed().toStdString() : "(no paper)";
}
std::string PlacedWords(const QString& pdf) {
    std::string placed;
    for (const PdfWord& word : PdfWords(pdf))
        placed += word.text + QString(" %1,%2\n").arg(word.xMin, 0, 'f', 0).arg(word.yMin, 0, 'f', 0).toStdString();
    return placed;
}
}  // namespace

// Defaults set outside the program, by the user (lpoptions: a Letter page
// size, two sheets a page, both sides, a fit to the printable area) and on
// the server (two sheets a page, Letter), leave every sheet on A4 at full
// size, one a page, on the sides the set-up shows; a choice a queue no
// longer takes, its driver changed or gone between runs, is dropped and
// never sent.
TEST(PrintingWithOutsideDefaults, SheetsPrintAsTheSetUpShows) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    TestCupsDaemon daemon;
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions", "pdfinfo"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    const QString mediaPpd = DescriptionCopy(dir, "media.ppd", nullptr, kMediaTypeAndInstallable);
    ASSERT_FALSE(mediaPpd.isEmpty());
    const QStringList queues[] = {
        FileQueue(daemon, "zm_home"),
        FileQueue(daemon, "zm_served") << "-o" << "number-up-default=2" << "-o" << "PageSize=Letter",
        {"-p", "zm_changing", "-E", "-v", "file:///dev/null", "-P", mediaPpd},
    };
    QString out;
    for (const QStringList& queue : queues)
        ASSERT_EQ(Client(daemon.Server(), "lpadmin", queue, &out), 0) << out.toStdString();
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_home PageSize=Letter number-up=2 Duplex=DuplexNoTumble fit-to-page=true\n"));
    ExpectChildrenPass(daemon, "PrintingWithOutsideDefaults.Child*", 2, 240000, {{"HOME", home.path()}});
}

// Each sheet reaches the printer on A4 (in the driver's page size too), one
// a page, its words where the program drew them, and on the sides the
// set-up showed: those of the user's Duplex where none were chosen,
// one side where chosen. The job record asks for one sheet a page.
TEST(PrintingWithOutsideDefaults, ChildUserAndQueueDefaultsLeaveTheSheetWhole) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_home", "既定外邸");
    struct Case {
        const char* queue;
        const char* sidesChosen;  // none: as the set-up shows them
        const char* sidesShown;   // none: not looked at
        const char* sheet;
        const char* duplex;       // what the printed data says
    };
    const Case cases[] = {
        {"zm_home", nullptr, "長辺とじ", "基礎伏図", "@PJL SET DUPLEX=ON"},
        {"zm_home", "しない", nullptr, "一般事項・補強方針", "@PJL SET DUPLEX=OFF"},
        {"zm_served", nullptr, "しない", "1階柱・壁伏図", "@PJL SET DUPLEX=OFF"},
    };
    for (const Case& c : cases) {
        const std::string job = PrintJobName(c.sheet, "既定外邸");
        std::string shown;
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            ChoosePrinter(dialog, c.queue);
            shown = dialog.sidesList->currentText().toStdString();
            if (c.sidesChosen) Choose(dialog.sidesList, c.sidesChosen);
            dialog.accept();
        }));
        if (c.sidesShown) {
            EXPECT_EQ(shown, c.sidesShown) << job;
        }
        const QString printed = PrintedData(c.queue, [&] {
            TickOnly(child.menu.diagnosisSheets, {c.sheet});
            child.menu.diagnosisPrintButton->click();
        });
        EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
        ASSERT_FALSE(printed.isEmpty()) << job << " was not printed";
        const auto jobs = SpooledJobsNamed(job);
        ASSERT_EQ(jobs.size(), 1u) << job;
        const QString sent = SpooledDocument(jobs[0].first);
        QFile data(printed);
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        const QByteArray printerData = data.readAll();
        EXPECT_TRUE(printerData.contains("@PJL SET PAPER=A4")) << job;
        EXPECT_TRUE(printerData.contains(c.duplex)) << job;
        EXPECT_EQ(PdfPages(printed), PdfPages(sent)) << job;
        EXPECT_EQ(PdfPaper(printed), PdfPaper(sent)) << job;
        EXPECT_EQ(PdfPaper(sent), "595 x 842 pts (A4)") << job;
        const std::string words = PlacedWords(sent);
        EXPECT_GT(words.size(), 20u) << job;
        EXPECT_EQ(PlacedWords(printed), words) << job;
        EXPECT_TRUE(jobs[0].second.contains(QByteArray("number-up\0\4\0\0\0\1", 15))) << job;
    }
    child.printer = Printer{};
}

// Two-sided and a driver option chosen for a queue; its driver then prints
// one side only: the set-up shows and sends one side, saying that two-sided
// was dropped, and the option still offered goes. The driver then goes
// (a queue without one): a run the set-up has not seen since does not send
// the option, says so, and it stays dropped. Chosen again on a driver that
// then has neither: the set-up says both were dropped (one side left in
// place of the two), and a キャンセル does not bring them back.
TEST(PrintingWithOutsideDefaults, ChildChoicesTheQueueNoLongerTakesAreDropped) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_changing", "変更邸");
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    const auto printAlone = [&](const char* sheet, const std::vector<std::string>& said = {}) {
        TickOnly(child.menu.diagnosisSheets, {sheet});
        child.menu.diagnosisPrintButton->click();
        EXPECT_EQ(child.messages.Texts(), said) << sheet;
        child.messages.shown.clear();
        const auto jobs = SpooledJobsNamed(PrintJobName(sheet, "変更邸"));
        return jobs.size() == 1 ? jobs[0].second : QByteArray("(" + QByteArray::number(int(jobs.size())) + " jobs)");
    };
    const auto setUp = [&](const char* sides, const char* media, bool ok = true) {
        std::string dropped;
        EXPECT_EQ(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            dropped = dialog.droppedLine->isVisible() ? dialog.droppedLine->text().toStdString() : "";
            if (sides) Choose(dialog.sidesList, sides);
            if (media)
                InProperties(dialog, [&](QDialog& properties) {
                    if (QComboBox* list = ListOffering(properties, media)) list->setCurrentIndex(list->findText(media));
                    properties.accept();
                });
            ok ? dialog.accept() : dialog.reject();
        }), ok);
        return dropped;
    };
    EXPECT_EQ(setUp("長辺とじ", "Thick Paper"), "");
    QByteArray record = printAlone("基礎伏図");
    EXPECT_TRUE(record.contains("two-sided-long-edge"));
    EXPECT_TRUE(record.contains("Thick"));

    QString out;
    QTemporaryDir dir;
    const QString oneSided = DescriptionCopy(dir, "one-sided.ppd", "Duplex", kMediaTypeAndInstallable);
    ASSERT_FALSE(oneSided.isEmpty());
    ASSERT_EQ(Client(server, "lpadmin", {"-p", "zm_changing", "-P", oneSided}, &out), 0) << out.toStdString();
    ASSERT_TRUE(DriverShows(server, "zm_changing", "Duplex", false));
    // What is left chosen for the queue: two sides dropped leave one side.
    const auto left = [&] {
        const auto chosen = child.printer.chosen.find("zm_changing");
        return chosen != child.printer.chosen.end() ? chosen->second : Printer::QueueChoice{};
    };
    const Printer::QueueChoice oneSideAlone{PrintJobOptions::Sides::OneSided, {}};
    EXPECT_EQ(setUp(nullptr, nullptr), "プリンタ zm_changing で使えなくなった設定を外しました：両面印刷 長辺とじ");
    EXPECT_EQ(left().sides, PrintJobOptions::Sides::OneSided);
    record = printAlone("1階柱・壁伏図");
    EXPECT_FALSE(record.contains("two-sided"));
    EXPECT_TRUE(record.contains("Thick"));

    ASSERT_EQ(Client(server, "lpadmin", {"-x", "zm_changing"}, &out), 0) << out.toStdString();
    ASSERT_EQ(Client(server, "lpadmin", {"-p", "zm_changing", "-E", "-v", "file:///dev/null"}, &out), 0)
        << out.toStdString();
    ASSERT_TRUE(ServerShows(server, "lpstat", {"-p", "zm_changing"}, [](int exitCode, const QString&) {
        return exitCode == 0;
    }));
    ASSERT_TRUE(DriverShows(server, "zm_changing", "MediaType", false));
    record = printAlone("一般事項・補強方針", {"プリンタ zm_changing で使えなくなった設定を外しました：MediaType=Thick"});
    EXPECT_FALSE(record.contains("Thick"));
    EXPECT_FALSE(record.contains("MediaType"));
    EXPECT_EQ(left(), oneSideAlone);
    EXPECT_EQ(setUp(nullptr, nullptr), "");

    ASSERT_EQ(Client(server, "lpadmin", {"-p", "zm_changing", "-P", DescriptionCopy(dir, "both.ppd", nullptr, kMediaTypeAndInstallable)}, &out), 0)
        << out.toStdString();
    ASSERT_TRUE(DriverShows(server, "zm_changing", "Duplex", true));
    ASSERT_TRUE(DriverShows(server, "zm_changing", "MediaType", true));
    EXPECT_EQ(setUp("短辺とじ", "Thick Paper"), "");
    ASSERT_EQ(Client(server, "lpadmin", {"-p", "zm_changing", "-P", DescriptionCopy(dir, "plain.ppd", "Duplex", "")}, &out), 0)
        << out.toStdString();
    ASSERT_TRUE(DriverShows(server, "zm_changing", "Duplex", false));
    ASSERT_TRUE(DriverShows(server, "zm_changing", "MediaType", false));
    EXPECT_EQ(setUp(nullptr, nullptr, false),
              "プリンタ zm_changing で使えなくなった設定を外しました：両面印刷 短辺とじ、MediaType=Thick");
    EXPECT_EQ(left(), oneSideAlone);
    record = printAlone("1階軸組要素伏図");
    EXPECT_FALSE(record.contains("two-sided"));
    EXPECT_FALSE(record.contains("Thick"));
    child.printer = Printer{};
}

// Defaults of the queue's and the user's that would turn a sheet, mirror it,
// leave pages out or hold its job, and Duplex and sides defaults at odds: the
// sheet prints as drawn, on the sides the set-up shows, and a held job is
// named.
TEST(PrintingAsDrawn, DefaultsThatTurnMirrorDropOrHoldASheet) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    TestCupsDaemon daemon;
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions", "pdfinfo"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QStringList queues[] = {
        FileQueue(daemon, "zm_turned") << "-o" << "orientation-requested-default=4" << "-o" << "mirror-default=true",
        FileQueue(daemon, "zm_mine"),
        {"-p", "zm_held", "-E", "-v", "file:///dev/null"},
        FileQueue(daemon, "zm_sides") << "-o" << "sides-default=two-sided-long-edge",
        FileQueue(daemon, "zm_long") << "-o" << "Duplex=DuplexNoTumble",
    };
    QString out;
    for (const QStringList& queue : queues)
        ASSERT_EQ(Client(daemon.Server(), "lpadmin", queue, &out), 0) << out.toStdString();
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_mine orientation-requested=4 landscape mirror=true page-set=even "
                                        "page-ranges=2 outputorder=reverse\n"
                                        "Dest zm_held job-hold-until=indefinite\n"
                                        "Dest zm_sides Duplex=DuplexTumble\n"
                                        "Dest zm_long Duplex=None\n"));
    ExpectChildrenPass(daemon, "PrintingAsDrawn.Child*", 3, 240000, {{"HOME", home.path()}});
}

namespace {
// A word's box on the first page of a PDF, in points from the page's
// top-left corner; none where the page does not have it.
struct WordBox {
    double xMin, yMin, xMax, yMax;
};
std::optional<WordBox> BoxOf(const QString& pdf, const QString& text) {
    const QString html = QString::fromStdString(RunTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"}));
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(5) == text)
            return WordBox{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble()};
    }
    return std::nullopt;
}
}  // namespace

// One job a sheet, drawn through the printer target as the sheets draw: a
// word near the top left of a portrait and of a landscape page. A portrait
// sheet prints where it was drawn; a landscape one on A4 turned a quarter to
// the left (its top along the paper's left edge: x' = y, y' = 842 - x), as
// on a queue without defaults. One page each, whatever pages the user's
// defaults name; the user's output order stays.
TEST(PrintingAsDrawn, ChildSheetsPrintInTheirOwnOrientationUnmirroredWhole) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    Printer& printer = CurrentPrinter();
    for (const char* queue : {"zm_turned", "zm_mine"})
        for (const PageOrientation orientation : {PageOrientation::Portrait, PageOrientation::Landscape}) {
            const bool landscape = orientation == PageOrientation::Landscape;
            const std::string job = std::string(queue) + (landscape ? " 横" : " 縦");
            printer = Printer{};
            printer.toPdf = false;
            printer.queue = queue;
            const QString printed = PrintedData(queue, [&] {
                PrinterTarget target(printer);
                target.BeginRun(1);
                target.NameNextJob(job);
                QPainter& painter = target.BeginJob(orientation);
                QFont font("DejaVu Sans");
                font.setPixelSize(200);
                painter.setFont(font);
                painter.drawText(QPoint(600, 800), "ZUMORIN");
                target.EndJob();
                target.EndRun();
            });
            ASSERT_FALSE(printed.isEmpty()) << job << " was not printed";
            const auto jobs = SpooledJobsNamed(job);
            ASSERT_EQ(jobs.size(), 1u) << job;
            const QString sent = SpooledDocument(jobs[0].first);
            // What only handles the job stays the user's.
            EXPECT_EQ(jobs[0].second.contains("reverse"), std::string(queue) == "zm_mine") << job;
            // A landscape sheet goes as a landscape page; it reaches the
            // printer on A4 as the paper lies, turned.
            EXPECT_EQ(PdfPaper(sent), landscape ? "842 x 595 pts (A4)" : "595 x 842 pts (A4)") << job;
            EXPECT_EQ(PdfPages(printed), 1) << job;
            EXPECT_EQ(PdfPaper(printed), "595 x 842 pts (A4)") << job;
            const auto drawn = BoxOf(sent, "ZUMORIN"), put = BoxOf(printed, "ZUMORIN");
            ASSERT_TRUE(drawn && put) << job;
            const double x = landscape ? drawn->yMin : drawn->xMin, y = landscape ? 842 - drawn->xMax : drawn->yMin;
            EXPECT_NEAR(put->xMin, x, 1.0) << job;
            EXPECT_NEAR(put->yMin, y, 1.0) << job;
            // Not mirrored: the word reads along the page as drawn.
            EXPECT_NEAR(put->xMax - put->xMin, landscape ? drawn->yMax - drawn->yMin : drawn->xMax - drawn->xMin, 1.0)
                << job;
        }
    printer = Printer{};
}

// A user's default hold keeps the jobs on the server: the run names them.
TEST(PrintingAsDrawn, ChildJobsTheServerHoldsAreNamed) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_held", "保留邸");
    TickOnly(child.menu.diagnosisSheets, {"一般事項・補強方針", "基礎伏図"});
    child.menu.diagnosisPrintButton->click();
    ASSERT_EQ(child.messages.shown.size(), 1u);
    EXPECT_EQ(child.messages.shown[0].text,
              "印刷サーバーが次のジョブを保留しています（保留を解除するまで印刷されません）：\n"
              "　一般事項・補強方針（保留邸）\n　基礎伏図（保留邸）");
    for (const char* job : {"一般事項・補強方針（保留邸）", "基礎伏図（保留邸）"})
        EXPECT_EQ(SpooledJobsNamed(job).size(), 1u) << job;
    child.printer = Printer{};
}

// The queue's sides and the user's Duplex at odds: the set-up shows the
// sides the printer prints on (the driver's Duplex chosen by the user wins
// over the sides the server names).
TEST(PrintingAsDrawn, ChildTheSidesShownAreTheSidesPrinted) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_sides", "両面齟齬邸");
    struct Case {
        const char* queue;
        const char* shown;
        const char* printed;  // what the printer data says
    };
    const Case cases[] = {
        {"zm_sides", "短辺とじ", "@PJL SET BINDING=SHORTEDGE"},
        {"zm_long", "しない", "@PJL SET DUPLEX=OFF"},
    };
    for (const Case& c : cases) {
        std::string shown;
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            ChoosePrinter(dialog, c.queue);
            shown = dialog.sidesList->currentText().toStdString();
            dialog.accept();
        }));
        EXPECT_EQ(shown, c.shown) << c.queue;
        const QString printed = PrintedData(c.queue, [&] {
            TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
            child.menu.diagnosisPrintButton->click();
        });
        EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
        ASSERT_FALSE(printed.isEmpty()) << c.queue;
        QFile data(printed);
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        EXPECT_TRUE(data.readAll().contains(c.printed)) << c.queue;
    }
    child.printer = Printer{};
}
