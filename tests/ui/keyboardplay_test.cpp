// Playing without the mouse, and the rack's own order: the bag's keys, the board's cursor,
// typed tiles through the game's drop, Backspace, Entrée, Échap, Tab, Ctrl+Shift+M and Ctrl+P, and
// a tile dragged onto another slot of its own rack.
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "support/gamedeal.h"
#include "support/wordfolder.h"
#include "ui/app/gamesession.h"
#include "ui/dialogs/passdialog.h"
#include "ui/common/soundservice.h"
#include "ui/app/keyboardplay.h"
#include "ui/board/bagwindow.h"
#include "ui/board/gamesubwindow.h"
#include "ui/board/boardwindow.h"
#include "ui/board/misplacedwindow.h"
#include "ui/rack/rackslot.h"
#include "ui/rack/rackwindow.h"

using namespace tessimo;

namespace {

// Scale handed to the session below, so the game's timed steps run at a twentieth of their nominal
// length and the tests need not wait them out.
constexpr double TimeScale = 0.05;

// Answers every question the game asks without opening a window: the joker always becomes E,
// unknown words are refused and the result window closes the game. jokers counts the letter
// questions, so a test can tell whether one was asked.
class ScriptedDialogs : public PlayerDialogs {
public:
    void showSearching() override {}
    char askJokerLetter() override { ++jokers; return 'E'; }
    UnknownWordAnswer askUnknownWord(const std::string&) override { return UnknownWordAnswer::Refuse; }
    void reportAdditionFailed(const std::string&, const std::string&) override {}
    void announce(const std::string&) override {}
    ResultAnswer showResult(const std::string&, const std::string&, const std::string&) override
    {
        return ResultAnswer::CloseGame;
    }
    int jokers = 0;
};

}  // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void theBagIsDrawnWithArrowsEnterAndSpace();
    void whileTheBagIsShownPlayKeysOnlyFocusIt();
    void typedLettersFollowTheCursorAndBackspaceTakesTheLastBack();
    void tabTurnsTheCursorDownAndArrowsStopAtTheEdges();
    void escapeIsAnnulerAndEnterIsValider();
    void aMisplacedTypedTileShowsTheDesignedWindow();
    void aMissingLetterTakesTheJokerAndAsksItsLetter();
    void aTileTheRackLacksLaysNothing();
    void ctrlMMixesTheRackAndCtrlPAsksWhatToDo();
    void aTileDroppedOnAnotherOwnSlotSwapsWithIt();

private:
    void startGame(int players, const char* deal);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& letters);
    std::string rackOf(int player) const;
    Game& game() { return m_session->game(); }
    BoardWindow* board() { return m_session->boardWindow(); }

    testfiles::WordFolder m_folder;
    std::unique_ptr<WordFiles> m_words;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<SoundService> m_sound;
    std::unique_ptr<QMainWindow> m_main;
    QMdiArea* m_area = nullptr;
    std::unique_ptr<GameSession> m_session;
    int m_drags = 0;
    std::unique_ptr<QMimeData> m_dragData;
};

// QtTest runs every test function on this one object, so init rebuilds the dictionary, the dialogs
// (clearing their joker count), the main window and the session, and clears the drag count, before
// each test.
void KeyboardPlayTest::init()
{
    // The only word the game knows is CHAT, so the moves validated in these tests lay that word.
    testfiles::writeFile(m_folder.path() / "dico4.dbf", "CHAT\r\n");
    m_words = std::make_unique<WordFiles>(m_folder.path());
    m_dialogs = ScriptedDialogs();
    m_sound = std::make_unique<SoundService>();
    m_main = std::make_unique<QMainWindow>();
    m_area = new QMdiArea;
    m_main->setCentralWidget(m_area);
    m_main->resize(1400, 900);
    m_main->show();
    // The session is built only once the window is exposed, so keys sent by the tests reach shown
    // widgets.
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_session = std::make_unique<GameSession>(m_area, *m_words, m_dialogs, *m_sound, nullptr, TimeScale);
    m_drags = 0;
}

