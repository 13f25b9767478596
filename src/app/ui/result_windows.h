#pragma once
// The result windows' part of the input checks and of a calculation: the
// main window carries it out on the score, detail and N-value windows.
#include <QString>
#include <utility>
#include <vector>

#include "app/input_check_controller.h"

class QWidget;
class ScoreWindow;
class WallTallyWindow;
class NValueWindow;

class ResultWindowsOnForms : public ResultWindows {
public:
    // The windows a calculation shows; they are created after the input-check window.
    // Their captions now are those they show while no run has named them.
    void SetForms(ScoreWindow* score, WallTallyWindow* detail, NValueWindow* nValue);

    void HideDetailForm() override;
    void SetSnowGridEnabled(bool enabled) override;
    void SetNValueTabVisible(NValuePage page, bool visible) override;
    void ShowResultForm(ResultForm form) override;
    void CenterDetailForm() override;
    void SetResultCaption(ResultForm form, const std::string& caption) override;
    void RefreshResultForm(ResultForm form) override;
    void ResultsEmptied() override;
    void RunEnded() override;

private:
    QWidget* FormOf(ResultForm form) const;

    ScoreWindow* scoreWindow_ = nullptr;
    WallTallyWindow* detailWindow_ = nullptr;
    NValueWindow* nValueWindow_ = nullptr;
    std::vector<std::pair<QWidget*, QString>> firstCaptions_;
};
