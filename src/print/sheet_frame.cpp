/*
 * Runs one sheet's print job. The constructor begins the job on the target and prints the frame,
 * drawing through a Canvas on the painter or, when the context has a recording, into that
 * recording. End or the destructor closes the job. The header line is built from header_,
 * planName_ and date_, and every NewPage repeats it; NewPage(header) and NewFramedPage replace the
 * header first.
 */
#include "print/sheet_frame.h"

#include "model/project_data.h"
#include "platform/numbers.h"

std::string SheetTitle::For(SnowCase snowCase) const {
    // A fixed title ignores the snow case and gives noSnow.
    if (fixed) return noSnow;
    return snowCase == SnowCase::Snow ? snow : noSnow;
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

SheetJob::SheetJob(PrintContext& context, const SheetFrameParams& params)
    : context_(context), params_(params), header_(params.header), planName_(context.project.Items.planName) {
    QPainter& painter = context_.target.BeginJob(params_.orientation);
    try {
        PrintFrame(painter);
    } catch (...) {
        // The destructor of an object whose construction failed does not run.
        context_.target.AbortJob();
        // The error goes on to the caller after the abort; open_ stays false.
        throw;
    }
    // Set only once the frame has printed, so the destructor aborts only a job the constructor
    // finished opening.
    open_ = true;
}

void SheetJob::PrintFrame(QPainter& painter) {
    // The page size is read once the job has A4 in the sheet's orientation,
    // so the scale never follows the paper the printer had before.
    pos_.PageScale = PageScaleFor(params_.dimension == PageDimension::Width
                                      ? context_.target.PageWidth()
                                      : context_.target.PageHeight());
    if (CanvasRecording* r = context_.recording) {
        QImage measuring(1, 1, QImage::Format_RGB32);
        // Dots per inch divided by 0.0254 gives dots per metre, rounded: 96 dpi gives 3779.53 +
        // 0.5, truncated to 3780.
        measuring.setDotsPerMeterX(int(painter.device()->logicalDpiX() / 0.0254 + 0.5));
        measuring.setDotsPerMeterY(int(painter.device()->logicalDpiY() / 0.0254 + 0.5));
        r->MeasuringImage = measuring;
        canvas_ = std::make_unique<Canvas>(*r);
    } else {
        canvas_ = std::make_unique<Canvas>(painter);
    }
    // The date is read once here; the plain NewPage reuses it on every further page.
    date_ = FormatDateTime(kSheetDatePattern, context_.clock());

    Canvas& c = *canvas_;
    // The pen is reset and the brush cleared before the header so it does not depend on the
    // canvas's earlier state.
    c.Pen = CanvasPen{};
    c.Brush.Style = BrushStyle::Clear;
    HeaderLine();
    if (params_.frameTexts) FrameTexts(params_);
}

void SheetJob::FrameTexts(const SheetFrameParams& params) {
    Canvas& c = *canvas_;
    c.Font.Name = "MS Pゴシック";
    c.Font.SetSize(12);
    c.TextOut(pos_.T(260), pos_.T(params.titleY), params.title.For(ShownCase(context_.project).snow));

    c.Font.SetSize(10);
    c.TextOut(pos_.T(params.planNameX), pos_.T(params.titleY),
              params.planNameOpening + planName_ + params.planNameClosing);
    if (!params.pageLabel.empty())
        c.TextOut(pos_.T(params.pageLabelX), pos_.T(params.titleY), params.pageLabel);
}

SheetJob::~SheetJob() {
    // A job that never reached End is aborted rather than ended.
    if (open_) context_.target.AbortJob();
}

void SheetJob::HeaderLine() {
    Canvas& c = *canvas_;
    c.Font.Name = "MS Ｐ明朝";
    c.Font.SetSize(9);
    c.TextOut(pos_.T(190), pos_.T(20),
              header_.prefix + planName_ + " 　 " + header_.middle + date_);
}

void SheetJob::NewPage() {
    context_.target.NewPage();
    // In a recording, each page break is logged as a NewPage call so tests can count pages.
    if (context_.recording) context_.recording->Calls.push_back({"NewPage", {}, {}, {}, {}, {}, {}});
    HeaderLine();
}

void SheetJob::NewPage(const SheetHeader& header) {
    header_ = header;
    // Only this overload reads the clock again; the others keep the first page's date.
    date_ = FormatDateTime(kSheetDatePattern, context_.clock());
    NewPage();
}

void SheetJob::NewFramedPage(const SheetFrameParams& page) {
    header_ = page.header;
    NewPage();
    FrameTexts(page);
}

void SheetJob::End() {
    // Cleared before EndJob, so the destructor does not abort a job that End has already reached,
    // even if EndJob throws.
    open_ = false;
    context_.target.EndJob();
}
