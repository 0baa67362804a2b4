// The misplaced-letter window `fmess`.
#include "ui/board/misplacedwindow.h"

#include <QLabel>
#include <QPainter>
#include "ui/common/look.h"
#include "ui/common/windowtimer.h"

namespace tessimo {

namespace {

// Positions and sizes here are designed pixels at 100 % zoom; placePixels and pixels scale them.
constexpr int FaceLeft = 20;
constexpr int HiddenLeft = 2000;   // out of the window, out of sight
constexpr int PictureTop = 24;
constexpr int PictureSize = 72;
constexpr int FaceMs = 300;
constexpr int LifeMs = 4800;
const QSize WindowSize(500, 250);

}  // namespace

// Texts and pictures are placed by absolute designed geometry, without layouts, inside a fixed 500
// × 250 window; the two timers then run the faces and the window's life.
MisplacedWindow::MisplacedWindow(double timeScale, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fmess"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ERREUR DE PLACEMENT DE LETTRE...."));
    fixSizePixels(this, WindowSize);

    QLabel* title = addText(QStringLiteral("Label2"), QStringLiteral("Lettre mal placée."),
                            QRect(110, 18, 280, 34));
    title->setToolTip(QStringLiteral("Comment ça, mal placée?"));
    setFontPoints(title, 16);
    addText(QStringLiteral("Label1"), QStringLiteral("Vous devez suivre le sens des lettres."),
            QRect(110, 58, 280, 24));
    QLabel* rule = addText(
        QStringLiteral("Label3"),
        QStringLiteral("Vous devez suivre l'ordre de placement de vos lettres, de gauche à droite "
                       "ou de haut en bas;         si votre lettre est hors de portée, replacez-la "
                       "à l'endroit désiré. "),
        QRect(30, 120, 440, 100));
    rule->setWordWrap(true);

    m_face1 = addPicture(QStringLiteral("Image1"), QStringLiteral("misplaced-face1"),
                         QStringLiteral("Oh,oh!"), FaceLeft);
    m_face2 = addPicture(QStringLiteral("Image2"), QStringLiteral("misplaced-face2"),
                         QStringLiteral("Ah?"), HiddenLeft);
    // The blinker is mirrored from the first face: 500 − 20 − 72 = 408, so it also stands 20
    // pixels from its edge.
    m_blink = addPicture(QStringLiteral("Image3"), QStringLiteral("misplaced-blink"), QString(),
                         WindowSize.width() - FaceLeft - PictureSize);

    // Timer1 swaps the faces every FaceMs; Timer2 runs once after LifeMs and closes the window,
    // which WA_DeleteOnClose then deletes.
    new WindowTimer(this, QStringLiteral("Timer1"), FaceMs, timeScale, [this] { swapFaces(); });
    new WindowTimer(this, QStringLiteral("Timer2"), LifeMs, timeScale, [this] { close(); },
                    WindowTimer::Repeat::Once);
    // fitCaption may widen the fixed width for the long title, so centring comes after it.
    fitCaption(this);
    centreOnScreen(this);
}

QLabel* MisplacedWindow::addText(const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    // Dark on the bright top of the background, pale below.
    const QColor colour = geometry.top() < 100 ? QColor(0, 40, 60) : QColor(255, 255, 210);
    setZoomedStyleSheet(label, QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    setBold(label);
    placePixels(label, geometry);
    return label;
}

QLabel* MisplacedWindow::addPicture(const QString& name, const QString& pictureName,
                                    const QString& toolTip, int left)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    // The name is kept under a property that setZoomFactor's general pass does not read, so
    // customEvent renders these pictures again itself at each zoom.
    label->setProperty("pictureName", pictureName);
    label->setPixmap(picture(pictureName, pixels(QSize(PictureSize, PictureSize))));
    label->setToolTip(toolTip);
    placePixels(label, QRect(left, PictureTop, PictureSize, PictureSize));
    return label;
}

void MisplacedWindow::showAgain()
{
    show();
    raise();
    activateWindow();
}

void MisplacedWindow::swapFaces()
{
    const QRect face(FaceLeft, PictureTop, PictureSize, PictureSize);
    const QRect hidden(HiddenLeft, PictureTop, PictureSize, PictureSize);
    // Which face shows is read from the first face's x. Kept geometry is applied again at each
    // zoom, so the compare holds: at 150 %, pixels(20) gives 30 and the face stands at x 30. An x
    // matching neither case changes nothing.
    if (m_face1->x() == pixels(FaceLeft)) {
        placePixels(m_face1, hidden);
        placePixels(m_face2, face);
        // The blinker shows only with the first face, so it is on for one FaceMs and off for the
        // next.
        m_blink->hide();
    } else if (m_face1->x() == pixels(HiddenLeft)) {
        placePixels(m_face1, face);
        placePixels(m_face2, hidden);
        m_blink->show();
    }
}

void MisplacedWindow::customEvent(QEvent* event)
{
    if (event->type() != zoomChangeEvent())
        return QWidget::customEvent(event);
    for (QLabel* label : {m_face1, m_face2, m_blink})
        label->setPixmap(picture(label->property("pictureName").toString(), pixels(QSize(PictureSize, PictureSize))));
    centreOnScreen(this);
}

void MisplacedWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A cyan fill under one band of green-to-blue stripes one designed pixel apart, with a pale
    // cyan line at the very top.
    StripeSpec stripes = stripesOver(Qt::cyan, oneBandStripes(greenToBlue, 1.0, false));
    stripes.templateColour = QColor(192, 255, 255);
    paintStripes(painter, rect(), stripes);
}

}  // namespace tessimo
