#pragma once

namespace hw {

class CanvasWidget;

// Lets screen readers into a CanvasWidget: after the widget's own controls, its accessible
// children are what the canvas describes, in reading order — a static text per line and a table
// whose cells know their row and column. Installed once, by the first CanvasWidget.
void install_canvas_accessibility();

// Brings the accessible children of the widget up to date with what its canvas describes now,
// telling listening screen readers what went and what came.
void refresh_canvas_accessibility(CanvasWidget* widget);

}  // namespace hw
