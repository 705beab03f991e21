// The automatic photo 0 without a window, for the command line: the design's 3D view as it first
// appears, every piece in the colour of its part number, drawn by our own renderer.
#pragma once

#include <QString>

#include "model/Document.h"
#include "model/RgbaImage.h"
#include "model/Settings.h"

namespace kizamo {

class Prompter;

// The size of the 3D area the photo is taken at: about that of the standard layout.
constexpr int HeadlessPhotoWidth = 640;
constexpr int HeadlessPhotoHeight = 480;

// Renders the start view of `doc`, whose parts the parts numbering has numbered, with the
// textures of `textureFolder`; boxes (an unreadable texture) go to `prompter`. Empty when the
// renderer cannot start or the design has no pieces.
RgbaImage RenderPartColouredPhoto(Document& doc, const ColorTable& colours,
                                  const QString& textureFolder, Prompter& prompter);

}  // namespace kizamo
