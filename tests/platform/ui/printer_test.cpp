#include "platform/canvas.h"
#include "platform/gui/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "../fake_print_server.h"
#include "platform/messages.h"

TEST(CurrentPrinter, IsOneA4PrinterAt600Dpi) {
    QPrinter& printer = CurrentPrinter();
    EXPECT_EQ(&printer, &CurrentPrinter());
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.resolution(), 600);
}

TEST(QtDialogs, CancelledPrinterSetupReportsFalse) {
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    EXPECT_FALSE(QtDialogs().PrinterSetup());
}

// With the print server down the program prints to a PDF file: the set-up
// opens on that printer without a word, and cancelling it keeps the printer
// and its file.
TEST(QtDialogs, CancellingPrinterSetupWithTheServerDownKeepsThePrinter) {
    ScopedRecordingMessages messages;
    FakePrintServer server;
    server.answers = false;
    SetUpCurrentPrinter();
    QPrinter& printer = CurrentPrinter();
    const QString file = printer.outputFileName();
    ASSERT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    printer.setOutputFileName("/tmp/chosen-sheets.pdf");

    QString shown = "(no dialog)";
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (auto* printers = dialog->findChild<QComboBox*>("printers")) shown = printers->currentText();
            dialog->reject();
        }
    });
    EXPECT_FALSE(QtDialogs().PrinterSetup());
    EXPECT_EQ(shown, "PDF ファイルに出力");
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), "/tmp/chosen-sheets.pdf");
    EXPECT_EQ(server.queries, 2);  // the program's start-up asked once, and so did the set-up
    EXPECT_TRUE(messages.shown.empty());
    printer.setOutputFileName(file);
}

namespace {
// Whether a user could change the control: it is enabled and shows once its
// tab is chosen and the set-up's options are opened.
bool Offered(QWidget* control, QWidget* window) {
    if (!control || !control->isEnabled()) return false;
    for (QWidget* w = control; w && w != window; w = w->parentWidget()) {
        auto* tabs = w->parentWidget() ? qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()) : nullptr;
        if (tabs && qobject_cast<QStackedWidget*>(w->parentWidget())) {
            if (!tabs->isTabVisible(tabs->indexOf(w))) return false;
        } else if (w->isHidden()) {
            return false;
        }
    }
    return true;
}
}  // namespace

// With PDF output the set-up offers no copies, their collation, page
// ranges, page order, page set or colour (a file holds each sheet once, as
// drawn), and its properties show A4 without a choice and nothing else to
// choose; OK keeps one copy.
TEST(QtDialogs, PrinterSetupForPdfOutputOffersOnlyWhatTheFileCarries) {
    FakePrintServer noPrinters;
    SetUpCurrentPrinter();
    QPrinter& printer = CurrentPrinter();
    ASSERT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    const QString file = printer.outputFileName();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    printer.setOutputFileName(dir.filePath("sheets.pdf"));
    printer.setCopyCount(1);

    std::map<std::string, bool> offered;
    std::string paper = "(no properties)";
    const auto offer = [&](QWidget* window, const char* name) {
        offered[name] = Offered(window->findChild<QWidget*>(name), window);
    };
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
            for (QAbstractButton* button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole) button->click();  // the options
        for (const char* name : {"copies", "collate", "reverse", "printRange", "pagesRadioButton", "printAll",
                                 "pageSetCombo", "color", "grayscale", "noDuplex", "duplexLong", "properties"})
            offer(dialog, name);
        QTimer::singleShot(0, [&] {
            if (auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                for (const char* name : {"pageSizeCombo", "portrait", "landscape", "topMargin",
                                         "pagesPerSheetCombo", "jobPrioritySpinBox", "startBannerPageCombo"})
                    offer(properties, name);
                if (auto* sizes = properties->findChild<QComboBox*>("pageSizeCombo")) paper = sizes->currentText().toStdString();
                properties->reject();
            }
        });
        if (auto* properties = dialog->findChild<QPushButton*>("properties")) properties->click();
        if (auto* copies = dialog->findChild<QSpinBox*>("copies"); copies && copies->isEnabled()) copies->setValue(3);
        dialog->accept();
    });
    EXPECT_TRUE(QtDialogs().PrinterSetup());
    const std::map<std::string, bool> expected = {
        {"copies", false},        {"collate", false},   {"reverse", false},          {"printRange", false},
        {"pagesRadioButton", false}, {"printAll", false}, {"pageSetCombo", false},   {"color", false},
        {"grayscale", false},     {"noDuplex", true},   {"duplexLong", false},       {"properties", true},
        {"pageSizeCombo", false}, {"portrait", false},  {"landscape", false},        {"topMargin", false},
        {"pagesPerSheetCombo", false}, {"jobPrioritySpinBox", false}, {"startBannerPageCombo", false}};
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(paper, "A4");
    EXPECT_EQ(printer.copyCount(), 1);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), dir.filePath("sheets.pdf"));
    printer.setOutputFileName(file);
}

