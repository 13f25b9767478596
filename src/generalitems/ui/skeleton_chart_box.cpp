/*
 * Paints the element skeleton-curve chart at a fixed size: background, then axes, then the
 * project's curve, which is read afresh on every repaint.
 */
#include "generalitems/ui/skeleton_chart_box.h"

#include <QPainter>

#include "generalitems/skeleton_chart.h"
#include "platform/canvas.h"

SkeletonChartBox::SkeletonChartBox(const Project& project, QWidget* parent) : QWidget(parent), project_(project) {
    setFixedSize(kSkeletonChartWidth, kSkeletonChartHeight);
}

void SkeletonChartBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), clBtnFace);
    Canvas canvas(painter);
    DrawSkeletonChartAxes(canvas);
    PlotElementSkeletonCurve(canvas, project_);
}
