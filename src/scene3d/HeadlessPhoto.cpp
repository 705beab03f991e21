// The start view of the 3D scene, coloured by part, rendered into an image.
#include "scene3d/HeadlessPhoto.h"

#include "scene3d/PhotoFiles.h"
#include "scene3d/Scene3D.h"

namespace kizamo {

RgbaImage RenderPartColouredPhoto(Document& doc, const ColorTable& colours,
                                  const QString& textureFolder, Prompter& prompter) {
    if (PiecesInTable(doc) == 0) return {};
    Scene3DState state;
    state.Window = {HeadlessPhotoWidth, HeadlessPhotoHeight};
    Direct3DRM engine(prompter);
    Scene3DContext ctx{doc, state, engine, colours, prompter, textureFolder};
    if (!Init3DView(ctx)) return {};
    ShowPartColours(ctx);
    return PreparePhotoImage(engine.Image(), HeadlessPhotoWidth, HeadlessPhotoHeight);
}

}  // namespace kizamo
