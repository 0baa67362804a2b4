// The play surface on screen: options window, board, bag, letters-left panel, racks, drag and
// drop and the misplaced-letter window, driven through a real GameSession.
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/model/letters.h"
#include "ui/board/bagwindow.h"
#include "ui/board/boardwindow.h"
#include "ui/app/gamesession.h"
#include "ui/board/gamesubwindow.h"
#include "ui/board/letterspanel.h"
#include "ui/board/misplacedwindow.h"
#include "ui/dialogs/passdialog.h"
#include "ui/common/look.h"
#include "ui/common/soundservice.h"
#include "ui/shell/optionswindow.h"
#include "ui/rack/rackslot.h"
#include "ui/rack/rackwindow.h"
#include "ui/common/tiledrag.h"
#include "support/gamedeal.h"
#include "support/windowtimers.h"

using namespace tessimo;

namespace {


// The moments a game waits for the players, answered by script.
class ScriptedDialogs : public PlayerDialogs {
public:
    // Counts each call, so theBagComesFirst can check that clicking VALIDER while tiles must still
    // be drawn never starts a search.
    void showSearching() override { ++searching; }
    // Always answers 'E'. aJokerShowsTheLetterChosenForIt depends on this: it compares the joker
    // placed as E with a real E tile.
    char askJokerLetter() override { return 'E'; }
    UnknownWordAnswer askUnknownWord(const std::string&) override { return UnknownWordAnswer::Refuse; }
    void reportAdditionFailed(const std::string&, const std::string&) override {}
    // Records each announced text in order, so twoPlayersDealInTurnWithNamesAsPlainText can count
    // one announcement after the first player's deal.
    void announce(const std::string& text) override { announcements.push_back(text); }
    // Every result shown is answered with CloseGame.
    ResultAnswer showResult(const std::string&, const std::string&, const std::string&) override
    {
        return ResultAnswer::CloseGame;
    }

    // Starts at zero for each test, because init assigns a fresh ScriptedDialogs.
    int searching = 0;
    std::vector<std::string> announcements;
};

// What a watched drag carried.
struct WatchedDrag {
    // Rises by one each time a rack hands a QDrag to the runner set in startGame. dropOn and the
    // drag tests compare it before and after a press.
    int count = 0;
    // A copy of the drag's mime data, taken format by format. The synthetic enter, move and drop
    // events can still carry it after the QDrag has been scheduled for deletion.
    std::unique_ptr<QMimeData> data;
    // The size of the drag's pixmap; the tile drag is expected to be 32 by 32.
    QSize pixmapSize;
};

}  // namespace

// Each slot runs against a fresh GameSession built by init. startGame, draw and dropOn press the
// session's real widgets and send it real Qt events, and the scripted dialogs answer whatever the
// game asks the player.
class PlaySurfaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before and cleanup after every test slot, so no game state or open window
    // carries over from one slot to the next.
    void init();
    void cleanup();

    void optionsWindowOpensWithOnePlayerChosen();
    void enterStartsAOnePlayerGameInTheDesignedOrder();
    void windowsSitWhereTheyAreDesigned_data();
    void windowsSitWhereTheyAreDesigned();
    void captionsTextsAndToolTips_data();
    void captionsTextsAndToolTips();
    void boardSquaresCarryTheirPremiumToolTips();
    void drawingFillsTheRackAndCountsDown();
    void aDraggedTileLandsOnTheBoardAndAnnulerTakesItBack();
    void aReleaseOutsideTheSquaresChangesNothing();
    void aRefusedDropShowsTheMisplacedWindowOnce();
    void theBagComesFirst();
    void twoPlayersDealInTurnWithNamesAsPlainText();
    void theBagNeverShowsItsLetters();
    void hoverOffersTheTileOnlyOnFilledSlots();
    void nameBoxesEmptyOnClickAndAnnulerLeavesNoGame();
    void nameBoxesTakeOneLineOfTwentyCharacters();
    void optionsAnimationsGoOnWhereTheyStopped();
    void closingTheGameClosesEveryWindow();
    void aJokerShowsTheLetterChosenForIt();
    void pointersAndScoreAlignmentDifferByWindow();

private:
    // A null QString, the default, leaves that name box as it was. An explicitly empty QString("")
    // is not null, so it would clear the box.
    void startGame(int players, const QString& name1 = QString(), const QString& name2 = QString());
    void draw(int buttons);
    void dropOn(int player, int slot, int square);
    // Returns null for the second player's rack in a one-player game, as
    // enterStartsAOnePlayerGameInTheDesignedOrder checks.
    RackWindow* rack(int player) { return m_session->rackWindow(player); }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<WordFiles> m_words;
    // The session receives the dialogs and the sound service by reference. They are declared
    // before m_session, so they outlive it.
    ScriptedDialogs m_dialogs;
    SoundService m_sound;
    std::unique_ptr<QMainWindow> m_main;
    // Owned by m_main through setCentralWidget. The pointer is only valid until m_main is reset.
    QMdiArea* m_area = nullptr;
    std::unique_ptr<GameSession> m_session;
    // Filled only by the drag runner that startGame installs on each rack.
    WatchedDrag m_drag;
};

void PlaySurfaceTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // Word files are rooted in a new temporary folder for each test, so words added during one
    // slot cannot reach another.
    m_words = std::make_unique<WordFiles>(m_folder->path().toStdString());
    // Assigning a fresh object clears the search counter and the announcements left by the
    // previous slot.
    m_dialogs = ScriptedDialogs();
    m_main = std::make_unique<QMainWindow>();
    m_area = new QMdiArea;
    m_main->setCentralWidget(m_area);
    // The main window is made large enough to show the board, both racks and the panel at their
    // designed twip positions.
    m_main->resize(1400, 900);
    m_main->show();
    // The tests check keyboard focus and grab widget pictures, so the main window must actually be
    // on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    // The windows' timers never run out by themselves: each test fires those it needs.
    m_session = std::make_unique<GameSession>(m_area, *m_words, m_dialogs, m_sound, nullptr,
                                              testing::FrozenTime);
    // Resets the drag count to zero, so each test's expectations about counts start from nothing.
    m_drag = WatchedDrag();
}

void PlaySurfaceTest::cleanup()
{
    // The session was built on m_area, which m_main owns, so the session goes first, while its
    // sub-windows still exist.
    m_session.reset();
    m_main.reset();
}

void PlaySurfaceTest::startGame(int players, const QString& name1, const QString& name2)
{
    m_session->showOptions();
    OptionsWindow* options = m_session->optionsWindow();
    QVERIFY(options);
    // One player is chosen when the options window opens, so only a two-player game needs a click.
    if (players == 2)
        options->twoPlayersOption()->click();
    if (!name1.isNull())
        options->firstNameBox()->setText(name1);
    if (!name2.isNull())
        options->secondNameBox()->setText(name2);
    // Validating creates the board, the racks, the panel and the bag. The racks must exist before
    // the drag runners below can be installed.
    options->validateButton()->click();
    QVERIFY(m_session->game().running());
    for (int player = 0; player < players; ++player) {
        // Takes the place of whatever the rack would do with its QDrag. The runner counts the
        // drag, copies its data and pixmap size, and leaves the QDrag to be deleted on the next
        // event pass.
        rack(player)->setDragRunner([this](QDrag* drag) {
            ++m_drag.count;
            m_drag.data = std::make_unique<QMimeData>();
            // Copies the mime data format by format, because the QDrag and its mime data are
            // scheduled for deletion just below.
            for (const QString& format : drag->mimeData()->formats())
                m_drag.data->setData(format, drag->mimeData()->data(format));
            m_drag.pixmapSize = drag->pixmap().size();
            drag->deleteLater();
        });
    }
}

// Clicks the next `buttons` buttons still in the bag, in their order.
void PlaySurfaceTest::draw(int buttons)
{
    BagWindow* bag = m_session->bagWindow();
    // Hidden buttons are ones already drawn, so they are skipped. For example, after draw(3) hides
    // buttons 0 to 2, draw(4) clicks buttons 3 to 6.
    for (int k = 0; k < BagSize && buttons > 0; ++k) {
        if (bag->button(k)->isVisible()) {
            QTest::mouseClick(bag->button(k), Qt::LeftButton);
            --buttons;
        }
    }
    // Fails when fewer buttons than asked were visible. Once the bag's frame is hidden, every
    // button reports itself invisible, so no further draw can succeed.
    QCOMPARE(buttons, 0);
}

