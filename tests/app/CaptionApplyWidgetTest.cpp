// Captions from Language.txt on real windows: entries the file does not give keep their built-in
// text, and what it gives is shown as plain text.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/CaptionApply.h"
#include "app/StartMenu.h"
#include "support/ScriptedPrompter.h"
#include "support/TestFiles.h"

using namespace kizamo;

namespace {

// Language.txt with entry 0 "EN" and the given entries from 1 on; the file ends after the last.
CaptionTable readCaptions(const QString& appFolder, const QStringList& entries) {
    QStringList lines{"\"EN\""};
    for (const QString& entry : entries) lines << '"' + entry + '"';
    test::WriteCp932Lines(appFolder + "/Language.txt", lines);
    CaptionTable table;
    ReadCaptionTable(appFolder, table);
    return table;
}

TEST(CaptionApply, AShortFileKeepsTheStartMenuButtonsItDoesNotName) {
    QTemporaryDir app;
    QStringList entries;
    for (int n = 1; n <= 48; ++n) entries << (n == 48 ? "New drawing" : QString());
    Session session;
    session.AppFolder = app.path();
    session.Captions = readCaptions(app.path(), entries);
    ScriptedPrompter prompter;
    StartMenu menu(session, prompter);

    const std::pair<const char*, const char*> buttons[] = {
        {"Command1", "New drawing"}, {"Command2", "前に作った図面を見る"}, {"Command3", "終わる"}};
    for (const auto& [name, caption] : buttons) {
        const auto* button = menu.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption)) << name;
    }
}

TEST(CaptionApply, CaptionsAreTextNeverMarkup) {
    QTemporaryDir app;
    QWidget root;
    auto* label = new QLabel(QStringLiteral("作品の名前"), &root);
    label->setObjectName("Label1");
    auto* frame = new QGroupBox(QStringLiteral("選択中の木材の編集"), &root);
    frame->setObjectName("Frame8");
    const QString markup = QStringLiteral("<b>名前</b><img src=/etc/passwd>");
    QStringList entries(6);
    entries << markup;  // entry 7; entry 8 and later are missing
    ApplyCaptions(&root, readCaptions(app.path(), entries), {{7, "Label1"}, {8, "Frame8"}});

    EXPECT_EQ(label->text(), markup);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(frame->title(), "選択中の木材の編集");
}

}  // namespace
