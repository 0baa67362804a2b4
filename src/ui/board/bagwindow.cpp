// The bag window `sac`.
#include "ui/board/bagwindow.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include "ui/common/look.h"
#include "ui/common/windowtimer.h"
#include "core/game/game.h"

namespace tessimo {

namespace {

// Buttons are 350 twips square on a 370-twip column step, leaving a 20-twip gap between
// neighbours.
constexpr int ButtonTwips = 350;
constexpr int ColumnStepTwips = 370;
// Button k sits in grid row k / 15 and column k % 15; that row must stay below 7, the number of
// entries in RowTops.
constexpr int ButtonsPerRow = 15;
constexpr int BlinkMs = 600;
constexpr int StripeTopTwips = 60;
constexpr int StripeStepTwips = 9;
// The twips top of each grid row, 410 apart after the first.
constexpr int RowTops[] = {20, 410, 820, 1230, 1640, 2050, 2460};   // twips, by grid row

const QString BlinkText = QStringLiteral("   Choisissez vos lettres...");

const char* const ButtonStyle =
    "QPushButton { background: rgb(255, 255, 192); border: 2px outset rgb(238, 232, 170); }"
    "QPushButton:pressed { border-style: inset; }";
const char* const SelectedStyle =
    "QPushButton { background: rgb(255, 255, 192); border: 2px solid rgb(255, 40, 200); }";
const char* const LabelStyle = "color: rgb(255, 255, 192); background: transparent;";

}  // namespace

BagWindow::BagWindow(Game& game, double timeScale, QWidget* parent)
    : QWidget(parent), m_game(game), m_blink(new QLabel(this)),
      m_hint(new QLabel(QStringLiteral("(cliquez sur une lettre pour la choisir.)"), this)),
      m_blinkTimer(new WindowTimer(this, QStringLiteral("Timer1"), BlinkMs, timeScale, [this] { blink(); }))
{
    setObjectName(QStringLiteral("sac"));
    setWindowTitle(QString(26, QLatin1Char(' ')) + QStringLiteral("SAC DE LETTRES"));
    setCursor(pointerCursor(QStringLiteral("bag")));
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QString());
    layOutButtons();

    m_blink->setObjectName(QStringLiteral("Label1"));
    setZoomedStyleSheet(m_blink, QString::fromLatin1(LabelStyle));
    setBold(m_blink);
    placeTwips(m_blink, QRect(40, 2900, 5500, 330));
    m_hint->setObjectName(QStringLiteral("Label2"));
    setZoomedStyleSheet(m_hint, QString::fromLatin1(LabelStyle));
    placeTwips(m_hint, QRect(40, 3250, 5500, 330));

    refresh();
}

void BagWindow::layOutButtons()
{
    for (int k = 0; k < BagSize; ++k) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmd1"));
        button->setToolTip(QStringLiteral("Choisissez-moi !"));
        button->setAccessibleName(QStringLiteral("tuile cachée"));
        setZoomedStyleSheet(button, QString::fromLatin1(ButtonStyle));
        // The buttons never take focus, so the keys stay with the window; the keyboard's choice is
        // shown by SelectedStyle instead.
        button->setFocusPolicy(Qt::NoFocus);
        const int row = k / ButtonsPerRow;
        const int column = k % ButtonsPerRow;
        placeTwips(button, QRect(column * ColumnStepTwips, RowTops[row], ButtonTwips, ButtonTwips));
        // The click passes only the button's index; the game alone knows the tile behind it.
        connect(button, &QPushButton::clicked, this, [this, k] { m_game.clickBagButton(k); });
        m_buttons.push_back(button);
    }
}

void BagWindow::refresh()
{
    const Bag& bag = m_game.bag();
    for (int k = 0; k < BagSize; ++k)
        m_buttons[static_cast<std::size_t>(k)]->setVisible(bag.inBag[static_cast<std::size_t>(k)]);
    // If the selected button has just been drawn, the selection moves to the nearest button still
    // in the bag, looking forward first.
    select(nearestInBag(m_selected, 1));
}

// The button still in the bag nearest to `button`, looking first in the `step` direction.
int BagWindow::nearestInBag(int button, int step) const
{
    const Bag& bag = m_game.bag();
    for (int k = button; k >= 0 && k < BagSize; k += step) {
        if (bag.inBag[static_cast<std::size_t>(k)])
            return k;
    }
    for (int k = button - step; k >= 0 && k < BagSize; k -= step) {
        if (bag.inBag[static_cast<std::size_t>(k)])
            return k;
    }
    return button;
}

void BagWindow::select(int button)
{
    if (button < 0 || button >= BagSize)
        return;
    // The old frame goes back to the plain style before the new one is framed.
    setZoomedStyleSheet(m_buttons[static_cast<std::size_t>(m_selected)], QString::fromLatin1(ButtonStyle));
    m_selected = button;
    setZoomedStyleSheet(m_buttons[static_cast<std::size_t>(m_selected)], QString::fromLatin1(SelectedStyle));
}

void BagWindow::moveSelection(int rowStep, int columnStep)
{
    // The grid is read as one index, so a row step adds 15 and Left from the first column goes to
    // the end of the row above: from 20, Down gives 35 and Left from 15 gives 14.
    const int target = m_selected + rowStep * ButtonsPerRow + columnStep;
    if (target < 0 || target >= BagSize)
        return;
    // When the target has been drawn, the search goes on in the direction of the move: forward for
    // Down or Right, backward for Up or Left.
    select(nearestInBag(target, rowStep + columnStep > 0 ? 1 : -1));
}

void BagWindow::drawSelected()
{
    // A selection on a drawn button does nothing.
    if (m_game.bag().inBag[static_cast<std::size_t>(m_selected)])
        m_game.clickBagButton(m_selected);
}

void BagWindow::drawAtRandom()
{
    std::vector<int> inBag;
    for (int k = 0; k < BagSize; ++k) {
        if (m_game.bag().inBag[static_cast<std::size_t>(k)])
            inBag.push_back(k);
    }
    if (!inBag.empty())
        m_game.clickBagButton(inBag[QRandomGenerator::global()->bounded(int(inBag.size()))]);
}

void BagWindow::blink()
{
    // Toggles between the text and empty on each timer tick; any other text is left as it is.
    if (m_blink->text().isEmpty())
        m_blink->setText(BlinkText);
    else if (m_blink->text() == BlinkText)
        m_blink->setText(QString());
}

void BagWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintStripes(painter, rect(),
                 stripesOver(QColor(128, 64, 64), twoBandStripes(StripeStepTwips, StripeStepTwips),
                             StripeTopTwips));
}

}  // namespace tessimo
