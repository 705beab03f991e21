// The start view of the 3D scene, coloured by part and framed to the design, rendered into an
// image.
#include "scene3d/HeadlessPhoto.h"

#include <algorithm>
#include <cmath>

#include "scene3d/PhotoFiles.h"
#include "scene3d/RmRaster.h"
#include "scene3d/Scene3D.h"

namespace kizamo {

double FramingScale(const PieceBounds& bounds, int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    // Pixels per scene unit across at distance 1, as the renderer projects.
    const double focal = 0.5 * std::min(width, height) / RenderViewField;
    const double depth = std::max(0.0, bounds.D()) / 2;
    // The box's near face, at ModelDistance - s × depth, is what reaches out furthest: its half
    // size s × extent / 2 projects to focal × that / distance, which is to be FramedPhotoFill of
    // half the picture. Solved for s along each side of the picture.
    double scale = 0;
    for (const auto& [extent, pixels] : {std::pair{bounds.W(), width}, {bounds.H(), height}}) {
        const double half = std::max(0.0, extent) / 2;
        const double room = FramedPhotoFill * pixels / 2;
        const double s = room * ModelDistance / (focal * half + room * depth);
        if (std::isfinite(s) && s > 0 && (scale == 0 || s < scale)) scale = s;
    }
    return scale;
}

RgbaImage RenderPartColouredPhoto(Document& doc, const ColorTable& colours,
                                  const QString& textureFolder, Prompter& prompter) {
    if (PiecesInTable(doc) == 0) return {};
    Scene3DState state;
    state.Window = {HeadlessPhotoWidth, HeadlessPhotoHeight};
    state.FramedScale = FramingScale(BoundsOfPieces(doc), HeadlessPhotoWidth, HeadlessPhotoHeight);
    Direct3DRM engine(prompter);
    Scene3DContext ctx{doc, state, engine, colours, prompter, textureFolder};
    if (!Init3DView(ctx)) return {};
    ShowPartColours(ctx);
    return PreparePhotoImage(engine.Image(), HeadlessPhotoWidth, HeadlessPhotoHeight);
}

}  // namespace kizamo
