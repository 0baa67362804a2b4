// Shared look of the windows: twips to pixels, striped backgrounds, pictures and pointers.
#include "ui/common/look.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

namespace tessimo {

namespace {

constexpr double TwipsPerPixel = 15.0;
constexpr int PointerSize = 32;

const std::array<const char*, 6> SquareNames = {
    "square-plain", "square-lcd", "square-lct", "square-mcd", "square-mct", "square-centre"};

QString resourcePath(const QString& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

// Plain stand-in for a picture that is not drawn yet: grey with a darker edge.
QPixmap plainPixmap(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(190, 190, 190));
    QPainter painter(&pixmap);
    painter.setPen(QColor(110, 110, 110));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return pixmap;
}

QPixmap renderPicture(const QString& name, QSize size)
{
    QSvgRenderer renderer(resourcePath(name));
    if (!renderer.isValid())
        return plainPixmap(size);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

}  // namespace

int twips(int t)
{
    return static_cast<int>(std::lround(t / TwipsPerPixel));
}

double twipsF(double t)
{
    return t / TwipsPerPixel;
}

QColor clampedRgb(int red, int green, int blue)
{
    return QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

QColor greenToBlue(int i) { return clampedRgb(0, 255 - i, i + 1); }
QColor blueToRed(int i) { return clampedRgb(i - 251, 0, 510 - i); }
QColor redToGreen(int i) { return clampedRgb(i + 1, 251 - i, 0); }
QColor cyanToBlack(int i) { return clampedRgb(32, 255 - i, 255 - i); }

StripeSpec twoBandStripes(double firstStep, double secondStep, bool stepInTwips)
{
    return StripeSpec{{{1, 250, firstStep, greenToBlue}, {251, 510, secondStep, blueToRed}},
                      stepInTwips};
}

StripeSpec oneBandStripes(QColor (*colour)(int i), double step, bool stepInTwips)
{
    return StripeSpec{{{1, 250, step, colour}}, stepInTwips};
}

void paintStripes(QPainter& painter, const QRect& area, const StripeSpec& spec)
{
    // Each copy is a one-pixel line; positions are kept in pixels as fractions so that
    // steps below one pixel still add up.
    const double unit = spec.stepInTwips ? 1.0 / TwipsPerPixel : 1.0;
    auto drawLine = [&](double y, const QColor& colour) {
        const int row = area.top() + static_cast<int>(std::floor(y));
        if (row <= area.bottom())
            painter.fillRect(QRect(area.left(), row, area.width(), 1), colour);
    };
    if (spec.templateColour.isValid())
        drawLine(0.0, spec.templateColour);
    double y = 0.0;
    for (const StripeBand& band : spec.bands) {
        for (int i = band.first; i <= band.last; ++i) {
            y += band.step * unit;
            drawLine(y, band.colour(i));
        }
    }
}

QPixmap picture(const QString& name, QSize size)
{
    if (size.isEmpty())
        return QPixmap();
    const QString key = QStringLiteral("tessimo:%1:%2x%3").arg(name).arg(size.width()).arg(size.height());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = renderPicture(name, size);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

bool hasPicture(const QString& name)
{
    return QFile::exists(resourcePath(name));
}

QString tilePictureName(int picturePosition)
{
    if (picturePosition >= 1 && picturePosition <= 26)
        return QStringLiteral("tile-") + QChar('A' + picturePosition - 1);
    if (picturePosition == 27)
        return QStringLiteral("tile-joker");
    return QStringLiteral("slot-empty");
}

QString squarePictureName(int picturePosition)
{
    const int index = (picturePosition >= 1 && picturePosition <= 6) ? picturePosition - 1 : 0;
    return QString::fromLatin1(SquareNames[static_cast<std::size_t>(index)]);
}

QPixmap tilePixmap(int picturePosition, QSize size)
{
    return picture(tilePictureName(picturePosition), size);
}

QPixmap squarePixmap(int picturePosition, QSize size)
{
    return picture(squarePictureName(picturePosition), size);
}

void centreOnScreen(QWidget* window)
{
    QScreen* where = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(where->geometry().center());
    window->move(frame.topLeft());
}

QCursor pointerCursor(const QString& name)
{
    const QString file = QStringLiteral("pointer-") + name;
    if (!hasPicture(file))
        return QCursor(Qt::ArrowCursor);
    return QCursor(picture(file, QSize(PointerSize, PointerSize)), 0, 0);
}

}  // namespace tessimo
