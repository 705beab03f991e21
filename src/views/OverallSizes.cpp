// Overall size marks: dimension lines a fixed number of twips beside the design's bounds.
#include "views/OverallSizes.h"

#include "model/NumberFormat.h"
#include "model/PieceExtents.h"

namespace kizamo {

void ShowOverallSizes(ViewContext& views) {
    Document& doc = views.doc;
    OverallSizeMarks& marks = views.state.OverallSizes;
    marks.Shown = PiecesInTable(doc) > 0;
    if (!marks.Shown) return;

    const PieceBounds bounds = BoundsOfPieces(doc);
    const double minX = bounds.MinX, minY = bounds.MinY, minZ = bounds.MinZ;
    const double maxX = bounds.MaxX, maxY = bounds.MaxY, maxZ = bounds.MaxZ;
    const double cx = maxX - (maxX - minX) / 2;
    const double cy = maxY - (maxY - minY) / 2;
    const double cz = maxZ - (maxZ - minZ) / 2;
    // Twips as millimetres at the current zoom, so the marks stand off the design by the same
    // distance on the screen whatever the zoom.
    const double zoom = views.state.Zoom > 0 ? views.state.Zoom : 1;
    const auto t = [zoom](double twips) { return twips / zoom; };

    marks.ScaleX_LINE = {OverlayLine{minX, maxY + t(40), minX, maxY + t(360)},
                         OverlayLine{minX, maxY + t(200), maxX, maxY + t(200)},
                         OverlayLine{maxX, maxY + t(40), maxX, maxY + t(360)}};
    marks.ScaleY_LINE = {OverlayLine{maxX + t(40), minY, maxX + t(360), minY},
                         OverlayLine{maxX + t(200), minY, maxX + t(200), maxY},
                         OverlayLine{maxX + t(40), maxY, maxX + t(360), maxY}};
    marks.ScaleZ_LINE = {OverlayLine{maxX + t(40), minZ, maxX + t(360), minZ},
                         OverlayLine{maxX + t(200), minZ, maxX + t(200), maxZ},
                         OverlayLine{maxX + t(40), maxZ, maxX + t(360), maxZ}};

    const auto text = [](const char* prefix, double size) {
        return QString::fromUtf8(prefix) + PlainNumber(size) + QStringLiteral("mm");
    };
    marks.ScaleY_Lbl = {text("高さ最大=", maxY - minY), maxX + t(250), cy, false};
    marks.ScaleX_Lbl = {text("横幅最大=", maxX - minX), cx, maxY + t(250), true};
    marks.ScaleZ_Lbl = {text("奥行最大=", maxZ - minZ), maxX + t(250), cz, false};
}

}  // namespace kizamo