// A press on the rack slot, then the release over the board square, through Qt's events.
void PlaySurfaceTest::dropOn(int player, int slot, int square)
{
    const int before = m_drag.count;
    // With the runner installed, a press alone starts the drag and calls the runner synchronously,
    // so the count can be checked right away.
    QTest::mousePress(rack(player)->slot(slot), Qt::LeftButton);
    QCOMPARE(m_drag.count, before + 1);
    BoardWindow* board = m_session->boardWindow();
    // The events go straight to the board at the square's centre, in board coordinates, without a
    // platform drag loop. The order is enter, move, drop, as in a real drag.
    const QPoint target = board->squareRect(square).center();
    QDragEnterEvent enter(target, Qt::MoveAction, m_drag.data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(target, Qt::MoveAction, m_drag.data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &move);
    QVERIFY(move.isAccepted());
    // Accepting the move highlights the square under the pointer.
    QCOMPARE(board->highlightedSquare(), std::optional<int>(square));
    QDropEvent drop(target, Qt::MoveAction, m_drag.data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &drop);
    // The highlight is cleared after any drop, whether the game accepts the tile or refuses it;
    // aRefusedDropShowsTheMisplacedWindowOnce also passes through here.
    QCOMPARE(board->highlightedSquare(), std::optional<int>());
    // Lets queued work run before the caller checks, including the deleteLater of the QDrag.
    QCoreApplication::processEvents();
}

void PlaySurfaceTest::optionsWindowOpensWithOnePlayerChosen()
{
    m_session->showOptions();
    OptionsWindow* options = m_session->optionsWindow();
    QVERIFY(options);
    QVERIFY(options->onePlayerOption()->isChecked());
    QCOMPARE(options->playerCount(), 1);
    // Polled with QTRY, since the focus reaches the first name box only after the window has been
    // shown and events have run.
    QTRY_COMPARE(QApplication::focusWidget(), options->firstNameBox());
    // Being the default button is what lets Return in a name box start the game, as the next slot
    // shows.
    QVERIFY(options->validateButton()->isDefault());
    options->twoPlayersOption()->click();
    QCOMPARE(options->playerCount(), 2);
    // Choosing two players moves the focus to the second name box.
    QCOMPARE(QApplication::focusWidget(), options->secondNameBox());
}

void PlaySurfaceTest::enterStartsAOnePlayerGameInTheDesignedOrder()
{
    // runningChanged must fire exactly once, with true, when the game starts.
    QSignalSpy running(m_session.get(), &GameSession::runningChanged);
    m_session->showOptions();
    QTRY_COMPARE(QApplication::focusWidget(), m_session->optionsWindow()->firstNameBox());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QVERIFY(m_session->game().running());
    QCOMPARE(running.count(), 1);
    QCOMPARE(running.at(0).at(0).toBool(), true);
    // With no name typed, the caption is "Joueur 1". The box's own text is "Joueur1", as
    // nameBoxesEmptyOnClickAndAnnulerLeavesNoGame shows.
    QCOMPARE(m_session->game().rack(0).caption, std::string("Joueur 1"));
    // The options window goes away only after events run, hence the polling.
    QTRY_VERIFY(!m_session->optionsWindow());
    QVERIFY(!rack(1));
    // The windows were opened board, first rack, panel, bag: the bag lies on top and is active.
    const QList<QMdiSubWindow*> order = m_area->subWindowList(QMdiArea::CreationOrder);
    const QList<QWidget*> expected = {m_session->boardWindow(), rack(0), m_session->lettersPanel(),
                                      m_session->bagWindow()};
    QList<QWidget*> opened;
    for (QMdiSubWindow* frame : order)
        opened.push_back(frame->widget());
    QCOMPARE(opened, expected);
    // The bag, opened last, is the active sub-window.
    QCOMPARE(m_area->activeSubWindow(), m_session->frameOf(m_session->bagWindow()));
}

void PlaySurfaceTest::windowsSitWhereTheyAreDesigned_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("frame");   // twips; an empty size means "sized around its content"
    // The first value is the content window's object name. Coordinates are in twips and are turned
    // into pixels by twips() when compared.
    QTest::newRow("board") << "jeu" << QRect(0, 45, 10640, 10700);
    QTest::newRow("bag") << "sac" << QRect(4000, 2500, 5720, 4050);
    // A zero size means only the position is checked, because racks and the panel are sized around
    // their content.
    QTest::newRow("first rack") << "Joueur" << QRect(10675, 30, 0, 0);
    QTest::newRow("second rack") << "Joueur1" << QRect(10675, 2350, 0, 0);
    QTest::newRow("letters left") << "frmot" << QRect(11800, 8000, 0, 0);
}

void PlaySurfaceTest::windowsSitWhereTheyAreDesigned()
{
    QFETCH(QString, window);
    QFETCH(QRect, frame);
    startGame(2);
    // Finds the first descendant with exactly this object name, so "Joueur" and "Joueur1" select
    // different racks.
    QWidget* content = m_area->findChild<QWidget*>(window);
    QVERIFY(content);
    GameSubWindow* sub = m_session->frameOf(content);
    QVERIFY(sub);
    QCOMPARE(sub->pos(), QPoint(twips(frame.x()), twips(frame.y())));
    if (!frame.size().isEmpty())
        QCOMPARE(sub->size(), QSize(twips(frame.width()), twips(frame.height())));
    // Equal minimum and maximum sizes mean the frame cannot be resized.
    QCOMPARE(sub->minimumSize(), sub->maximumSize());   // fixed border
    // A fixed window does not follow its title bar; only the second rack may move, once it is
    // enabled for its deal.
    if (window == "Joueur1")
        draw(7);
    QVERIFY(sub->isEnabled());
    const QPoint before = sub->pos();
    QTest::mouseMove(sub, QPoint(40, 12));   // the title bar learns what a press there will do
    // The title bar is pressed at (40, 12) and released at (80, 47). A movable window must
    // therefore shift by exactly (40, 35); every other window must stay put.
    QTest::mousePress(sub, Qt::LeftButton, {}, QPoint(40, 12));
    QTest::mouseMove(sub, QPoint(80, 47));
    QTest::mouseRelease(sub, Qt::LeftButton, {}, QPoint(80, 47));
    if (window == "Joueur1")
        QCOMPARE(sub->pos(), before + QPoint(40, 35));
    else
        QCOMPARE(sub->pos(), before);
}

