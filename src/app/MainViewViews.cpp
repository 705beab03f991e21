// Main window: the front and top views — grain pictures, zoom, scroll bars, the grid box and the
// redraws every command asks for.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/MainView.h"
#include "views/ViewPanes.h"
#include "views/ViewZoom.h"

namespace kizamo {

void MainView::connectViews() {
    panes_->lengthWritten = [this](const QString& length) {
        c_.Text1->setText(length);
        c_.Text2->setText(length);
    };
    connect(c_.size, &QScrollBar::valueChanged, this, [this] { apply(zoomViews(false)); });
    connect(c_.Command38, &QPushButton::clicked, this, [this] { apply(zoomViews(true)); });
    const std::pair<QScrollBar*, ViewScrollBar> bars[] = {{c_.DispSC, ViewScrollBar::DispSC},
                                                          {c_.DispSCY, ViewScrollBar::DispSCY},
                                                          {c_.DispSCZ, ViewScrollBar::DispSCZ}};
    for (const auto& [bar, which] : bars)
        connect(bar, &QScrollBar::valueChanged, this, [this, which = which](int value) {
            panes_->run([&](ViewContext& v) { return OnViewScroll(v, which, value); });
        });
    connect(c_.Combo3, &QComboBox::textActivated, this, [this](const QString& text) {
        panes_->run([&](ViewContext& v) { return OnGridSizeText(v, text, false); });
    });
    connect(c_.Combo3, &QComboBox::editTextChanged, this, [this](const QString& text) {
        panes_->run([&](ViewContext& v) { return OnGridSizeText(v, text, true); });
    });
    connect(c_.Grid_Check, &QCheckBox::toggled, this, [this](bool on) { views_.SnapToGrid = on; });
}

void MainView::loadGrainPictures() {
    panes_->setGrainPictures(LoadGrainPictures(session_.AppFolder));
}

void MainView::setInitialScrollRanges() {
    SetInitialScrollRanges(views_);
    MirrorScrollBar(*c_.DispSC, views_.DispSC);
    MirrorScrollBar(*c_.DispSCY, views_.DispSCY);
    MirrorScrollBar(*c_.DispSCZ, views_.DispSCZ);
}

Refresh MainView::zoomViews(bool toSelection) {
    views_.ZoomPosition = c_.size->value();
    views_.GridText = c_.Combo3->currentText();
    const Refresh refresh = panes_->run([&](ViewContext& v) { return ApplyZoom(v, toSelection); });
    if (refresh) {
        MirrorScrollBar(*c_.DispSC, views_.DispSC);
        MirrorScrollBar(*c_.DispSCY, views_.DispSCY);
        MirrorScrollBar(*c_.DispSCZ, views_.DispSCZ);
    }
    return refresh;
}

bool MainView::applyZoom() {
    return bool(zoomViews(false));
}

void MainView::redrawViews() {
    panes_->run([](ViewContext& v) { RedrawViews(v); });
}

void MainView::drawCurrentPiece() {
    panes_->run([](ViewContext& v) { DrawPiece(v, false); });
}

void MainView::hideMoveGhosts() {
    views_.setGhostShown(ViewKind::Top, false);
    views_.setGhostShown(ViewKind::Front, false);
    panes_->show();
}

void MainView::resetDrag() {
    views_.DragZone = 0;
}

}  // namespace kizamo
