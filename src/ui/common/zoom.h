// The players' zoom: its limits and steps, the factor that fits the game windows to the free
// area of the main window, and the factor kept between runs. The factor itself is applied by
// the look (setZoomFactor), where twips become pixels.
#pragma once

#include <QSize>
#include <optional>

class QSettings;

namespace tessimo {

inline constexpr double NormalZoom = 1.0;   // the designed size; the fit never goes below it
inline constexpr double MinZoom = 0.75;     // a small screen (1280 x 720) shows the whole board
inline constexpr double MaxZoom = 3.0;
inline constexpr double ZoomStep = 0.25;

// The factor held to MinZoom..MaxZoom.
double heldZoom(double factor);
// The next step above (below) the factor, held to the limits: 1.3 grows to 1.5, shrinks to 1.25.
double largerZoom(double factor);
double smallerZoom(double factor);
// The largest factor, in hundredths, at which an extent designed in pixels fits in `free`;
// never below NormalZoom nor above MaxZoom.
double fittingZoom(QSize free, QSize designed);

// The factor the player chose last, if any (a factor outside the limits is held to them).
std::optional<double> rememberedZoom(const QSettings& settings);
// A factor to keep; none forgets it, so that the next start fits the screen again.
void rememberZoom(QSettings& settings, std::optional<double> factor);

}  // namespace tessimo
