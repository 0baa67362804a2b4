// Shared look of the windows: twips to pixels, striped backgrounds, pictures and pointers.
#include "ui/common/look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QPixmapCache>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace tessimo {

namespace {

// Fifteen twips make one pixel at 100 %; g_zoom scales every converted length and is changed only
// by setZoomFactor.
constexpr double TwipsPerPixel = 15.0;
double g_zoom = 1.0;

// The designed values kept on a widget or a layout, in twips (points for fonts).
constexpr const char* GeometryKey = "tessimoTwipsGeometry";
// Each key stores a designed value on the object itself, so setZoomFactor can apply it again at
// any zoom without the caller's help.
constexpr const char* FixedSizeKey = "tessimoTwipsFixedSize";
constexpr const char* FixedWidthKey = "tessimoTwipsFixedWidth";
constexpr const char* FixedHeightKey = "tessimoTwipsFixedHeight";
constexpr const char* MinimumSizeKey = "tessimoTwipsMinimumSize";
constexpr const char* PointsKey = "tessimoPoints";
constexpr const char* MarginsKey = "tessimoTwipsMargins";   // left, top, right, bottom
constexpr const char* SpacingKey = "tessimoTwipsSpacing";
constexpr const char* StyleKey = "tessimoStyleSheet";
constexpr const char* PictureKey = "tessimoPicture";
constexpr const char* PictureSizeKey = "tessimoPictureSize";   // pixels at 100 %

// Every "Npx" of a style sheet, zoomed.
QString zoomedStyle(const QString& designed)
{
    // Each number before "px" becomes pixels(number): at zoom 1.5, "font-size: 15px" turns into
    // "font-size: 23px", as 22.5 rounds away from zero. Text between and after the matches is
    // copied as it stands.
    static const QRegularExpression length(QStringLiteral("(\\d+)px"));
    QString result;
    qsizetype from = 0;
    for (auto match = length.globalMatch(designed); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        result += designed.mid(from, found.capturedStart() - from);
        result += QString::number(pixels(found.captured(1).toInt())) + QStringLiteral("px");
        from = found.capturedEnd();
    }
    return result + designed.mid(from);
}
constexpr int PointerSize = 32;

// Indexed by picture position minus one; squarePictureName maps any other position to the first
// name.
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
    // The pixmap holds size × ratio device pixels: a 72 × 72 picture at ratio 2 renders into 144 ×
    // 144.
    const QSize device = (QSizeF(size) * ratio).toSize();
    QSvgRenderer renderer(resourcePath(name));
    // A resource that does not load as SVG gives the plain grey pixmap instead of an empty one.
    QPixmap pixmap = renderer.isValid() ? QPixmap(device) : plainPixmap(device);
    if (renderer.isValid()) {
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    // With the ratio set, the pixmap paints at `size` in window pixels while keeping its finer
    // detail.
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
    // Before its first show a window has no handle with real margins, so those of a framed window
    // already visible are borrowed. With none on screen the margins are zero.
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

// Designed twips to pixels: 1500 twips are 100 pixels at zoom 1 and 150 at zoom 1.5.
double pixelsFromTwips(double t)
{
    return t / TwipsPerPixel * g_zoom;
}

int twips(int t)
{
    // Rounded to the nearest pixel, halves away from zero, so small sizes are not all cut down by
    // truncation.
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

int pixels(int designed)
{
    // A designed pixel length goes through twips: 10 at zoom 1.25 is 150 twips, then 12.5, then
    // 13.
    return twips(static_cast<int>(designed * TwipsPerPixel));
}

QSize pixels(QSize designed)
{
    return QSize(pixels(designed.width()), pixels(designed.height()));
}

QRect pixels(const QRect& designed)
{
    return QRect(QPoint(pixels(designed.left()), pixels(designed.top())), pixels(designed.size()));
}

double points(double designed)
{
    // Comes to designed × zoom: 9 points at 1.5 give 13.5, left fractional for setPointSizeF.
    return pixelsFromTwips(designed * TwipsPerPixel);
}

QColor clampedRgb(int red, int green, int blue)
{
    return QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

// With i from 1 to 250, greenToBlue(1) is (0, 254, 2) and greenToBlue(250) is (0, 5, 251).
QColor greenToBlue(int i) { return clampedRgb(0, 255 - i, i + 1); }
// For i from 251 to 510: at 251 red clamps to 0 and blue clamps from 259 to 255; at 510 red clamps
// from 259 to 255 and blue is 0.
QColor blueToRed(int i) { return clampedRgb(i - 251, 0, 510 - i); }
QColor redToGreen(int i) { return clampedRgb(i + 1, 251 - i, 0); }
QColor cyanToBlack(int i) { return clampedRgb(32, 255 - i, 255 - i); }

StripeSpec twoBandStripes(double firstStep, double secondStep, bool stepInTwips)
{
    StripeSpec spec;
    // Two bands of 250 stripes each, green to blue, then blue to red, each with its own step.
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
    // Changes the copy taken by value and returns it, so calls nest as in stripesOver(colour,
    // oneBandStripes(...)).
    spec.underneath = underneath;
    spec.topTwips = topTwips;
    return spec;
}

void paintStripes(QPainter& painter, const QRect& area, const StripeSpec& spec)
{
    // The fill, when valid, covers the whole area; the stripes start topTwips lower.
    if (spec.underneath.isValid())
        painter.fillRect(area, spec.underneath);
    paintStripeLines(painter, area.adjusted(0, twips(spec.topTwips), 0, 0), spec);
    if (spec.edge.isValid()) {
        // A 2-pixel pen on a rectangle inset by 1 keeps the whole edge inside the area.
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
    const double unit = spec.stepInTwips ? pixelsFromTwips(1.0) : pixelsFromTwips(TwipsPerPixel);
    // Lines grow thicker with the zoom but are never thinner than one pixel.
    const int thickness = std::max(1, pixels(1));
    auto drawLine = [&](double y, const QColor& colour) {
        const int row = area.top() + static_cast<int>(std::floor(y));
        // Lines below the area are dropped, and the last visible one is cut at the bottom edge.
        if (row <= area.bottom())
            painter.fillRect(QRect(area.left(), row, area.width(), std::min(thickness, area.bottom() + 1 - row)), colour);
    };
    if (spec.templateColour.isValid())
        drawLine(0.0, spec.templateColour);
    double y = 0.0;
    for (const StripeBand& band : spec.bands) {
        for (int i = band.first; i <= band.last; ++i) {
            // The step is added before drawing, so a band's first line lies one step down, and y
            // carries on from one band into the next.
            y += band.step * unit;
            drawLine(y, band.colour(i));
        }
    }
}

}  // namespace

namespace {

int keptTwips(int designedPixels)
{
    // Multiplying by 15 is exact for ints, so a designed pixel value comes back unchanged at zoom
    // 1.
    return static_cast<int>(designedPixels * TwipsPerPixel);
}

QSize keptTwips(QSize designedPixels)
{
    return QSize(keptTwips(designedPixels.width()), keptTwips(designedPixels.height()));
}

// Applies each designed value found on the widget, only where one is set, so it serves both the
// setters below, which store a value and apply it at once, and each zoom change. Geometry comes
// last, after the size settings.
void applyKept(QWidget* widget)
{
    const QVariant pictureName = widget->property(PictureKey);
    if (pictureName.isValid()) {
        // The stored size is in pixels at 100 % and is zoomed here before rendering.
        const QSize size = pixels(widget->property(PictureSizeKey).toSize());
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setPixmap(picture(pictureName.toString(), size));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setIcon(QIcon(picture(pictureName.toString(), size)));
            button->setIconSize(size);
        }
    }
    const QVariant style = widget->property(StyleKey);
    if (style.isValid())
        widget->setStyleSheet(zoomedStyle(style.toString()));
    const QVariant points = widget->property(PointsKey);
    if (points.isValid()) {
        QFont font = widget->font();
        font.setPointSizeF(tessimo::points(points.toDouble()));
        widget->setFont(font);
    }
    const QVariant minimum = widget->property(MinimumSizeKey);
    if (minimum.isValid())
        widget->setMinimumSize(twips(minimum.toSize()));
    const QVariant fixed = widget->property(FixedSizeKey);
    if (fixed.isValid())
        widget->setFixedSize(twips(fixed.toSize()));
    const QVariant width = widget->property(FixedWidthKey);
    if (width.isValid())
        widget->setFixedWidth(twips(width.toInt()));
    const QVariant height = widget->property(FixedHeightKey);
    if (height.isValid())
        widget->setFixedHeight(twips(height.toInt()));
    const QVariant geometry = widget->property(GeometryKey);
    if (geometry.isValid())
        widget->setGeometry(twips(geometry.toRect()));
}

void applyKept(QLayout* layout)
{
    const QVariant margins = layout->property(MarginsKey);
    if (margins.isValid()) {
        const QRect m = margins.toRect();
        // The kept QRect packs left, top, right, bottom, so width() and height() hold the right
        // and bottom margins.
        layout->setContentsMargins(twips(m.left()), twips(m.top()), twips(m.width()), twips(m.height()));
    }
    const QVariant spacing = layout->property(SpacingKey);
    if (spacing.isValid())
        layout->setSpacing(twips(spacing.toInt()));
}

// The application's font as it was before any zoom: every other size follows from it.
std::optional<QFont>& designedApplicationFont()
{
    // Empty until the first scaling, which keeps the application font as it was then.
    static std::optional<QFont> font;
    return font;
}

void scaleApplicationFont()
{
    std::optional<QFont>& designed = designedApplicationFont();
    if (!designed)
        designed = QApplication::font();
    QFont font = *designed;
    // A font sized in points is scaled in points and one sized in pixels in pixels; points are
    // checked first.
    if (designed->pointSizeF() > 0)
        font.setPointSizeF(points(designed->pointSizeF()));
    else if (designed->pixelSize() > 0)
        font.setPixelSize(pixels(designed->pixelSize()));
    QApplication::setFont(font);
    // The windows take the new font now, before they are laid out again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
}

// A dialog laid out again: its centre where it was, the whole window on its screen, and its
// caption whole (title bars do not zoom).
void keepCentre(QWidget* dialog, QPoint centre)
{
    // A framed dialog may need widening for its unzoomed caption, and that happens before its
    // centre is restored.
    if (!dialog->windowFlags().testFlag(Qt::FramelessWindowHint))
        fitCaption(dialog);
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(centre);
    dialog->move(frame.topLeft());
    keepOnScreen(dialog);
}

int depth(const QWidget* widget)
{
    // A top-level widget counts 1, its child 2, and so on.
    int n = 0;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        ++n;
    return n;
}

}  // namespace

double zoomFactor()
{
    return g_zoom;
}

QFont unzoomedFont()
{
    const std::optional<QFont>& designed = designedApplicationFont();
    // Before any zoom the current application font is the designed one. Setting the size to its
    // own value marks it as set on this font, so a widget given it keeps this size instead of
    // taking the zoomed application size.
    QFont font = designed ? *designed : QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF());
    else
        font.setPixelSize(font.pixelSize());
    return font;
}

QEvent::Type zoomChangeEvent()
{
    // Registered on first use only, so every caller sees the same event type.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void setZoomFactor(double factor)
{
    // Zero, negative and NaN factors fail the test and change nothing, as does a call made before
    // the application exists.
    if (!(factor > 0) || !qApp)
        return;
    g_zoom = factor;
    scaleApplicationFont();
    // Guarded pointers let the later passes skip any widget deleted while kept values are applied
    // or zoom events are handled.
    QList<QPointer<QWidget>> widgets;
    for (QWidget* widget : QApplication::allWidgets())
        widgets.append(widget);
    QHash<QWidget*, QPoint> centres;   // the open dialogs grow or shrink around their centre
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only visible top-level windows of dialog type are recorded; the others keep their
        // position.
        if (widget->isVisible() && widget->windowType() == Qt::Dialog)
            centres.insert(widget, widget->frameGeometry().center());
    }
    // The innermost first: a frame sized around its content comes after the content.
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const QPointer<QWidget>& a, const QPointer<QWidget>& b) { return depth(a) > depth(b); });
    for (const QPointer<QWidget>& widget : widgets) {
        if (!widget)
            continue;
        applyKept(widget);
        // Layouts owned directly by the widget, then every layout nested under each of them, get
        // their margins and spacing again.
        for (QLayout* layout : widget->findChildren<QLayout*>(Qt::FindDirectChildrenOnly)) {
            applyKept(layout);
            for (QLayout* inner : layout->findChildren<QLayout*>())
                applyKept(inner);
        }
    }
    // The zoom event goes out only after every widget and layout has its new values, so a handler
    // such as the sub-window's placement sees its content already resized.
    for (const QPointer<QWidget>& widget : widgets) {
        if (widget) {
            QEvent event(zoomChangeEvent());
            QCoreApplication::sendEvent(widget, &event);
        }
    }
    // Dialogs are moved back last, once their own zoom handling has settled their size.
    for (const QPointer<QWidget>& widget : widgets) {
        if (widget && centres.contains(widget))
            keepCentre(widget, centres.value(widget));
    }
}

