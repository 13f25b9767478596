#pragma once
// Print jobs on the program's current printer: a CUPS printer, or a PDF file
// when one was chosen in the printer set-up.
#include <QPainter>

#include <optional>
#include <string>

#include "print/print_target.h"

class QPrinter;

// Ready is a printer CUPS knows (looked up once more after a failed look, as
// the printer is selected again) or a PDF file name.
bool PrinterReady(QPrinter& printer);

class PrinterTarget : public PrintTarget {
public:
    explicit PrinterTarget(QPrinter& printer) : printer_(printer) {}
    ~PrinterTarget() override;
    // A run of several jobs to a PDF file writes one numbered file per job;
    // the chosen name is kept for the next run.
    void BeginRun(int jobs) override;
    void EndRun() override;
    QPainter& BeginJob(PageOrientation orientation) override;
    int PageWidth() const override;
    int PageHeight() const override;
    void NewPage() override;
    void EndJob() override;
    void AbortJob() override;

private:
    bool ToPdf() const;
    QPrinter& printer_;
    std::optional<QString> chosenFile_;
    JobFileNames names_;
    QPainter painter_;
};
