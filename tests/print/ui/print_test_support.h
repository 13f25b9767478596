#pragma once
// Helpers of the printing tests: a fixed clock, a small frame, and reading a
// PDF back with the poppler tools.
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>
#include <memory>
#include <ostream>
#include <ctime>
#include <string>
#include <vector>

#include "print/print_target.h"
#include "print/sheet_frame.h"

// What a run (or the set-up) says of a queue whose driver it could not read,
// and why: its options go as the queue holds them.
inline std::string DriverNotReadNote(const std::string& queue, const std::string& why) {
    return "プリンタ " + queue +
           " のドライバーの設定は、プリンタの既定のまま印刷されます。既定によっては、両面・向き・割り付けなど、"
           "シートそのものがプリンタの設定の表示と違って印刷されることがあります：" +
           why;
}

// What a run says before the jobs that reached the server where it did not
// say in time whether it prints them now.
inline constexpr const char* kUncheckedJobsNote =
    "印刷サーバーに次のジョブが届いています（印刷サーバーが時間内に応答しないため、すぐに印刷されるか、"
    "保留やプリンターの停止で待っているかは確かめられませんでした）：";

// One job of one portrait page through the target, in a run of its own, as a
// sheet prints: what the run says at its end.
inline std::string RunOfOneJob(PrintTarget& target) {
    target.BeginRun(1);
    target.NameNextJob("基礎伏図（試験邸）");
    target.BeginJob(PageOrientation::Portrait);
    target.EndJob();
    target.EndRun();
    return target.RunNote();
}

// 5 March 2026, 14:07:09.
inline std::tm TestClock() {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    return t;
}

// TestClock, one second later at every reading: shows which texts read the
// time anew.
inline PrintClock TickingClock() {
    auto readings = std::make_shared<int>(0);
    return [readings] {
        std::tm t = TestClock();
        t.tm_sec += (*readings)++;
        return t;
    };
}

// A portrait sheet framed like the plan sheets, with a title per snow case.
inline SheetFrameParams TestFrame() {
    SheetFrameParams p;
    p.header = kHeaderZumorinPlan3;
    p.title = SheetTitle::BySnow("試験シート（雪なし) ", "試験シート (積雪時)");
    p.planNameOpening = "（計画名    ";
    p.planNameClosing = "　　　　邸　）";
    p.planNameX = 1400;
    p.pageLabel = "（　　　　　　　）";
    p.pageLabelX = 2600;
    return p;
}

// A tool a test runs is given all the time a busy machine needs: what it
// gives is tested, not how soon.
inline constexpr int kAsLongAsItTakesMs = 10 * 60 * 1000;

inline std::string RunTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(kAsLongAsItTakesMs);
    return process.readAllStandardOutput().toStdString();
}

// The page count pdfinfo reports; 0 when it reports none.
inline int PdfPages(const QString& pdf) {
    static const QRegularExpression pages(R"re(Pages:\s+(\d+))re");
    const auto m = pages.match(QString::fromStdString(RunTool("pdfinfo", {pdf})));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// At this resolution the printable width of portrait A4 (595.28 points less
// the margin on both sides, 3332 pixels) lies in the band of scale 1.0, so a
// portrait sheet's layout units are device pixels; the printable landscape
// width, 4777 pixels, gives 1.4.
inline constexpr int kUnitScaleDpi = 420;
// The same for landscape A4: the printable width of 3412 pixels gives 1.0.
inline constexpr int kLandscapeUnitScaleDpi = 300;

struct PdfWord {
    std::string text;
    double xMin, yMin;  // points from the top-left corner of the printable area
};

// The words of a page as pdftotext -bbox places them, from the corner the
// sheet's drawing starts at: the page less its printable margin.
inline std::vector<PdfWord> PdfWords(const QString& pdf, int page = 1) {
    const QString p = QString::number(page);
    const QString html = QString::fromStdString(RunTool("pdftotext", {"-bbox", "-f", p, "-l", p, pdf, "-"}));
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(3).toStdString(), m.captured(1).toDouble() - kPdfMarginPoints,
                         m.captured(2).toDouble() - kPdfMarginPoints});
    }
    return words;
}

// A print target that keeps the texts drawn on it, each with its cell's
// top-left corner in device pixels, job by job.
class TextRecordingTarget : public PrintTarget {
public:
    struct Text {
        std::string text;
        int x, y;
        bool operator==(const Text&) const = default;
        friend void PrintTo(const Text& t, std::ostream* os) { *os << t.text << " @" << t.x << "," << t.y; }
    };

    explicit TextRecordingTarget(int dpi) : device_(dpi, this) {}
    QPainter& BeginJob(PageOrientation orientation) override {
        device_.landscape = orientation == PageOrientation::Landscape;
        jobs.emplace_back();
        painter_.begin(&device_);
        return painter_;
    }
    int PageWidth() const override { return device_.width(); }
    int PageHeight() const override { return device_.height(); }
    void NewPage() override { jobs.back().push_back({"<new page>", 0, 0}); }
    void EndJob() override { painter_.end(); }
    void AbortJob() override {
        painter_.end();
        jobs.pop_back();
    }

    std::vector<std::vector<Text>> jobs;

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextRecordingTarget* owner) : owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        // Qt hands over a text in runs of one script each; a run that
        // continues the one before on its line belongs to the same text.
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            const int x = int(std::lround(p.x())), y = int(std::lround(p.y() - item.ascent()));
            auto& texts = owner_->jobs.back();
            if (!texts.empty() && texts.back().y == y && std::abs(end_ - p.x()) < 1)
                texts.back().text += item.text().toStdString();
            else
                texts.push_back({item.text().toStdString(), x, y});
            end_ = p.x() + item.width();
        }
        Type type() const override { return User; }

    private:
        TextRecordingTarget* owner_;
        qreal end_ = 0;
    };
    class Device : public QPaintDevice {
    public:
        Device(int dpi, TextRecordingTarget* owner) : dpi_(dpi), engine_(owner) {}
        QPaintEngine* paintEngine() const override { return &engine_; }
        bool landscape = false;

    protected:
        int metric(PaintDeviceMetric m) const override {
            const QSize size = QPageLayout(QPageSize(QPageSize::A4),
                                           landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                           QMarginsF())
                                   .fullRectPixels(dpi_)
                                   .size();
            switch (m) {
                case PdmWidth: return size.width();
                case PdmHeight: return size.height();
                case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return dpi_;
                case PdmDepth: return 32;
                case PdmDevicePixelRatio: return 1;
                case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
                default: return QPaintDevice::metric(m);
            }
        }

    private:
        int dpi_;
        mutable Engine engine_;
    };
    Device device_;
    QPainter painter_;
};

// A job's texts page by page, split at its new pages.
inline std::vector<std::vector<TextRecordingTarget::Text>> JobPages(
    const std::vector<TextRecordingTarget::Text>& job) {
    std::vector<std::vector<TextRecordingTarget::Text>> pages(1);
    for (const auto& t : job) {
        if (t.text == "<new page>") pages.emplace_back();
        else pages.back().push_back(t);
    }
    return pages;
}
