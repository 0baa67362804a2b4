// Shared look of the windows: twips to pixels, striped backgrounds, pictures and pointers.
#include "ui/common/look.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>
#include <QWindow>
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

// Drawn with `ratio` device pixels to the window's pixel.
QPixmap renderPicture(const QString& name, QSize size, qreal ratio)
{
    const QSize device = (QSizeF(size) * ratio).toSize();
    QSvgRenderer renderer(resourcePath(name));
    QPixmap pixmap = renderer.isValid() ? QPixmap(device) : plainPixmap(device);
    if (renderer.isValid()) {
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// The densest screen's ratio: a window may move to any of them.
qreal screenPixelRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// The frame the window manager puts around a window: its own once shown, before that the frame
// of a framed window already on screen.
QMargins frameMargins(const QWidget* window)
{
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (window->isVisible() && window->windowHandle())
        return window->windowHandle()->frameMargins();
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && other->windowHandle()
            && !other->windowFlags().testFlag(Qt::FramelessWindowHint))
            return other->windowHandle()->frameMargins();
    }
    return {};
}

void paintStripeLines(QPainter& painter, const QRect& area, const StripeSpec& spec);

}  // namespace

double pixelsFromTwips(double t)
{
    return t / TwipsPerPixel;
}

int twips(int t)
{
    return static_cast<int>(std::lround(pixelsFromTwips(t)));
}

double twipsF(double t)
{
    return pixelsFromTwips(t);
}

QPoint twips(QPoint t)
{
    return QPoint(twips(t.x()), twips(t.y()));
}

QSize twips(QSize t)
{
    return QSize(twips(t.width()), twips(t.height()));
}

QRect twips(const QRect& t)
{
    return QRect(twips(t.topLeft()), twips(t.size()));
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
    StripeSpec spec;
    spec.bands = {{1, 250, firstStep, greenToBlue}, {251, 510, secondStep, blueToRed}};
    spec.stepInTwips = stepInTwips;
    return spec;
}

StripeSpec oneBandStripes(QColor (*colour)(int i), double step, bool stepInTwips)
{
    StripeSpec spec;
    spec.bands = {{1, 250, step, colour}};
    spec.stepInTwips = stepInTwips;
    return spec;
}

StripeSpec stripesOver(QColor underneath, StripeSpec spec, int topTwips)
{
    spec.underneath = underneath;
    spec.topTwips = topTwips;
    return spec;
}

void paintStripes(QPainter& painter, const QRect& area, const StripeSpec& spec)
{
    if (spec.underneath.isValid())
        painter.fillRect(area, spec.underneath);
    paintStripeLines(painter, area.adjusted(0, twips(spec.topTwips), 0, 0), spec);
    if (spec.edge.isValid()) {
        painter.setPen(QPen(spec.edge, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(1, 1, -1, -1));
    }
}

namespace {

void paintStripeLines(QPainter& painter, const QRect& area, const StripeSpec& spec)
{
    // Each copy is a one-pixel line; positions are kept in pixels as fractions so that
    // steps below one pixel still add up.
    const double unit = spec.stepInTwips ? pixelsFromTwips(1.0) : 1.0;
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

}  // namespace

QPixmap picture(const QString& name, QSize size)
{
    if (size.isEmpty())
        return QPixmap();
    const qreal ratio = screenPixelRatio();
    const QString key = QStringLiteral("tessimo:%1:%2x%3@%4")
                            .arg(name).arg(size.width()).arg(size.height()).arg(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = renderPicture(name, size, ratio);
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
    // move() places the frame's top-left corner.
    QRect frame = QRect(QPoint(), window->size()).marginsAdded(frameMargins(window));
    frame.moveCenter(where->geometry().center());
    window->move(frame.topLeft());
}

namespace {

// Window managers draw titles in their own font, mostly bold and up to 11 points; the system's
// title font, bold and no smaller than that, covers them.
constexpr int LargestTitlePoints = 11;
constexpr int TitleBarButtons = 4;   // the icon, minimise, maximise, close

QFont titleFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    if (font.pointSizeF() < LargestTitlePoints)
        font.setPointSizeF(LargestTitlePoints);
    return font;
}

}  // namespace

int captionWidth(const QString& caption)
{
    const QFontMetrics metrics(titleFont());
    const int bar = metrics.height() + 10;   // a title bar's height, its buttons as wide
    return metrics.horizontalAdvance(caption) + TitleBarButtons * bar + 16;
}

void fitCaption(QWidget* window)
{
    const int extra = captionWidth(window->windowTitle()) - window->width();
    if (extra <= 0)
        return;
    const int width = window->width() + extra;
    if (window->minimumWidth() == window->maximumWidth())
        window->setFixedWidth(width);
    else
        window->setMinimumWidth(width);
    window->resize(width, window->height());
    window->move(window->x() - extra / 2, window->y());
}

QCursor pointerCursor(const QString& name)
{
    const QString file = QStringLiteral("pointer-") + name;
    if (!hasPicture(file))
        return QCursor(Qt::ArrowCursor);
    return QCursor(picture(file, QSize(PointerSize, PointerSize)), 0, 0);
}

}  // namespace tessimo
