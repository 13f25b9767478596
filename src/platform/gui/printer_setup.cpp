#include "platform/gui/printer_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/dialogs.h"
#include "platform/sheet_keeping.h"

namespace {

constexpr const char* kPdfOutput = "PDF ファイルに出力";
// The printer while the server has not said which of its queues is its
// default one.
constexpr const char* kServersDefault = "サーバーの既定のプリンタ";
// The paper of a queue whose driver was not read: the sheets are A4, but
// whether the queue has it is not known.
constexpr const char* kA4NotChecked = "A4（プリンタのドライバーを読み取れなかったため確かめていません）";

using Sides = PrintJobOptions::Sides;

QDialogButtonBox* OkCancelButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText("OK");
    buttons->button(QDialogButtonBox::Cancel)->setText("キャンセル");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// A row of the form: the caption, whose buddy the control is, so the
// keyboard and screen readers reach the control by it.
void AddRow(QFormLayout* form, const QString& caption, QWidget* control, QWidget* buddy = nullptr) {
    auto* label = new QLabel(caption);
    label->setBuddy(buddy ? buddy : control);
    form->addRow(label, control);
}

QLabel* ValueLabel() {
    auto* label = new QLabel;
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

const char* StateText(const QueueDetails& details) {
    switch (details.state) {
    case QueueDetails::State::Printing: return "印刷中";
    case QueueDetails::State::Stopped: return "停止中";
    case QueueDetails::State::Gone: return "サーバーにありません";
    case QueueDetails::State::Idle: break;
    }
    return "待機中";
}

// An answer of the server that waits this long is not waited for: the
// set-up says that the server does not answer and goes on, taking the answer
// if it comes within the question's own limit. Questions asked together
// share the moment, so the window is held no longer however many there are.
constexpr qint64 kAtOnceMs = 1000;

// What a question to the server brought: the answer, or why there is none.
template <typename Answer>
struct Asked {
    std::optional<Answer> answer;
    std::string why;
};

// Asks the server on a thread of its own, so the window never waits on it
// beyond a moment. The wait it gives back takes the answer at once when it
// comes before the moment is over, else the server's silence at once and
// the answer later (on the window's thread, while `asker` lives). Questions
// asked together all run before the first wait, and share the moment.
template <typename Answer>
PrinterSetupDialog::AnswerWait Ask(QObject* asker, std::function<std::optional<Answer>()> question,
                                   std::function<void(const Asked<Answer>&)> take) {
    auto asked = std::make_shared<Asked<Answer>>();
    QThread* thread = QThread::create([asked, question] {
        try {
            asked->answer = question();
            if (!asked->answer) asked->why = kServerNotAnswering;
        } catch (const std::runtime_error& e) {
            // A missing client, or an answer that was no answer.
            asked->why = e.what();
        }
    });
    // Connected before the thread starts, so no answer is missed; the answer
    // is handed on here only where it came late.
    auto late = std::make_shared<bool>(false);
    QObject::connect(thread, &QThread::finished, asker, [asked, take, late] {
        if (*late) take(*asked);
    });
    // Gone only once the window's thread goes on, after the wait.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return [thread, asked, take, late](QDeadlineTimer moment) {
        if (thread->wait(moment)) return take(*asked);
        *late = true;
        take({std::nullopt, kServerNotAnswering});
    };
}

}  // namespace

PrinterPropertiesDialog::PrinterPropertiesDialog(const std::string& queue,
                                                 std::vector<std::pair<std::string, std::string>> chosen,
                                                 PrintJobOptions::Sides printed, bool sidesNamed, QWidget* parent)
    : QDialog(parent), chosen_(std::move(chosen)), printed_(printed), sidesNamed_(sidesNamed) {
    setWindowTitle(QString::fromStdString(queue) + " のプロパティ");
    auto* page = new QWidget;
    form_ = new QFormLayout(page);
    auto* paper = ValueLabel();
    paper->setText("A4");
    paper->setToolTip("シートはA4に原寸で印刷されます");
    AddRow(form_, "用紙サイズ:", paper);
    scroll_ = new QScrollArea;
    scroll_->setWidget(page);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    note_ = new QLabel;
    note_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_);
    layout->addWidget(note_);
    buttons_ = OkCancelButtons(this);
    layout->addWidget(buttons_);
    resize(480, 200);
}

