// The piece list "使用中の材料リスト" (List1): one line per piece with its check mark, widened
// over the views while the pointer is on it.
#pragma once

#include <QListWidget>

#include "model/Document.h"
#include "model/PieceList.h"

namespace kizamo {

class PieceListBox : public QListWidget {
    Q_OBJECT
public:
    explicit PieceListBox(QWidget* parent);

    // Appends the line of `piece` with its check mark and makes it the current line.
    void appendLine(const Document& doc, int piece, LengthField lengths);
    void rewriteLine(const Document& doc, int piece, LengthField lengths);
    // Every piece's line afresh; the current piece's line becomes the current line.
    void rebuild(const Document& doc, LengthField lengths);
    // Wide (3000 twips, over the views) or back to the left panel's 1875 twips.
    void setWide(bool wide);

signals:
    void lineClicked(int line);
    void checkChanged(int line, bool checked);
    // The pointer moved onto or over the list; it has widened itself already.
    void pointerOver();

protected:
    void enterEvent(QEnterEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Home goes to the first line, as in any list, rather than to the window's "全体".
    bool event(QEvent* event) override;

private:
    void takePointer();
};

}  // namespace kizamo
