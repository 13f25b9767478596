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
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../model/general_items_fixture.h"
#include "../../platform/fake_print_server.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "print/ui/print_window.h"
#include "print/ui/printer_target.h"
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
    // Five jobs of 100 ms each, a tick due every 10 ms: the timer went on
    // firing all along, twice a job at least however busy the machine.
    EXPECT_GE(watch.ticks, 10);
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

// PDF files, each job ending as slowly as SlowTarget's.
class SlowPdfTarget : public PdfFileTarget {
public:
    explicit SlowPdfTarget(const std::string& fileName) : PdfFileTarget(fileName, 72) {}
    void EndJob() override {
        PdfFileTarget::EndJob();
        QEventLoop wait;
        QTimer::singleShot(100, &wait, &QEventLoop::quit);
        wait.exec();
    }
};

}  // namespace

// A run to PDF files that the designer stopped names, after the sheets
// printed, the folder and the files they went to, as a whole run does.
TEST_F(PrintRunTest, AStoppedRunToFilesNamesTheFolderAndTheFilesWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    const std::string stopped = "印刷を中止しました。\n印刷したシート（5 シート中 ";
    const struct {
        const char* stopAt;
        std::string message;
    } cases[] = {
        {"印刷中（1／5）", stopped + "1 シート）：\n　一般事項・補強方針\n\nフォルダ： " + folder + "\nファイル： plan-01.pdf"},
        {"印刷中（2／5）", stopped + "2 シート）：\n　一般事項・補強方針\n　1階柱・壁伏図\n\nフォルダ： " + folder +
                               "\n最初のファイル： plan-01.pdf\n最後のファイル： plan-02.pdf\n（2 ファイル）"},
    };
    for (const auto& c : cases) {
        SlowPdfTarget target(dir.filePath("plan.pdf").toStdString());
        messages.shown.clear();
        auto menu = Menu(target);
        Watch watch;
        const std::string stopAt = c.stopAt;
        watch.onTick = [&stopAt](QWidget* progress, const std::string& text) {
            if (text.rfind(stopAt, 0) == 0 && StopButton(progress)->isEnabled()) StopButton(progress)->click();
        };
        menu->diagnosisPrintButton->click();
        ASSERT_FALSE(messages.shown.empty()) << c.stopAt;
        EXPECT_EQ(messages.shown.back().kind, "ShowMessage");
        EXPECT_EQ(messages.shown.back().text, c.message);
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

using Queued = QWindowSystemInterface::AsynchronousDelivery;

// A click on `widget` as the window system reports it: queued, and taken
// only when the program next takes input.
void QueueClick(QWidget* widget) {
    QWidget* top = widget->window();
    const QPointF local = widget->mapTo(top, QPointF(widget->rect().center()));
    const QPointF global = top->mapToGlobal(local);
    QWindowSystemInterface::handleMouseEvent<Queued>(top->windowHandle(), local, global, Qt::LeftButton,
                                                     Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(top->windowHandle(), local, global, Qt::NoButton,
                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
}

// A key typed on `widget`'s window, queued in the same way.
void QueueKey(QWidget* widget, Qt::Key key) {
    QWindow* window = widget->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, key, Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, key, Qt::NoModifier);
}

void QueueEsc(QWidget* widget) { QueueKey(widget, Qt::Key_Escape); }

// Takes what the window system queued, until nothing is left.
void TakeQueuedInput() {
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
}

// Images; when job `busyAt` ends, `meanwhile` runs (what the designer does
// then), and every job waits for its server as a job for a queue does, in an
// event loop that paints but takes no input.
class SendingTarget : public ImageTarget {
public:
    SendingTarget() : ImageTarget(20) {}
    int busyAt = 0;
    std::function<void()> meanwhile;
    void EndJob() override {
        ImageTarget::EndJob();
        if (++ended_ == busyAt && meanwhile) meanwhile();
        QEventLoop wait;
        QTimer::singleShot(50, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    int ended_ = 0;
};

}  // namespace

// 印刷 clicked through the window system starts the run; what the designer
// clicks or types while a sheet is sent reaches the progress window (中止)
// and nothing else, and what was made on the menu is dropped, not taken when
// the run has ended: no second run, no close under or after the run. On the
// progress window Esc stops the run, and Return, pressed from habit, does not.
TEST_F(PrintRunTest, InputWhileASheetIsSentReachesOnlyTheProgressWindow) {
    const std::vector<std::string> threePrinted(kPlanItems.begin(), kPlanItems.begin() + 3);
    const struct {
        const char* name;
        int busyAt;
        std::function<void(PrintWindow&)> meanwhile;
        std::vector<std::string> printed;
    } cases[] = {
        {"印刷 twice while the last sheet is sent", 5,
         [](PrintWindow& menu) {
             QueueClick(menu.diagnosisPrintButton);
             QueueClick(menu.diagnosisPrintButton);
         },
         kPlanItems},
        {"印刷 終了 while the last sheet is sent", 5, [](PrintWindow& menu) { QueueClick(menu.diagnosisCloseButton); },
         kPlanItems},
        {"Esc on the menu while the last sheet is sent", 5, [](PrintWindow& menu) { QueueEsc(&menu); }, kPlanItems},
        {"中止 while the third sheet is sent", 3, [](PrintWindow&) { QueueClick(StopButton(ProgressWindow())); },
         threePrinted},
        {"Esc on the progress window while the third sheet is sent", 3,
         [](PrintWindow&) { QueueEsc(ProgressWindow()); }, threePrinted},
        {"Return on the progress window while the third sheet is sent", 3,
         [](PrintWindow&) { QueueKey(ProgressWindow(), Qt::Key_Return); }, kPlanItems},
        {"Enter on the progress window while the third sheet is sent", 3,
         [](PrintWindow&) { QueueKey(ProgressWindow(), Qt::Key_Enter); }, kPlanItems},
    };
    for (const auto& c : cases) {
        SendingTarget target;
        sheets.printed.clear();
        messages.shown.clear();
        auto menu = Menu(target);
        PrintWindow& shown = *menu;
        target.busyAt = c.busyAt;
        target.meanwhile = [&shown, &c] { c.meanwhile(shown); };
        QueueClick(menu->diagnosisPrintButton);
        TakeQueuedInput();

        EXPECT_EQ(sheets.printed, c.printed) << c.name;
        EXPECT_EQ(target.Jobs().size(), c.printed.size()) << c.name;
        EXPECT_TRUE(menu->isVisible()) << c.name;
        EXPECT_EQ(menu->diagnosisSheets->count(), 5) << c.name;
        EXPECT_EQ(ProgressWindow(), nullptr) << c.name;
        EXPECT_EQ(messages.shown.size(), c.printed.size() < kPlanItems.size() ? 1u : 0u) << c.name;

        // After the run the menu takes clicks again.
        QueueClick(menu->diagnosisUncheckAllButton);
        TakeQueuedInput();
        EXPECT_EQ(menu->diagnosisSheets->item(0)->checkState(), Qt::Unchecked) << c.name;
    }
}

// What was queued behind the click on 印刷 while the program was busy, before
// the progress window shows, is dropped too: the run prints every ticked
// sheet from its own list, and the menu stays open with its list.
TEST_F(PrintRunTest, InputQueuedBehindTheClickOnPrintIsDropped) {
    const struct {
        const char* name;
        std::function<void(PrintWindow&)> behind;
    } cases[] = {
        {"印刷 終了", [](PrintWindow& menu) { QueueClick(menu.diagnosisCloseButton); }},
        {"Esc", [](PrintWindow& menu) { QueueEsc(&menu); }},
        {"全て Off", [](PrintWindow& menu) { QueueClick(menu.diagnosisUncheckAllButton); }},
    };
    for (const auto& c : cases) {
        SendingTarget target;
        sheets.printed.clear();
        auto menu = Menu(target);
        QueueClick(menu->diagnosisPrintButton);
        c.behind(*menu);
        TakeQueuedInput();

        EXPECT_EQ(sheets.printed, kPlanItems) << c.name;
        EXPECT_TRUE(menu->isVisible()) << c.name;
        ASSERT_EQ(menu->diagnosisSheets->count(), 5) << c.name;
        EXPECT_EQ(menu->diagnosisSheets->item(4)->checkState(), Qt::Checked) << c.name;
    }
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
    // The size of one stand-in sheet's PDF, written where there is room.
    long long SheetBytes() {
        const QString measured = dir.filePath("measured.pdf");
        PdfFileTarget one(measured.toStdString(), 72);
        PrintContext context{one, *project};
        SheetJob job(context, TestFrame());
        job.End();
        return QFileInfo(measured).size();
    }
    // The menu on `target` with only its first sheet ticked, printed.
    void PrintFirstSheet(PrintTarget& target) {
        auto menu = Menu(target);
        menu->diagnosisUncheckAllButton->click();
        menu->diagnosisSheets->item(0)->setCheckState(Qt::Checked);
        menu->diagnosisPrintButton->click();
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
    const long long sheetBytes = SheetBytes();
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

// A sheet that does not fit leaves the earlier file of its name byte for
// byte, whether the name is the file's own or a link's (in a folder with
// room) that leads to it; the link stays a link, and nothing half-written is
// left on the disk.
TEST_F(FullDiskTest, ASheetNotWrittenKeepsTheEarlierFileAndTheLinkToIt) {
    ASSERT_GT(SheetBytes(), 2 * kPage);
    const QString file = disk + "/plan.pdf";
    const QByteArray earlier = "%PDF-1.4 the designer's earlier sheet";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(earlier), earlier.size());
    }
    const QString link = dir.filePath("link.pdf");
    ASSERT_TRUE(QFile::link(file, link));
    LeaveRoom(kPage);

    for (const QString& name : {file, link}) {
        PdfFileTarget target(name.toStdString(), 72);
        sheets.printed.clear();
        messages.shown.clear();
        PrintFirstSheet(target);

        EXPECT_TRUE(sheets.printed.empty()) << name.toStdString();
        ASSERT_FALSE(messages.shown.empty()) << name.toStdString();
        EXPECT_EQ(messages.shown.back().text,
                  "ファイル " + name.toStdString() + " に書き込めません。\nディスクの空き容量が足りません");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(f.readAll(), earlier) << name.toStdString();
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), file);
        EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList{"filler", "plan.pdf"}))
            << name.toStdString();
    }
}

