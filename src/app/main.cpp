// Program start: command line, application folder, bitmaps, fonts, then the splash.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <memory>

#include "app/AppFolder.h"
#include "app/ApplicationIdentity.h"
#include "app/BatchMode.h"
#include "app/Bitmaps.h"
#include "app/MessageIcons.h"
#include "app/ProductInfo.h"
#include "app/QtPrompter.h"
#include "app/SplashWindow.h"
#include "app/StartMenu.h"
#include "model/Session.h"
#include "model/Settings.h"

using namespace kizamo;

int main(int argc, char** argv) {
    // Answered before the window system is touched, so they also work without a display.
    if (const std::optional<int> status = RunBatchMode(argc, argv)) return *status;

    QApplication app(argc, argv);
    SetApplicationIdentity();
    // The message boxes' icons are the program's own, sharp at any scale.
    QApplication::setStyle(new MessageIconStyle);
    QApplication::setFont(QFont(InterfaceFontFamily(), InterfaceFontPointSize));
    // The whole interface is Japanese, the system's own dialogs (file dialog, buttons) too.
    QTranslator qtJapanese;
    if (qtJapanese.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtJapanese);
    // The start menu ends the program itself; closing the splash must not.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(app);

    std::optional<QString> explicitFolder;
    if (parser.isSet(QStringLiteral("app-folder")))
        explicitFolder = parser.value(QStringLiteral("app-folder"));
    const QString userData =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/kizamo";
    const AppFolderChoice choice =
        ChooseAppFolder(QCoreApplication::applicationDirPath(), explicitFolder, userData);

    QtPrompter prompter;
    if (choice.folder.isEmpty()) {
        std::fputs(qPrintable(choice.error + '\n'), stderr);
        prompter.message(choice.error);
        return 1;
    }
    // A bitmap that cannot be written only costs its picture; the program still runs.
    EnsureProgramBitmaps(choice.folder);

    Session session;
    session.AppFolder = choice.folder;

    std::unique_ptr<StartMenu> menu;
    const auto showMenu = [&] {
        menu = std::make_unique<StartMenu>(session, prompter);
        menu->load();
        menu->show();
    };

    // A drawing named on the command line (a file manager opening a .dtf) opens at once in the
    // main window; the start menu stays behind it as after any drawing.
    if (const QStringList drawings = parser.positionalArguments(); !drawings.isEmpty()) {
        ReadCaptionTable(session.AppFolder, session.Captions);
        showMenu();
        QTimer::singleShot(0, menu.get(),
                           [&, path = drawings.first()] { menu->openDrawingFile(path); });
        return app.exec();
    }

    SplashWindow splash(session, showMenu);
    splash.show();
    return app.exec();
}
