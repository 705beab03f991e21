// The automatic photo 0 without a window, for the command line: the design's 3D view as it first
// appears, every piece in the colour of its part number, drawn by our own renderer and framed so
// that the whole design fills the picture, whatever its size.
#pragma once

#include <QString>

#include "model/Document.h"
#include "model/PieceExtents.h"
#include "model/RgbaImage.h"
#include "model/Settings.h"

namespace kizamo {

class Prompter;

// The size of the 3D area the photo is taken at: about that of the standard layout.
constexpr int HeadlessPhotoWidth = 640;
constexpr int HeadlessPhotoHeight = 480;
// The part of the picture's width or height the design's box reaches across, whichever it
// reaches first.
constexpr double FramedPhotoFill = 0.8;

// The scale (scene units per millimetre) at which the box `bounds`, centred in front of the camera
// as the start view places it, spans FramedPhotoFill of a `width` × `height` picture; 0 for a
// box with no size.
double FramingScale(const PieceBounds& bounds, int width, int height);

// Renders the start view of `doc`, whose parts the parts numbering has numbered, framed as above,
// with the textures of `textureFolder`; boxes (an unreadable texture) go to `prompter`. Empty when
// the renderer cannot start or the design has no pieces.
RgbaImage RenderPartColouredPhoto(Document& doc, const ColorTable& colours,
                                  const QString& textureFolder, Prompter& prompter);

}  // namespace kizamo