void KeyboardPlayTest::cleanup()
{
    // The session goes first because it works inside m_area, which the main window owns as its
    // central widget; resetting the window first would delete that area under the session.
    m_session.reset();
    m_main.reset();
    m_sound.reset();
}

// A game on a fixed deal, the options window answered from the keyboard too.
void KeyboardPlayTest::startGame(int players, const char* deal)
{
    // The deal is fixed before the options window opens, so the bag holds these letters first and
    // each draw is known in advance.
    game().fixNextDeal(testing::dealStartingWith(deal));
    m_session->showOptions();
    OptionsWindow* options = m_session->optionsWindow();
    QVERIFY(options);
    // One player is the options' default here; only a two-player game clicks its button.
    if (players == 2)
        options->twoPlayersOption()->click();
    // Return in the first name box accepts the options and starts the game, which the next check
    // requires.
    QTest::keyClick(options->firstNameBox(), Qt::Key_Return);
    QVERIFY(game().running());
    for (int player = 0; player < players; ++player) {
        // Each rack's drags go to this runner instead of a real drag loop, which would block the
        // test. It counts the drag and copies every format of its data, because the drag itself is
        // deleted afterwards while the drop test still needs the data.
        m_session->rackWindow(player)->setDragRunner([this](QDrag* drag) {
            ++m_drags;
            m_dragData = std::make_unique<QMimeData>();
            for (const QString& format : drag->mimeData()->formats())
                m_dragData->setData(format, drag->mimeData()->data(format));
            drag->deleteLater();
        });
    }
}

// Keys go to whatever has the focus in the main window; the board is as good as any.
void KeyboardPlayTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(board(), key, modifiers);
    // Lets posted events settle before the caller checks the game.
    QCoreApplication::processEvents();
}

void KeyboardPlayTest::type(const QString& letters)
{
    QTest::keyClicks(board(), letters);
    QCoreApplication::processEvents();
}

std::string KeyboardPlayTest::rackOf(int player) const
{
    // Each slot holds a letter, or '.' when empty, so "C......" is a rack with only its first slot
    // filled.
    const auto& slots = m_session->game().rack(player).slots;
    return std::string(slots.begin(), slots.end());
}

void KeyboardPlayTest::theBagIsDrawnWithArrowsEnterAndSpace()
{
    startGame(1, "CHATEAU");
    BagWindow* bag = m_session->bagWindow();
    QCOMPARE(bag->selectedButton(), 0);
    key(Qt::Key_Return);
    QCOMPARE(rackOf(0), std::string("C......"));
    QCOMPARE(bag->selectedButton(), 1);   // the selection moves on from a drawn button
    // Down from button 1 gives 16: a row holds 15 buttons and the selection keeps its column.
    key(Qt::Key_Down);
    QCOMPARE(bag->selectedButton(), 16);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    QCOMPARE(bag->selectedButton(), 14);
    key(Qt::Key_Up);
    QCOMPARE(bag->selectedButton(), 14);   // no row above the first
    key(Qt::Key_Down);
    // Down to 29 and back Up returns to 14, and Left then gives 13.
    key(Qt::Key_Up);
    key(Qt::Key_Left);
    QCOMPARE(bag->selectedButton(), 13);
    key(Qt::Key_Up);
    QCOMPARE(bag->selectedButton(), 13);
    for (int left = 0; left < 20; ++left)
        key(Qt::Key_Left);
    QCOMPARE(bag->selectedButton(), 1);   // drawn buttons are passed over
    // Six Downs take 1 through 16, 31, 46, 61 and 76 to 91; the other four find no button below
    // and stay.
    for (int down = 0; down < 10; ++down)
        key(Qt::Key_Down);
    QCOMPARE(bag->selectedButton(), 91);
    key(Qt::Key_Down);
    QCOMPARE(bag->selectedButton(), 91);   // the last row holds 12 buttons

    // Space draws like Return; these six fill the slots the first draw left empty.
    for (int draws = 0; draws < 6; ++draws)
        key(Qt::Key_Space);
    const std::string full = rackOf(0);
    QCOMPARE(int(std::count(full.begin(), full.end(), '.')), 0);
    // Seven tiles drawn leave 95 in the bag.
    QCOMPARE(game().position().bagLeft, 95);
    QVERIFY(!game().bag().visible);
    for (int k = 0; k < BagSize; ++k)
        QVERIFY2(bag->button(k)->text().trimmed().isEmpty(), "a face-down button shows no letter");
}

