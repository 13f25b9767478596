#pragma once
// The frame every printed sheet begins with: one print job on A4 in the
// sheet's orientation, PageScale from the page size, and the header line,
// title, plan-name line and page label. Each sheet gives its frame as data.
#include <QPainter>

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "model/run_modes.h"
#include "platform/canvas.h"
#include "print/page_coords.h"
#include "print/print_target.h"

struct Project;

// The header line: prefix + plan name + " 　 " + middle + date.
struct SheetHeader {
    std::string prefix;
    std::string middle;
};

inline const SheetHeader kHeaderZumorinPlan3{"Zumorin　　　計画名：", ""};
inline const SheetHeader kHeaderZumorinPlan2{"Zumorin　　計画名：", ""};
inline const SheetHeader kHeaderZumorinPlanSpaces{"Zumorin     計画名：", ""};
inline const SheetHeader kHeaderZumorinProperty{"Zumorin　　　物件名：", "邸　　"};

// One fixed title, or one per snow case.
struct SheetTitle {
    std::string noSnow, snow;
    bool fixed = false;

    static SheetTitle Fixed(std::string text) { return {text, text, true}; }
    static SheetTitle BySnow(std::string noSnow, std::string snow) {
        return {std::move(noSnow), std::move(snow), false};
    }
    std::string For(SnowCase snowCase) const;
};

enum class PageDimension { Width, Height };

struct SheetFrameParams {
    PageOrientation orientation = PageOrientation::Portrait;
    PageDimension dimension = PageDimension::Width;  // the size PageScale comes from
    SheetHeader header;
    SheetTitle title;
    int titleY = 180;  // also the y of the plan-name line and the page label
    // Plan-name line: opening + plan name + closing, at x.
    std::string planNameOpening = "（計画名    ";
    std::string planNameClosing;
    int planNameX = 1400;
    // Page label at x; an empty text prints none.
    std::string pageLabel = "（　　　　　　　）";
    int pageLabelX = 2600;
    // False for a sheet that places its title, plan-name line and page label
    // itself: the frame then prints the header line only.
    bool frameTexts = true;
};

// The date pattern of the header line.
inline constexpr const char* kSheetDatePattern = "yyyy\"/\"m\"/\"dd\" \"am/pm\" \"hh\":\"mm\":\"ss";

using PrintClock = std::function<std::tm()>;
std::tm LocalNow();

// What a sheet prints from and on.
struct PrintContext {
    PrintTarget& target;
    const Project& project;
    PrintClock clock = LocalNow;
    // When set, the sheets' drawing is recorded here instead of drawn, texts
    // measured at the target's resolution, and every further page is a call
    // "NewPage": tests check the layout against it.
    CanvasRecording* recording = nullptr;
};

// One sheet's print job. Creating it begins the job and prints the frame;
// End finishes it. A job left without End (an error in the sheet's body) is
// aborted, so no job stays open and no half sheet is printed.
class SheetJob {
public:
    SheetJob(PrintContext& context, const SheetFrameParams& params);
    ~SheetJob();
    SheetJob(const SheetJob&) = delete;
    SheetJob& operator=(const SheetJob&) = delete;

    Canvas& canvas() { return *canvas_; }
    const PagePos& Pos() const { return pos_; }
    long double PageScale() const { return pos_.PageScale; }
    const std::string& DateText() const { return date_; }
    const std::string& PlanName() const { return planName_; }

    // A further page, which repeats the header line with the first page's date.
    void NewPage();
    // A further page whose header line has its own prefix and the date read anew.
    void NewPage(const SheetHeader& header);
    // A further page that repeats the whole frame as `page` gives it: its
    // header line with the first page's date, title, plan-name line and page
    // label.
    void NewFramedPage(const SheetFrameParams& page);
    void End();

private:
    void PrintFrame(QPainter& painter);
    void HeaderLine();
    void FrameTexts(const SheetFrameParams& params);

    PrintContext& context_;
    const SheetFrameParams params_;
    SheetHeader header_;
    std::string planName_, date_;
    PagePos pos_;
    std::unique_ptr<Canvas> canvas_;
    bool open_ = false;
};
