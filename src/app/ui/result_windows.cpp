#include "app/ui/result_windows.h"

#include <QGuiApplication>
#include <QScreen>

#include "nvalue/ui/nvalue_window.h"
#include "platform/gui/text_grid_view.h"
#include "platform/gui/window_arrange.h"
#include "score/ui/score_window.h"
#include "score/ui/wall_tally_window.h"

void ResultWindowsOnForms::SetForms(ScoreWindow* fes, WallTallyWindow* hyouji, NValueWindow* nchi) {
    fes_ = fes;
    hyouji_ = hyouji;
    nchi_ = nchi;
    for (QWidget* form : std::initializer_list<QWidget*>{fes, hyouji, nchi})
        firstCaptions_.emplace_back(form, form->windowTitle());
}

void ResultWindowsOnForms::HideDetailForm() { hyouji_->hide(); }

void ResultWindowsOnForms::SetSnowGridEnabled(bool) { fes_->snowLoadGrid->Refresh(); }

static_assert(int(NValuePage::HardwarePlan1F) == NValueWindow::HardwarePlan1FPage &&
              int(NValuePage::HardwarePlan2F) == NValueWindow::HardwarePlan2FPage);

void ResultWindowsOnForms::SetNValueTabVisible(NValuePage page, bool visible) {
    nchi_->pages->setTabVisible(int(page), visible);
}

QWidget* ResultWindowsOnForms::FormOf(ResultForm form) const {
    switch (form) {
        case ResultForm::Score: return fes_;
        case ResultForm::WallTally: return hyouji_;
        case ResultForm::NValue: return nchi_;
    }
    return nullptr;
}

// The window comes up showing what the run wrote into its grids.
void ResultWindowsOnForms::ShowResultForm(ResultForm form) {
    if (form == ResultForm::Score) {
        fes_->ShowRun();
        return;
    }
    RefreshResultForm(form);
    ShowForm(FormOf(form));
}

void ResultWindowsOnForms::RefreshResultForm(ResultForm form) {
    if (form == ResultForm::Score) {
        fes_->RunChangedResults();
        return;
    }
    for (TextGridView* grid : FormOf(form)->findChildren<TextGridView*>()) {
        grid->Refresh();
        grid->ScrollHome();
    }
}

void ResultWindowsOnForms::CenterDetailForm() {
    QScreen* screen = hyouji_->screen() ? hyouji_->screen() : QGuiApplication::primaryScreen();
    QRect frame = hyouji_->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    hyouji_->move(frame.topLeft());
}

void ResultWindowsOnForms::SetResultCaption(ResultForm form, const std::string& caption) {
    FormOf(form)->setWindowTitle(QString::fromStdString(caption));
}

void ResultWindowsOnForms::ResultsEmptied() {
    for (const auto& [form, caption] : firstCaptions_) form->setWindowTitle(caption);
    fes_->RunChangedResults();
    RefreshResultForm(ResultForm::WallTally);
    nchi_->ShowResultPage();
    nchi_->NameResultPage();
}

// The score window's pages and tabs, and the N-value window's first tab,
// follow the case also where the run did not bring the window up.
void ResultWindowsOnForms::RunEnded() {
    fes_->RunChangedResults();
    nchi_->NameResultPage();
}