void placeTwips(QWidget* widget, const QRect& designed)
{
    // Kept in twips so each zoom applies the same designed rectangle again.
    widget->setProperty(GeometryKey, designed);
    applyKept(widget);
}

void placePixels(QWidget* widget, const QRect& designed)
{
    // Designed pixels become twips: (10, 20, 300, 40) is kept as (150, 300, 4500, 600).
    placeTwips(widget, QRect(QPoint(keptTwips(designed.left()), keptTwips(designed.top())),
                             keptTwips(designed.size())));
}

void fixSizeTwips(QWidget* widget, QSize designed)
{
    widget->setProperty(FixedSizeKey, designed);
    applyKept(widget);
}

void fixSizePixels(QWidget* widget, QSize designed)
{
    fixSizeTwips(widget, keptTwips(designed));
}

void fixWidthPixels(QWidget* widget, int designed)
{
    widget->setProperty(FixedWidthKey, keptTwips(designed));
    applyKept(widget);
}

void fixHeightPixels(QWidget* widget, int designed)
{
    widget->setProperty(FixedHeightKey, keptTwips(designed));
    applyKept(widget);
}

void setMinimumSizePixels(QWidget* widget, QSize designed)
{
    widget->setProperty(MinimumSizeKey, keptTwips(designed));
    applyKept(widget);
}