void PrinterPropertiesDialog::ShowOptions(const std::optional<std::vector<DriverOption>>& options,
                                          const std::string& serverSays) {
    std::string note = serverSays;
    if (note.empty() && options && options->empty()) note = "このプリンタのドライバーには設定できる項目がありません";
    note_->setText(QString::fromStdString(note));
    note_->setVisible(!note.empty());
    if (!options || shown_) return;
    shown_ = true;
    options_ = *options;
    // Where none is chosen a job names the choice that prints the sheet as
    // drawn, whatever default the queue or the user holds.
    const SheetKeepingChoices kept = KeepingChoicesOfDriver(options_, {}, printed_, sidesNamed_);
    // A choice chosen that this driver does not have is dropped before a job
    // goes, as a run drops it: its list shows what the job names instead.
    QueueDetails read;
    read.driverOptions = options_;
    PrintJobOptions made;
    made.queueOptions = chosen_;
    const std::vector<std::pair<std::string, std::string>> taken = OptionsTheQueueTakes(made, read).queueOptions;
    for (const DriverOption& option : options_) {
        auto* list = new QComboBox;
        for (const DriverOption::Choice& choice : option.choices)
            list->addItem(QString::fromStdString(choice.text), QString::fromStdString(choice.keyword));
        const auto keeping = std::find_if(kept.named.begin(), kept.named.end(),
                                          [&](const auto& k) { return k.first == option.keyword; });
        unchosen_.push_back(keeping != kept.named.end() ? keeping->second : option.current);
        const auto picked = std::find_if(taken.begin(), taken.end(),
                                         [&](const auto& c) { return c.first == option.keyword; });
        const std::string& shown = picked != taken.end() ? picked->second : unchosen_.back();
        list->setCurrentIndex(std::max(0, list->findData(QString::fromStdString(shown))));
        opened_.push_back(list->currentData().toString().toStdString());
        AddRow(form_, QString::fromStdString(option.caption) + ":", list);
        lists_.push_back(list);
    }
    // Rows added to a window already shown would show only after this, and
    // count for nothing in its size.
    for (QWidget* row : form_->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) row->show();
    // As wide and tall as the options need (long captions, long choices), up
    // to what a laptop screen holds; the rest scrolls. Summed from what each
    // part asks for: what the window's layout holds of the scroll area
    // changes only after this.
    const QRect screenArea = screen()->availableGeometry();
    const QMargins margins = layout()->contentsMargins();
    int besides = margins.top() + margins.bottom() + layout()->spacing() + buttons_->sizeHint().height();
    if (!note_->isHidden()) besides += layout()->spacing() + note_->sizeHint().height();
    const int wide = form_->sizeHint().width() + margins.left() + margins.right() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(std::clamp(wide, width(), std::max(width(), screenArea.width() * 9 / 10)),
           std::min(560, form_->sizeHint().height() + besides));
    // Options that come after the window was placed grow it where it
    // stands: it moves so that the whole of it, title bar too, stays on the
    // screen.
    if (isVisible()) {
        const QRect frame = frameGeometry();
        move(std::clamp(frame.left(), screenArea.left(), std::max(screenArea.left(), screenArea.right() + 1 - frame.width())),
             std::clamp(frame.top(), screenArea.top(), std::max(screenArea.top(), screenArea.bottom() + 1 - frame.height())));
    }
}

std::vector<std::pair<std::string, std::string>> PrinterPropertiesDialog::Chosen(
    const std::vector<std::pair<std::string, std::string>>& standing) const {
    const auto before = [&standing](const std::string& keyword) {
        return std::find_if(standing.begin(), standing.end(), [&](const auto& c) { return c.first == keyword; });
    };
    std::vector<std::pair<std::string, std::string>> chosen;
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const std::string value = lists_[i]->currentData().toString().toStdString();
        if (value != opened_[i]) {
            if (value != unchosen_[i]) chosen.emplace_back(options_[i].keyword, value);
        } else if (const auto was = before(options_[i].keyword); was != standing.end()) {
            chosen.push_back(*was);
        }
    }
    for (const auto& was : standing)
        if (std::none_of(options_.begin(), options_.end(), [&](const DriverOption& o) { return o.keyword == was.first; }))
            chosen.push_back(was);
    return chosen;
}

