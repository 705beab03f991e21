// Dragging on screen: the piece image reports the pointer in twips, the ghost and labels follow
// the drag state, and the end cursors come from their icon files or fall back to standard arrows.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/Bitmaps.h"
#include "app/ProceduralArt.h"
#include "model/BmpCodec.h"
#include "views/ViewGeometry.h"
#include "views/ViewPanes.h"

using namespace kizamo;

namespace {

struct DragScreen : ::testing::Test {
    Document doc;
    ViewState state;
    ColorTable colours{};
    QWidget window;
    ViewWidget* front = new ViewWidget(ViewKind::Front, &window);
    ViewWidget* top = new ViewWidget(ViewKind::Top, &window);
    ViewPanes panes{doc, state, colours, *front, *top};

    void SetUp() override {
        doc.Catalogue[0] = {89, 39, 1880, 0, "2×4", "0"};
        doc.CatalogueCount = 1;
        window.resize(400, 600);
        front->setGeometry(0, 0, 400, 300);
        top->setGeometry(0, 300, 400, 300);
        panes.takeSizes();
        doc.PieceCount = 1;
        WoodPiece& p = doc.Pieces[1];
        p.PosX = 200;
        p.PosZ = 300;
        p.Length = 600;
        p.Orientation = 1;
        p.Visible = true;
        doc.CurrentPiece = 1;
        panes.run([](ViewContext& v) { RedrawViews(v); });
    }
};

TEST_F(DragScreen, GhostAndMoveLabelFollowTheDragState) {
    const auto tw = [](double mm) { return mm * 8; };
    panes.run([&](ViewContext& v) {
        HoverPiece(v, ViewKind::Top, 1, tw(300), tw(40));
        PressPiece(v, ViewKind::Top, 1, DragButton::Left, tw(300), tw(40));
        DragStep(v, ViewKind::Top, tw(357), tw(53), false, false);
    });
    GhostShape* ghost = top->ghost();
    ASSERT_TRUE(ghost->isVisibleTo(top));
    const CanvasPoint corner = ToTwips(state, ViewKind::Top, 257, 313);
    EXPECT_EQ(ghost->geometry().topLeft(),
              QPoint(PainterCanvas::toPixel(corner.x), PainterCanvas::toPixel(corner.y)));
    EXPECT_NEAR(ghost->width(), 600 * 8 / 15.0, 1.5);
    EXPECT_EQ(ghost->fill(), QColor(221, 243, 163));
    EXPECT_EQ(ghost->border(), QColor(Qt::black));
    EXPECT_FALSE(front->ghost()->isVisibleTo(front));
    EXPECT_TRUE(top->moveLabel()->isVisibleTo(top));
    EXPECT_EQ(top->moveLabel()->text(), QStringLiteral("横= 57  縦=13"));
    EXPECT_EQ(top->moveLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));

    panes.run([](ViewContext& v) {
        ReleasePiece(v, ViewKind::Top, 1, DragButton::Left);
        RedrawViews(v);
    });
    EXPECT_FALSE(ghost->isVisibleTo(top));
    EXPECT_FALSE(top->moveLabel()->isVisibleTo(top));
    EXPECT_EQ(front->ghost()->border(), QColor(0, 0, 128));
}

TEST_F(DragScreen, PieceImageReportsHoverAndButtonsInTwips) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    GrainImage* image = top->pieceImage();
    ASSERT_TRUE(image->isVisible());
    QSignalSpy moved(top, &ViewWidget::pieceMoved);
    QSignalSpy pressed(top, &ViewWidget::piecePressed);
    QSignalSpy released(top, &ViewWidget::pieceReleased);

    QTest::mouseMove(image, QPoint(20, 5));
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.last().at(0).value<Qt::MouseButtons>(), Qt::NoButton);
    EXPECT_EQ(moved.last().at(2).toPointF(), QPointF(300, 75));

    QTest::mousePress(image, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 4));
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(pressed[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(pressed[0][2].toPointF(), QPointF(150, 60));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(10, 4));
    ASSERT_EQ(released.size(), 1);
    EXPECT_FALSE(image->buttonHeld());
}

TEST(DragCursors, EndCursorsFromTheirFilesOrStandardArrows) {
    QTemporaryDir empty, drawn, broken;
    ASSERT_TRUE(WriteProgramBitmaps(drawn.path()).isEmpty());
    for (const char* name : {"migiC.ico", "hidariC.ico", "shitac.ico", "ueC.ico"}) {
        QFile file(broken.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not an icon");
    }
    const struct {
        DragCursor cursor;
        Qt::CursorShape fallback;
    } cases[] = {{DragCursor::Right, Qt::SizeHorCursor},
                 {DragCursor::Left, Qt::SizeHorCursor},
                 {DragCursor::Down, Qt::SizeVerCursor},
                 {DragCursor::Up, Qt::SizeVerCursor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cursor));
        EXPECT_EQ(DragZoneCursor(empty.path(), c.cursor).shape(), c.fallback);
        EXPECT_EQ(DragZoneCursor(broken.path(), c.cursor).shape(), c.fallback);
        const QCursor loaded = DragZoneCursor(drawn.path(), c.cursor);
        EXPECT_EQ(loaded.shape(), Qt::BitmapCursor);
        const QPixmap picture = loaded.pixmap();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(loaded.hotSpot(), QPoint(picture.width() / 2, picture.height() / 2));
    }
    EXPECT_EQ(DragZoneCursor(drawn.path(), DragCursor::Move).shape(), Qt::SizeAllCursor);
}

// On a screen of two pixels to the unit the program's own end cursor is drawn afresh at 64×64
// for the 32 units it covers; an icon of the user's own is shown as it is.
TEST(DragCursors, OwnEndCursorsAreDrawnInTheScreensPixels) {
    QTemporaryDir drawn, foreign;
    ASSERT_TRUE(WriteProgramBitmaps(drawn.path()).isEmpty());
    QFile file(foreign.filePath("migiC.ico"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(EncodeIco32(DrawEndCursor(ArrowDirection::Up)));
    file.close();
    const CursorArt art = [](DragCursor cursor, int size) {
        return cursor == DragCursor::Right ? DrawEndCursor(ArrowDirection::Right, size)
                                           : RgbaImage();
    };

    const QPixmap sharp = DragZoneCursor(drawn.path(), DragCursor::Right, 2, art).pixmap();
    EXPECT_EQ(sharp.size(), QSize(64, 64));
    EXPECT_EQ(sharp.devicePixelRatio(), 2);
    EXPECT_EQ(DragZoneCursor(drawn.path(), DragCursor::Right, 1, art).pixmap().size(),
              QSize(32, 32));
    const QPixmap theirs = DragZoneCursor(foreign.path(), DragCursor::Right, 2, art).pixmap();
    EXPECT_EQ(theirs.size(), QSize(32, 32));
    EXPECT_EQ(theirs.devicePixelRatio(), 1);
}

}  // namespace
