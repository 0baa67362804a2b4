// A player's rack window.
#include "ui/rack/rackwindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDrag>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "ui/common/look.h"
#include "ui/common/spokennames.h"
#include "core/game/game.h"
#include "ui/rack/rackslot.h"
#include "ui/common/tiledrag.h"

namespace tessimo {

namespace {

// Where the two rack windows differ.
struct RackLook {
    // Builds a player's rack window from the Looks entry at the player's index, mirrors the game's
    // rack in refresh, and forwards every button, drag, drop and click to the Game. A slot press
    // goes through startDrag, which asks the game before starting a QDrag carrying player and
    // slot; a drop on another slot of the same rack comes back as tileDropped and becomes
    // swapRackSlots. setPlayedByComputer and revealTiles only change flags and call refresh, which
    // decides faces and accessible names. Looks.at throws for a player other than 0 or 1.
    const char* designedCaption;
    int topTwips;
    int lineWidthTwips;
    const char* validToolTip;
    const char* cancelToolTip;
    const char* pointsToolTip;
    const char* firstSlotToolTip;
    bool backgroundClick;   // a click on the window runs the bag-first rule
    bool movable;
    bool customPointer;
    Qt::Alignment scoreAlignment;
};

// Indexed by player number; an empty tooltip string leaves that control without a tooltip.
const std::array<RackLook, 2> Looks = {{
    {"   Joueur 1", 30, 4380, "validez si vous avez placé toutes vos lettres.",
     "Annuler si vous n'êtes pas sur d'avoir placé vos lettres au bon endroit", "",
     "Choisisssez votre lettre", true, false, true, Qt::AlignCenter},
    {"    Joueur2", 2350, 4410, "Validez votre placement...", "Annulez votre placement...",
     "C'est tout ?", "", false, true, false, Qt::AlignLeft | Qt::AlignVCenter},
}};

constexpr int LeftTwips = 10675;
constexpr int SlotTwips = 500;
constexpr int SlotLeftTwips = 60;
constexpr int SlotTopTwips = 1200;
constexpr int ClientHeightTwips = 1920;   // the second rack's frame starts below this one

const char* const BoxStyle =
    "background: white; border: 2px inset rgb(200, 200, 200); padding: 0 4px;";

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A window title shows "[*]" only when it is doubled.
QString plainTitle(const std::string& caption)
{
    return QString::fromStdString(caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace

RackWindow::RackWindow(Game& game, int player, QWidget* parent)
    : QWidget(parent), m_game(game), m_player(player),
      m_runDrag([](QDrag* drag) { drag->exec(Qt::MoveAction); })
{
    const RackLook& look = Looks.at(static_cast<std::size_t>(player));
    setObjectName(player == 0 ? QStringLiteral("Joueur") : QStringLiteral("Joueur1"));
    setWindowTitle(text(look.designedCaption));
    fixSizeTwips(this, QSize(look.lineWidthTwips, ClientHeightTwips));
    if (look.customPointer)
        setCursor(pointerCursor(QStringLiteral("rack")));
    buildControls();
    // refresh fills the controls, so it must come after buildControls.
    refresh();
}

void RackWindow::buildControls()
{
    const RackLook& look = Looks.at(static_cast<std::size_t>(m_player));
    m_score = new QLabel(QStringLiteral("000"), this);
    m_score->setObjectName(QStringLiteral("txtP"));
    m_score->setTextFormat(Qt::PlainText);
    m_score->setToolTip(text("ça, ce sont tes points."));
    m_score->setAlignment(look.scoreAlignment);
    setZoomedStyleSheet(m_score, QString::fromLatin1(BoxStyle) + QStringLiteral("color: rgb(220, 0, 0);"));
    QFont scoreFont = m_score->font();
    scoreFont.setBold(true);
    m_score->setFont(scoreFont);
    setFontPoints(m_score, 20);
    placePixels(m_score, QRect(8, 6, 100, 42));
    // The filter sends presses on the box to eventFilter, which runs clickBoard for either player.
    m_score->installEventFilter(this);

    m_points = new QLabel(QStringLiteral("Points"), this);
    m_points->setObjectName(QStringLiteral("Text1"));
    m_points->setToolTip(text(look.pointsToolTip));
    setZoomedStyleSheet(m_points, QString::fromLatin1(BoxStyle) + QStringLiteral("color: rgb(90, 90, 90);"));
    m_points->setAlignment(Qt::AlignCenter);
    placePixels(m_points, QRect(8, 50, 100, 22));
    m_points->installEventFilter(this);

    m_validate = addButton(QStringLiteral("Valid"), QStringLiteral("VALIDER"), text(look.validToolTip),
                           QRect(118, 6, 82, 30));
    m_cancel = addButton(QStringLiteral("Annul"), QStringLiteral("ANNULER"), text(look.cancelToolTip),
                         QRect(204, 6, 82, 30));
    m_pass = addButton(QStringLiteral("pass"), QStringLiteral("Que faire?..."),
                       QStringLiteral("Alors, on est bloqué?"), QRect(118, 42, 168, 30));
    connect(m_validate, &QPushButton::clicked, this, [this] { m_game.validate(m_player); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_game.takeBack(m_player); });
    connect(m_pass, &QPushButton::clicked, this, &RackWindow::askPass);

    // The loop fills m_slots by index, so RackSize must not exceed its seven places.
    for (int i = 0; i < RackSize; ++i) {
        auto* slot = new RackSlot(i, m_player, this);
        connect(slot, &RackSlot::pressed, this, &RackWindow::startDrag);
        connect(slot, &RackSlot::tileDropped, this,
                [this](int from, int to) { m_game.swapRackSlots(m_player, from, to); });
        m_slots[static_cast<std::size_t>(i)] = slot;
    }
    // Set after the slots exist; the slot keeps this tooltip until the pointer first moves over
    // it.
    m_slots[0]->setToolTip(text(look.firstSlotToolTip));
    placeSlots();

    m_shuffle = new QAction(text("Mélanger"), this);
    m_shuffle->setObjectName(QStringLiteral("melanger"));
    m_shuffle->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    connect(m_shuffle, &QAction::triggered, this, &RackWindow::shuffle);
}

// The slots touch: each one ends where the next begins, whatever the rounding.
void RackWindow::placeSlots()
{
    for (int i = 0; i < RackSize; ++i) {
        // Each width is the difference of two rounded edges, so no pixel is lost between slots:
        // slot 2 runs from 1060 to 1560 twips, and its width is twips(1560) minus twips(1060).
        const int left = twips(SlotLeftTwips + SlotTwips * i);
        m_slots[static_cast<std::size_t>(i)]->setGeometry(
            left, twips(SlotTopTwips), twips(SlotLeftTwips + SlotTwips * (i + 1)) - left, twips(SlotTwips));
    }
}

void RackWindow::customEvent(QEvent* event)
{
    // A zoom change alters the conversion from twips, so the slots are placed again.
    if (event->type() == zoomChangeEvent())
        placeSlots();
    QWidget::customEvent(event);
}

void RackWindow::shuffle()
{
    m_game.shuffleRack(m_player);
}

// The rack's own menu: a right button on a slot starts a drag instead, as designed.
void RackWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // Only the active player's rack offers the menu.
    if (m_game.activePlayer() != m_player)
        return;
    QMenu menu(this);
    menu.addAction(m_shuffle);
    menu.exec(event->globalPos());
}

QPushButton* RackWindow::addButton(const QString& name, const QString& caption,
                                   const QString& toolTip, const QRect& geometry)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    placePixels(button, geometry);
    // Tab reaches the buttons, but a click does not take the keyboard focus.
    button->setFocusPolicy(Qt::TabFocus);
    setBold(button);
    return button;
}

void RackWindow::refresh()
{
    const Rack& rack = m_game.rack(m_player);
    // An empty caption keeps the title already shown.
    if (!rack.caption.empty())
        setWindowTitle(plainTitle(rack.caption));
    m_score->setText(QString::fromStdString(rack.scoreText()));
    // A screen reader names the tiles to the player whose turn it is, as his eyes would.
    const bool plays = m_game.activePlayer() == m_player;
    for (int i = 0; i < RackSize; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const char tag = rack.slots[index];
        // The computer's tiles stay face down until revealTiles; m_revealed is only ever set to
        // true, so they stay face up after that.
        const bool faceDown = m_byComputer && !m_revealed;
        m_slots[index]->setContent(tag, rack.showsEmptyPicture[index]);
        m_slots[index]->setFaceDown(faceDown);
        // A tile face down is a tile, to a screen reader too.
        m_slots[index]->setAccessibleName((plays && !faceDown) || tag == '.' ? rackTileDescription(tag)
                                                                             : QStringLiteral("tuile"));
    }
    // Built from the label's text after setText, so it matches what is shown.
    m_score->setAccessibleName(QStringLiteral("Points : ") + m_score->text().trimmed());
}

void RackWindow::setPlayedByComputer(bool computer)
{
    m_byComputer = computer;
    // The attribute keeps mouse events from the window and its children, so a person cannot drag,
    // click or open the menu on the computer's rack.
    setAttribute(Qt::WA_TransparentForMouseEvents, computer);
    for (QPushButton* button : {m_validate, m_cancel, m_pass})
        button->setFocusPolicy(computer ? Qt::NoFocus : Qt::TabFocus);
    refresh();
}

void RackWindow::revealTiles()
{
    m_revealed = true;
    refresh();
}

QPoint RackWindow::designedPosition() const
{
    return QPoint(LeftTwips, Looks.at(static_cast<std::size_t>(m_player)).topTwips);
}

bool RackWindow::movable() const
{
    return Looks.at(static_cast<std::size_t>(m_player)).movable;
}

void RackWindow::setDragRunner(std::function<void(QDrag*)> runner)
{
    m_runDrag = std::move(runner);
}

void RackWindow::startDrag(int slot)
{
    // The game may refuse the drag; the tag is read only once it has accepted.
    if (m_byComputer || !m_game.beginDrag(m_player, slot))
        return;
    const char tag = m_game.rack(m_player).slots.at(static_cast<std::size_t>(slot));
    auto* drag = new QDrag(this);
    drag->setMimeData(tileMimeData(DraggedTile{m_player, slot}));
    const QPixmap icon = dragIcon(tag);
    drag->setPixmap(icon);
    // The hot spot at the icon's centre keeps the tile under the pointer.
    drag->setHotSpot(QPoint(icon.width() / 2, icon.height() / 2));
    // Runs once the mime data and picture are set, so a test runner sees the finished drag.
    m_runDrag(drag);
}

void RackWindow::askPass()
{
    // The signal goes out only when the game allows the pass dialog.
    if (m_game.requestPassDialog(m_player))
        Q_EMIT passDialogRequested();
}

void RackWindow::mousePressEvent(QMouseEvent* event)
{
    // Only the first look runs the bag-first rule on a background click; the press is accepted
    // either way, so it goes no further up.
    if (Looks.at(static_cast<std::size_t>(m_player)).backgroundClick)
        m_game.clickBoard();
    event->accept();
}

bool RackWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The score box and the "Points" box only ever run the bag-first rule.
    if (event->type() == QEvent::MouseButtonPress && (watched == m_score || watched == m_points)) {
        m_game.clickBoard();
        // Returning true stops the label from handling the press itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RackWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintStripes(painter, rect(), stripesOver(Qt::black, twoBandStripes(5, 3)));
}

}  // namespace tessimo
