/*
 * Carries out the ResultWindows operations on the three result windows that SetForms registers.
 * SetForms must run before any other method, since each of them dereferences the stored pointers.
 * The score window shows and refreshes itself through its own calls. The detail and N-value
 * windows are refreshed by walking their TextGridView children. ResultsEmptied puts back the
 * captions recorded at SetForms.
 */
#include "app/ui/result_windows.h"

#include <QGuiApplication>
#include <QScreen>

#include "nvalue/ui/nvalue_window.h"
#include "platform/gui/text_grid_view.h"
#include "platform/gui/window_arrange.h"
#include "score/ui/score_window.h"
#include "score/ui/wall_tally_window.h"

void ResultWindowsOnForms::SetForms(ScoreWindow* score, WallTallyWindow* detail, NValueWindow* nValue) {
    scoreWindow_ = score;
    detailWindow_ = detail;
    nValueWindow_ = nValue;
    // The captions read here are the ones ResultsEmptied later restores, so this must run before
    // any run renames the windows.
    for (QWidget* form : std::initializer_list<QWidget*>{score, detail, nValue})
        firstCaptions_.emplace_back(form, form->windowTitle());
}

void ResultWindowsOnForms::HideDetailForm() { detailWindow_->hide(); }

void ResultWindowsOnForms::SetSnowGridEnabled(bool) { scoreWindow_->snowLoadGrid->Refresh(); }

// SetNValueTabVisible casts the page enum straight to a tab index, so the enum values must equal
// the window's tab numbers; the build fails if they drift apart.
static_assert(int(NValuePage::HardwarePlan1F) == NValueWindow::HardwarePlan1FPage &&
              int(NValuePage::HardwarePlan2F) == NValueWindow::HardwarePlan2FPage);

void ResultWindowsOnForms::SetNValueTabVisible(NValuePage page, bool visible) {
    nValueWindow_->pages->setTabVisible(int(page), visible);
}

QWidget* ResultWindowsOnForms::FormOf(ResultForm form) const {
    switch (form) {
        case ResultForm::Score: return scoreWindow_;
        case ResultForm::WallTally: return detailWindow_;
        case ResultForm::NValue: return nValueWindow_;
    }
    // Reached only for a value outside the three enumerators.
    return nullptr;
}

// The window comes up showing what the run wrote into its grids.
void ResultWindowsOnForms::ShowResultForm(ResultForm form) {
    if (form == ResultForm::Score) {
        scoreWindow_->ShowRun();
        return;
    }
    RefreshResultForm(form);
    ShowForm(FormOf(form));
}

void ResultWindowsOnForms::RefreshResultForm(ResultForm form) {
    if (form == ResultForm::Score) {
        scoreWindow_->RunChangedResults();
        return;
    }
    // Each grid of the detail or N-value window is redrawn from its model and scrolled back to its
    // top-left cell.
    for (TextGridView* grid : FormOf(form)->findChildren<TextGridView*>()) {
        grid->Refresh();
        grid->ScrollHome();
    }
}

void ResultWindowsOnForms::CenterDetailForm() {
    // Falls back to the primary screen when the window is not yet placed on one; the frame, title
    // bar included, is centred in that screen's available area.
    QScreen* screen = detailWindow_->screen() ? detailWindow_->screen() : QGuiApplication::primaryScreen();
    QRect frame = detailWindow_->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    detailWindow_->move(frame.topLeft());
}

void ResultWindowsOnForms::SetResultCaption(ResultForm form, const std::string& caption) {
    FormOf(form)->setWindowTitle(QString::fromStdString(caption));
}

void ResultWindowsOnForms::ResultsEmptied() {
    for (const auto& [form, caption] : firstCaptions_) form->setWindowTitle(caption);
    scoreWindow_->RunChangedResults();
    RefreshResultForm(ResultForm::WallTally);
    nValueWindow_->ShowResultPage();
    nValueWindow_->NameResultPage();
}

// The score window's pages and tabs, and the N-value window's first tab,
// follow the case also where the run did not bring the window up.
void ResultWindowsOnForms::RunEnded() {
    scoreWindow_->RunChangedResults();
    nValueWindow_->NameResultPage();
}
