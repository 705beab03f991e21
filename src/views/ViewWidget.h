// One orthographic view on screen: its raster with the grid and outlines, the current piece's
// wood-grain image and the view's title laid over it.
#pragma once

#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>

#include "canvas/PainterCanvas.h"
#include "views/ViewDrag.h"
#include "views/ViewState.h"

namespace kizamo {

class IndicatorLayer;

// The three wood-grain pictures; a picture that could not be read is null and shows nothing.
struct GrainPictures {
    QImage X, Y, Z;
    const QImage& of(GrainBitmap bitmap) const;
};

// Reads mokume_X.bmp, mokume_Y.bmp and mokume_Z.bmp from the application folder.
GrainPictures LoadGrainPictures(const QString& appFolder);

// A picture stretched over the whole widget. Without a picture it draws nothing but still takes
// the pointer, so the piece under it can be grabbed either way.
// The program's own picture of an end cursor at `size` pixels square.
using CursorArt = std::function<RgbaImage(DragCursor cursor, int size)>;

// The cursor of a drag zone: the end cursors come from migiC.ico, hidariC.ico, shitac.ico and
// ueC.ico in `appFolder`, read afresh each time, with the hot spot in the middle; a file that is
// missing or unreadable gives the standard two-way arrow along that end's axis. On a screen of
// `pixelRatio` pixels to the unit, a file that holds the program's own 32×32 picture (`art`)
// gives that picture drawn afresh in the screen's pixels, so that it is not stretched.
QCursor DragZoneCursor(const QString& appFolder, DragCursor cursor, qreal pixelRatio = 1,
                       const CursorArt& art = {});

// The drag's button as the view routines name it.
DragButton DragButtonOf(Qt::MouseButton button);

// A picture stretched over the whole widget. Without a picture it draws nothing but still takes
// the pointer, so the piece under it can be grabbed either way. It reports the pointer in twips
// from its top-left corner, hover moves included.
class GrainImage : public QWidget {
    Q_OBJECT
public:
    explicit GrainImage(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // While a button is held on it the image cannot be hidden without losing the pointer, so a
    // drag only stops painting it.
    void setPictureHidden(bool hidden);
    bool pictureHidden() const { return pictureHidden_; }
    bool buttonHeld() const { return buttonHeld_; }

signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);
    void moved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF twips);
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool pictureHidden_ = false;
    bool buttonHeld_ = false;
};

// The ghost rectangle of a drag: a filled rectangle with a one-pixel border.
class GhostShape : public QWidget {
    Q_OBJECT
public:
    GhostShape(CanvasColour border, QWidget* parent);
    void setFill(CanvasColour fill);
    QColor fill() const { return fill_; }
    QColor border() const { return border_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_;
    QColor fill_;
};

class ViewWidget : public QWidget {
    Q_OBJECT
public:
    explicit ViewWidget(ViewKind kind, QWidget* parent = nullptr);

    ViewKind kind() const { return kind_; }
    // The raster, sized to the widget, to draw on. What is drawn stays until it is cleared.
    Canvas& canvas();
    // The raster as last drawn (the painter is closed first).
    const QImage& raster();

    void setGrainPictures(const GrainPictures& pictures);
    // Shows the overlays as the view routines left them in `state`.
    void showState(const ViewState& state);

    GrainImage* pieceImage() const { return image_; }
    QLabel* title() const { return title_; }
    GhostShape* ghost() const { return ghost_; }          // WRK_SHP / WRK_SHP_Y
    QLabel* moveLabel() const { return moveLabel_; }      // Ido_lbl_T / Ido_lbl_F
    QLabel* lengthLabel() const { return lengthLabel_; }  // LBL_LEN_T / LBL_LEN

    // The folder the end cursors are read from, and their pictures for scaled screens.
    void setCursorFolder(const QString& appFolder, CursorArt art = {}) {
        cursorFolder_ = appFolder;
        cursorArt_ = std::move(art);
        shownCursor_ = DragCursor::None;
    }
    // The piece image's cursor for a drag zone; DragCursor::None leaves it as it is.
    void setDragCursor(DragCursor cursor);
    // Back to the four-way move cursor the image starts with.
    void restoreDefaultCursor();
    IndicatorLayer* indicators() const { return indicators_; }

signals:
    // The pointer on the piece image, in twips from the image's top-left corner.
    void piecePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);
    void pieceMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF twips);
    void pieceReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitRaster();
    void showDragOverlays(const ViewState& state);

    ViewKind kind_;
    // An off-screen image per view keeps what is drawn until the grid is drawn afresh; the drag
    // code draws its markers into it between full redraws.
    QImage raster_;
    PainterCanvas canvas_{raster_};
    GrainPictures pictures_;
    GrainImage* image_ = nullptr;
    QLabel* title_ = nullptr;
    IndicatorLayer* indicators_ = nullptr;  // guide lines and overall sizes
    GhostShape* ghost_ = nullptr;
    QLabel* moveLabel_ = nullptr;
    QLabel* lengthLabel_ = nullptr;
    QString cursorFolder_;
    CursorArt cursorArt_;
    DragCursor shownCursor_ = DragCursor::None;  // the cursor last set on the piece image
};

}  // namespace kizamo
