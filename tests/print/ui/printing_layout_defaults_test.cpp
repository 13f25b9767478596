// Defaults of the queue's and the user's that would lay a sheet's pages out
// otherwise (a booklet, no automatic turn, a fit, a place on the paper, the
// order of several sheets a page, the driver's mirror), each set once on a
// queue and once in the user's lpoptions, and all of them together: every
// sheet reaches the printer on portrait A4, a page of the sheet a page, its
// words upright, unmirrored, at full size and where they were drawn.
#include <QFont>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cups_test_server.h"
#include "platform/printer.h"
#include "print/ui/printer_target.h"
#include "print_test_support.h"

namespace {

// A default that lays a sheet out otherwise, as the user's lpoptions name it
// and as lpadmin sets it on a queue (for a driver option, the driver's
// default). Each goes on two queues of its own: zm_<name>_q and zm_<name>_u.
struct LayoutDefault {
    const char* name;
    QStringList users, queues;
};
const std::vector<LayoutDefault>& LayoutDefaults() {
    static const std::vector<LayoutDefault> defaults = [] {
        std::vector<LayoutDefault> rows = {
            {"booklet", {"booklet=on"}, {"booklet-default=on"}},
            {"shuffled", {"booklet=shuffle-only"}, {"booklet-default=shuffle-only"}},
            {"unturned", {"nopdfAutoRotate"}, {"pdfAutoRotate-default=false"}},
            {"filter_unturned", {"pdftopdfAutoRotate=false"}, {"pdftopdfAutoRotate-default=false"}},
            {"fitplot", {"fitplot=true"}, {"fitplot-default=true"}},
            {"filled", {"fill=true"}, {"fill-default=true"}},
            {"cropped", {"crop-to-fit=true"}, {"crop-to-fit-default=true"}},
            {"fidelity", {"ipp-attribute-fidelity=true"}, {"ipp-attribute-fidelity-default=true"}},
            {"placed", {"position=bottom-right"}, {"position-default=bottom-right"}},
            {"up_order", {"number-up-layout=btrl"}, {"number-up-layout-default=btrl"}},
            {"mirrored", {"MirrorPrint=True"}, {"MirrorPrint=True"}},
        };
        LayoutDefault together{"together", {}, {}};
        for (const LayoutDefault& row : rows) {
            together.users += row.users;
            together.queues += row.queues;
        }
        rows.push_back(together);
        return rows;
    }();
    return defaults;
}

QString QueueOf(const LayoutDefault& row, bool users) { return QString("zm_%1_%2").arg(row.name, users ? "u" : "q"); }

// A driver option that mirrors the page; the PDF filter takes it before the
// job's mirror.
const QByteArray kMirrorPrint =
    "*OpenUI *MirrorPrint/Mirror Image: Boolean\n*OrderDependency: 10 AnySetup *MirrorPrint\n"
    "*DefaultMirrorPrint: False\n*MirrorPrint True/Mirrored: \"\"\n*MirrorPrint False/As Drawn: \"\"\n"
    "*CloseUI: *MirrorPrint\n";

}  // namespace

TEST(PrintingLayoutDefaults, BookletTurnFitPlaceAndMirrorDefaultsLeaveTheSheetAsDrawn) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    TestCupsDaemon daemon;
    const std::string unable =
        StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions", "pdfinfo", "pdftotext"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    // The two-sided driver with a mirror of its own, on every queue.
    const QString mirroring = DescriptionCopy(dir, "mirroring.ppd", nullptr, kMirrorPrint);
    ASSERT_FALSE(mirroring.isEmpty());
    QByteArray users;
    QString out;
    for (const LayoutDefault& row : LayoutDefaults())
        for (const bool onUsers : {false, true}) {
            const QString queue = QueueOf(row, onUsers);
            QStringList add = FileQueue(daemon, queue, mirroring);
            if (onUsers) users += "Dest " + queue.toUtf8() + " " + row.users.join(' ').toUtf8() + "\n";
            else
                for (const QString& option : row.queues) add << "-o" << option;
            ASSERT_EQ(Client(daemon.Server(), "lpadmin", add, &out), 0) << out.toStdString();
        }
    ASSERT_TRUE(WriteUsersOptions(home, users));
    ExpectChildrenPass(daemon, "PrintingLayoutDefaults.Child*", 1, 1800000, {{"HOME", home.path()}});
}

