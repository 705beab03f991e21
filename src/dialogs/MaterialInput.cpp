// Checks of the material boxes, in the order the user meets them on screen.
#include "dialogs/MaterialInput.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "model/Cp932Text.h"
#include "model/NumberFormat.h"

namespace kizamo {
namespace {

QString notANumberMessage(const QString& label) {
    return QStringLiteral("「%1」には数字だけを入れてください。").arg(label);
}

const QString BadNameMessage =
    QStringLiteral("名前が正しくありません。材料の名前に[ \" ]の文字や改行は使えません。");

// The whole text as a number: digits with at most one point, no sign, no unit, no exponent.
std::optional<double> plainNumber(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!pattern.match(trimmed).hasMatch()) return std::nullopt;
    const double value = trimmed.toDouble();
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

bool holdableName(const QString& name) {
    if (name == DeletedMaterialName) return false;
    for (const QChar c : name)
        if (c == u'"' || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

}  // namespace

MaterialCheck CheckMaterialInput(const MaterialBoxes& boxes) {
    const QString name = boxes.Name.trimmed();
    if (name.isEmpty()) return {MaterialNameMissingMessage, {}};
    if (LeadingNumber(boxes.MaxLength) == 0) return {MaxLengthMissingMessage, {}};
    if (LeadingNumber(boxes.Thickness) == 0) return {ThicknessMissingMessage, {}};
    if (LeadingNumber(boxes.Width) == 0) return {WidthMissingMessage, {}};
    if (!holdableName(name)) return {BadNameMessage, {}};
    if (const std::optional<char32_t> c = FirstUnencodable(name))
        return {UnencodableCharacterMessage(*c), {}};

    const struct {
        const QString& text;
        const char* label;
        double ZairyoRecord::*field;
    } numbers[] = {
        {boxes.MaxLength, "最大長", &ZairyoRecord::MaxLength},
        {boxes.Thickness, "厚み", &ZairyoRecord::Thickness},
        {boxes.Width, "幅", &ZairyoRecord::Width},
        {boxes.UnitPrice, "単価", &ZairyoRecord::UnitPrice},
    };
    MaterialCheck check;
    check.entry.Name = name;
    for (const auto& box : numbers) {
        const std::optional<double> value = plainNumber(box.text);
        if (!value) return {notANumberMessage(QString::fromUtf8(box.label)), {}};
        check.entry.*box.field = *value;
    }
    return check;
}

MaterialBoxes BoxesOf(const ZairyoRecord& entry) {
    return {entry.Name, PlainNumber(entry.MaxLength), PlainNumber(entry.Thickness),
            PlainNumber(entry.Width), PlainNumber(entry.UnitPrice)};
}

}  // namespace kizamo