void setBold(QWidget* widget)
{
    // Only the weight is set: a copy of widget->font() would pin its size too.
    QFont bold;
    bold.setBold(true);
    widget->setFont(bold);
}

void setFontPoints(QWidget* widget, double designed)
{
    // Stored in designed points; applyKept sets the zoomed size on the widget's current font and
    // keeps its other attributes.
    widget->setProperty(PointsKey, designed);
    applyKept(widget);
}

void showPicture(QLabel* label, const QString& name, QSize designed)
{
    // The name and designed size are kept so the picture is rendered again at each zoom.
    label->setProperty(PictureKey, name);
    label->setProperty(PictureSizeKey, designed);
    applyKept(label);
}

void setPictureIcon(QAbstractButton* button, const QString& name, QSize designed)
{
    button->setProperty(PictureKey, name);
    button->setProperty(PictureSizeKey, designed);
    applyKept(button);
}

void setZoomedStyleSheet(QWidget* widget, const QString& designed)
{
    widget->setProperty(StyleKey, designed);
    // Applied at once here; setZoomFactor's pass zooms it again from the kept text.
    widget->setStyleSheet(zoomedStyle(designed));
}

void setLayoutPixels(QLayout* layout, QMargins margins, int spacing)
{
    layout->setProperty(MarginsKey, QRect(keptTwips(margins.left()), keptTwips(margins.top()),
                                          keptTwips(margins.right()), keptTwips(margins.bottom())));
    // A negative spacing stores nothing, leaving the layout's spacing as it is.
    if (spacing >= 0)
        layout->setProperty(SpacingKey, keptTwips(spacing));
    applyKept(layout);
}

