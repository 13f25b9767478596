// Collation defaults of the queue's and the user's, under each attribute that
// carries one: two copies of a three-page sheet come out as 丁合い shows,
// p1 p2 p3 p1 p2 p3 ticked, p1 p1 p2 p2 p3 p3 unticked.
#include <QFont>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cups_test_server.h"
#include "platform/printer.h"
#include "print/ui/printer_target.h"
#include "print_test_support.h"

namespace {

// A collation default, as the user's lpoptions name it and as lpadmin sets
// it on a queue, against which a job goes collated or not. Each row goes on
// two queues of its own: zm_<name>_q and zm_<name>_u.
struct CollationDefault {
    const char* name;
    const char* users;
    const char* queues;
    bool collate;  // what the job asks for
};
const CollationDefault kCollationDefaults[] = {
    {"handling_collated", "multiple-document-handling=separate-documents-collated-copies",
     "multiple-document-handling-default=separate-documents-collated-copies", false},
    {"sheet_collated", "sheet-collate=collated", "sheet-collate-default=collated", false},
    {"handling_uncollated", "multiple-document-handling=separate-documents-uncollated-copies",
     "multiple-document-handling-default=separate-documents-uncollated-copies", true},
    {"sheet_uncollated", "sheet-collate=uncollated", "sheet-collate-default=uncollated", true},
};

QString QueueOf(const CollationDefault& row, bool users) {
    return QString("zm_%1_%2").arg(row.name, users ? "u" : "q");
}

}  // namespace

TEST(PrintingCollation, CopiesComeOutAsTheSetUpShowsWhateverTheDefaults) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    TestCupsDaemon daemon;
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions", "pdftotext"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QByteArray users;
    QString out;
    for (const CollationDefault& row : kCollationDefaults)
        for (const bool onUsers : {false, true}) {
            const QString queue = QueueOf(row, onUsers);
            QStringList add = FileQueue(daemon, queue);
            if (onUsers) users += "Dest " + queue.toUtf8() + " " + QByteArray(row.users) + "\n";
            else add << "-o" << row.queues;
            ASSERT_EQ(Client(daemon.Server(), "lpadmin", add, &out), 0) << out.toStdString();
        }
    ASSERT_TRUE(WriteUsersOptions(home, users));
    ExpectChildrenPass(daemon, "PrintingCollation.Child*", 1, 300000, {{"HOME", home.path()}});
}

// Each queue prints two copies of a sheet of three pages, a word naming its
// page on each; the printed pages name them in the order collation gives.
TEST(PrintingCollation, ChildTwoCopiesOfThreePages) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    Printer& printer = CurrentPrinter();
    for (const CollationDefault& row : kCollationDefaults)
        for (const bool onUsers : {false, true}) {
            const std::string queue = QueueOf(row, onUsers).toStdString();
            printer = Printer{};
            printer.toPdf = false;
            printer.queue = queue;
            printer.copies = 2;
            printer.collate = row.collate;
            const QString printed = PrintedData(queue.c_str(), [&] {
                PrinterTarget target(printer);
                target.BeginRun(1);
                target.NameNextJob(queue);
                QPainter& painter = target.BeginJob(PageOrientation::Portrait);
                QFont font("DejaVu Sans");
                font.setPixelSize(200);
                painter.setFont(font);
                for (int page = 1; page <= 3; ++page) {
                    if (page > 1) target.NewPage();
                    painter.drawText(QPoint(600, 800), QString("ZUMORIN%1").arg(page));
                }
                target.EndJob();
                target.EndRun();
            });
            ASSERT_FALSE(printed.isEmpty()) << queue << " was not printed";
            std::string order;
            static const QRegularExpression word("ZUMORIN(\\d)");
            const QString text = QString::fromStdString(RunTool("pdftotext", {printed, "-"}));
            for (auto it = word.globalMatch(text); it.hasNext();) order += it.next().captured(1).toStdString();
            EXPECT_EQ(order, row.collate ? "123123" : "112233") << queue;
        }
    printer = Printer{};
}
