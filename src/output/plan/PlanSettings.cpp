// plan.sys: one record of the fewest-bars choice, the kerf, the trim and the cheapest choice.
#include "output/plan/PlanSettings.h"

#include <QRegularExpression>

#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/Settings.h"
#include "model/TextFile.h"

namespace kizamo {

QString HalfWidthNumber(QStringView text) {
    QString plain;
    for (QChar c : text.trimmed()) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            plain += QChar(char16_t(u - u'０' + u'0'));
        else if (u == u'．')
            plain += u'.';
        else
            plain += c;
    }
    return plain;
}

std::optional<double> ParseAllowance(QStringView text, double limit) {
    const QString plain = HalfWidthNumber(text);
    if (plain.isEmpty()) return 0.0;
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,6}(\\.[0-9]{1,6})?$"));
    if (!number.match(plain).hasMatch()) return std::nullopt;
    const double value = plain.toDouble();
    if (!(value <= limit)) return std::nullopt;
    return value;
}

PlanOptions ReadPlanOptions(const QString& appFolder) {
    const FileReadResult file =
        ReadWholeFile(AppFilePath(appFolder, PlanSettingsFileName), SettingsFileLimit);
    if (!file.ok()) return {};
    RecordReader reader(file.bytes);
    PlanOptions options;
    options.fewestBars = reader.readBoolean();
    options.kerf = reader.readNumber();
    options.trim = reader.readNumber();
    // Files written before the cheapest plan end here.
    if (reader.ok() && !reader.atEnd()) options.cheapest = reader.readBoolean();
    const auto within = [](double value, double limit) { return value >= 0 && value <= limit; };
    if (!reader.ok() || !within(options.kerf, MaxKerf) || !within(options.trim, MaxTrim)) return {};
    return options;
}

bool WritePlanOptions(const QString& appFolder, const PlanOptions& options) {
    RecordWriter w;
    w.boolean(options.fewestBars).number(options.kerf).number(options.trim).boolean(options.cheapest);
    w.endRecord();
    return WriteWholeFile(AppFilePath(appFolder, PlanSettingsFileName), w.bytes()).ok();
}

}  // namespace kizamo
