// The operation guide "操作ナビ": a drawn mouse and what its buttons do over the control under
// the pointer.
#pragma once

#include <QGroupBox>
#include <QHash>

class QLabel;

namespace kizamo {

class HelpPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit HelpPanel(QWidget* parent = nullptr);

    // Shows message `number`; a number the guide does not know changes nothing.
    void msg_set(int number);
    // Shows message `number` whenever the pointer enters or moves over `control`.
    void explain(QObject* control, int number);

    // The three texts as shown, lines separated by "\n".
    QString bottomText() const;
    QString leftText() const;
    QString rightText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* f_;        // "左クリック"
    QLabel* Label25_;  // "右クリック"
    QLabel* Label24_;  // "マウス"
    QWidget* mouse_;
    QLabel* helptext0_;
    QLabel* Helptext1_;
    QLabel* helptext2_;
    QHash<QObject*, int> explained_;  // the message of each control the guide watches
};

}  // namespace kizamo