void PlaySurfaceTest::captionsTextsAndToolTips_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");   // object name; empty for the window's caption
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    // Turns the UTF-8 literals into QStrings, since several texts carry accented letters.
    auto row = [](const char* name, const char* window, const char* control, const char* text,
                  const char* toolTip) {
        QTest::newRow(name) << QString::fromUtf8(window) << QString::fromUtf8(control)
                            << QString::fromUtf8(text) << QString::fromUtf8(toolTip);
    };
    // The leading blanks are part of the caption and are compared exactly.
    row("bag caption", "sac", "", "                          SAC DE LETTRES", "");
    row("bag hint", "sac", "Label2", "(cliquez sur une lettre pour la choisir.)", "");
    row("panel heading", "frmot", "Label3", "Il reste :", "");
    row("panel count", "frmot", "lblp", "102", "");
    row("panel letters", "frmot", "Label1", "Lettres", "");
    row("panel bag", "frmot", "Label2", "Dans le sac.", "");
    row("rack 1 caption", "Joueur", "", "Joueur 1", "");
    row("rack 2 caption", "Joueur1", "", "Joueur 2", "");
    row("rack 1 score", "Joueur", "txtP", "000", "ça, ce sont tes points.");
    row("rack 2 score", "Joueur1", "txtP", "000", "ça, ce sont tes points.");
    row("rack 1 points", "Joueur", "Text1", "Points", "");
    // The two racks' tooltips differ, so each rack has its own rows.
    row("rack 2 points", "Joueur1", "Text1", "Points", "C'est tout ?");
    row("rack 1 validate", "Joueur", "Valid", "VALIDER", "validez si vous avez placé toutes vos lettres.");
    row("rack 2 validate", "Joueur1", "Valid", "VALIDER", "Validez votre placement...");
    row("rack 1 cancel", "Joueur", "Annul", "ANNULER",
        "Annuler si vous n'êtes pas sur d'avoir placé vos lettres au bon endroit");
    row("rack 2 cancel", "Joueur1", "Annul", "ANNULER", "Annulez votre placement...");
    row("rack 1 pass", "Joueur", "pass", "Que faire?...", "Alors, on est bloqué?");
    row("rack 2 pass", "Joueur1", "pass", "Que faire?...", "Alors, on est bloqué?");
}

void PlaySurfaceTest::captionsTextsAndToolTips()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    startGame(2);
    QWidget* content = m_area->findChild<QWidget*>(window);
    QVERIFY(content);
    // An empty control name checks the frame's title rather than a child widget.
    if (control.isEmpty()) {
        QCOMPARE(m_session->frameOf(content)->windowTitle(), text);
        return;
    }
    QWidget* widget = content->findChild<QWidget*>(control);
    QVERIFY(widget);
    // The text is read through the "text" property, so labels, buttons and line edits are all
    // handled alike without casting.
    const QString shown = widget->property("text").toString();
    QCOMPARE(shown, text);
    QCOMPARE(widget->toolTip(), toolTip);
}

void PlaySurfaceTest::boardSquaresCarryTheirPremiumToolTips()
{
    startGame(1);
    BoardWindow* board = m_session->boardWindow();
    // Pairs of square index and expected tooltip. Square 1 has no premium, so it has no tooltip.
    const std::pair<int, const char*> squares[] = {
        {0, "Mot compte triple"},   {3, "Lettre compte double"}, {20, "Lettre compte triple"},
        {196, "Mot compte double"}, {208, "Mot compte double"},  {172, "Lettre compte double"},
        {112, "Commencez ici."},    {1, ""},                     {224, "Mot compte triple"}};
    for (const auto& [square, toolTip] : squares)
        QCOMPARE(board->toolTipAt(board->squareRect(square).center()), QString::fromUtf8(toolTip));
    // Squares are laid out 15 to a row, 700 twips apart. Square 16 is row 1, column 1, at (700,
    // 700) from square 0; square 224 is row 14, column 14, at (14 × 700, 14 × 700) = (9800, 9800).
    QCOMPARE(board->squareRect(16).topLeft() - board->squareRect(0).topLeft(),
             QPoint(twips(700), twips(700)));
    QCOMPARE(board->squareRect(224).topLeft() - board->squareRect(0).topLeft(),
             QPoint(twips(9800), twips(9800)));
    // A point in the board's margin lies on no square.
    QCOMPARE(board->squareAt(QPoint(1, 1)), std::optional<int>());
}

void PlaySurfaceTest::drawingFillsTheRackAndCountsDown()
{
    // Fixes the next deal so the tiles come out in the order M, A, I, S, O, N, S.
    m_session->game().fixNextDeal(testing::dealStartingWith("MAISONS"));
    startGame(1);
    QCOMPARE(m_session->lettersPanel()->countText(), QString("102"));
    draw(3);
    // Each draw lowers the count by one, from 102 to 99. The text is trimmed because a shorter
    // count may be padded.
    QCOMPARE(m_session->lettersPanel()->countText().trimmed(), QString("99"));
    QVERIFY(!m_session->bagWindow()->button(0)->isVisible());
    // The third draw went into slot 2 as 'I'. A '.' tag marks an empty slot.
    QCOMPARE(rack(0)->slot(2)->tag(), 'I');
    QCOMPARE(rack(0)->slot(3)->tag(), '.');
    draw(4);   // the last of these draws hides the bag
    QVERIFY(!m_session->frameOf(m_session->bagWindow())->isVisible());
    QCOMPARE(m_session->lettersPanel()->countText().trimmed(), QString("95"));
    QString rackText;
    // The seven slots, read in order, spell the fixed deal.
    for (int i = 0; i < RackSize; ++i)
        rackText += QChar(rack(0)->slot(i)->tag());
    QCOMPARE(rackText, QString("MAISONS"));
}

