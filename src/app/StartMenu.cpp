// Start menu: its four buttons, the title box loop of a new drawing and the backup restore.
#include "app/StartMenu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/CaptionApply.h"
#include "app/Logo.h"
#include "app/MainView.h"
#include "app/ProductInfo.h"
#include "app/SessionSetup.h"
#include "app/StartRules.h"
#include "dialogs/ColorTableDialog.h"
#include "dialogs/DrawingChooser.h"

namespace kizamo {

namespace {
const QString BackupQuestion =
    QStringLiteral("前回の終了処理が原因で、バックアップデータが残っています。復元しますか？");
const QString TitlePrompt = QStringLiteral("作品のタイトルを入れてください。(椅子、机、本箱など)");
const QString TitleBoxTitle = QStringLiteral("タイトル名");
const QString BadFileNameMessage =
    QStringLiteral("ファイル名が正しくありません。ファイル名に使用できない記号が含まれています。");
const QString BackupFileName = QStringLiteral("bkp.dtf");
}  // namespace

StartMenu::StartMenu(Session& session, Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      session_(session),
      prompter_(prompter) {
    setObjectName(QStringLiteral("Wizard"));
    setWindowTitle(QStringLiteral("開始"));

    auto* logo = new LogoWidget(this);
    logo->setFixedSize(52, 52);
    auto* title = new QLabel(ProductTitle(), this);
    QFont titleFont = title->font();
    titleFont.setPointSize(20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: rgb(104, 62, 26);"));
    auto* header = new QHBoxLayout;
    header->addWidget(logo);
    header->addWidget(title, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 18, 18);
    column->setSpacing(8);
    column->addLayout(header);
    column->addSpacing(4);

    const auto addButton = [&](const char* name, const QString& caption,
                               void (StartMenu::*slot)()) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setMinimumSize(250, 40);
        connect(button, &QPushButton::clicked, this, slot);
        column->addWidget(button);
        return button;
    };
    addButton("Command1", QStringLiteral("新しい図面を作る"), &StartMenu::newDrawing);
    addButton("Command2", QStringLiteral("前に作った図面を見る"), &StartMenu::openEarlierDrawing);
    addButton("Command5", QStringLiteral("カラーテーブルの設定"), &StartMenu::openColorTable);
    column->addSpacing(6);
    addButton("Command3", QStringLiteral("終わる"), &StartMenu::endProgram);
    ApplyCaptions(this, session_.Captions, {{48, "Command1"}, {49, "Command2"}, {50, "Command3"}});
    setFixedSize(sizeHint());

    openMainView_ = [this](const MainViewRequest& request) {
        MainView view(session_, prompter_, request, this);
        // The full work area also where no window manager carries out the maximised state.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            view.setGeometry(screen->availableGeometry());
        }
        view.setWindowState(view.windowState() | Qt::WindowMaximized);
        view.exec();
    };
    chooseDrawing_ = [this] {
        const auto chosen = ChooseDrawing(this, session_, prompter_);
        return chosen ? chosen->fileName : QString();
    };
    openColorTable_ = [this] {
        RunColorTableDialog(this, session_.Colors, session_.AppFolder, prompter_);
    };
    endProgram_ = [] { QCoreApplication::exit(0); };
}

void StartMenu::load() {
    // Once per run: the start menu reads the settings only when the program starts.
    if (const QString warning = LoadStartMenuSettings(session_); !warning.isEmpty())
        prompter_.message(warning);
    checkBackup();
}

void StartMenu::checkBackup() {
    const QString& appFolder = session_.AppFolder;
    if (!BackupExists(appFolder)) return;
    if (prompter_.message(BackupQuestion, Prompter::Buttons::YesNo) == Prompter::Answer::Yes) {
        // A failed copy ends the restore without a word; the menu simply stays.
        if (!RestoreBackup(appFolder, session_.DrawingFolder)) return;
        runMainView({BackupFileName, BackupFileName, StartKind::OpenDrawing});
    } else {
        DeleteBackup(appFolder);
    }
}

void StartMenu::newDrawing() {
    for (;;) {
        const auto answer = prompter_.input(TitlePrompt, TitleBoxTitle, session_.LastTitleInput);
        if (!answer) return;
        session_.LastTitleInput = *answer;
        if (answer->isEmpty()) return;
        if (const auto forbidden = ForbiddenTitleCharacter(*answer)) {
            prompter_.message(ForbiddenTitleMessage(*forbidden));
            continue;
        }
        if (TitleTooLong(*answer, session_.DrawingFolder)) {
            prompter_.message(TitleTooLongMessage(LongestTitleBytes(session_.DrawingFolder)));
            continue;
        }
        const QString fileName = DrawingFileNameFor(*answer);
        if (IsBadFileName(fileName)) {
            prompter_.message(BadFileNameMessage);
            continue;
        }
        runMainView({fileName, fileName, StartKind::NewDrawing});
        return;
    }
}

void StartMenu::openEarlierDrawing() {
    if (!chooseDrawing_) return;
    const QString fileName = chooseDrawing_();
    if (fileName.isEmpty()) return;
    runMainView({fileName, fileName, StartKind::OpenDrawing});
}

void StartMenu::openDrawingFile(const QString& path) {
    const QFileInfo file(path);
    session_.DrawingFolder = file.absolutePath();
    runMainView({file.fileName(), file.fileName(), StartKind::OpenDrawing});
}

void StartMenu::openColorTable() {
    if (openColorTable_) openColorTable_();
}

void StartMenu::endProgram() {
    if (endProgram_) endProgram_();
}

void StartMenu::runMainView(const MainViewRequest& request) {
    if (openMainView_) openMainView_(request);
}

// Closing the menu with its close box ends the program like "終わる".
void StartMenu::closeEvent(QCloseEvent* event) {
    event->accept();
    endProgram();
}

void StartMenu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_) return;
    placed_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

}  // namespace kizamo
