// frmcher: the searching window.
#include "ui/dialogs/searchingwindow.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tessimo {

namespace {

constexpr int FrameCount = 4;
constexpr int FrameInterval = 200;
constexpr int CloseAfter = 1600;
const QSize PictureSize(96, 96);

}  // namespace

SearchingWindow::SearchingWindow(QWidget* parent, double timeScale)
    : TurnDialog(parent, timeScale, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_img(new QLabel(this))
{
    setObjectName(QStringLiteral("frmcher"));
    setWindowTitle(QString(18, QLatin1Char(' ')) + QStringLiteral("...Recherche en cours..."));
    // The 320 x 250 size is in pixels, not twips. fixSizePixels is given this size directly rather
    // than going through a twips conversion.
    fixSizePixels(this, QSize(320, 250));   // designed in pixels
    setStripes(stripesOver(QColor(251, 1, 0), oneBandStripes(redToGreen, 1.0, false)));

    m_img->setObjectName(QStringLiteral("img"));
    fixSizePixels(m_img, PictureSize);
    m_img->setScaledContents(true);

    auto* label = new QLabel(QStringLiteral("Verification du mot dans           le"
                                            "                                       dictionnaire..."),
                             this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setZoomedStyleSheet(label, QStringLiteral("color: #ffff00; font-weight: bold; font-size: 15px;"));

    auto* layout = new QVBoxLayout(this);
    setLayoutPixels(layout, QMargins(24, 22, 24, 18));
    layout->addWidget(m_img, 0, Qt::AlignHCenter);
    layout->addWidget(label, 1);

    centreOnScreen(this);
    addTimer(QStringLiteral("Timer1"), FrameInterval, [this] { showNextFrame(); });
    // This timer fires only once. accept() ends the exec() that opened the window. At the given
    // intervals it comes after about eight frame ticks, which is two passes through the four
    // pictures.
    addTimer(QStringLiteral("Timer2"), CloseAfter, [this] { accept(); }, WindowTimer::Repeat::Once);
}

void SearchingWindow::showNextFrame()
{
    // Steps the frame from 1 to 4 and wraps. From 0 the first tick gives 1, and 3 gives 4. At 4 it
    // gives 4 % 4 + 1 = 1, so the frame is never 0 again after the first tick.
    m_searchFrame = m_searchFrame % FrameCount + 1;
    showPicture(m_img, QStringLiteral("searching-%1").arg(m_searchFrame), PictureSize);
    // The signal carries the frame number just shown, the same value searchFrame() now returns.
    Q_EMIT frameShown(m_searchFrame);
}

}  // namespace tessimo
