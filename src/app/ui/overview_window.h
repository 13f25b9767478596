#pragma once
// The operation overview of the help menu: a fixed text about the menus, the
// input rules, the input limits and the unit loads.
#include <QWidget>

class QPlainTextEdit;

class OverviewWindow : public QWidget {
public:
    explicit OverviewWindow(QWidget* parent = nullptr);
    QPlainTextEdit* overviewText;

    // Fills the memo anew, so showing it twice never doubles the text.
    void Opened();

protected:
    void showEvent(QShowEvent* event) override;
};