namespace {
// The pages of a PDF as pdftotext -bbox gives them: each one's size and
// words with their boxes, in points from the page's top-left corner.
struct PdfPage {
    struct Box {
        double xMin, yMin, xMax, yMax;
    };
    double width, height;
    std::map<std::string, Box> words;
};
std::vector<PdfPage> PagesOf(const QString& pdf) {
    const QString html = QString::fromStdString(RunTool("pdftotext", {"-bbox", pdf, "-"}));
    static const QRegularExpression item(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|)re"
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    std::vector<PdfPage> pages;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedLength(1)) pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        else if (!pages.empty())
            pages.back().words[m.captured(7).toStdString()] = {m.captured(3).toDouble(), m.captured(4).toDouble(),
                                                               m.captured(5).toDouble(), m.captured(6).toDouble()};
    }
    return pages;
}
// The pages as a failure names them: "[595 x 842: WORD x,y ...]" each.
std::string Described(const std::vector<PdfPage>& pages) {
    std::string said;
    for (const PdfPage& page : pages) {
        said += QString("[%1 x %2:").arg(page.width, 0, 'f', 0).arg(page.height, 0, 'f', 0).toStdString();
        for (const auto& [text, box] : page.words)
            said += " " + text + QString(" %1,%2").arg(box.xMin, 0, 'f', 0).arg(box.yMin, 0, 'f', 0).toStdString();
        said += "]";
    }
    return said;
}
}  // namespace

// Every queue prints a landscape sheet of one page and a portrait one of
// three, drawn through the printer target as the sheets draw, a word naming
// its page near the top left of each. Each reaches the printer as on a queue
// without defaults: as many pages as the sheet, in its order, each portrait
// A4; a portrait page's word where it was drawn, a landscape one's turned
// onto the paper a quarter to the left (its top along the paper's left
// edge: x' = y, y' = 842 - x), at its drawn size.
TEST(PrintingLayoutDefaults, ChildEverySheetPrintsAsDrawn) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    Printer& printer = CurrentPrinter();
    struct Sheet {
        PageOrientation orientation;
        int pages;
    };
    for (const Sheet sheet : {Sheet{PageOrientation::Landscape, 1}, Sheet{PageOrientation::Portrait, 3}})
        for (const LayoutDefault& row : LayoutDefaults())
            for (const bool onUsers : {false, true}) {
                const bool landscape = sheet.orientation == PageOrientation::Landscape;
                const std::string queue = QueueOf(row, onUsers).toStdString();
                const std::string job = queue + (landscape ? " 横" : " 縦");
                printer = Printer{};
                printer.toPdf = false;
                printer.queue = queue;
                const QString printed = PrintedData(queue.c_str(), [&] {
                    PrinterTarget target(printer);
                    target.BeginRun(1);
                    target.NameNextJob(job);
                    QPainter& painter = target.BeginJob(sheet.orientation);
                    QFont font("DejaVu Sans");
                    font.setPixelSize(200);
                    painter.setFont(font);
                    for (int page = 1; page <= sheet.pages; ++page) {
                        if (page > 1) target.NewPage();
                        painter.drawText(QPoint(600, 800), QString("ZUMORIN%1").arg(page));
                    }
                    target.EndJob();
                    target.EndRun();
                });
                ASSERT_FALSE(printed.isEmpty()) << job << " was not printed";
                const auto jobs = SpooledJobsNamed(job);
                ASSERT_EQ(jobs.size(), 1u) << job;
                const std::vector<PdfPage> sent = PagesOf(SpooledDocument(jobs[0].first)), put = PagesOf(printed);
                ASSERT_EQ(int(sent.size()), sheet.pages) << job;
                EXPECT_EQ(put.size(), sent.size()) << job << ": " << Described(put);
                for (std::size_t i = 0; i < std::min(sent.size(), put.size()); ++i) {
                    const std::string word = "ZUMORIN" + std::to_string(i + 1);
                    const std::string where = job + " page " + std::to_string(i + 1) + ": " + Described({put[i]});
                    EXPECT_NEAR(put[i].width, 595, 1) << where;
                    EXPECT_NEAR(put[i].height, 842, 1) << where;
                    ASSERT_TRUE(sent[i].words.count(word)) << job << " sent " << Described(sent);
                    if (!put[i].words.count(word)) {
                        ADD_FAILURE() << where << ": no " << word;
                        continue;
                    }
                    const PdfPage::Box drawn = sent[i].words.at(word), at = put[i].words.at(word);
                    const double drawnWidth = drawn.xMax - drawn.xMin, drawnHeight = drawn.yMax - drawn.yMin;
                    EXPECT_NEAR(at.xMin, landscape ? drawn.yMin : drawn.xMin, 1.0) << where;
                    EXPECT_NEAR(at.yMin, landscape ? 842 - drawn.xMax : drawn.yMin, 1.0) << where;
                    EXPECT_NEAR(at.xMax - at.xMin, landscape ? drawnHeight : drawnWidth, 1.0) << where;
                    EXPECT_NEAR(at.yMax - at.yMin, landscape ? drawnWidth : drawnHeight, 1.0) << where;
                }
            }
    printer = Printer{};
}
