// Qt dialogs behind the prompter: boxes captioned with the product title, buttons in Japanese.
#include "app/QtPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/ProductInfo.h"

namespace kizamo {

Prompter::Answer QtPrompter::message(const QString& text, Buttons buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(ProductTitle());
    box.setText(text);
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    switch (buttons) {
        case Buttons::Ok:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            box.setIcon(QMessageBox::Information);
            break;
        case Buttons::YesNo:
            yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            box.setEscapeButton(no);
            box.setIcon(QMessageBox::Question);
            break;
        case Buttons::OkCancel:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
            box.setDefaultButton(ok);
            box.setEscapeButton(cancel);
            box.setIcon(QMessageBox::Question);
            break;
    }
    box.exec();
    const auto* clicked = box.clickedButton();
    if (buttons == Buttons::YesNo) return clicked == yes ? Answer::Yes : Answer::No;
    if (buttons == Buttons::OkCancel) return clicked == ok ? Answer::Ok : Answer::Cancel;
    return Answer::Ok;
}

void QtPrompter::notify(const QString& text, const QString& title, Icon icon) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? ProductTitle() : title);
    box.setText(text);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setIcon(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information);
    box.exec();
}

std::optional<QString> QtPrompter::input(const QString& prompt, const QString& title,
                                         const QString& defaultText) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    dialog.resize(qMax(dialog.sizeHint().width(), 420), dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

// The save command asks its own question before it replaces a drawing, so the dialog asks none.
std::optional<QString> QtPrompter::saveFileName(const QString& initialPath, const QString& filter) {
    const QString chosen = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), QStringLiteral("名前を付けて保存"), initialPath, filter,
        nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

}  // namespace kizamo
