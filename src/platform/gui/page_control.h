#pragma once
// A page control with tabs in as many rows as its width needs. Showing a page
// from code tells nobody; a click on the tab of another page by the user
// shows that page and then calls OnChange.
#include <QWidget>
#include <functional>
#include <vector>

class QStackedWidget;

// The look of a button that is down: pressed in.
inline const char* const kDownButtonStyle =
    "QToolButton:checked { background-color: rgb(170, 170, 170); border: 2px inset gray; }";

class QToolButton;

class PageControl : public QWidget {
public:
    explicit PageControl(QWidget* parent = nullptr);

    // Adds a tab with the caption and gives the page to put its controls on.
    QWidget* AddPage(const QString& caption);
    // Lays the tabs out in rows; call once all pages are added.
    void ArrangeTabs();

    int ActivePage() const;
    void SetActivePage(int index);
    QWidget* Page(int index) const;
    QToolButton* Tab(int index) const { return tabs_[index]; }

    std::function<void(int)> OnChange;

private:
    void ShowPage(int index);
    std::vector<QToolButton*> tabs_;
    QStackedWidget* stack_;
};