void setSpacingPixels(QLayout* layout, int spacing)
{
    layout->setProperty(SpacingKey, keptTwips(spacing));
    applyKept(layout);
}

QPixmap picture(const QString& name, QSize size)
{
    // An empty size gives a null pixmap and touches neither the renderer nor the cache.
    if (size.isEmpty())
        return QPixmap();
    const qreal ratio = screenPixelRatio();
    // The key holds the name, size and ratio, so each zoom and screen ratio has its own entry; a
    // pixmap dropped from the cache is rendered again on the next call.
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
    // Positions 1 to 26 map to "tile-A" to "tile-Z", 27 to the joker, and anything else, 0
    // included, to the empty slot.
    if (picturePosition >= 1 && picturePosition <= 26)
        return QStringLiteral("tile-") + QChar('A' + picturePosition - 1);
    if (picturePosition == 27)
        return QStringLiteral("tile-joker");
    return QStringLiteral("slot-empty");
}

QString squarePictureName(int picturePosition)
{
    // Positions 1 to 6 pick their own name; any other position gives "square-plain".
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
    // Falls back to the primary screen before the window has one; with no screen at all nothing
    // moves.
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
    // Raised to 11 points at least, never lowered.
    if (font.pointSizeF() < LargestTitlePoints)
        font.setPointSizeF(LargestTitlePoints);
    return font;
}

}  // namespace

