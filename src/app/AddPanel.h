// The panel "木の追加": choose a material, type a length and confirm; it floats over the views
// while it is open.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QListWidget;

namespace kizamo {

class LengthBox;

class AddPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit AddPanel(QWidget* parent);

    // The catalogue's names in List3.
    void setMaterials(const QStringList& names);
    // The highlighted material; the first one is highlighted when none was. -1 without materials.
    int chosenMaterial();
    QString lengthText() const;
    void setLengthText(const QString& text);

    // Shows the panel over everything, its length box ready for typing.
    void open();
    // 取消: hides the panel and tells so; Escape does the same.
    void cancel();

signals:
    void confirmed();  // OK, or Enter in the length box
    void cancelled();  // 取消; the panel is hidden already
    void calculatorWanted();

private:
    QListWidget* materials_;
    LengthBox* length_;
};

}  // namespace kizamo
