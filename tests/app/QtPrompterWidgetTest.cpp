// The program's save-file dialog over Qt's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "app/QtPrompter.h"

using namespace kizamo;

// The save command asks its own question before it replaces a drawing; the dialog must not ask a
// second one when the user picks an existing file.
TEST(QtPrompter, TheSaveDialogAsksNoOverwriteQuestionOfItsOwn) {
    QTemporaryDir dir;
    const QString existing = dir.filePath("棚.dtf");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QStringList questions;
    bool dialogSeen = false;
    // Any message box that comes up is noted and answered, so the test never waits on it.
    QTimer boxWatch;
    QObject::connect(&boxWatch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            questions << box->text();
            box->done(QMessageBox::Yes);
        }
    });
    boxWatch.start(10);
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialogSeen = true;
        dialog->selectFile(existing);
        QMetaObject::invokeMethod(dialog, "accept");  // as its Save button does
        if (dialog->isVisible()) dialog->reject();
    });

    QtPrompter prompter;
    const std::optional<QString> chosen = prompter.saveFileName(existing, "*.dtf");
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(chosen, existing);
    EXPECT_TRUE(questions.isEmpty()) << questions.join('\n').toStdString();
}
