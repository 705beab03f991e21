// One orthographic view on screen: its raster with the grid and outlines, the current piece's
// wood-grain image and the view's title laid over it.
#pragma once

#include <QImage>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "views/PainterCanvas.h"
#include "views/ViewState.h"

namespace kizamo {

// The three wood-grain pictures; a picture that could not be read is null and shows nothing.
struct GrainPictures {
    QImage X, Y, Z;
    const QImage& of(GrainBitmap bitmap) const;
};

// Reads mokume_X.bmp, mokume_Y.bmp and mokume_Z.bmp from the application folder.
GrainPictures LoadGrainPictures(const QString& appFolder);

// A picture stretched over the whole widget. Without a picture it draws nothing but still takes
// the pointer, so the piece under it can be grabbed either way.
class GrainImage : public QWidget {
    Q_OBJECT
public:
    explicit GrainImage(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitRaster();

    ViewKind kind_;
    // An off-screen image per view keeps what is drawn until the grid is drawn afresh; the drag
    // code draws its markers into it between full redraws.
    QImage raster_;
    PainterCanvas canvas_{raster_};
    GrainPictures pictures_;
    GrainImage* image_ = nullptr;
    QLabel* title_ = nullptr;
};

}  // namespace kizamo
