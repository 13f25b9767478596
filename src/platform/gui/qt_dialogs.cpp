#include "platform/gui/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cups/cups.h>

#include <algorithm>
#include <set>

namespace {
std::optional<std::string> Chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

QPrinter* printer = nullptr;
void DeletePrinter() {
    delete printer;
    printer = nullptr;
}

// The queues the server offers now, asked with a time limit; none when it
// does not answer, or when there is no command to ask with (printing says so
// when it needs the server).
std::optional<std::vector<std::string>> QueuesNow() {
    try {
        return CurrentPrintServer().Queues();
    } catch (const EPrintCommandMissing&) {
        return std::nullopt;
    }
}

// The toolkit asks the print server through the CUPS library, which waits as
// long as a server that took the connection keeps silent. So the program asks
// first, with a time limit, and for the lifetime of this object points the
// CUPS library of this thread at a server that cannot be reached (a socket
// that does not exist) where its own question got no answer: the toolkit then
// finds no queue at once and offers PDF output.
// Such objects may nest; the outermost one gives the user's server back.
class ToolkitPrintServer {
public:
    explicit ToolkitPrintServer(bool serverAnswered) : away_(!serverAnswered) {
        if (away_ && awayCount_++ == 0) cupsSetServer("/nonexistent/print-server-not-answering");
    }
    ~ToolkitPrintServer() {
        if (away_ && --awayCount_ == 0) cupsSetServer(nullptr);  // the user's own server again
    }
    ToolkitPrintServer(const ToolkitPrintServer&) = delete;
    ToolkitPrintServer& operator=(const ToolkitPrintServer&) = delete;

private:
    bool away_;
    static inline int awayCount_ = 0;
};

// Creates the current printer unless it exists; the toolkit looks for a
// default queue only where the server answered.
QPrinter& PrinterAsked(bool serverAnswered) {
    if (!printer) {
        ToolkitPrintServer server(serverAnswered);
        printer = new QPrinter(QPrinter::HighResolution);
        printer->setResolution(600);
        printer->setPageSize(QPageSize(QPageSize::A4));
        // Printing needs the application object; so does the printer's end.
        qAddPostRoutine(DeletePrinter);
    }
    return *printer;
}

// What the set-up chose for one queue beyond what the printer keeps: whether
// the sides were chosen for it, and the queue's own options chosen for it.
struct QueueChoice {
    QString queue;  // empty: none
    bool sidesChosen = false;
    std::vector<std::pair<std::string, std::string>> options;
};
QueueChoice queueChoice;

bool OnQueue(const QPrinter& p, const QString& queue) {
    return p.outputFormat() == QPrinter::NativeFormat && !queue.isEmpty() && p.printerName() == queue;
}

// The options the toolkit keeps on a printer for its CUPS jobs, as key and
// value one after the other.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Of the options the set-up's properties leave on the printer, those of the
// queue's driver: the rest are the job attributes of pages and controls the
// set-up does not offer, and the paper and sides, which every job sets itself.
std::vector<std::pair<std::string, std::string>> QueueOptions(QPrinter& p) {
    static const std::set<QString> notTheDrivers = {
        "job-hold-until", "job-billing", "job-priority", "job-sheets", "page-set", "page-ranges", "number-up",
        "number-up-layout", "media", "sides", "PageSize", "PageRegion", "Duplex", "landscape",
        "orientation-requested", "outputorder"};
    const QStringList pairs = p.printEngine()->property(kCupsOptions).toStringList();
    std::vector<std::pair<std::string, std::string>> options;
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        if (!notTheDrivers.count(pairs[i])) options.emplace_back(pairs[i].toStdString(), pairs[i + 1].toStdString());
    return options;
}

// What printing uses of the current printer: PDF output to its file, or the
// CUPS queue of its name with the copies and collation of its jobs, and the
// sides where they were chosen for that queue.
void TakeChoice(const QPrinter& from, QPrinter& to) {
    if (from.outputFormat() == QPrinter::PdfFormat) {
        to.setOutputFileName(from.outputFileName());  // an empty name would choose a queue
        to.setOutputFormat(QPrinter::PdfFormat);
    } else {
        to.setOutputFileName({});
        to.setOutputFormat(QPrinter::NativeFormat);
        to.setPrinterName(from.printerName());
    }
    to.setPageSize(QPageSize(QPageSize::A4));  // what the sheets print on, whatever the queue's paper
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    if (from.outputFormat() == QPrinter::PdfFormat || (OnQueue(from, queueChoice.queue) && queueChoice.sidesChosen))
        to.setDuplex(from.duplex());
}

// The set-up offers only what printing carries: no page ranges, page set,
// page order or colour mode (each sheet prints whole, as drawn), and the
// copies only for a queue (a PDF file holds one). Its properties show the
// paper the sheets print on, A4, without a choice, and no orientation,
// margins or pages per sheet (each sheet sets its own); for a queue they
// offer the driver's options, which go with every job, and no job controls.
class SetUpOffers : public QObject {
public:
    explicit SetUpOffers(QPrintDialog& dialog, bool sidesChosen) : dialog_(dialog), sidesChosen_(sidesChosen) {
        // A click, or a change after the dialog has shown them, chooses the sides.
        for (const char* name : {"noDuplex", "duplexLong", "duplexShort"})
            if (auto* sides = dialog.findChild<QRadioButton*>(name)) {
                connect(sides, &QAbstractButton::clicked, this, [this] { sidesChosen_ = true; });
                connect(sides, &QAbstractButton::toggled, this, [this](bool on) {
                    if (on && shown_) sidesChosen_ = true;
                });
            }
        // Connected after the dialog's own handling: the sides shown are the
        // new queue's own, as chosen sides belong to the queue they were
        // chosen for.
        if (auto* printers = dialog.findChild<QComboBox*>("printers"))
            connect(printers, &QComboBox::currentIndexChanged, this, [this, printers] {
                if (!ToPdf()) ShowSides(QPrinterInfo::printerInfo(printers->currentText()).defaultDuplexMode());
                sidesChosen_ = false;
                Offer();
            });
        dialog.installEventFilter(this);
    }
    bool SidesChosen() const { return sidesChosen_; }
    // The properties show the driver's own defaults, not what an earlier
    // set-up chose: once shown, what they showed is what printing gets.
    bool PropertiesShown() const { return propertiesShown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The properties window is made when first asked for, as a child of the
        // set-up; each time it shows, it shows only what printing carries.
        if (watched == &dialog_ && event->type() == QEvent::ChildAdded)
            if (auto* child = static_cast<QChildEvent*>(event)->child(); child && child->isWidgetType())
                child->installEventFilter(this);
        if (event->type() == QEvent::Show) {
            if (watched == &dialog_) {
                // The dialog has set its sides from its printer as it showed.
                shown_ = true;
                Offer();
            }
            else if (watched->inherits("QPrintPropertiesDialog"))
                OfferInProperties(*static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    bool ToPdf() const {
        auto* file = dialog_.findChild<QLineEdit*>("filename");
        return file && file->isEnabled();
    }
    void ShowSides(QPrinter::DuplexMode sides) {
        const char* name = sides == QPrinter::DuplexNone        ? "noDuplex"
                           : sides == QPrinter::DuplexShortSide ? "duplexShort"
                                                                : "duplexLong";
        if (auto* button = dialog_.findChild<QRadioButton*>(name)) button->setChecked(true);
    }
    // The dialog sets its controls up again as it shows and as its queue
    // changes; then so does this.
    void Offer() {
        for (const char* name : {"gbPrintRange", "reverse", "colorMode"})
            if (auto* w = dialog_.findChild<QWidget*>(name)) w->hide();
        for (const char* name : {"copies", "collate"})
            if (auto* w = dialog_.findChild<QWidget*>(name)) w->setEnabled(!ToPdf());
    }
    void OfferInProperties(QWidget& properties) {
        propertiesShown_ = true;
        for (const char* name : {"groupBox_3", "groupBox", "pagesPerSheetButtonGroup"})
            if (auto* w = properties.findChild<QGroupBox*>(name)) w->hide();
        if (auto* sizes = properties.findChild<QComboBox*>("pageSizeCombo")) {
            int a4 = sizes->findText(QPageSize(QPageSize::A4).name());
            for (int i = 0; i < sizes->count() && a4 < 0; ++i)
                if (sizes->itemData(i).value<QPageSize>().id() == QPageSize::A4) a4 = i;
            if (a4 >= 0) sizes->setCurrentIndex(a4);
            sizes->setEnabled(false);
        }
        if (auto* tabs = properties.findChild<QTabWidget*>("tabs"))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->inherits("QCupsJobWidget")) tabs->setTabVisible(i, false);
    }
    QPrintDialog& dialog_;
    bool sidesChosen_;
    bool shown_ = false, propertiesShown_ = false;
};
}  // namespace

void SetUpCurrentPrinter() {
    const auto queues = QueuesNow();
    QPrinter& current = PrinterAsked(queues.has_value());
    if (!queues || queues->empty()) {
        ToolkitPrintServer server(false);
        current.setOutputFormat(QPrinter::PdfFormat);
    }
}

QPrinter& CurrentPrinter() { return printer ? *printer : PrinterAsked(QueuesNow().has_value()); }

PrintJobOptions ChosenJobOptions(const QPrinter& p) {
    PrintJobOptions options;
    options.copies = p.copyCount();
    options.collate = p.collateCopies();
    if (!OnQueue(p, queueChoice.queue)) return options;
    if (queueChoice.sidesChosen) {
        switch (p.duplex()) {
        case QPrinter::DuplexNone: options.sides = PrintJobOptions::Sides::OneSided; break;
        case QPrinter::DuplexLongSide: options.sides = PrintJobOptions::Sides::TwoSidedLongEdge; break;
        case QPrinter::DuplexShortSide: options.sides = PrintJobOptions::Sides::TwoSidedShortEdge; break;
        case QPrinter::DuplexAuto: break;
        }
    }
    options.queueOptions = queueChoice.options;
    return options;
}

std::optional<std::string> QtDialogs::OpenFileName(const std::string& filter) {
    return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                               QString::fromStdString(filter)));
}

