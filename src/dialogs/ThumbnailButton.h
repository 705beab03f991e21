// One clickable thumbnail of the drawing chooser: a drawing's first photo scaled into its cell,
// with a frame while it is the highlighted one.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace kizamo {

class ThumbnailButton : public QWidget {
public:
    // `resolvePicture` names the picture file; `fallback` is shown when that cannot be read.
    ThumbnailButton(const QString& fileName, std::function<QString()> resolvePicture,
                    const QString& fallback, QWidget* parent);

    const QString& fileName() const { return fileName_; }
    void setFramed(bool framed);
    bool framed() const { return framed_; }

    // The file the thumbnail shows, empty when neither picture could be read. The picture is
    // looked up and read on first paint or first call, so a folder of hundreds of drawings only
    // reads the ones that come into view.
    QString shownPicturePath();
    const QImage& picture();

    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void load();
    QRect pictureArea() const;

    QString fileName_;
    std::function<QString()> resolvePicture_;
    QString fallback_;
    QString shownPath_;
    QImage picture_;
    bool loaded_ = false;
    bool framed_ = false;
    bool swallowRelease_ = false;  // the release that ends a double click is no further click
};

}  // namespace kizamo