PrinterSetupDialog::PrinterSetupDialog(const Printer& current, QWidget* parent)
    : QDialog(parent), choice_(current) {
    setWindowTitle("プリンタの設定");
    printerList = new QComboBox;
    printerList->setObjectName("printers");
    stateLabel = ValueLabel();
    locationLabel = ValueLabel();
    descriptionLabel = ValueLabel();
    fileEdit = new QLineEdit(QString::fromStdString(current.pdfFile));
    browseButton = new QPushButton("参照(&R)...");
    auto* fileRow = new QWidget;
    auto* fileLayout = new QHBoxLayout(fileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->addWidget(fileEdit, 1);
    fileLayout->addWidget(browseButton);

    auto* printerBox = new QGroupBox("プリンタ");
    auto* printerForm = new QFormLayout(printerBox);
    AddRow(printerForm, "名前(&N):", printerList);
    AddRow(printerForm, "状態:", stateLabel);
    AddRow(printerForm, "場所:", locationLabel);
    AddRow(printerForm, "説明:", descriptionLabel);
    AddRow(printerForm, "ファイル(&F):", fileRow, fileEdit);

    paperLabel = ValueLabel();
    paperLabel->setText("A4");
    copiesBox = new QSpinBox;
    copiesBox->setRange(1, 999);
    copiesBox->setValue(current.copies);
    collateBox = new QCheckBox("丁合い(&O)");
    collateBox->setChecked(current.collate);
    sidesList = new QComboBox;
    propertiesButton = new QPushButton("プロパティ(&P)");
    auto* printBox = new QGroupBox("印刷");
    auto* printForm = new QFormLayout(printBox);
    AddRow(printForm, "用紙:", paperLabel);
    AddRow(printForm, "部数(&C):", copiesBox);
    printForm->addRow(QString(), collateBox);
    AddRow(printForm, "両面印刷(&D):", sidesList);

    serverLine = new QLabel;
    serverLine->setWordWrap(true);
    droppedLine = new QLabel;
    droppedLine->setWordWrap(true);
    droppedLine->hide();
    driverLine = new QLabel;
    driverLine->setWordWrap(true);
    driverLine->hide();
    sheetLine = new QLabel;
    sheetLine->setWordWrap(true);
    sheetLine->hide();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(propertiesButton);
    buttonRow->addStretch();
    buttonRow->addWidget(OkCancelButtons(this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerBox);
    layout->addWidget(printBox);
    layout->addWidget(serverLine);
    layout->addWidget(droppedLine);
    layout->addWidget(driverLine);
    layout->addWidget(sheetLine);
    layout->addLayout(buttonRow);
    QWidget* const order[] = {printerList, fileEdit, browseButton, copiesBox, collateBox, sidesList, propertiesButton};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    connect(printerList, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) ShowPrinter()(QDeadlineTimer(kAtOnceMs));
    });
    connect(sidesList, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) SidesChanged();
    });
    connect(browseButton, &QPushButton::clicked, this, [this] { Browse(); });
    connect(propertiesButton, &QPushButton::clicked, this, [this] { ShowProperties(); });
    // Until the server answers the list holds the printer the next job goes
    // to and PDF output.
    if (!current.toPdf)
        printerList->addItem(current.queue.empty() ? kServersDefault : QString::fromStdString(current.queue),
                             QString::fromStdString(current.queue));
    printerList->addItem(kPdfOutput);
    // The queue's details and the queues are asked together, and waited for
    // a moment together.
    const AnswerWait details = ShowPrinter();
    const AnswerWait queues = AskForQueues();
    opening_ = QDeadlineTimer(kAtOnceMs);
    details(opening_);
    queues(opening_);
    resize(460, sizeHint().height());
}

void PrinterSetupDialog::Say() {
    std::string text = queuesSaid_;
    if (detailsSaid_ != queuesSaid_) text += (text.empty() || detailsSaid_.empty() ? "" : "\n") + detailsSaid_;
    serverLine->setText(QString::fromStdString(text));
    serverLine->setVisible(!text.empty());
}

