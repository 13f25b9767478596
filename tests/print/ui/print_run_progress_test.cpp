// A print run shows its progress in a window of its own and can be stopped
// between sheets; a run that ends early, stopped or failed, says which sheets
// were printed; a sheet whose file was not written whole is no printed sheet.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../model/general_items_fixture.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "print/ui/print_window.h"
#include "print_test_support.h"

namespace {

// The first tab of a one-storey house before any calculation.
const std::vector<std::string> kPlanItems = {"一般事項・補強方針", "1階柱・壁伏図", "1階壁仕様伏図",
                                             "1階軸組要素伏図", "基礎伏図"};

// Every sheet is a stand-in that prints the frame; a sheet counts as printed
// once its job has ended.
struct StandInSheets {
    std::vector<std::string> printed;
    std::string failAt;  // the item whose sheet body fails

    SheetPrinter print = [this](const SheetId&, PrintContext& context, const std::string& text) {
        SheetJob job(context, TestFrame());
        if (text == failAt) StrToFloat("1,5");
        job.End();
        printed.push_back(text);
    };
};

// Images, each job ending as a print server takes its time: the window's
// thread waits in an event loop of its own, as it does for `lp`.
class SlowTarget : public ImageTarget {
public:
    SlowTarget() : ImageTarget(20) {}
    void EndJob() override {
        ImageTarget::EndJob();
        QEventLoop wait;
        QTimer::singleShot(100, &wait, &QEventLoop::quit);
        wait.exec();
    }
};

// A window's own button captioned 中止 (not one of a window it owns).
QPushButton* StopButton(QWidget* window) {
    for (QPushButton* b : window->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->text() == "中止") return b;
    return nullptr;
}

// The visible window with a button captioned 中止: the run's progress.
QWidget* ProgressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && StopButton(w)) return w;
    return nullptr;
}

// Its texts, one line each.
std::string ProgressText(QWidget* progress) {
    std::string text;
    for (const QLabel* label : progress->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (!label->text().isEmpty()) text += (text.empty() ? "" : "\n") + label->text().toStdString();
    return text;
}

// A timer on the window's thread that keeps firing while a run prints and
// notes what the progress window shows each time, where it is the modal one.
struct Watch {
    int ticks = 0;
    std::vector<std::string> seen;  // each text once, in the order seen
    bool progressModal = true;
    std::function<void(QWidget* progress, const std::string& text)> onTick;
    QTimer timer;

    Watch() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            ++ticks;
            QWidget* progress = ProgressWindow();
            if (!progress) return;
            progressModal &= QApplication::activeModalWidget() == progress;
            const std::string text = ProgressText(progress);
            if (seen.empty() || seen.back() != text) seen.push_back(text);
            if (onTick) onTick(progress, text);
        });
        timer.start();
    }
};

class PrintRunTest : public ::testing::Test {
protected:
    void SetUp() override { project->StoreyCount = 1; }
    // The menu on `target`, shown, with every item of the first tab ticked.
    std::unique_ptr<PrintWindow> Menu(PrintTarget& target) {
        auto menu = std::make_unique<PrintWindow>(*project, sheets.print, target);
        menu->show();
        menu->diagnosisCheckAllButton->click();
        EXPECT_EQ(menu->diagnosisSheets->count(), 5);
        return menu;
    }

    ScopedRecordingMessages messages;
    std::unique_ptr<Project> project = NewGeneralItemsProject();
    StandInSheets sheets;
};

}  // namespace

TEST_F(PrintRunTest, TheProgressWindowShowsEachSheetWhileTheWindowThreadGoesOn) {
    SlowTarget target;
    auto menu = Menu(target);
    Watch watch;
    menu->diagnosisPrintButton->click();

    EXPECT_EQ(sheets.printed, kPlanItems);
    std::vector<std::string> expected;
    for (int n = 1; n <= 5; ++n)
        expected.push_back("印刷中（" + std::to_string(n) + "／5）\n" + kPlanItems[std::size_t(n) - 1]);
    EXPECT_EQ(watch.seen, expected);
    EXPECT_TRUE(watch.progressModal);
    // Five jobs of 100 ms each: the timer went on firing all along.
    EXPECT_GE(watch.ticks, 25);
    EXPECT_EQ(ProgressWindow(), nullptr);  // gone with the run
    EXPECT_TRUE(messages.shown.empty());
}

