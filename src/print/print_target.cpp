/*
 * Implements the PDF and image print targets and the naming of job files. In a run of several
 * jobs, JobFileNames gives each job a numbered file. PdfFileTarget checks at BeginJob that the
 * job's file can be written and draws into a memory buffer. At EndJob it writes the file whole and
 * records it; AbortJob drops the buffer. ImageTarget keeps every page of every job as a white A4
 * image and moves its painter to each new page. Callers use BeginJob, then NewPage as needed, then
 * EndJob or AbortJob.
 */
#include "print/print_target.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "platform/project_text_file.h"

// The message names the folder when the error gives one, otherwise the file. The bare reason is
// kept for reason().
EFileNotWritable::EFileNotWritable(const std::string& file, const std::string& reason, const std::string& folder)
    : std::runtime_error((folder.empty() ? "ファイル " + file : "フォルダー " + folder) + " に書き込めません。\n" + reason),
      reason_(reason) {}

namespace {

[[noreturn]] void ThrowFileNotWritable(const std::string& file, const TextFileError& e) {
    throw EFileNotWritable(file, e.what(), e.folder());
}

}  // namespace

QPageLayout A4Layout(PageOrientation orientation, double m) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait,
                       QMarginsF(m, m, m, m), QPageLayout::Point);
}

std::string NumberedJobFileName(const std::string& fileName, int job) {
    // Numbers below 10 are padded to two digits: "out.pdf" as job 3 becomes "out-03.pdf", and as
    // job 12 becomes "out-12.pdf".
    const std::string number = (job < 10 ? "-0" : "-") + std::to_string(job);
    const auto slash = fileName.find_last_of('/');
    const auto dot = fileName.find_last_of('.');
    // A dot counts only after the last slash and not directly after it. So "dir/.hidden" becomes
    // "dir/.hidden-01", and "a.b/out" becomes "a.b/out-01".
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    if (!hasExtension) return fileName + number;
    return fileName.substr(0, dot) + number + fileName.substr(dot);
}

std::vector<std::string> RunFileNames(const std::string& fileName, int jobs) {
    if (fileName.empty() || jobs < 1) return {};
    // A single job keeps the chosen name unnumbered, as JobFileNames::Next does.
    if (jobs == 1) return {fileName};
    std::vector<std::string> files;
    for (int job = 1; job <= jobs; ++job) files.push_back(NumberedJobFileName(fileName, job));
    return files;
}

void RequireWritableFiles(const std::vector<std::string>& files) {
    // Checked in order; the first failure raises, and later files are not checked.
    for (const std::string& file : files) {
        try {
            RequireWritable(file);
        } catch (const TextFileError& e) {
            ThrowFileNotWritable(file, e);
        }
    }
}

void JobFileNames::BeginRun(int jobs) {
    jobs_ = jobs;
    done_ = 0;
    // Cleared here, not in EndRun, so RunFiles still reports the run after it ends.
    written_.clear();
}

void JobFileNames::EndRun() { jobs_ = done_ = 0; }

std::string JobFileNames::Next(const std::string& fileName) {
    // Outside a run, jobs_ is 0 and the chosen name is used. In a run, job k gets the number k.
    if (jobs_ <= 1) return fileName;
    return NumberedJobFileName(fileName, ++done_);
}

PdfFileTarget::PdfFileTarget(std::string fileName, int dpi)
    : fileName_(std::move(fileName)), dpi_(dpi) {}

PdfFileTarget::~PdfFileTarget() {
    // A job left open is aborted, so nothing of it is written.
    if (painter_.isActive()) AbortJob();
}

QPainter& PdfFileTarget::BeginJob(PageOrientation orientation) {
    if (fileName_.empty()) throw EPrinterNotReady();
    jobFile_ = names_.Next(fileName_);
    // Checked before any drawing, so a file that cannot be written fails the job at its start.
    RequireWritableFiles({jobFile_});
    // Drawn into memory, written to the file only when the job is complete:
    // then every write is checked, and a job that failed leaves no part of it.
    pdf_ = std::make_unique<QBuffer>();
    pdf_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(pdf_.get());
    writer_->setResolution(dpi_);
    writer_->setPageLayout(A4Layout(orientation, kPdfMarginPoints));
    // On failure the writer and buffer are released first, so PageWidth and PageHeight give 0.
    if (!painter_.begin(writer_.get())) {
        writer_.reset();
        pdf_.reset();
        throw EPrinterNotReady();
    }
    return painter_;
}

int PdfFileTarget::PageWidth() const { return writer_ ? writer_->width() : 0; }
int PdfFileTarget::PageHeight() const { return writer_ ? writer_->height() : 0; }

void PdfFileTarget::NewPage() { writer_->newPage(); }

// The painter ends before the writer is released, so the PDF is complete in the buffer before it
// is read.
void PdfFileTarget::EndJob() {
    painter_.end();
    writer_.reset();
    // Moved into a local so the buffer is freed whether the write succeeds or raises.
    const std::unique_ptr<QBuffer> pdf = std::move(pdf_);
    const QByteArray& bytes = pdf->buffer();
    try {
        WriteWholeFile(jobFile_, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const TextFileError& e) {
        ThrowFileNotWritable(jobFile_, e);
    }
    // Recorded only after the whole file was written.
    names_.Written(jobFile_);
}

// Nothing of the job has reached its file.
void PdfFileTarget::AbortJob() {
    painter_.end();
    writer_.reset();
    pdf_.reset();
}

QPainter& ImageTarget::BeginJob(PageOrientation orientation) {
    orientation_ = orientation;
    jobs_.push_back({orientation, {}});
    AddPage();
    return painter_;
}

void ImageTarget::AddPage() {
    const QSize size = A4Layout(orientation_, 0).fullRectPixels(dpi_).size();
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    // Rounds dpi to dots per metre: 300 dpi gives 300 / 0.0254 = 11811.02, stored as 11811.
    const int dotsPerMetre = static_cast<int>(dpi_ / 0.0254 + 0.5);
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    // The painter leaves the previous page before push_back, which may move the stored images.
    if (painter_.isActive()) painter_.end();
    jobs_.back().pages.push_back(page);
    // Painting targets the copy kept in the job, so drawing lands on the stored page.
    painter_.begin(&jobs_.back().pages.back());
}

int ImageTarget::PageWidth() const { return jobs_.back().pages.back().width(); }
int ImageTarget::PageHeight() const { return jobs_.back().pages.back().height(); }

void ImageTarget::NewPage() { AddPage(); }

void ImageTarget::EndJob() { painter_.end(); }

void ImageTarget::AbortJob() {
    painter_.end();
    // Drops the aborted job together with all its pages.
    jobs_.pop_back();
}
