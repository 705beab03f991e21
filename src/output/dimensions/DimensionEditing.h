// Making, placing, turning, moving and deleting dimension lines: the click state of the
// dimension-line mode as a small state machine over the document. Each event answers what the
// window has to do next (redraw, show a new zoom, refresh the main window after the pieces moved).
#pragma once

#include <Qt>
#include <optional>

#include "model/Prompter.h"
#include "model/Document.h"
#include "model/Refresh.h"
#include "output/dimensions/DimensionDrawing.h"
#include "output/dimensions/DimensionLayout.h"

namespace kizamo {

enum class PickState {
    Idle = 0,
    FirstPoint = 1,   // one snap point picked
    NewLine = 3,      // a new line is made and waits to be placed
    PickedLine = 30,  // a line was picked by its label and waits to be placed again
};

struct DimensionEditState {
    PickState Pick = PickState::Idle;
    int CurrentSunpo = 0;  // the line last made or picked by its label; 0 before any
    SnapPoint First;       // the first picked snap point
    bool Vertical = true;  // Option1: "縦" chosen, else "横"
    int RaisedMarkers[2] = {0, 0};
    int HiddenLabel = 0;  // the picked line's label is hidden until the line is placed
    PlacementOverlays Overlays;
};

// What the editing takes from the screen: lw and lh, the value label's size in drawing units,
// and d, the distance the placing point keeps up and left of the pointer.
struct PlacingMetrics {
    double LabelWidth = 0;
    double LabelHeight = 0;
    double Offset = 16;
};
// d is twice the zoom of the front and top views (twips per millimetre).
PlacingMetrics PlacingMetricsFor(const DimensionViewport& viewport, int orthographicZoom);

struct DimensionEditResult {
    bool Redraw = false;        // the drawing changed
    bool LinesChanged = false;  // the document's dimension lines changed
    // Every piece moved (an undo snapshot was taken): what the main window brings up to date.
    Refresh Main;
    std::optional<int> Zoom;    // the zoom bar is to show this value (which redraws)
};

// "この方向は長さが0mmになるため変更できません。"
QString ZeroLengthTurnMessage();
// Shown when every one of the 1000 line slots holds a line.
QString LinesFullMessage();

// A click on the marker of snap point `number`. The first click remembers the point; the second
// makes a line to it, vertical when both points share their horizontal value, horizontal when
// they share their vertical value, else as the option buttons say. A second point in another
// view starts again from that point. When all 1000 slots hold lines the first click is refused.
DimensionEditResult OnMarkerClick(Document& doc, DimensionEditState& state, const SnapPoint& point,
                                  int number, const PlacingMetrics& metrics, Prompter& prompter);

// A click on the value label of line `number` with the pointer at (u, v): the line waits to be
// placed again.
DimensionEditResult OnLabelClick(Document& doc, DimensionEditState& state, int number, double u,
                                 double v, const PlacingMetrics& metrics);

// A button pressed on the drawing at (u, v). Idle without Shift, left zooms in and right zooms
// out by one within the zoom bar's range; left places a waiting line; right turns a new line.
DimensionEditResult OnDrawingPress(Document& doc, DimensionEditState& state,
                                   const PieceBounds& bounds, Qt::MouseButton button, bool shift,
                                   double u, double v, const PlacingMetrics& metrics, int zoomValue,
                                   Prompter& prompter);

// The pointer moving over the drawing: while a line waits, the guide along its axis and the
// placement mark follow it.
void OnDrawingMove(const Document& doc, DimensionEditState& state, double u, double v,
                   const PlacingMetrics& metrics);
// Releasing any button hides the placement mark.
void OnDrawingRelease(DimensionEditState& state);

// Places the current line at the pointer (u, v): a horizontal line's value label sits on the
// placing point with the line below it; a vertical line lies on the placing point.
DimensionEditResult PlaceCurrentLine(Document& doc, DimensionEditState& state,
                                     const PieceBounds& bounds, double u, double v,
                                     const PlacingMetrics& metrics);

// Turns the new line waiting to be placed to the other axis; a turn that would measure 0 mm is
// refused with ZeroLengthTurnMessage. Does nothing in any other state.
DimensionEditResult ToggleDimensionAxis(Document& doc, DimensionEditState& state,
                                        const PlacingMetrics& metrics, Prompter& prompter);

// The option buttons "縦" (`vertical`) and "横". A new line waiting to be placed takes the axis
// and measures along it (0 mm is accepted); otherwise the choice waits for the next line.
DimensionEditResult OnOptionChosen(Document& doc, DimensionEditState& state, bool vertical);

// The delete button: the current line's Measure becomes 0, so it is neither drawn nor saved.
DimensionEditResult DeleteCurrentLine(Document& doc, DimensionEditState& state);

// A key on the drawing (`key` a Qt::Key code). Without Shift the arrows move every piece by the
// grid size, Right and Left in X, Down and Up in Z, and the dimension lines with them so that they
// keep measuring the same corners; the space bar turns a new line.
DimensionEditResult OnDrawingKey(Document& doc, DimensionEditState& state, int key, bool shift,
                                 int gridSize, const PlacingMetrics& metrics, Prompter& prompter);

}  // namespace kizamo