void PlaySurfaceTest::aDraggedTileLandsOnTheBoardAndAnnulerTakesItBack()
{
    m_session->game().fixNextDeal(testing::dealStartingWith("MAISONS"));
    startGame(1);
    const QImage bareSlot = rack(0)->slot(1)->grab().toImage();   // no picture after the load
    draw(7);
    const QImage tileA = rack(0)->slot(1)->grab().toImage();
    // Drawing a tile changes the slot's picture.
    QVERIFY(tileA != bareSlot);
    BoardWindow* board = m_session->boardWindow();
    const QRect centre = board->squareRect(CentreSquare);
    // Only the centre square's rectangle is grabbed, so its picture can be compared after the drop
    // and after ANNULER.
    const QImage emptyCentre = board->grab(centre).toImage();

    // Slot 1 holds the 'A' of the deal.
    dropOn(0, 1, CentreSquare);
    QCOMPARE(m_drag.pixmapSize, QSize(32, 32));
    QCOMPARE(m_session->game().squareTag(CentreSquare), 'A');
    QCOMPARE(rack(0)->slot(1)->tag(), '.');
    const QImage emptiedSlot = rack(0)->slot(1)->grab().toImage();   // the "bleu" picture
    // The emptied slot looks different both from a slot that never held a tile and from one
    // holding the tile.
    QVERIFY(emptiedSlot != bareSlot);
    QVERIFY(emptiedSlot != tileA);
    QVERIFY(board->grab(centre).toImage() != emptyCentre);
    dropOn(0, 0, CentreSquare + 1);
    QCOMPARE(m_session->game().squareTag(CentreSquare + 1), 'M');

    // ANNULER sends each placed tile back to the slot it came from. The slot and square pictures
    // then match their earlier grabs exactly.
    QTest::mouseClick(rack(0)->cancelButton(), Qt::LeftButton);
    QCOMPARE(m_session->game().squareTag(CentreSquare), '.');
    QCOMPARE(m_session->game().squareTag(CentreSquare + 1), '.');
    QCOMPARE(rack(0)->slot(0)->tag(), 'M');
    QCOMPARE(rack(0)->slot(1)->tag(), 'A');
    QCOMPARE(rack(0)->slot(1)->grab().toImage(), tileA);
    QCOMPARE(board->grab(centre).toImage(), emptyCentre);   // the start square's picture again
    QCOMPARE(board->toolTipAt(centre.center()), QString("Commencez ici."));
}

void PlaySurfaceTest::aReleaseOutsideTheSquaresChangesNothing()
{
    m_session->game().fixNextDeal(testing::dealStartingWith("MAISONS"));
    startGame(1);
    draw(7);
    QTest::mousePress(rack(0)->slot(0), Qt::RightButton);   // any button starts the drag
    QCOMPARE(m_drag.count, 1);
    BoardWindow* board = m_session->boardWindow();
    // This point is inside the board but outside every square. Only move and drop events are sent
    // here, with no enter event.
    const QPoint edge(1, board->height() - 2);
    QDragMoveEvent move(edge, Qt::MoveAction, m_drag.data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &move);
    // The board refuses a move over no square, so no square is highlighted.
    QVERIFY(!move.isAccepted());
    QDropEvent drop(edge, Qt::MoveAction, m_drag.data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &drop);
    QCoreApplication::processEvents();
    // The tile stays in slot 0, and the game's position keeps nextSlot at 1.
    QCOMPARE(rack(0)->slot(0)->tag(), 'M');
    QCOMPARE(m_session->game().position().nextSlot, 1);
}

void PlaySurfaceTest::aRefusedDropShowsTheMisplacedWindowOnce()
{
    m_session->game().fixNextDeal(testing::dealStartingWith("MAISONS"));
    startGame(1);
    draw(7);
    dropOn(0, 0, 0);   // the first move must reach the centre
    MisplacedWindow* window = m_session->misplacedWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QString("ERREUR DE PLACEMENT DE LETTRE...."));
    // The window is not modal, so the player can keep playing while it shows.
    QVERIFY(!window->isModal());
    // The refused tile stays in its slot, and square 0 stays empty.
    QCOMPARE(rack(0)->slot(0)->tag(), 'M');
    QCOMPARE(m_session->game().squareTag(0), '.');
    // The faces take turns in one place every 300 ms; the third picture blinks.
    WindowTimer* faces = testing::windowTimer(window, "Timer1");
    WindowTimer* life = testing::windowTimer(window, "Timer2");
    // Each timer is found by object name. Under FrozenTime it never expires by itself; the test
    // fires it with fire().
    QCOMPARE(faces->nominalInterval(), 300);
    QCOMPARE(life->nominalInterval(), 4800);
    QCOMPARE(window->faceOne()->x(), 20);
    QCOMPARE(window->faceTwo()->x(), 2000);
    QVERIFY(!window->blinker()->isHidden());
    // Each tick of Timer1 swaps the two faces' x between 20 and 2000 and toggles the blinker, so
    // two ticks bring back the first state.
    faces->fire();
    QCOMPARE(window->faceOne()->x(), 2000);
    QCOMPARE(window->faceTwo()->x(), 20);
    QVERIFY(window->blinker()->isHidden());
    faces->fire();
    QCOMPARE(window->faceOne()->x(), 20);
    QVERIFY(!window->blinker()->isHidden());

    // A second refusal during its life shows the same window and does not extend it.
    dropOn(0, 1, 7);
    QCOMPARE(m_session->misplacedWindow(), window);
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    // Counts the visible top-level widgets named "fmess". A second window would make this 2.
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget* w) { return w->objectName() == "fmess" && w->isVisible(); }),
             1);
    // The second refusal does not start Timer2 again. Firing it closes the window, which the
    // session reports only after events run.
    QCOMPARE(life->starts(), 1);
    QVERIFY(life->isActive());
    life->fire();
    QTRY_VERIFY(!m_session->misplacedWindow());
}

