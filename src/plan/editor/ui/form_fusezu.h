#pragma once
// The plan-input window, a maximised child window of the main frame.
#include <QWidget>

#include "plan/editor/plan_editor_state.h"

class TForm_Fusezu : public QWidget {
public:
    explicit TForm_Fusezu(QWidget* parent = nullptr) : QWidget(parent) {
        setWindowTitle("プラン入力");
    }
    PlanEditorState Editor;
};
