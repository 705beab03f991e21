// The piece list's lines, clicks, check marks and width.
#include "app/PieceListBox.h"

#include <QEvent>
#include <QKeyEvent>

#include "app/MainLayout.h"
#include "model/Units.h"

namespace kizamo {

PieceListBox::PieceListBox(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("List1"));
    const TwipRect& r = layout::PieceList;
    setGeometry(twipsToPixels(r.Left), twipsToPixels(r.Top), twipsToPixels(r.Width),
                twipsToPixels(r.Height));
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* line) { emit lineClicked(row(line)); });
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* line) {
        emit checkChanged(row(line), line->checkState() == Qt::Checked);
    });
}

void PieceListBox::appendLine(const Document& doc, int piece, LengthField lengths) {
    auto* line = new QListWidgetItem(PieceListText(doc, piece, lengths), this);
    line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
    line->setCheckState(doc.Pieces[static_cast<size_t>(piece)].Visible ? Qt::Checked
                                                                       : Qt::Unchecked);
    setCurrentRow(piece - 1);
}

void PieceListBox::rewriteLine(const Document& doc, int piece, LengthField lengths) {
    if (QListWidgetItem* line = item(piece - 1)) line->setText(PieceListText(doc, piece, lengths));
}

void PieceListBox::rebuild(const Document& doc, LengthField lengths) {
    clear();
    for (int n = 1; n <= doc.PieceCount; ++n) appendLine(doc, n, lengths);
    setCurrentRow(doc.CurrentPiece - 1);
}

void PieceListBox::setWide(bool wide) {
    resize(twipsToPixels(wide ? layout::WidePieceListWidth : layout::PieceList.Width), height());
    if (wide) raise();
}

void PieceListBox::takePointer() {
    setWide(true);
    emit pointerOver();
}

void PieceListBox::enterEvent(QEnterEvent* event) {
    QListWidget::enterEvent(event);
    takePointer();
}

bool PieceListBox::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) takePointer();
    return QListWidget::viewportEvent(event);
}

bool PieceListBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::Key_Home)) {
        event->accept();
        return true;
    }
    return QListWidget::event(event);
}

void PieceListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    setWide(false);
}

}  // namespace kizamo
