// The message boxes' own icons: painted at the size and pixel ratio asked for, the shape in the
// middle and the corners clear.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "app/MessageIcons.h"

using namespace kizamo;

namespace {

TEST(MessageIcons, PaintedAtTheSizeAndPixelRatioAsked) {
    MessageIconStyle style;
    for (QStyle::StandardPixmap kind :
         {QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxInformation,
          QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical}) {
        SCOPED_TRACE(int(kind));
        const QIcon icon = style.standardIcon(kind);
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = icon.pixmap(QSize(32, 32), ratio);
            ASSERT_EQ(pixmap.size(), QSize(32, 32) * ratio);
            EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
            const QImage image = pixmap.toImage();
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
            // Under the glyph's middle lies the shape's fill or the glyph, opaque.
            EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() * 3 / 4)), 255);
        }
    }
}

}  // namespace
