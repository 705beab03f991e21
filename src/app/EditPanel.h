// The frame "選択中の木材の編集": the material and length of the selected pieces, with the size
// labels of the chosen material, the length steps and the calculator.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;

namespace kizamo {

class LengthBox;
struct ZairyoRecord;

class EditPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit EditPanel(QWidget* parent);

    // The catalogue's names in both material boxes, which are left without a choice, so that
    // setting the current piece's material afterwards runs their handlers. Runs no handler itself.
    void setMaterials(const QStringList& names);
    // The choice of the material box Combo1 and of the hidden box Combo2; -1 for none.
    int materialChoice() const;
    int currentMaterialChoice() const;
    // Sets Combo1, whose handler gives the material to the selected pieces; it runs also when
    // the box shows `index` already.
    void chooseMaterial(int index);
    // Sets the hidden Combo2, whose handler brings the labels and Combo1 in line with the current
    // piece; it runs also when the box shows `index` already.
    void followCurrentMaterial(int index);
    void showMaterialSizes(const ZairyoRecord& material);
    // Shows `index` in both material boxes and the sizes of `material` without running a
    // handler: the current piece changed without anyone choosing a material (a step back, a
    // deletion).
    void showCurrentMaterial(int index, const ZairyoRecord& material);

    QString lengthText() const;
    void setLengthText(const QString& text);
    // With a stock length, the length box shows in the warning colour that the current piece is
    // longer than its stock, and says so in its tool tip; without one it looks as usual.
    void showStockWarning(std::optional<double> stockLength);

    QLabel* maxLengthUnit() const { return maxLengthUnit_; }  // "mm]", which the guide explains

signals:
    void materialChosen(int index);           // Combo1's choice changed
    void currentMaterialFollowed(int index);  // Combo2's choice changed
    void lengthConfirmed();                   // Enter in the length box
    void lengthStepped(double step);          // +, -, +10, -10
    void calculatorWanted();

private:
    QComboBox* material_;
    QComboBox* currentMaterial_;  // never shown
    QLabel* thickness_;
    QLabel* width_;
    QLabel* maxLength_;
    QLabel* maxLengthUnit_;
    LengthBox* length_;
};

}  // namespace kizamo