// The queues the server offers now and PDF output, so a printer that has
// gone can be left for another; whether a queue is ready is printing's
// question. The list opens on the printer the next job goes to.
PrinterSetupDialog::AnswerWait PrinterSetupDialog::AskForQueues() {
    return Ask<ServerQueues>(this, [] { return CurrentPrintServer().Queues(); },
                             [this](const Asked<ServerQueues>& asked) {
                                 queuesSaid_ = asked.answer && asked.answer->noServer ? kNoServer : asked.why;
                                 Say();
                                 if (asked.answer) ShowQueues(*asked.answer);
                             });
}

// Fills the list in without moving the choice: the queue shown stays (also
// one the server no longer has, which says so), and the server's default
// becomes the queue it names, or PDF output where it has none. A server
// that cannot be reached names none: the list stays as it is.
void PrinterSetupDialog::ShowQueues(const ServerQueues& queues) {
    if (queues.noServer) return;
    const bool toPdf = PdfShown();
    const std::string shown = QueueShown();
    const std::string queue = toPdf || !shown.empty() ? shown : queues.QueueByDefault();
    std::vector<std::string> names = queues.names;
    if (!queue.empty() && std::find(names.begin(), names.end(), queue) == names.end()) names.push_back(queue);
    filling_ = true;
    printerList->clear();
    for (const std::string& name : names) printerList->addItem(QString::fromStdString(name), QString::fromStdString(name));
    printerList->addItem(kPdfOutput);
    printerList->setCurrentIndex(toPdf || queue.empty() ? printerList->count() - 1
                                                        : printerList->findData(QString::fromStdString(queue)));
    filling_ = false;
    // What is left of the moment the set-up opened with.
    if (PdfShown() != toPdf || QueueShown() != shown) ShowPrinter()(opening_);
}

bool PrinterSetupDialog::PdfShown() const { return printerList->currentIndex() == printerList->count() - 1; }

std::string PrinterSetupDialog::QueueShown() const {
    if (PdfShown()) return {};
    return printerList->currentData().toString().toStdString();
}

PrinterSetupDialog::AnswerWait PrinterSetupDialog::ShowPrinter() {
    const std::string queue = QueueShown();
    const bool toQueue = !PdfShown();
    for (QWidget* w : {static_cast<QWidget*>(copiesBox), static_cast<QWidget*>(collateBox)}) w->setEnabled(toQueue);
    // The server's default queue, not known yet, has no sides or options to
    // choose.
    for (QWidget* w : {static_cast<QWidget*>(sidesList), static_cast<QWidget*>(propertiesButton)})
        w->setEnabled(!queue.empty());
    fileEdit->setEnabled(!toQueue);
    browseButton->setEnabled(!toQueue);
    for (QLabel* label : {stateLabel, locationLabel, descriptionLabel}) label->clear();
    paperLabel->setText(toQueue ? kA4NotChecked : "A4");
    driverLine->hide();
    sheetLine->hide();
    // What was said of another queue's details no longer stands; this
    // queue's, held or not asked for, have nothing to say.
    detailsSaid_.clear();
    Say();
    const AnswerWait nothingAsked = [](QDeadlineTimer) {};
    if (queue.empty()) {
        if (toQueue) ShowSides(Sides::QueueDefault, SidesOffered{});
        else ShowSides(Sides::OneSided, {.oneSided = true, .longEdge = false, .shortEdge = false});
        return nothingAsked;
    }
    ShowDetails(queue);
    if (details_.count(queue)) return nothingAsked;
    return Ask<QueueDetails>(
        this, [queue] { return CurrentPrintServer().Details(queue); },
        [this, queue](const Asked<QueueDetails>& asked) {
            // Meanwhile another printer may have been chosen.
            if (QueueShown() != queue) return;
            const bool noServer = asked.answer && asked.answer->noServer;
            detailsSaid_ = noServer ? kNoServer : asked.why;
            Say();
            if (!asked.answer || noServer) return;
            details_[queue] = *asked.answer;
            DropWhatTheQueueNoLongerTakes(queue);
            ShowDetails(queue);
        });
}