void PlaySurfaceTest::theBagComesFirst()
{
    m_session->game().fixNextDeal(testing::dealStartingWith("MAISONS"));
    startGame(1);
    draw(2);
    GameSubWindow* bagFrame = m_session->frameOf(m_session->bagWindow());
    // The rack is activated first, so each check shows the session handing activation back to the
    // bag.
    m_area->setActiveSubWindow(m_session->frameOf(rack(0)));
    QTest::mousePress(rack(0)->slot(0), Qt::LeftButton);
    QCOMPARE(m_drag.count, 0);   // no drag while tiles must be drawn
    QCOMPARE(m_area->activeSubWindow(), bagFrame);

    m_area->setActiveSubWindow(m_session->frameOf(rack(0)));
    // VALIDER does nothing while tiles must be drawn: no search is started and the bag becomes
    // active again.
    QTest::mouseClick(rack(0)->validateButton(), Qt::LeftButton);
    QCOMPARE(m_dialogs.searching, 0);
    QCOMPARE(m_area->activeSubWindow(), bagFrame);

    QTest::mouseClick(rack(0)->passButton(), Qt::LeftButton);
    // Pass opens no dialog yet.
    QVERIFY(!m_session->passDialog());

    m_area->setActiveSubWindow(m_session->frameOf(m_session->boardWindow()));
    QTest::mouseClick(m_session->boardWindow(), Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(m_area->activeSubWindow(), bagFrame);

    m_area->setActiveSubWindow(m_session->frameOf(rack(0)));
    QTest::mouseClick(rack(0)->scoreBox(), Qt::LeftButton);
    QCOMPARE(m_area->activeSubWindow(), bagFrame);

    draw(5);   // the bag hides; now the pass button reaches the game
    QTest::mouseClick(rack(0)->passButton(), Qt::LeftButton);
    QVERIFY(m_session->passDialog() && m_session->passDialog()->isVisible());
}

void PlaySurfaceTest::twoPlayersDealInTurnWithNamesAsPlainText()
{
    // The names contain markup, a "[*]" and an '&'. Both titles must show them literally.
    startGame(2, QString::fromUtf8("<b>Léa</b>"), QString::fromUtf8("Zoé [*] & Co"));
    GameSubWindow* first = m_session->frameOf(rack(0));
    GameSubWindow* second = m_session->frameOf(rack(1));
    // Markup in a name stays as text in the title.
    QCOMPARE(first->windowTitle(), QString::fromUtf8("<b>Léa</b>"));
    // A title bar hides "[*]" unless it is written twice; the name shows as typed.
    const QRect titleBar(0, 0, second->width(), 20);
    // This is the title bar as the session drew it, with the name escaped.
    const QImage shown = second->grab(titleBar).toImage();
    // Set raw, the title loses its "[*]" to Qt's placeholder handling, so the picture changes.
    rack(1)->setWindowTitle(QString::fromUtf8("Zoé [*] & Co"));   // the name taken as a title
    QVERIFY(second->grab(titleBar).toImage() != shown);
    // refresh sets the rack's own title again, and the title bar matches its first picture.
    rack(1)->refresh();
    QCOMPARE(second->grab(titleBar).toImage(), shown);
    // Before the deal only the first player's rack takes input.
    QVERIFY(first->isEnabled());
    QVERIFY(!second->isEnabled());

    // After the first player's seven tiles, one announcement is made and the turn passes to the
    // second rack.
    draw(7);
    QCOMPARE(m_dialogs.announcements.size(), std::size_t(1));
    QVERIFY(!first->isEnabled());
    QVERIFY(second->isEnabled());
    // A disabled rack takes no input.
    QTest::mousePress(rack(0)->slot(0), Qt::LeftButton);
    QCOMPARE(m_drag.count, 0);

    // The second player takes buttons 7 to 13, the next ones in the bag. 102 − 14 = 88 remain.
    for (int k = 7; k < 14; ++k)
        QTest::mouseClick(m_session->bagWindow()->button(k), Qt::LeftButton);
    // With both racks full the bag hides, and the first player has the turn again.
    QVERIFY(!m_session->frameOf(m_session->bagWindow())->isVisible());
    QCOMPARE(m_session->lettersPanel()->countText().trimmed(), QString("88"));
    QVERIFY(first->isEnabled());
    QVERIFY(!second->isEnabled());
    for (int i = 0; i < RackSize; ++i)
        QVERIFY(rack(1)->slot(i)->tag() != '.');
}

void PlaySurfaceTest::theBagNeverShowsItsLetters()
{
    startGame(1);
    BagWindow* bag = m_session->bagWindow();
    const QPushButton* first = bag->button(0);
    // The keyboard's frame marks one button, whatever it hides; every other looks the same.
    QCOMPARE(bag->selectedButton(), 0);
    const QImage firstLook = bag->button(1)->grab().toImage();
    QVERIFY(bag->button(0)->grab().toImage() != firstLook);
    // Moving the selection away gives button 0 the common look; the next call brings the frame
    // back.
    bag->moveSelection(0, 1);
    QCOMPARE(bag->button(0)->grab().toImage(), firstLook);
    bag->moveSelection(0, -1);
    // Every one of the BagSize buttons must match the first in text, tips, accessibility and size,
    // so nothing on a button tells which letter it holds.
    for (int k = 0; k < BagSize; ++k) {
        QPushButton* button = bag->button(k);
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), first->text());
        QCOMPARE(button->toolTip(), QString("Choisissez-moi !"));
        QCOMPARE(button->accessibleName(), first->accessibleName());
        QCOMPARE(button->accessibleDescription(), first->accessibleDescription());
        QCOMPARE(button->whatsThis(), first->whatsThis());
        QCOMPARE(button->statusTip(), first->statusTip());
        QCOMPARE(button->size(), QSize(twips(350), twips(350)));
        // Only Qt's own style data, and the designed place and style that a zoom applies again.
        for (const QByteArray& name : button->dynamicPropertyNames())
            QVERIFY2(name.startsWith("_q_") || name == "tessimoTwipsGeometry" || name == "tessimoStyleSheet",
                     name.constData());
        // All buttons but the selected one must also draw the same picture.
        if (k != bag->selectedButton())
            QCOMPARE(button->grab().toImage(), firstLook);
    }
    QVERIFY(first->text().trimmed().isEmpty());
    // Seven rows of fifteen, twelve in the last.
    QCOMPARE(bag->button(14)->y(), bag->button(0)->y());
    QVERIFY(bag->button(15)->y() > bag->button(14)->y());
    // Button 90, which is 6 × 15, is the first button of the seventh row.
    QCOMPARE(bag->button(90)->y(), twips(2460));
    // Button 101, which is 6 × 15 + 11, sits in column 11; columns are 370 twips apart.
    QCOMPARE(bag->button(101)->x(), twips(11 * 370));
    // The label blinks every 600 ms.
    WindowTimer* blink = testing::windowTimer(bag, "Timer1");
    QCOMPARE(blink->nominalInterval(), 600);
    QStringList blinks;
    // Three ticks alternate the label between its text and blank.
    for (int tick = 0; tick < 3; ++tick) {
        blink->fire();
        blinks << bag->blinkingLabel()->text();
    }
    QCOMPARE(blinks, QStringList({"   Choisissez vos lettres...", "", "   Choisissez vos lettres..."}));
}

