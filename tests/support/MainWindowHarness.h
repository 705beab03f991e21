// One main window for widget tests: an application folder of its own with the 3D textures and an
// optional material catalogue, a scripted prompter, and helpers that find controls by their names
// and drive them as a user does.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/MainView.h"
#include "app/ProceduralArt.h"
#include "model/BmpCodec.h"
#include "model/TextFile.h"
#include "scene3d/Scene3D.h"
#include "support/ScriptedPrompter.h"
#include "support/TestFiles.h"

namespace kizamo::test {

// What closing or leaving the window asks while there is unsaved work.
inline const QString SaveQuestion = QStringLiteral("現在の作業を保存しますか？");

// Catalogue records as Zairyo.dat holds them: name, index, thickness, width, stock length, price.
inline const QString OneByFour = QStringLiteral("\"1×4\",0,19,89,1880,0");
inline const QString TwoByFour = QStringLiteral("\"2×4\",1,39,89,1880,0");
inline const QString TwoBySix = QStringLiteral("\"2×6\",2,39,129,3650,980");

class MainWindowHarness : public ::testing::Test {
protected:
    void SetUp() override {
        session.AppFolder = dir.path();
        session.DrawingFolder = dir.filePath("DATA");
        QDir().mkpath(session.DrawingFolder);
        // The 3D view reads its two textures from the application folder at every build.
        static const QByteArray wood = EncodeBmp24(DrawWoodTexture());
        static const QByteArray net = EncodeBmp24(DrawNetTexture());
        ASSERT_TRUE(WriteWholeFile(dir.filePath(WoodTextureFile), wood).ok());
        ASSERT_TRUE(WriteWholeFile(dir.filePath(NetTextureFile), net).ok());
    }

    // The default catalogue Zairyo.dat a new drawing takes its materials from.
    void writeCatalogue(const QStringList& records) {
        WriteCp932Lines(dir.filePath("Zairyo.dat"), records);
    }
    // Opens a main window on `fileName` in the drawing folder, replacing the one before.
    MainView& open(const QString& fileName = QStringLiteral("棚.dtf"),
                   StartKind mode = StartKind::NewDrawing) {
        window = std::make_unique<MainView>(session, prompter,
                                            MainViewRequest{fileName, fileName, mode});
        return *window;
    }
    // Shows the window at `size` pixels, as the pointer and keys need.
    void show(QSize size) {
        window->resize(size);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    Document& doc() { return window->document(); }
    QString inFolder(const QString& name) const { return session.DrawingFolder + "/" + name; }

    template <typename W = QWidget>
    W* get(const QString& name) const {
        W* widget = window->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    void click(const QString& name) {
        QTest::mouseClick(get<QAbstractButton>(name), Qt::LeftButton);
    }
    // The pointer arrives over `control`'s middle, as the window system tells it.
    static void hover(QWidget* control) {
        ASSERT_NE(control, nullptr);
        const QPointF middle = QRectF(control->rect()).center();
        QEnterEvent event(middle, control->window()->mapFromGlobal(control->mapToGlobal(middle)),
                          control->mapToGlobal(middle));
        QCoreApplication::sendEvent(control, &event);
    }
    void hover(const QString& name) { hover(get(name)); }

    // Adds a piece through the add panel: `material`'s line of its list when given, then the
    // length confirmed with Enter.
    void addPiece(const QString& length, int material = -1) {
        click("Command26");
        if (material >= 0) get<QListWidget>("List3")->setCurrentRow(material);
        auto* text1 = get<QLineEdit>("Text1");
        text1->setText(length);
        QTest::keyClick(text1, Qt::Key_Return);
    }
    // Types a length into the editing frame and confirms it with Enter.
    void typeLength(const QString& text) {
        auto* text2 = get<QLineEdit>("Text2");
        text2->setText(text);
        QTest::keyClick(text2, Qt::Key_Return);
    }
    void selectOnly(std::initializer_list<int> pieces) {
        for (int n = 1; n <= doc().PieceCount; ++n) doc().Pieces[n].Selected = false;
        for (int n : pieces) doc().Pieces[n].Selected = true;
    }

    QStringList listLines() const {
        QStringList lines;
        const auto* list = get<QListWidget>("List1");
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
    QStringList items(const QString& comboName) const {
        QStringList texts;
        const auto* box = get<QComboBox>(comboName);
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    }

    QTemporaryDir dir;
    Session session;
    ScriptedPrompter prompter;
    std::unique_ptr<MainView> window;
};

}  // namespace kizamo::test
