// The assembly photo panel `pict_up`: a caption, three buttons that take a photo of the 3D view,
// the three thumbnails, and "OK" and "ｷｬﾝｾﾙ". The main window does the taking; the panel shows.
#pragma once

#include <QFrame>
#include <array>

#include "model/RgbaImage.h"

class QLabel;
class QPushButton;

namespace kizamo {

class PhotoPanel : public QFrame {
    Q_OBJECT
public:
    explicit PhotoPanel(QWidget* parent = nullptr);

    // Thumbnail `Image1(k)` shows `image` fitted into it, unstretched; an empty image clears it.
    void setThumbnail(int k, const RgbaImage& image);
    const RgbaImage& thumbnail(int k) const;

signals:
    void takePhotoClicked(int k);  // "写真取り1..3"
    void okClicked();              // Command27
    void cancelClicked();          // Command28

private:
    QLabel* caption_;
    std::array<QPushButton*, 3> Command3{};
    std::array<QWidget*, 3> Image1{};
    std::array<RgbaImage, 3> thumbnails_;
    QPushButton* Command27;
    QPushButton* Command28;
};

}  // namespace kizamo
