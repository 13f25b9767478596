#pragma once
// Where print jobs go: the current printer, a PDF file, or images (tests).
// Sheets never see the device: a job is begun in an orientation on A4 and
// drawn through the painter the target hands out.
#include <QImage>
#include <QPageLayout>
#include <QPainter>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QBuffer;
class QPdfWriter;

// What the user reads when the printer is not there to print on.
inline constexpr const char* kPrinterNotReady = "プリンターの準備ができていません";

// No printer to print on, or a job that cannot begin. The print run ends and
// the user sees the message.
class EPrinterNotReady : public std::runtime_error {
public:
    EPrinterNotReady() : std::runtime_error(kPrinterNotReady) {}
};

// A file that output goes to cannot be written: the message names the file
// and says why; or the folder, where the folder is what cannot be written
// (the file goes into it under a temporary name first). The print run ends.
class EFileNotWritable : public std::runtime_error {
public:
    EFileNotWritable(const std::string& file, const std::string& reason, const std::string& folder = {});
    // Why, without the file's or the folder's name.
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

enum class PageOrientation { Portrait, Landscape };

// What became of the last job given to a target, as far as the run knows:
// not sent (or not known to have reached the printer), or on the print
// server, printing, held there, waiting for its stopped queue, or there
// without the server saying in time whether it prints now or waits.
enum class JobSent { No, Printing, Held, WaitsForPrinter, Unchecked };

// PDF output offers the printable area of an ordinary office printer: this
// margin, 1/6 inch (4.23 mm), on every side. So the page scale picks the
// scale a printer would, and every rule and text of a sheet lies on the page.
inline constexpr double kPdfMarginPoints = 72.0 / 6;

// A4 in the orientation with the given margin on every side, in points.
QPageLayout A4Layout(PageOrientation orientation, double marginPoints);

class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // A run of `jobs` jobs starts / ends; a file target names the files of a
    // run of several jobs by their number.
    virtual void BeginRun(int jobs) { (void)jobs; }
    virtual void EndRun() {}
    // The PDF files the last run wrote, in print order; none on a printer.
    virtual std::vector<std::string> RunFiles() const { return {}; }
    // The PDF files a run of `jobs` jobs would write, in print order; none
    // on a printer.
    virtual std::vector<std::string> FilesToWrite(int jobs) const {
        (void)jobs;
        return {};
    }
    // What the last run has to say besides the sheets it printed (jobs the
    // server holds, choices dropped); empty: nothing.
    virtual std::string RunNote() const { return {}; }
    // What became of the last job ended, also where ending it raised: a run
    // that ends on a job the server has all the same names its sheet.
    virtual JobSent LastJob() const { return JobSent::No; }
    // What became of each job of the run that LastJob said was sent, in
    // order, as the run knows it now: an earlier job found later to wait
    // for its queue, stopped meanwhile, or held, says so.
    virtual std::vector<JobSent> SentJobs() const { return {}; }
    // The name the print server lists the next job under.
    virtual void NameNextJob(const std::string& name) { (void)name; }
    // Lays out A4 in the orientation and begins the job; raises
    // EPrinterNotReady when there is no printer or the job cannot begin, and
    // EFileNotWritable when its file cannot be written.
    virtual QPainter& BeginJob(PageOrientation orientation) = 0;
    // The drawable page in device pixels, as the open job has it.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual void NewPage() = 0;
    virtual void EndJob() = 0;
    // Ends the job without output; nothing of it is left behind.
    virtual void AbortJob() = 0;
};

// "name.pdf" -> "name-01.pdf" for job 1; a name without an extension gets the
// number at its end.
std::string NumberedJobFileName(const std::string& fileName, int job);

// The files a run of `jobs` jobs writes to the chosen name: the name itself
// for one job, the numbered names in print order for several; none without a
// name.
std::vector<std::string> RunFileNames(const std::string& fileName, int jobs);

// Raises EFileNotWritable for the first of the files that cannot be written,
// before any of them is.
void RequireWritableFiles(const std::vector<std::string>& files);

// The file names of the jobs of a run: the chosen name for a single job, the
// numbered names in print order for several; and the files the run wrote.
class JobFileNames {
public:
    void BeginRun(int jobs);
    void EndRun();
    // The file of the next job; the chosen name outside a run.
    std::string Next(const std::string& fileName);
    // A job's file was written whole.
    void Written(const std::string& file) { written_.push_back(file); }
    const std::vector<std::string>& WrittenFiles() const { return written_; }

private:
    int jobs_ = 0, done_ = 0;
    std::vector<std::string> written_;
};

// A PDF file, A4 with the printable margin, at the given resolution. A job's
// file is written when the job ends, as a project is saved: a file that
// cannot be written whole raises EFileNotWritable there and leaves the
// earlier file of that name (or a link's target) as it was.
class PdfFileTarget : public PrintTarget {
public:
    PdfFileTarget(std::string fileName, int dpi);
    ~PdfFileTarget() override;
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }
    // The file of the job begun last.
    const std::string& JobFile() const { return jobFile_; }
    void BeginRun(int jobs) override { names_.BeginRun(jobs); }
    void EndRun() override { names_.EndRun(); }
    std::vector<std::string> RunFiles() const override { return names_.WrittenFiles(); }
    std::vector<std::string> FilesToWrite(int jobs) const override { return RunFileNames(fileName_, jobs); }
    QPainter& BeginJob(PageOrientation orientation) override;
    int PageWidth() const override;
    int PageHeight() const override;
    void NewPage() override;
    void EndJob() override;
    void AbortJob() override;

private:
    std::string fileName_, jobFile_;
    int dpi_;
    JobFileNames names_;
    std::unique_ptr<QBuffer> pdf_;  // the open job's PDF
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
};

// Every page an image of A4 at the given resolution, white; the pages of all
// jobs are kept in order.
class ImageTarget : public PrintTarget {
public:
    explicit ImageTarget(int dpi) : dpi_(dpi) {}
    QPainter& BeginJob(PageOrientation orientation) override;
    int PageWidth() const override;
    int PageHeight() const override;
    void NewPage() override;
    void EndJob() override;
    void AbortJob() override;

    struct Job {
        PageOrientation orientation;
        std::vector<QImage> pages;
    };
    const std::vector<Job>& Jobs() const { return jobs_; }

private:
    void AddPage();
    int dpi_;
    PageOrientation orientation_ = PageOrientation::Portrait;
    std::vector<Job> jobs_;
    QPainter painter_;
};
