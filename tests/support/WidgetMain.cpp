// Entry point of the widget tests: a QApplication on the offscreen platform, then the test run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include "app/ProductInfo.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setFont(QFont(kizamo::InterfaceFontFamily(), kizamo::InterfaceFontPointSize));
    return RUN_ALL_TESTS();
}
