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
#include "app/Bitmaps.h"
#include "app/ProductInfo.h"
#include "app/QtPrompter.h"
#include "app/SplashWindow.h"
#include "app/StartMenu.h"
#include "model/DrawingListing.h"
#include "model/Session.h"
#include "model/Settings.h"

using namespace kizamo;

namespace {

// The folder given with --app-folder DIR or --app-folder=DIR, if any.
std::optional<QString> appFolderArgument(int argc, char** argv) {
    const QByteArray option = "--app-folder";
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == option) return i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (arg.startsWith(option + '=')) return QString::fromLocal8Bit(arg.mid(option.size() + 1));
    }
    return std::nullopt;
}

QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/kizamo";
}

// `--list PATH.dtf`: the drawing's catalogue and piece list as UTF-8 on stdout, no window. The
// materials are those the window would show, so the application folder is found as for a run.
int listDrawing(int argc, char** argv, const char* path) {
    if (path == nullptr) {
        std::fputs("--list には図面ファイルのパスを続けてください。\n", stderr);
        return 1;
    }
    const QCoreApplication core(argc, argv);
    const AppFolderChoice choice = ChooseAppFolder(QCoreApplication::applicationDirPath(),
                                                   appFolderArgument(argc, argv), userDataFolder());
    const ListingResult listing = ListDrawingFile(QString::fromLocal8Bit(path), choice.folder);
    const QByteArray err = listing.err.toUtf8();
    const QByteArray out = listing.out.toUtf8();
    std::fwrite(err.constData(), 1, static_cast<size_t>(err.size()), stderr);
    std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
    return listing.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before the window system is touched, so it also works without a display.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--version") == 0) {
            std::fputs(qPrintable(ProductTitle() + QLatin1Char(' ') + VersionText() + '\n'),
                       stdout);
            return 0;
        }
        if (qstrcmp(argv[i], "--list") == 0)
            return listDrawing(argc, argv, i + 1 < argc ? argv[i + 1] : nullptr);
    }

    QApplication app(argc, argv);
    SetApplicationIdentity();
    QApplication::setFont(QFont(InterfaceFontFamily(), InterfaceFontPointSize));
    // The whole interface is Japanese, the system's own dialogs (file dialog, buttons) too.
    QTranslator qtJapanese;
    if (qtJapanese.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtJapanese);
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
    const QCommandLineOption listOption(QStringLiteral("list"),
                                        QStringLiteral("図面の材料と木材の一覧を表示して終わる"),
                                        QStringLiteral("PATH.dtf"));
    parser.addOption(folderOption);
    parser.addOption(versionOption);
    parser.addOption(listOption);
    parser.addPositionalArgument(QStringLiteral("drawing"), QStringLiteral("開く図面 (.dtf)"),
                                 QStringLiteral("[PATH.dtf]"));
    parser.process(app);

    std::optional<QString> explicitFolder;
    if (parser.isSet(folderOption)) explicitFolder = parser.value(folderOption);
    const AppFolderChoice choice =
        ChooseAppFolder(QCoreApplication::applicationDirPath(), explicitFolder, userDataFolder());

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
