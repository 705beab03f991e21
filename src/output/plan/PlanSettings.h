// The cutting-plan window's choices kept between runs: the fewest-bars plan, the saw kerf and the
// end trim, in plan.sys in the application folder.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "output/plan/CuttingPlan.h"

namespace kizamo {

inline const QString PlanSettingsFileName = QStringLiteral("plan.sys");
// No saw takes more, and no stock piece needs more cut off its end; anything above is a typing
// slip.
constexpr double MaxKerf = 20;
constexpr double MaxTrim = 500;

// `text` without surrounding blanks, its full-width digits and points (as a Japanese input method
// types them) in their half-width forms.
QString HalfWidthNumber(QStringView text);

// A kerf or trim as typed: a plain decimal number from 0 up to `limit` ("3", "3.2", full-width
// digits too; an empty box is 0); nothing for anything else, signs and exponents included.
std::optional<double> ParseAllowance(QStringView text, double limit);

// The options of plan.sys; first fit with no allowances when the file is missing or broken.
PlanOptions ReadPlanOptions(const QString& appFolder);
// Replaces plan.sys once the new one is complete; false when it could not be written.
bool WritePlanOptions(const QString& appFolder, const PlanOptions& options);

}  // namespace kizamo
