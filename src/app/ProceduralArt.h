// The program's pictures, drawn by code: wood grain, the 3D textures, the end cursors and the
// "no picture" icon. Every generator is deterministic (fixed seeds, own hash noise).
#pragma once

#include "model/RgbaImage.h"

namespace kizamo {

// Side grain of a spruce-pine-fir board. Horizontal runs the grain left to right (256×64), for a
// piece lying left-right in a view; Vertical runs it top to bottom (64×256).
enum class GrainDirection { Horizontal, Vertical };
RgbaImage DrawSideGrain(GrainDirection direction);

// End grain, 256×256: growth-ring arcs around a pith below the picture.
RgbaImage DrawEndGrain();

// The 3D wood texture, 256×256, grain along u; it tiles in both directions.
RgbaImage DrawWoodTexture();

// The 3D texture of overlapping pieces, 128×128: red diagonal net on a pale ground; it tiles.
RgbaImage DrawNetTexture();

// 32×32 cursor for stretching a piece at one end: a bar through the centre (16, 16) standing for
// the board end and an arrow from it towards `direction`. Black with a white rim, the rest
// transparent. `size` draws the same cursor in that many pixels, for a scaled screen.
enum class ArrowDirection { Right, Left, Down, Up };
RgbaImage DrawEndCursor(ArrowDirection direction, int size = 32);

// 48×48 icon for a drawing without a photo: a dimmed landscape in a frame, struck through.
RgbaImage DrawNoPictureIcon();

}  // namespace kizamo
