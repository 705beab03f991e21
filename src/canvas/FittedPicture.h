// A picture fitted into a frame with its own proportions: as large as the frame allows, centred.
#pragma once

#include <algorithm>
#include <cmath>

#include "canvas/Canvas.h"

namespace kizamo {

// The part of the frame between `corner1` and `corner2` that a picture of `pictureWidth` ×
// `pictureHeight` pixels fills without being stretched, centred in it. The whole frame for a
// picture without pixels.
inline void FitPictureRect(CanvasPoint& corner1, CanvasPoint& corner2, int pictureWidth,
                           int pictureHeight) {
    const double left = std::min(corner1.x, corner2.x), right = std::max(corner1.x, corner2.x);
    const double top = std::min(corner1.y, corner2.y), bottom = std::max(corner1.y, corner2.y);
    const double frameW = right - left, frameH = bottom - top;
    if (pictureWidth <= 0 || pictureHeight <= 0 || !(frameW > 0) || !(frameH > 0)) return;
    const double scale = std::min(frameW / pictureWidth, frameH / pictureHeight);
    const double w = pictureWidth * scale, h = pictureHeight * scale;
    corner1 = {left + (frameW - w) / 2, top + (frameH - h) / 2};
    corner2 = {corner1.x + w, corner1.y + h};
}

// Draws `image` fitted into the frame; the rest of the frame is left as it is.
inline void DrawFittedPicture(Canvas& canvas, CanvasPoint corner1, CanvasPoint corner2,
                              const RgbaImage& image) {
    FitPictureRect(corner1, corner2, image.width, image.height);
    canvas.picture(corner1, corner2, image);
}

}  // namespace kizamo