void PlaySurfaceTest::hoverOffersTheTileOnlyOnFilledSlots()
{
    m_session->game().fixNextDeal(testing::dealStartingWith("MAISONS"));
    startGame(1);
    // Before any draw, an empty slot shows this tooltip, compared exactly as written.
    QCOMPARE(rack(0)->slot(0)->toolTip(), QString("Choisisssez votre lettre"));
    draw(1);
    // Mouse moves are sent straight to slot 0, now filled by one draw, and to slot 3, still empty.
    for (int slot : {0, 3}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), rack(0)->slot(slot)->mapToGlobal(QPointF(10, 10)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(rack(0)->slot(slot), &move);
    }
    QCOMPARE(rack(0)->slot(0)->toolTip(), QString("Prendre ?"));
    // An empty slot offers nothing on hover, so its tooltip is cleared.
    QCOMPARE(rack(0)->slot(3)->toolTip(), QString());
}

void PlaySurfaceTest::nameBoxesEmptyOnClickAndAnnulerLeavesNoGame()
{
    m_session->showOptions();
    OptionsWindow* options = m_session->optionsWindow();
    // Clicking a name box empties it. The untouched first box keeps its default text.
    QTest::mouseClick(options->secondNameBox(), Qt::LeftButton);
    QCOMPARE(options->secondNameBox()->text(), QString());
    QCOMPARE(options->firstNameBox()->text(), QString("Joueur1"));
    QSignalSpy help(m_session.get(), &GameSession::helpRequested);
    options->helpButton()->click();
    QCOMPARE(help.count(), 1);
    // Help from the options window emits helpRequested once, with false.
    QCOMPARE(help.at(0).at(0).toBool(), false);
    options->cancelButton()->click();
    QTRY_VERIFY(!m_session->optionsWindow());
    // ANNULER closes the options window without starting a game, so no board is made.
    QVERIFY(!m_session->game().running());
    QVERIFY(!m_session->boardWindow());
}

// A pasted name keeps to the rack's one-line title: line breaks become blanks, and 20
// characters at most.
void PlaySurfaceTest::nameBoxesTakeOneLineOfTwentyCharacters()
{
    m_session->showOptions();
    OptionsWindow* options = m_session->optionsWindow();
    options->twoPlayersOption()->click();
    // Each entry is a box, the text put on the clipboard, and the text the box must show after
    // pasting.
    struct Paste { QLineEdit* box; QString text; QString shown; };
    const Paste pastes[] = {
        {options->firstNameBox(), QStringLiteral("Ana\r\nMaria\nLuz\u2029Sol\t!"),
         QStringLiteral("Ana Maria Luz Sol !")},
        {options->secondNameBox(), QString(1000, QLatin1Char('B')), QString(20, QLatin1Char('B'))},
    };
    for (const Paste& paste : pastes) {
        // The box is cleared first, so the paste replaces its text instead of adding to it.
        paste.box->clear();
        QGuiApplication::clipboard()->setText(paste.text);
        paste.box->paste();
        QCOMPARE(paste.box->text(), paste.shown);
    }
    options->validateButton()->click();
    QVERIFY(m_session->game().running());
    // The racks take the cleaned names as their captions.
    QCOMPARE(m_session->game().rack(0).caption, std::string("Ana Maria Luz Sol !"));
    QCOMPARE(m_session->game().rack(1).caption, std::string(20, 'B'));
}

