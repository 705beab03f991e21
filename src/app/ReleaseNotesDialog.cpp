// Release-notes window: a read-only list of the notes' lines.
#include "app/ReleaseNotesDialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ReleaseNotes.h"
#include "model/Settings.h"

namespace kizamo {

ReleaseNotesDialog::ReleaseNotesDialog(const QString& appFolder, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QStringLiteral("バージョンアップ履歴"));

    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("List1"));
    list->addItems(ReadReleaseNotes(AppFilePath(appFolder, QStringLiteral("release.txt"))));
    list->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    ok->setMinimumWidth(90);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* column = new QVBoxLayout(this);
    column->addWidget(list, 1);
    column->addLayout(buttons);
    resize(560, 420);
}

}  // namespace kizamo