// 中止, or the progress window's close box, stops the run after the sheet
// being printed, and the message names the sheets printed.
TEST_F(PrintRunTest, StoppingEndsTheRunAfterTheCurrentSheetAndNamesTheSheetsPrinted) {
    const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> ways = {
        {"中止", [](QWidget* progress) { StopButton(progress)->click(); }},
        {"close box", [](QWidget* progress) { progress->close(); }},
    };
    for (const auto& entry : ways) {
        const char* way = entry.first;
        const std::function<void(QWidget*)>& stop = entry.second;
        SlowTarget target;
        sheets.printed.clear();
        messages.shown.clear();
        auto menu = Menu(target);
        Watch watch;
        watch.onTick = [&stop](QWidget* progress, const std::string& text) {
            if (text.rfind("印刷中（2／5）", 0) == 0 && StopButton(progress)->isEnabled()) stop(progress);
        };
        menu->diagnosisPrintButton->click();

        EXPECT_EQ(sheets.printed, (std::vector<std::string>{kPlanItems[0], kPlanItems[1]})) << way;
        EXPECT_EQ(target.Jobs().size(), 2u) << way;
        ASSERT_EQ(messages.shown.size(), 1u) << way;
        EXPECT_EQ(messages.shown[0].kind, "ShowMessage");
        EXPECT_EQ(messages.shown[0].text,
                  "印刷を中止しました。\n印刷したシート（5 シート中 2 シート）：\n　一般事項・補強方針\n　1階柱・壁伏図")
            << way;
        EXPECT_EQ(ProgressWindow(), nullptr) << way;
    }
}

namespace {

// Images; job `failAt` (1 for the first) fails where `failure` says.
class FailingTarget : public ImageTarget {
public:
    enum class At { Begin, End };
    FailingTarget(int failAt, At at, std::function<void()> failure)
        : ImageTarget(20), failAt_(failAt), at_(at), failure_(std::move(failure)) {}
    QPainter& BeginJob(PageOrientation orientation) override {
        ++job_;
        if (job_ == failAt_ && at_ == At::Begin) failure_();
        return ImageTarget::BeginJob(orientation);
    }
    void EndJob() override {
        ImageTarget::EndJob();
        if (job_ == failAt_ && at_ == At::End) failure_();
    }

private:
    int failAt_, job_ = 0;
    At at_;
    std::function<void()> failure_;
};

}  // namespace

// A run that fails after sheets were printed says so after the failure's own
// text; one that fails at its first sheet says only what failed.
TEST_F(PrintRunTest, AFailedRunNamesTheSheetsPrintedBeforeIt) {
    const std::string twoPrinted = "\n\n印刷したシート（5 シート中 2 シート）：\n　一般事項・補強方針\n　1階柱・壁伏図";
    const auto notReady = [] { throw EPrinterNotReady(); };
    const auto diskFull = [] { throw EFileNotWritable("/tmp/x/plan-03.pdf", "ディスクの空き容量が足りません"); };
    const struct {
        const char* name;
        int failAt;
        FailingTarget::At at;
        std::function<void()> failure;
        std::string message;
    } cases[] = {
        {"not ready at the third", 3, FailingTarget::At::Begin, notReady, "プリンターの準備ができていません" + twoPrinted},
        {"third not written", 3, FailingTarget::At::End, diskFull,
         "ファイル /tmp/x/plan-03.pdf に書き込めません。\nディスクの空き容量が足りません" + twoPrinted},
        {"not ready at the first", 1, FailingTarget::At::Begin, notReady, "プリンターの準備ができていません"},
        {"first not written", 1, FailingTarget::At::End, diskFull,
         "ファイル /tmp/x/plan-03.pdf に書き込めません。\nディスクの空き容量が足りません"},
    };
    for (const auto& c : cases) {
        FailingTarget target(c.failAt, c.at, c.failure);
        sheets.printed.clear();
        messages.shown.clear();
        auto menu = Menu(target);
        menu->diagnosisPrintButton->click();
        EXPECT_EQ(sheets.printed.size(), std::size_t(c.failAt - 1)) << c.name;
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].kind, "MessageBox") << c.name;
        EXPECT_EQ(messages.shown[0].text, c.message) << c.name;
        EXPECT_EQ(ProgressWindow(), nullptr) << c.name;
    }

    // A sheet whose body fails: its own error, then the sheets before it.
    ImageTarget target(20);
    sheets.printed.clear();
    messages.shown.clear();
    sheets.failAt = kPlanItems[2];
    auto menu = Menu(target);
    menu->diagnosisPrintButton->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string& text = messages.shown[0].text;
    EXPECT_NE(text.find("1,5"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - twoPrinted.size()), twoPrinted);
}

