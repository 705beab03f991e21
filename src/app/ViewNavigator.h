// The wheel over the front and top views and "fit the design": the wheel scrolls through the
// views' scroll bars (Shift: across), Ctrl+wheel steps the zoom about the pointer, and the Home
// key or the button "全体" zooms to the whole design.
#pragma once

#include <QObject>

#include "views/ViewState.h"

class QScrollBar;

namespace kizamo {

struct Document;
class ViewWidget;

class ViewNavigator : public QObject {
    Q_OBJECT
public:
    struct Bars {
        QScrollBar* across;       // DispSC, under the front view, for both views
        QScrollBar* frontHeight;  // DispSCY
        QScrollBar* topDepth;     // DispSCZ
    };
    ViewNavigator(const Document& doc, ViewState& state, ViewWidget* front, ViewWidget* top,
                  Bars bars, QObject* parent);

    // The zoom-bar position showing the whole design, centred on it; nothing without pieces.
    void fitDesign();

signals:
    // The zoom bar is to take `position`; ApplyZoom then centres on the view centre set here.
    void zoomWanted(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scroll(QScrollBar* bar, double pixels, double& carry);

    const Document& doc_;
    ViewState& state_;
    ViewWidget* front_;
    ViewWidget* top_;
    Bars bars_;
    // Fractions of a millimetre or of a zoom step left over from the last turns.
    double acrossCarry_ = 0, frontCarry_ = 0, topCarry_ = 0, zoomCarry_ = 0;
};

}  // namespace kizamo