// Which letter (1..26) the options window's letter box shows; 0 for none.
static int letterShown(const QLabel* box)
{
    // The shown picture is compared with each of the 26 tile pictures at the same
    // device-independent size. The first match gives the position; a null or unmatched picture
    // gives 0.
    const QImage shown = box->pixmap().toImage();
    for (int position = 1; position <= 26; ++position) {
        if (tilePixmap(position, box->pixmap().deviceIndependentSize().toSize()).toImage() == shown)
            return position;
    }
    return 0;
}

void PlaySurfaceTest::optionsAnimationsGoOnWhereTheyStopped()
{
    m_session->showOptions();
    OptionsWindow* options = m_session->optionsWindow();
    QCOMPARE(testing::windowTimer(options, "Timer1")->nominalInterval(), 800);
    QCOMPARE(testing::windowTimer(options, "Timer2")->nominalInterval(), 300);
    // Three Timer2 ticks and then one Timer1 tick leave letter 3 shown.
    for (int tick = 0; tick < 3; ++tick)
        testing::windowTimer(options, "Timer2")->fire();
    testing::windowTimer(options, "Timer1")->fire();
    QCOMPARE(letterShown(options->letterBox()), 3);
    options->cancelButton()->click();
    QTRY_VERIFY(!m_session->optionsWindow());
    m_session->showOptions();
    options = m_session->optionsWindow();
    QLabel* letters = options->letterBox();
    // After the options window is closed and opened again, it still shows letter 3. One more
    // Timer2 tick shows letter 4, so the sequence continues rather than restarting.
    QCOMPARE(letterShown(letters), 3);
    testing::windowTimer(options, "Timer2")->fire();
    QCOMPARE(letterShown(letters), 4);
    // The picture box has a picture too.
    QVERIFY(!options->pictureBox()->pixmap().isNull());
    // Hidden, the window stops its animations; shown again, they run on.
    options->hide();
    QVERIFY(!testing::windowTimer(options, "Timer2")->isActive());
    options->show();
    QVERIFY(testing::windowTimer(options, "Timer2")->isActive());
}

void PlaySurfaceTest::closingTheGameClosesEveryWindow()
{
    QSignalSpy running(m_session.get(), &GameSession::runningChanged);
    // runningChanged fires with true on start and false on close, two emissions in all.
    startGame(2);
    m_session->closeGame();
    // The sub-windows close only after events run, hence the polling until the area is empty.
    QTRY_COMPARE(m_area->subWindowList().size(), 0);
    QCOMPARE(running.count(), 2);
    QCOMPARE(running.at(1).at(0).toBool(), false);
    startGame(1);   // a second game starts afresh
    // The new game's count starts again from the full 102.
    QCOMPARE(m_session->lettersPanel()->countText(), QString("102"));
}

void PlaySurfaceTest::aJokerShowsTheLetterChosenForIt()
{
    // Slot 0 holds the joker '*', and slots 1 and 2 each hold an 'E'.
    m_session->game().fixNextDeal(testing::dealStartingWith("*EEISON"));
    startGame(1);
    draw(7);
    BoardWindow* board = m_session->boardWindow();
    dropOn(0, 1, CentreSquare);
    dropOn(0, 0, CentreSquare + 1);   // the joker, which the scripted player calls E
    // Placing the joker asks the scripted dialogs for a letter, which makes its square read 'E'.
    dropOn(0, 2, CentreSquare + 2);   // a real E, on a square of the same size
    QCOMPARE(m_session->game().squareTag(CentreSquare + 1), 'E');
    // The joker looks like the real E but for its mark in the top left corner.
    auto part = [board](int square, bool corner) {
        // Compares the top-left quarter of a square separately from its lower half.
        const QRect area = board->squareRect(square);
        const QRect quarter(area.topLeft(), area.size() / 2);
        const QRect rest(area.left(), area.top() + area.height() / 2, area.width(), area.height() / 2);
        return board->grab(corner ? quarter : rest).toImage();
    };
    // The lower halves match, while the top-left corners differ by the joker's mark.
    QCOMPARE(part(CentreSquare + 1, false), part(CentreSquare + 2, false));
    QVERIFY(part(CentreSquare + 1, true) != part(CentreSquare + 2, true));
    QTest::mouseClick(rack(0)->cancelButton(), Qt::LeftButton);
    // ANNULER returns the joker to its slot as '*', not as the 'E' chosen for it.
    QCOMPARE(rack(0)->slot(0)->tag(), '*');
}

void PlaySurfaceTest::pointersAndScoreAlignmentDifferByWindow()
{
    startGame(2);
    // The board, the bag and the first rack use a bitmap pointer, while the second rack uses the
    // arrow.
    QCOMPARE(m_session->boardWindow()->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(m_session->bagWindow()->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(rack(0)->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(rack(1)->cursor().shape(), Qt::ArrowCursor);
    // The mask drops vertical flags. The first rack's score is centred and the second one's is
    // left-aligned.
    QCOMPARE(rack(0)->scoreBox()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(rack(1)->scoreBox()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// QTEST_MAIN creates the application object and runs every private slot; the moc include supplies
// the Q_OBJECT code for this class.
QTEST_MAIN(PlaySurfaceTest)
#include "playsurface_test.moc"