// A choice made for the queue that it no longer takes (two-sided on a queue
// that prints one side only, an option or a choice its driver no longer
// has) is dropped, and the set-up says so: the job gets what it shows.
// What it dropped before, of this queue or another, stays said.
void PrinterSetupDialog::DropWhatTheQueueNoLongerTakes(const std::string& queue) {
    const std::vector<std::string> dropped = choice_.DropWhatTheQueueNoLongerTakes(queue, details_.at(queue));
    if (dropped.empty()) return;
    std::vector<std::string>& said = dropped_[queue];
    for (const std::string& choice : dropped)
        if (std::find(said.begin(), said.end(), choice) == said.end()) said.push_back(choice);
    QString text;
    for (const auto& [each, choices] : dropped_)
        text += (text.isEmpty() ? "" : "\n") + QString::fromStdString(DroppedChoicesText(each, choices));
    droppedLine->setText(text);
    droppedLine->show();
}

void PrinterSetupDialog::KeepDropped(Printer& printer) const {
    for (const auto& [queue, details] : details_) printer.DropWhatTheQueueNoLongerTakes(queue, details);
}

// The sides the next job on the queue names (SidesAJobNames), with the
// details in time or late alike, which an OK confirms: those an earlier
// set-up confirmed, while the designer changes nothing of the queue's
// choices and the queue still prints them, else those the choices made
// for it print (SidesShown); without the details, those chosen, else the
// queue's own.
void PrinterSetupDialog::ShowDetails(const std::string& queue) {
    const auto details = details_.find(queue);
    const bool known = details != details_.end();
    const auto chosen = choice_.chosen.find(queue);
    const Printer::QueueChoice none;
    const Printer::QueueChoice& choice = chosen != choice_.chosen.end() ? chosen->second : none;
    ShowSides(choice_.SidesAJobNames(queue, known ? &details->second : nullptr),
              known ? AsChosen(details->second, choice.options).sidesOffered : SidesOffered{});
    // A driver not read keeps what was chosen, and is said.
    driverLine->setText(known ? QString::fromStdString(details->second.driverUnreadable) : QString());
    driverLine->setVisible(!driverLine->text().isEmpty());
    ShowUnkept(queue);
    if (details == details_.end()) return;
    // Every sheet is drawn on A4: a driver without it would cut them. A
    // driver not read says nothing of its paper.
    paperLabel->setText(!details->second.DriverRead() ? kA4NotChecked : details->second.hasA4 ? "A4" : kNoA4Paper);
    QString state = StateText(details->second);
    if (!details->second.acceptingJobs) state += "（ジョブを受け付けていません）";
    stateLabel->setText(state);
    locationLabel->setText(QString::fromStdString(details->second.location));
    descriptionLabel->setText(QString::fromStdString(details->second.description));
}

// The driver's options no choice of which prints the sheet as drawn on the
// sides shown are said before anything prints.
void PrinterSetupDialog::ShowUnkept(const std::string& queue) {
    const auto details = details_.find(queue);
    const auto chosen = choice_.chosen.find(queue);
    std::string text;
    if (details != details_.end())
        text = UnkeptOptionsText(
            queue, KeepingChoices(
                       details->second,
                       chosen != choice_.chosen.end() ? chosen->second.options : Printer::QueueChoice{}.options,
                       Sides(sidesList->currentData().toInt()))
                       .unkept);
    sheetLine->setText(QString::fromStdString(text));
    sheetLine->setVisible(!text.empty());
}

// Only the sides the queue offers; the queue's own sides only where they
// are not known or none can be named.
void PrinterSetupDialog::ShowSides(Sides sides, const SidesOffered& offered) {
    filling_ = true;
    sidesList->clear();
    if (sides == Sides::QueueDefault) sidesList->addItem(SidesText(Sides::QueueDefault), int(Sides::QueueDefault));
    for (const Sides each : {Sides::OneSided, Sides::TwoSidedLongEdge, Sides::TwoSidedShortEdge})
        if (Offers(offered, each)) sidesList->addItem(SidesText(each), int(each));
    sidesList->setCurrentIndex(std::max(0, sidesList->findData(int(sides))));
    filling_ = false;
}

