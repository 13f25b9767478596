#include "print/ui/print_progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

#include "platform/gui/window_design.h"

PrintProgressWindow::PrintProgressWindow(QWidget* parent) : QDialog(parent) {
    SetUpDesignedWindow(this, "印  刷", {0, 0, 320, 130});
    setFixedSize(320, 130);
    setModal(true);
    countLabel = new QLabel(this);
    countLabel->setGeometry(24, 14, 272, 18);
    sheetLabel = new QLabel(this);
    sheetLabel->setGeometry(24, 36, 272, 18);
    progressBar = new QProgressBar(this);
    progressBar->setGeometry(24, 62, 272, 16);
    progressBar->setTextVisible(false);
    stopButton = new QPushButton("中止", this);
    stopButton->setGeometry(120, 92, 80, 25);
    // Stopped by a click, a Space on the focused button or Esc, never by a
    // Return pressed from habit, as a dialog's default button would be.
    stopButton->setAutoDefault(false);
    connect(stopButton, &QPushButton::clicked, this, [this] { AskToStop(); });
    if (parent) {
        QRect place(QPoint(), size());
        place.moveCenter(parent->window()->frameGeometry().center());
        move(place.topLeft());
    }
}

bool PrintProgressWindow::Next(int sheet, int sheets, const std::string& itemText) {
    QCoreApplication::processEvents();
    if (stopAsked_) return false;
    countLabel->setText(QString("印刷中（%1／%2）").arg(sheet).arg(sheets));
    sheetLabel->setText(QString::fromStdString(itemText));
    progressBar->setRange(0, sheets);
    progressBar->setValue(sheet - 1);
    if (!isVisible()) show();
    // Painted now; what the user does meanwhile waits for the next sheet.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

void PrintProgressWindow::AskToStop() {
    stopAsked_ = true;
    stopButton->setEnabled(false);  // taken: the run stops after this sheet
}

void PrintProgressWindow::reject() { AskToStop(); }

void PrintProgressWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    AskToStop();
}

namespace {

// What the designer does to a window: clicks, keys, the wheel, touches, a
// context menu, and the close box (a close the window system asks for).
bool IsUserInput(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::ContextMenu:
        case QEvent::Close:
            return event->spontaneous();
        case QEvent::Shortcut:  // a key combination that matched, sent by the program
            return true;
        default:
            return false;
    }
}

// The top-level widget an event for `object` is for; none for an object of
// no window (an action, a shortcut without a widget).
QWidget* TopLevelOf(QObject* object) {
    if (object->isWindowType()) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == object) return w;
        return nullptr;
    }
    for (QObject* o = object; o; o = o->parent())
        if (o->isWidgetType()) return static_cast<QWidget*>(o)->window();
    return nullptr;
}

}  // namespace

PrintRunInputHold::PrintRunInputHold(QWidget* menu) : menu_(menu) {
    qApp->installEventFilter(this);
    DropWaitingInput();
}

PrintRunInputHold::~PrintRunInputHold() {
    DropWaitingInput();
    qApp->removeEventFilter(this);
}

void PrintRunInputHold::DropWaitingInput() { QCoreApplication::processEvents(); }

bool PrintRunInputHold::eventFilter(QObject* watched, QEvent* event) {
    if (!IsUserInput(event)) return false;
    QWidget* front = QApplication::activeModalWidget();
    const bool forTheRun = front && front != menu_ && TopLevelOf(watched) == front;
    return !forTheRun;
}