// No extension is added to a name typed without one.
std::optional<std::string> QtDialogs::SaveFileName(const std::string& filter,
                                                   const std::string& proposedPath) {
    return Chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(),
                                               QString::fromStdString(proposedPath),
                                               QString::fromStdString(filter)));
}

// The dialog works on a copy of the current printer: it opens on the printer
// printing uses, and only OK changes that printer. It offers the queues the
// server lists now and PDF output, so a printer that has gone can be left for
// another; whether a printer is ready is printing's question. It only sets
// up the printer, so it is titled so and its OK does not say print.
bool QtDialogs::PrinterSetup() {
    const bool serverAnswered = QueuesNow().has_value();
    ToolkitPrintServer server(serverAnswered);
    QPrinter& current = PrinterAsked(serverAnswered);
    QPrinter choice(QPrinter::HighResolution);
    TakeChoice(current, choice);
    // Where no sides were chosen for the queue, the set-up shows its own.
    const bool sidesChosen = OnQueue(current, queueChoice.queue) && queueChoice.sidesChosen;
    if (choice.outputFormat() == QPrinter::NativeFormat && !sidesChosen)
        choice.setDuplex(QPrinterInfo(choice).defaultDuplexMode());
    QPrintDialog dialog(&choice, QApplication::activeWindow());
    // Building the dialog moves its printer from PDF output to the queue it
    // lists first; set back, the dialog shows PDF output with its file, and an
    // OK without a change keeps it.
    if (current.outputFormat() == QPrinter::PdfFormat) TakeChoice(current, choice);
    dialog.setWindowTitle("プリンタの設定");
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText("OK");
    SetUpOffers offers(dialog, sidesChosen);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The driver's options chosen in an earlier set-up stay with their queue
    // unless the properties were looked at again.
    const bool keepOptions = !offers.PropertiesShown() && OnQueue(choice, queueChoice.queue);
    QueueChoice chosen;
    if (choice.outputFormat() == QPrinter::NativeFormat)
        chosen = {choice.printerName(), offers.SidesChosen(), keepOptions ? queueChoice.options : QueueOptions(choice)};
    queueChoice = chosen;
    TakeChoice(choice, current);
    return true;
}
