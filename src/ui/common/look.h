// Shared look of the windows: twips to pixels, striped backgrounds, pictures and pointers.
#pragma once

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QCursor>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QAbstractButton;
class QLabel;
class QLayout;
class QPainter;
class QWidget;

namespace tessimo {

// Window geometry is designed in twips: 15 twips to the pixel at 96 dots per inch, times the
// zoom. pixelsFromTwips is the only conversion from twips to pixels; every window laid out from
// the design goes through it (directly or through the helpers below), lengths designed in
// pixels and font sizes too, so that one factor scales the whole play surface.
double pixelsFromTwips(double t);
int twips(int t);          // rounded to the nearest pixel
double twipsF(double t);
QPoint twips(QPoint t);
QSize twips(QSize t);
QRect twips(const QRect& t);   // each of left, top, width and height rounded
// Lengths designed in pixels at 100 %.
int pixels(int designed);
QSize pixels(QSize designed);
QRect pixels(const QRect& designed);
// A font size designed in points at 100 %.
double points(double designed);

// The zoom factor: 1 draws every window at its designed size.
double zoomFactor();
// Sets the factor (above 0) and lays out again every open window at it: the application's
// font, the geometry and fonts kept by the functions below, then zoomChangeEvent() sent to
// every widget, innermost first, for what a window computes itself.
void setZoomFactor(double factor);
QEvent::Type zoomChangeEvent();
// The application's font at 100 %, its size made explicit: for what does not zoom (the menus).
QFont unzoomedFont();

// A widget's geometry, fixed size or font size as designed; applied now and again at every
// zoom change. The pixel forms take lengths designed in pixels at 100 %.
void placeTwips(QWidget* widget, const QRect& designed);
void placePixels(QWidget* widget, const QRect& designed);
void fixSizeTwips(QWidget* widget, QSize designed);
void fixSizePixels(QWidget* widget, QSize designed);
void fixWidthPixels(QWidget* widget, int designed);
void fixHeightPixels(QWidget* widget, int designed);
void setMinimumSizePixels(QWidget* widget, QSize designed);
void setFontPoints(QWidget* widget, double designed);
// Bold, its size still following the window's font (and so the zoom).
void setBold(QWidget* widget);
// A picture shown by a label, or a button's icon, at a size designed in pixels at 100 %,
// drawn again at every zoom change.
void showPicture(QLabel* label, const QString& name, QSize designed);
void setPictureIcon(QAbstractButton* button, const QString& name, QSize designed);
// A style sheet whose lengths ("12px") are designed pixels at 100 %.
void setZoomedStyleSheet(QWidget* widget, const QString& designed);
// A layout's margins and spacing (-1: the style's), designed in pixels.
void setLayoutPixels(QLayout* layout, QMargins margins, int spacing = -1);
void setSpacingPixels(QLayout* layout, int spacing);

// A colour from components that may run past 0..255; they are held to that range.
QColor clampedRgb(int red, int green, int blue);

// The colour rules of the striped backgrounds, as functions of the copy number i.
QColor greenToBlue(int i);    // RGB(0, 255 - i, i + 1)
QColor blueToRed(int i);      // RGB(i - 251, 0, 510 - i)
QColor redToGreen(int i);     // RGB(i + 1, 251 - i, 0)
QColor cyanToBlack(int i);    // RGB(32, 255 - i, 255 - i)

// Copies first..last of the template line, each `step` below the previous one.
struct StripeBand {
    int first;
    int last;
    double step;
    QColor (*colour)(int i);
};

// A background made of copies of one horizontal line: copy 0 is the template line at the
// top of the painted rectangle, copy i lies one band step below copy i - 1 with the same
// width. Later copies paint over earlier ones where they overlap, as the lines would.
struct StripeSpec {
    std::vector<StripeBand> bands;
    bool stepInTwips = true;
    QColor templateColour = QColor(0, 0, 255);  // the designed line; invalid = not drawn
    QColor underneath;     // where no stripe lies; invalid = left as it is
    int topTwips = 0;      // the template line's distance from the top of the painted area
    QColor edge;           // a frameless window's own edge; invalid = none
};

// The common two-band background: 1..250 green to blue, 251..510 blue to red.
StripeSpec twoBandStripes(double firstStep, double secondStep, bool stepInTwips = true);
// A single band of copies 1..250.
StripeSpec oneBandStripes(QColor (*colour)(int i), double step, bool stepInTwips);

// The one painter of the striped backgrounds: `underneath`, the stripes from `topTwips` down,
// then the edge. Every striped window paints itself with it from its own numbers.
// `spec` painted over `underneath`, its template line `topTwips` below the top.
StripeSpec stripesOver(QColor underneath, StripeSpec spec, int topTwips = 0);

void paintStripes(QPainter& painter, const QRect& area, const StripeSpec& spec);

// Pictures from the compiled-in SVGs (":/pictures/NAME.svg"), `size` in the window's pixels,
// rendered and cached at the screens' pixel ratio so that they stay sharp on dense screens; no
// other code scales a picture. A missing picture gives a plain pixmap so that windows still draw.
QPixmap picture(const QString& name, QSize size);
QString tilePictureName(int picturePosition);    // 1..26 letters, 27 joker, 28 empty slot
QString squarePictureName(int picturePosition);  // 1..6: vert, lcd, lct, mcd, mct, cntr
QPixmap tilePixmap(int picturePosition, QSize size);
QPixmap squarePixmap(int picturePosition, QSize size);
bool hasPicture(const QString& name);

// Message windows sit in the middle of the screen they are on, title bar included: by the
// window's frame once it is shown, before that by the frame the window manager gives the
// windows already shown (frameless windows have none).
void centreOnScreen(QWidget* window);
// Moves a window, title bar included, onto its screen's free area as far as it fits there
// (a zoomed window may have been placed beyond it).
void keepOnScreen(QWidget* window);

// The narrowest window whose title bar shows the whole caption, leading blanks included: the
// caption measured in the title font, plus room for the window manager's icon and buttons.
int captionWidth(const QString& caption);
// Widens a top-level window that is narrower than that, keeping its centre where it was.
void fitCaption(QWidget* window);

// A mouse pointer drawn from "pointer-NAME.svg" (e.g. "board"), hot spot at the top left;
// the arrow when the picture is missing.
QCursor pointerCursor(const QString& name);

}  // namespace tessimo