void KeyboardPlayTest::whileTheBagIsShownPlayKeysOnlyFocusIt()
{
    startGame(1, "CHATEAU");
    // One draw leaves six tiles to draw, so the bag is still shown.
    key(Qt::Key_Return);
    QVERIFY(!board()->cursorShown());   // no cursor while tiles are to be drawn
    type(QStringLiteral("c"));
    key(Qt::Key_Escape);
    key(Qt::Key_Backspace);
    // Neither the typed C, Escape nor Backspace touched the rack or the next slot to fill; these
    // keys only brought the bag forward.
    QCOMPARE(rackOf(0), std::string("C......"));
    QCOMPARE(game().position().nextSlot, 1);
    QCOMPARE(m_area->activeSubWindow(), static_cast<QMdiSubWindow*>(m_session->frameOf(m_session->bagWindow())));
}

void KeyboardPlayTest::typedLettersFollowTheCursorAndBackspaceTakesTheLastBack()
{
    startGame(1, "CHATEAU");
    // Seven Returns fill the rack, which ends the drawing and shows the cursor on the centre
    // square, running across.
    for (int draws = 0; draws < 7; ++draws)
        key(Qt::Key_Return);
    QVERIFY(board()->cursorShown());
    QCOMPARE(board()->cursorSquare(), CentreSquare);
    QVERIFY(!board()->cursorDown());
    // Mixed case is accepted: the letters land on 112 to 115, the cursor moving one square right
    // each time.
    type(QStringLiteral("cHaT"));
    for (int square : {112, 113, 114, 115})
        QVERIFY(game().squareTag(square) != '.');
    const std::string laid{game().squareTag(112), game().squareTag(113), game().squareTag(114),
                           game().squareTag(115)};
    QCOMPARE(laid, std::string("CHAT"));
    QCOMPARE(rackOf(0), std::string("....EAU"));
    QCOMPARE(board()->cursorSquare(), 116);
    // Backspace returns the last laid tile to the slot it came from, so the T is back in the
    // rack's fourth slot.
    key(Qt::Key_Backspace);
    QCOMPARE(game().squareTag(115), '.');
    QCOMPARE(rackOf(0), std::string("...TEAU"));
    QCOMPARE(board()->cursorSquare(), 115);   // the cursor goes back to the freed square
    // The event carries the accented character as its text, as a keyboard with that key would send
    // it.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    QApplication::sendEvent(board(), &accented);   // accents are dropped: the E
    QCOMPARE(game().squareTag(115), 'E');
    QCOMPARE(board()->cursorSquare(), 116);
}

