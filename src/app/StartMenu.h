// The start menu ("開始"): new drawing, earlier drawing, colour table, version check, quit; it
// also offers to restore the backup a bad end left behind.
#pragma once

#include <QWidget>
#include <functional>

#include "app/MainViewRequest.h"
#include "model/Prompter.h"
#include "model/Session.h"

namespace kizamo {


class StartMenu : public QWidget {
    Q_OBJECT
public:
    using MainViewOpener = std::function<void(const MainViewRequest&)>;
    // Returns the chosen drawing's file name, empty when the choice was cancelled.
    using DrawingChooser = std::function<QString()>;

    StartMenu(Session& session, Prompter& prompter, QWidget* parent = nullptr);

    // Settings, colour table and the backup question. Run once, before the menu is shown.
    void load();

    // The defaults open the main window modally and maximised, show the drawing chooser (which
    // also sets the session's DrawingFolder), show the colour dialog over the session's colour
    // table, and end the program; tests put their own in.
    void setMainViewOpener(MainViewOpener opener) { openMainView_ = std::move(opener); }
    void setDrawingChooser(DrawingChooser chooser) { chooseDrawing_ = std::move(chooser); }
    void setColorTableOpener(std::function<void()> opener) { openColorTable_ = std::move(opener); }
    void setProgramEnd(std::function<void()> end) { endProgram_ = std::move(end); }

    void newDrawing();
    // Opens the drawing at `path` in the main window; its folder is the drawing folder for this
    // run.
    void openDrawingFile(const QString& path);
    void openEarlierDrawing();
    void openColorTable();
    void endProgram();


protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void checkBackup();
    void runMainView(const MainViewRequest& request);

    Session& session_;
    Prompter& prompter_;
    MainViewOpener openMainView_;
    DrawingChooser chooseDrawing_;
    std::function<void()> openColorTable_;
    std::function<void()> endProgram_;
    bool placed_ = false;
};

}  // namespace kizamo
