// Program start: command line, application folder, bitmaps, fonts, then the splash.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

#include "app/AppFolder.h"
#include "app/Bitmaps.h"
#include "app/ProductInfo.h"
#include "app/QtPrompter.h"
#include "app/Session.h"
#include "app/SplashWindow.h"
#include "app/StartMenu.h"

using namespace kizamo;

int main(int argc, char** argv) {
    // Answered before the window system is touched, so it also works without a display.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--version") == 0) {
            std::fputs(qPrintable(ProductTitle() + QLatin1Char(' ') + VersionText() + '\n'),
                       stdout);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(ProductTitle());
    QApplication::setApplicationDisplayName(ProductTitle());
    QApplication::setApplicationVersion(VersionText());
    QApplication::setFont(QFont(InterfaceFontFamily(), InterfaceFontPointSize));
    // The start menu ends the program itself; closing the splash must not.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("木工家具の設計"));
    parser.addHelpOption();
    const QCommandLineOption folderOption(
        QStringLiteral("app-folder"),
        QStringLiteral("設定ファイル・画像・バックアップを置くフォルダー"), QStringLiteral("DIR"));
    const QCommandLineOption versionOption(QStringLiteral("version"),
                                           QStringLiteral("版を表示して終わる"));
    parser.addOption(folderOption);
    parser.addOption(versionOption);
    parser.process(app);

    std::optional<QString> explicitFolder;
    if (parser.isSet(folderOption)) explicitFolder = parser.value(folderOption);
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
    SplashWindow splash(session, [&] {
        menu = std::make_unique<StartMenu>(session, prompter);
        menu->load();
        menu->show();
    });
    splash.show();
    return app.exec();
}