void KeyboardPlayTest::tabTurnsTheCursorDownAndArrowsStopAtTheEdges()
{
    startGame(1, "CHATEAU");
    for (int draws = 0; draws < 7; ++draws)
        key(Qt::Key_Return);
    // The board is 15 squares wide, so from the centre 112 (row 7, column 7) twenty Ups stop at
    // row 0, square 7, and twenty Lefts at 0.
    for (int up = 0; up < 20; ++up)
        key(Qt::Key_Up);
    QCOMPARE(board()->cursorSquare(), 7);
    for (int left = 0; left < 20; ++left)
        key(Qt::Key_Left);
    QCOMPARE(board()->cursorSquare(), 0);
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    // Right then Down from 0 give row 1, column 1: 1 × 15 + 1 = 16.
    QCOMPARE(board()->cursorSquare(), 16);
    // Back to column 7, row 5: a downward first move through the centre.
    for (int right = 0; right < 6; ++right)
        key(Qt::Key_Right);
    for (int down = 0; down < 4; ++down)
        key(Qt::Key_Down);
    // Six Rights give 22, and four Downs give 22 + 4 × 15 = 82, which is row 5, column 7.
    QCOMPARE(board()->cursorSquare(), 82);
    // Tab makes the cursor run down, so each typed letter moves it 15 squares: 82, 97, 112, 127,
    // then 142.
    key(Qt::Key_Tab);
    QVERIFY(board()->cursorDown());
    type(QStringLiteral("CHAT"));
    const std::string laid{game().squareTag(82), game().squareTag(97), game().squareTag(112),
                           game().squareTag(127)};
    QCOMPARE(laid, std::string("CHAT"));
    // The move's direction follows the cursor's: 'V' once the tiles run down.
    QCOMPARE(game().position().direction, 'V');
    QCOMPARE(board()->cursorSquare(), 142);
    // Shift+Tab (Backtab) turns the cursor back to across.
    key(Qt::Key_Backtab);
    QVERIFY(!board()->cursorDown());
}

void KeyboardPlayTest::escapeIsAnnulerAndEnterIsValider()
{
    startGame(1, "CHATEAU");
    for (int draws = 0; draws < 7; ++draws)
        key(Qt::Key_Return);
    type(QStringLiteral("CHA"));
    // Escape takes back every tile laid this move, restores them to their slots and returns the
    // cursor to where typing began.
    key(Qt::Key_Escape);
    QCOMPARE(m_sound->count(Sound::Beep), 3);   // ANNULER's beep for each of three tiles
    QCOMPARE(rackOf(0), std::string("CHATEAU"));
    QCOMPARE(game().squareTag(112), '.');
    QCOMPARE(board()->cursorSquare(), CentreSquare);
    type(QStringLiteral("CHAT"));
    // Return validates CHAT, the one word in the dictionary, and the tiles stay on the board.
    key(Qt::Key_Return);
    QCOMPARE(game().position().board[112].letter, 'C');
    QVERIFY(!game().position().board[115].isFree);
    QCOMPARE(game().rack(0).scoreText(), std::string(" 20"));   // (3 + 4 + 1 + 1 × 2) × 2
    QVERIFY(game().bag().visible);   // the refill comes next
    QVERIFY(!board()->cursorShown());
}

void KeyboardPlayTest::aMisplacedTypedTileShowsTheDesignedWindow()
{
    startGame(1, "CHATEAU");
    for (int draws = 0; draws < 7; ++draws)
        key(Qt::Key_Return);
    key(Qt::Key_Right);   // 113: not a first square of the first move
    // The C is refused, not laid: the rack stays whole.
    type(QStringLiteral("C"));
    QCOMPARE(rackOf(0), std::string("CHATEAU"));
    // The window may open later than the key, so QTRY waits for it.
    QTRY_VERIFY(m_session->misplacedWindow());
    QCOMPARE(board()->cursorSquare(), 113);   // a refused tile leaves the cursor where it was
    // The message window may hold the focus: the game keys still play.
    m_session->misplacedWindow()->activateWindow();
    // Left from 113 gives 112.
    QTest::keyClick(m_session->misplacedWindow(), Qt::Key_Left);
    QCOMPARE(board()->cursorSquare(), CentreSquare);
}

void KeyboardPlayTest::aMissingLetterTakesTheJokerAndAsksItsLetter()
{
    startGame(1, "CHA*EAU");
    for (int draws = 0; draws < 7; ++draws)
        key(Qt::Key_Return);
    // C, H and A come from the rack.
    type(QStringLiteral("CHAZ"));   // no Z: the joker, whose letter the window asks (E here)
    QCOMPARE(m_dialogs.jokers, 1);
    QCOMPARE(game().squareTag(115), 'E');
    QVERIFY(game().position().moveSlots[4].isJoker);
    // Backspace returns the joker as '*', not as the E it stood for.
    key(Qt::Key_Backspace);
    QCOMPARE(rackOf(0), std::string("...*EAU"));
    // Typing '*' asks for the joker directly, and its letter is asked again.
    type(QStringLiteral("*"));
    QCOMPARE(m_dialogs.jokers, 2);
    QCOMPARE(rackOf(0), std::string("....EAU"));
}

