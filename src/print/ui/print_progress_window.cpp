#include "print/ui/print_progress_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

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
    stopButton->setDefault(true);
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
