// The overlay lines and labels the views place in millimetres: the guide lines with their label
// and the overall width, height and depth marks.
#pragma once

#include <QString>
#include <array>

namespace kizamo {

// A line between two view points in mm (X across; Y in the front view, Z in the top view down).
struct OverlayLine {
    double X1 = 0, V1 = 0, X2 = 0, V2 = 0;
    bool operator==(const OverlayLine&) const = default;
};

// One view's guide lines. The blue pair is LineZ / LineX in the top view and LineZ_y / LineY in
// the front view (LineY is solid); the orange pair is LineZs / LineXs and LineZs_y / LineYs. The
// label is LINE_LBL1 or LINE_LBL_y1, its top-left corner at (LabelX, LabelV).
struct ViewGuides {
    OverlayLine Vertical, Horizontal;    // blue
    OverlayLine VerticalS, HorizontalS;  // orange
    bool LinesShown = false;             // hidden until the measuring cross first shows them
    QString LabelText;
    double LabelX = 0, LabelV = 0;
    bool LabelShown = false;
    bool operator==(const ViewGuides&) const = default;
};

struct GuideLines {
    ViewGuides Front, Top;
};

// A label of the overall sizes: its text and top edge, and either its left edge or, when
// `CentredOnX`, the X its text is centred on.
struct SizeLabel {
    QString Text;
    double X = 0, Top = 0;
    bool CentredOnX = false;
    bool operator==(const SizeLabel&) const = default;
};

// ScaleX_LINE / ScaleY_LINE with ScaleX_Lbl / ScaleY_Lbl in the front view, ScaleZ_LINE with
// ScaleZ_Lbl in the top view; index 1 is the dimension line, 0 and 2 the ticks at its ends.
struct OverallSizeMarks {
    bool Shown = false;
    std::array<OverlayLine, 3> ScaleX_LINE{}, ScaleY_LINE{}, ScaleZ_LINE{};
    SizeLabel ScaleX_Lbl, ScaleY_Lbl, ScaleZ_Lbl;
    bool operator==(const OverallSizeMarks&) const = default;
};

}  // namespace kizamo