namespace {

// The temporary folder is `folder` for the lifetime of the scope.
struct TemporaryFolderAt {
    QByteArray previous = qgetenv("TMPDIR");
    bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
    explicit TemporaryFolderAt(const QString& folder) { qputenv("TMPDIR", folder.toLocal8Bit()); }
    ~TemporaryFolderAt() {
        if (wasSet) qputenv("TMPDIR", previous);
        else qunsetenv("TMPDIR");
    }
};

}  // namespace

// A job for a queue is drawn into a file of the temporary folder before it
// is sent: where that folder is full, the message names the folder, where the
// designer can make room, not the program's own file in it; nothing is sent.
TEST_F(FullDiskTest, AFullTemporaryFolderIsNamedNotTheJobsOwnFile) {
    ASSERT_GT(SheetBytes(), 2 * kPage);
    FakePrintServer server;
    server.queues = {"zm_office"};
    Printer printer;
    printer.toPdf = false;
    printer.queue = "zm_office";
    LeaveRoom(kPage);
    const TemporaryFolderAt temporary(disk);
    PrinterTarget target(printer);
    PrintFirstSheet(target);

    EXPECT_TRUE(server.jobs.empty());
    EXPECT_TRUE(sheets.printed.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "一時フォルダー " + disk.toStdString() + " に印刷用のファイルを書き込めません。\nディスクの空き容量が足りません");
}

