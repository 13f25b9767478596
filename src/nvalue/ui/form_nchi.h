#pragma once
// The N-value window, a maximised child window of the main frame. The
// calculation driver shows or hides its two hardware-plan tabs.
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

class TForm_Nchi : public QWidget {
public:
    explicit TForm_Nchi(QWidget* parent = nullptr) : QWidget(parent) {
        setWindowTitle("診断用N値");
        PageControl1 = new QTabWidget(this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(PageControl1);
        TabSheet0 = new QWidget;
        TabSheet1 = new QWidget;
        TabSheet2 = new QWidget;
        PageControl1->addTab(TabSheet0, " 診断用N値計算 ");
        PageControl1->addTab(TabSheet1, " 金物伏図(1F) ");
        PageControl1->addTab(TabSheet2, " 金物伏図(2F) ");
    }
    QTabWidget* PageControl1;
    QWidget *TabSheet0, *TabSheet1, *TabSheet2;
};