int captionWidth(const QString& caption)
{
    const QFontMetrics metrics(titleFont());
    // With a 20-pixel line height the bar is 30 pixels, the four buttons take 120, and the caption
    // needs its text plus 136 pixels.
    const int bar = metrics.height() + 10;   // a title bar's height, its buttons as wide
    return metrics.horizontalAdvance(caption) + TitleBarButtons * bar + 16;
}

void fitCaption(QWidget* window)
{
    const int extra = captionWidth(window->windowTitle()) - window->width();
    if (extra <= 0)
        return;
    const int width = window->width() + extra;
    // A fixed width stays fixed at the new value; otherwise only the minimum width grows.
    if (window->minimumWidth() == window->maximumWidth())
        window->setFixedWidth(width);
    else
        window->setMinimumWidth(width);
    window->resize(width, window->height());
    // Moving left by half the growth keeps the window's centre: 40 more pixels move it 20 to the
    // left.
    window->move(window->x() - extra / 2, window->y());
}

void keepOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // availableGeometry leaves out the screen's taskbars and docks.
    const QRect free = screen->availableGeometry();
    QRect frame = QRect(window->pos(), window->size()).marginsAdded(frameMargins(window));
    frame.moveTopLeft(window->pos());   // move() places the frame's corner
    // Each axis is clamped into the free area, and the left or top edge wins when the frame is
    // larger. On a 1920-wide screen starting at 0, a 500-wide frame at 1600 moves to 1420.
    frame.moveLeft(std::max(free.left(), std::min(frame.left(), free.right() + 1 - frame.width())));
    frame.moveTop(std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - frame.height())));
    window->move(frame.topLeft());
}

QCursor pointerCursor(const QString& name)
{
    const QString file = QStringLiteral("pointer-") + name;
    if (!hasPicture(file))
        return QCursor(Qt::ArrowCursor);
    // The hotspot is the picture's top left corner; with no picture the standard arrow is used.
    return QCursor(picture(file, QSize(PointerSize, PointerSize)), 0, 0);
}

}  // namespace tessimo