// Sides changed by the designer are chosen for the queue shown, and for no
// other.
// Sides chosen take the place of those an earlier set-up confirmed.
void PrinterSetupDialog::SidesChanged() {
    const std::string queue = QueueShown();
    if (queue.empty()) return;
    choice_.chosen[queue].sides = Sides(sidesList->currentData().toInt());
    choice_.confirmedSides.erase(queue);
    ShowUnkept(queue);
}

void PrinterSetupDialog::Browse() {
    if (const auto file = CurrentDialogs().SaveFileName("PDF (*.pdf)", fileEdit->text().toStdString()))
        fileEdit->setText(QString::fromStdString(*file));
}

// The driver's options of the queue shown, asked now, each showing the choice
// the job gets (PrinterPropertiesDialog). The queue's details may come while
// they are open, and drop choices the queue no longer takes: nothing of the
// set-up is held across them, and what was chosen is judged with what the
// set-up holds when they close.
void PrinterSetupDialog::ShowProperties() {
    const std::string queue = QueueShown();
    if (queue.empty()) return;
    const auto choiceNow = [this, &queue] {
        const auto found = choice_.chosen.find(queue);
        return found != choice_.chosen.end() ? found->second : Printer::QueueChoice{};
    };
    const auto detailsNow = [this, &queue]() -> const QueueDetails* {
        const auto found = details_.find(queue);
        return found != details_.end() ? &found->second : nullptr;
    };
    const QueueDetails* opened = detailsNow();
    PrinterPropertiesDialog properties(queue, choiceNow().options, Sides(sidesList->currentData().toInt()),
                                       opened && !opened->sidesOptions.empty(), this);
    Ask<std::vector<DriverOption>>(
        &properties, [queue] { return CurrentPrintServer().DriverOptions(queue); },
        [&properties](const Asked<std::vector<DriverOption>>& asked) { properties.ShowOptions(asked.answer, asked.why); })(
        QDeadlineTimer(kAtOnceMs));
    // Without the driver's options nothing was chosen: what was chosen
    // before stays.
    if (properties.exec() != QDialog::Accepted || !properties.OptionsShown()) return;
    Printer::QueueChoice chosen = choiceNow();
    const std::vector<std::pair<std::string, std::string>> options = properties.Chosen(chosen.options);
    const bool changed = options != chosen.options;
    chosen.options = options;
    // A choice that sets the sides prints them: 両面印刷 shows them while it
    // stands, and sides chosen or confirmed otherwise go back to those.
    // Without the details it is not known which sides the choices print: a
    // change takes the confirmed sides with it.
    const auto confirmed = choice_.confirmedSides.find(queue);
    if (const QueueDetails* details = detailsNow()) {
        const QueueDetails asChosen = AsChosen(*details, chosen.options);
        if (!asChosen.PrintsOn(chosen.sides)) chosen.sides = Sides::QueueDefault;
        if (confirmed != choice_.confirmedSides.end() && !asChosen.PrintsOn(confirmed->second))
            choice_.confirmedSides.erase(confirmed);
    } else if (changed && confirmed != choice_.confirmedSides.end()) {
        choice_.confirmedSides.erase(confirmed);
    }
    choice_.chosen[queue] = chosen;
    // What プロパティ showed may be a driver the queue had before (replaced
    // while they were open): a choice made there that the details say the
    // queue no longer takes is dropped and said, as where they came first.
    if (detailsNow()) DropWhatTheQueueNoLongerTakes(queue);
    ShowDetails(queue);
}

Printer PrinterSetupDialog::Chosen() const {
    Printer chosen = choice_;
    chosen.toPdf = PdfShown();
    if (!chosen.toPdf) chosen.queue = QueueShown();
    chosen.pdfFile = fileEdit->text().toStdString();
    chosen.copies = copiesBox->value();
    chosen.collate = collateBox->isChecked();
    std::erase_if(chosen.chosen, [](const auto& entry) { return entry.second == Printer::QueueChoice{}; });
    // What the set-up showed is what the jobs get, whatever a run reads
    // later; a queue only looked at is not confirmed. Without the queue's
    // details it showed what the next job names, which stays so (a change
    // of the queue's choices has taken the confirmed sides with it).
    if (!chosen.toPdf) {
        const auto details = details_.find(chosen.queue);
        if (details != details_.end()) chosen.ConfirmSetUp(chosen.queue, details->second);
    }
    return chosen;
}