namespace {

// A printer on the queue `queue` (empty: the server's default).
Printer OnQueue(const std::string& queue) {
    Printer printer;
    printer.toPdf = false;
    printer.queue = queue;
    return printer;
}

}  // namespace

// A run on a queue that is not ready ends before anything is sent, saying
// which queue and why, or why the server's default cannot be printed on.
TEST_F(PrintRunTest, AQueueThatIsNotReadyIsNamedWithWhy) {
    const std::string notReady = "プリンターの準備ができていません\n";
    const struct {
        const char* name;
        std::string queue;
        std::vector<std::string> queues;
        QueueDetails::State state;
        bool answers, noServer;
        std::string said;
    } cases[] = {
        {"taken off the server", "zm_office", {"zm_other"}, QueueDetails::State::Idle, true, false,
         notReady + "プリンター zm_office はサーバーにありません"},
        {"gone as the run asks of it", "zm_office", {"zm_office"}, QueueDetails::State::Gone, true, false,
         notReady + "プリンター zm_office はサーバーにありません"},
        {"stopped", "zm_office", {"zm_office"}, QueueDetails::State::Stopped, true, false,
         notReady + "プリンター zm_office は停止しています"},
        {"the default of a server without queues", "", {}, QueueDetails::State::Idle, true, false,
         notReady + "印刷サーバーにプリンターがありません"},
        {"a server that does not answer", "zm_office", {}, QueueDetails::State::Idle, false, false,
         notReady + "印刷サーバーが応答しません"},
        {"no server", "zm_office", {}, QueueDetails::State::Idle, true, true, notReady + "印刷サーバーに接続できません"},
    };
    for (const auto& c : cases) {
        FakePrintServer server;
        server.queues = c.queues;
        server.details["zm_office"].state = c.state;
        server.answers = c.answers;
        server.noServer = c.noServer;
        Printer printer = OnQueue(c.queue);
        PrinterTarget target(printer, UntakenChoices::KeptOnPrinter);
        messages.shown.clear();
        sheets.printed.clear();
        auto menu = Menu(target);
        menu->diagnosisPrintButton->click();
        EXPECT_TRUE(server.jobs.empty()) << c.name;
        EXPECT_TRUE(sheets.printed.empty()) << c.name;
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].text, c.said) << c.name;
    }
}

// The folder the jobs for a queue are drawn in, taken away while the program
// runs (a clean-up of the temporary folder), is made again: every later job
// is drawn whole and sent.
TEST_F(PrintRunTest, ASpoolFolderTakenAwayIsMadeAgain) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const TemporaryFolderAt at(temporary.path());
    FakePrintServer server;
    server.queues = {"zm_office"};
    Printer printer = OnQueue("zm_office");
    PrinterTarget target(printer, UntakenChoices::KeptOnPrinter);
    auto menu = Menu(target);
    for (int run = 1; run <= 3; ++run) {
        menu->diagnosisPrintButton->click();
        EXPECT_TRUE(messages.shown.empty()) << run << ": " << messages.Texts().front();
        ASSERT_EQ(server.jobs.size(), 5u * std::size_t(run)) << run;
        for (const auto& job : server.jobs) EXPECT_TRUE(job.fileExisted) << run;
        // The spool folder, all the temporary folder holds, goes.
        const QStringList spool = QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ASSERT_EQ(spool.size(), 1) << run;
        ASSERT_TRUE(QDir(temporary.filePath(spool[0])).removeRecursively()) << run;
    }
}
