#pragma once
// The wheel over a window whose drawings scroll in boxes of their own (plans
// the window scrolls by its own steps): a turn anywhere over the window
// scrolls the drawings. With the pointer over a drawing's box the turn ends
// there, so the drawings move one step a turn and nothing else moves; over
// the rest of the window it goes on, so that it also scrolls a window smaller
// than its controls.
#include <QObject>

#include <functional>
#include <vector>

class QAbstractScrollArea;
class QWidget;

class DrawingWheel : public QObject {
public:
    // `scroll` hears the delta of each turn (120 a notch, positive away from
    // the user). Call once the drawings' boxes hold what they show; the
    // object lives as long as the window.
    DrawingWheel(QWidget* window, const std::vector<QAbstractScrollArea*>& drawings, std::function<void(int delta)> scroll);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int)> scroll_;
};
