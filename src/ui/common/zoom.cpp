// The players' zoom.
#include "ui/common/zoom.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

namespace tessimo {

namespace {

// Settings key under which the chosen factor is kept between runs.
const QString ZoomKey = QStringLiteral("affichage/zoom");
constexpr double Tolerance = 1e-6;   // a factor this close to a step lies on it

}  // namespace

double heldZoom(double factor)
{
    // NaN or infinity falls back to the smallest factor, since std::clamp cannot order a NaN.
    if (!std::isfinite(factor))
        return MinZoom;
    return std::clamp(factor, MinZoom, MaxZoom);
}

double largerZoom(double factor)
{
    // Tolerance keeps a factor that lies on a step on that step. For 1.5: 6.0 floors to 6, then 7
    // × 0.25 gives 1.75. For 1.3: 5.2 floors to 5, then 6 × 0.25 gives 1.5.
    return heldZoom((std::floor(factor / ZoomStep + Tolerance) + 1) * ZoomStep);
}

double smallerZoom(double factor)
{
    // This mirrors largerZoom. For 1.3: 5.2 rounds up to 6, then 5 × 0.25 gives 1.25. For 1.25: 5
    // stays 5, then 4 × 0.25 gives 1.0.
    return heldZoom((std::ceil(factor / ZoomStep - Tolerance) - 1) * ZoomStep);
}

double fittingZoom(QSize free, QSize designed)
{
    // An empty size on either side gives the designed size instead of dividing by zero.
    if (designed.isEmpty() || free.isEmpty())
        return NormalZoom;
    const double across = double(free.width()) / designed.width();
    const double down = double(free.height()) / designed.height();
    // The tighter of the two ratios is cut down to hundredths. Free 1500×900 for designed 1000×800
    // gives 1.5 and 1.125, so 1.12; the result is then held to NormalZoom..MaxZoom.
    return std::clamp(std::floor(std::min(across, down) * 100 + Tolerance) / 100, NormalZoom, MaxZoom);
}

std::optional<double> rememberedZoom(const QSettings& settings)
{
    bool number = false;
    const double factor = settings.value(ZoomKey).toDouble(&number);
    // A missing or non-numeric value counts as no choice at all.
    if (!number)
        return std::nullopt;
    return heldZoom(factor);
}

void rememberZoom(QSettings& settings, std::optional<double> factor)
{
    if (factor)
        settings.setValue(ZoomKey, *factor);
    else
        settings.remove(ZoomKey);
    settings.sync();   // kept even if the program is stopped before it ends
}

}  // namespace tessimo