namespace {

// A small file system of the test's own, 200 KB: mounting one needs the right
// to mount (the tests run as root in CI); without it the test is skipped.
class FullDiskTest : public PrintRunTest {
protected:
    void SetUp() override {
        PrintRunTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        disk = dir.filePath("disk");
        ASSERT_TRUE(QDir().mkpath(disk));
        if (::mount("tmpfs", disk.toLocal8Bit().constData(), "tmpfs", 0, "size=200k") != 0)
            GTEST_SKIP() << "no small disk: mounting a tmpfs is not permitted here (" << std::strerror(errno) << ")";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) ::umount2(disk.toLocal8Bit().constData(), MNT_DETACH);
    }
    // Fills the disk but for `room` bytes.
    void LeaveRoom(long long room) {
        struct statvfs st {};
        ASSERT_EQ(::statvfs(disk.toLocal8Bit().constData(), &st), 0);
        const long long free = static_cast<long long>(st.f_bavail) * static_cast<long long>(st.f_frsize);
        ASSERT_GT(free, room);
        QFile filler(disk + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        ASSERT_EQ(filler.write(QByteArray(free - room, 'x')), free - room);
    }

    QTemporaryDir dir;
    QString disk;
    bool mounted = false;
};

constexpr int kPage = 4096;  // a tmpfs hands out room by the page

long long Pages(long long bytes) { return (bytes + kPage - 1) / kPage * kPage; }

}  // namespace

// The disk fills up during the third sheet of four: the two before it are
// whole PDF files, the third leaves no file, the fourth is not begun, and the
// message names the third's file, the cause and the sheets written.
TEST_F(FullDiskTest, ASheetNotWrittenWholeLeavesNoFileAndEndsTheRun) {
    // One stand-in sheet's PDF, written where there is room.
    const QString measured = dir.filePath("measured.pdf");
    {
        PdfFileTarget one(measured.toStdString(), 72);
        PrintContext context{one, *project};
        SheetJob job(context, TestFrame());
        job.End();
    }
    const long long sheetBytes = QFileInfo(measured).size();
    ASSERT_GT(sheetBytes, 2 * kPage);  // so the room below holds two sheets, never three
    LeaveRoom(2 * Pages(sheetBytes) + kPage);

    PdfFileTarget target((disk + "/plan.pdf").toStdString(), 72);
    auto menu = Menu(target);
    menu->diagnosisUncheckAllButton->click();
    for (int row = 0; row < 4; ++row) menu->diagnosisSheets->item(row)->setCheckState(Qt::Checked);
    menu->diagnosisPrintButton->click();

    EXPECT_EQ(sheets.printed, (std::vector<std::string>{kPlanItems[0], kPlanItems[1]}));
    EXPECT_EQ(QDir(disk).entryList(QDir::Files), (QStringList{"filler", "plan-01.pdf", "plan-02.pdf"}));
    EXPECT_EQ(PdfPages(disk + "/plan-01.pdf"), 1);
    EXPECT_EQ(PdfPages(disk + "/plan-02.pdf"), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "MessageBox");
    EXPECT_EQ(messages.shown[0].text, "ファイル " + disk.toStdString() +
                                          "/plan-03.pdf に書き込めません。\nディスクの空き容量が足りません\n\n"
                                          "印刷したシート（4 シート中 2 シート）：\n　一般事項・補強方針\n　1階柱・壁伏図");
}