namespace {
// The texts a user reads in a window as it shows now: its labels, buttons,
// group titles, tab titles and the chosen item of each list.
std::set<QString> VisibleTexts(QWidget* window) {
    std::set<QString> texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) texts.insert(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.insert(button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) texts.insert(group->title());
        if (auto* list = qobject_cast<QComboBox*>(w)) texts.insert(list->currentText());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) texts.insert(tabs->tabText(i));
    }
    return texts;
}

// Every page of every tab widget of the window in turn: the texts read there.
std::set<QString> TextsOfEveryPage(QWidget* window) {
    std::set<QString> texts = VisibleTexts(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible()) continue;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            texts.merge(VisibleTexts(window));
        }
    }
    return texts;
}

// A text that reads English: a word of Latin letters other than the names
// that stay as they are in Japanese.
bool ReadsEnglish(const QString& text) {
    static const QRegularExpression word("[A-Za-z]{2,}");
    static const std::set<QString> names = {"OK", "PDF", "mm"};
    for (const QRegularExpressionMatch& m : word.globalMatch(text))
        if (!names.count(m.captured())) return true;
    return false;
}
}  // namespace

// The printer set-up only sets up the printer: it is titled so, its OK does
// not say print, and it and its options and properties speak Japanese,
// also where Qt's own translation has no words.
TEST(QtDialogs, PrinterSetupIsTitledSoAndSpeaksJapanese) {
    FakePrintServer noPrinters;
    SetUpCurrentPrinter();
    std::string title, ok;
    std::set<QString> texts;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        title = dialog->windowTitle().toStdString();
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (buttons) {
            ok = buttons->button(QDialogButtonBox::Ok)->text().toStdString();
            for (QAbstractButton* button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole) button->click();  // the options
        }
        texts = TextsOfEveryPage(dialog);
        QTimer::singleShot(0, [&] {
            if (auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                texts.merge(TextsOfEveryPage(properties));
                properties->reject();
            }
        });
        if (auto* properties = dialog->findChild<QPushButton*>("properties")) properties->click();
        dialog->reject();
    });
    EXPECT_FALSE(QtDialogs().PrinterSetup());
    EXPECT_EQ(title, "プリンタの設定");
    EXPECT_EQ(ok, "OK");
    EXPECT_TRUE(texts.count("両面印刷"));  // the options were read
    EXPECT_TRUE(texts.count("用紙サイズ:"));  // and the properties
    for (const QString& text : texts) EXPECT_FALSE(ReadsEnglish(text)) << text.toStdString();
}

// A sheet text printed through the canvas lands in the PDF in the IPA face,
// its point size taken at the printer's resolution.
TEST(CanvasOnPrinter, TextPrintsInTheIpaFaceAtThePrinterResolution) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("sheet.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(600);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    int height = 0;
    {
        QPainter painter(&printer);
        Canvas canvas(painter);
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.Font.SetSize(10);
        height = canvas.TextHeight("凡例");
        canvas.TextOut(600, 600, "凡例 外周壁を示す");
    }
    // 10 points at 600 dpi: an em of 83 pixels, and the cell is taller.
    EXPECT_GE(height, 83);
    EXPECT_LE(height, 83 * 3 / 2);

    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("凡例 外周壁を示す"));
    QProcess fonts;
    fonts.start("pdffonts", {pdf});
    ASSERT_TRUE(fonts.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(fonts.readAllStandardOutput()).contains("IPAPGothic"));
}
