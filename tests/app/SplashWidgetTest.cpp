// Checks the splash: its labels, the caption table's platform line and closing by a key.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "Version.h"
#include "app/SplashWindow.h"
#include "support/TestFiles.h"

using namespace kizamo;

namespace {
QString LabelText(const QWidget& w, const char* name) {
    const auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}
}  // namespace

TEST(SplashWidgetTest, ShowsTitlePlatformAndVersion) {
    QTemporaryDir dir;
    Session session;
    session.AppFolder = dir.path();
    SplashWindow splash(session, [] {});
    EXPECT_EQ(splash.objectName(), "FrmSplash");
    EXPECT_EQ(LabelText(splash, "lblProductName"), "きざも");
    EXPECT_EQ(LabelText(splash, "lblPlatform"), "for Windows");
    EXPECT_EQ(
        LabelText(splash, "lblVersion"),
        QStringLiteral("Ver %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision));
}

TEST(SplashWidgetTest, ReadsTheCaptionTableForThePlatformLine) {
    QTemporaryDir dir;
    test::WriteCaptionTable(dir.path(), QStringLiteral("EN"));
    Session session;
    session.AppFolder = dir.path();
    SplashWindow splash(session, [] {});
    EXPECT_TRUE(session.Captions.Loaded);
    EXPECT_EQ(LabelText(splash, "lblPlatform"), "C2");

    QTemporaryDir japanese;
    test::WriteCaptionTable(japanese.path(), QStringLiteral("JP"));
    session.AppFolder = japanese.path();
    SplashWindow builtIn(session, [] {});
    EXPECT_EQ(LabelText(builtIn, "lblPlatform"), "for Windows");
}

TEST(SplashWidgetTest, KeyClosesItAndOpensTheStartMenuOnce) {
    QTemporaryDir dir;
    Session session;
    session.AppFolder = dir.path();
    int opened = 0;
    bool visibleWhenOpened = true;
    SplashWindow* self = nullptr;
    SplashWindow splash(session, [&] {
        ++opened;
        visibleWhenOpened = self->isVisible();
    });
    self = &splash;
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));

    QTest::keyClick(&splash, Qt::Key_Space);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(visibleWhenOpened);  // gone before the menu's load can open the main window
    EXPECT_FALSE(splash.isVisible());
    QTest::keyClick(&splash, Qt::Key_Return);
    EXPECT_EQ(opened, 1);
}
