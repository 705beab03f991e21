// The toolkit's application name: window captions stay exactly as the windows set them.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "app/ApplicationIdentity.h"

using namespace kizamo;

// The window system appends the display name to every caption when one was set; unset, the
// display name simply follows the application name.
TEST(ApplicationIdentity, SetsNoDisplayNameThatCaptionsWouldCarry) {
    SetApplicationIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), "きざも");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "1.0.0");
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
    SetApplicationIdentity();
}