void KeyboardPlayTest::aTileTheRackLacksLaysNothing()
{
    startGame(1, "CHATEAU");
    for (int draws = 0; draws < 7; ++draws)
        key(Qt::Key_Return);
    type(QStringLiteral("Z*1"));
    QCOMPARE(m_sound->count(Sound::RefusedDrop), 2);   // no Z and no joker; "1" is no tile at all
    QCOMPARE(m_sound->count(), 2);
    QCOMPARE(rackOf(0), std::string("CHATEAU"));
    // Nothing was laid: the next slot to fill is still the first, and the cursor has not moved.
    QCOMPARE(game().position().nextSlot, 1);
    QCOMPARE(board()->cursorSquare(), CentreSquare);
}

void KeyboardPlayTest::ctrlMMixesTheRackAndCtrlPAsksWhatToDo()
{
    startGame(2, "CHATEAUBONJOUR");
    for (int draws = 0; draws < 14; ++draws)
        key(Qt::Key_Return);
    // Both racks are drawn and the first player plays.
    QCOMPARE(game().activePlayer(), std::optional<int>(0));
    type(QStringLiteral("CH"));
    // Ctrl+Shift+M mixes only the tiles still in the rack.
    key(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    std::string mixed = rackOf(0);
    QCOMPARE(mixed.substr(0, 2), std::string(".."));   // the laid tiles' slots keep their place
    QVERIFY(mixed != "..ATEAU");
    // Sorting puts the two '.' first, since '.' sorts before any letter; the rest must be the five
    // tiles left: A, T, E, A and U.
    std::sort(mixed.begin(), mixed.end());
    QCOMPARE(mixed, std::string("..AAETU"));
    // The rack window's own shuffle action, triggered directly, acts on rack 0.
    m_session->rackWindow(0)->shuffleAction()->trigger();
    QCOMPARE(rackOf(1), std::string("BONJOUR"));   // only the rack that plays

    // Ctrl+P opens the pass dialog.
    key(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(m_session->passDialog() && m_session->passDialog()->isVisible());
}

void KeyboardPlayTest::aTileDroppedOnAnotherOwnSlotSwapsWithIt()
{
    startGame(2, "CHATEAUBONJOUR");
    for (int draws = 0; draws < 14; ++draws)
        key(Qt::Key_Return);
    RackWindow* rack = m_session->rackWindow(0);
    // The drop is sent only if the enter event was accepted, as in a real drag, and the lambda
    // returns whether the target took it. Both events carry the data the runner saved.
    const auto dropOnSlot = [this](RackSlot* target) {
        const QPoint centre = target->rect().center();
        QDragEnterEvent enter(centre, Qt::MoveAction, m_dragData.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(centre, Qt::MoveAction, m_dragData.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    };
    // Pressing slot 0 starts its drag, which the runner records instead of running.
    QTest::mousePress(rack->slot(0), Qt::LeftButton);
    QCOMPARE(m_drags, 1);
    QVERIFY(dropOnSlot(rack->slot(6)));
    // The C from slot 0 and the U from slot 6 trade places.
    QCOMPARE(rackOf(0), std::string("UHATEAC"));
    QCOMPARE(rack->slot(6)->tag(), 'C');
    QVERIFY(!dropOnSlot(rack->slot(0)));   // the drag came from slot 0 itself
    QVERIFY(!dropOnSlot(m_session->rackWindow(1)->slot(3)));   // never onto the other rack
    QCOMPARE(rackOf(1), std::string("BONJOUR"));
}

QTEST_MAIN(KeyboardPlayTest)
#include "keyboardplay_test.moc"
