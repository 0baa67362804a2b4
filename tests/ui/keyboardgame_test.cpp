// A whole two-player game played with the keyboard alone, through the program as it is put
// together: every key goes to whatever has the keyboard focus (the test fails when nothing has
// it), never a click, never a call into the game. Timers are fired instead of waited for.
// The deal is fixed and every move lays tiles along a planned run, so the game is known:
//   Ana opens across the centre (a misplaced letter on the way, her joker typed as a letter
//   her rack lacks); Bob's first word (his joker typed as `*`) is unknown: Entrée refuses it
//   and he passes with Ctrl+P;
//   Ana lays there instead and adds the word ("Ajouter" reached with Maj+Tab). Then teeth of
//   tiles hang above and below the row until the bag is empty and a rack runs out: the result
//   window is answered with Entrée. Along the way F1 opens the help and Ctrl+M the score sheet.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>

#include "support/gamedeal.h"
#include "support/modalplayer.h"
#include "support/windowtimers.h"
#include "ui/app/tessimoprogram.h"
#include "ui/board/boardwindow.h"
#include "ui/board/misplacedwindow.h"
#include "ui/common/programplaces.h"
#include "ui/dialogs/passdialog.h"
#include "ui/dialogs/scoresheetwindow.h"
#include "ui/rack/rackwindow.h"
#include "ui/shell/optionswindow.h"

using namespace tessimo;
using testing::ModalPlayer;
using testing::windowTimer;

namespace {

constexpr int Width = 15;

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A line of squares a move may fill: its first square, its way and how many squares.
struct Run {
    int row;
    int column;
    bool down;
    int length;
};

// The opening across the centre, teeth below it, the row carried to both edges, teeth above
// and below every other column: more squares than the 102 tiles need.
const Run Runs[] = {
    {7, 4, false, 7}, {8, 4, true, 7}, {8, 6, true, 7}, {8, 8, true, 7}, {8, 10, true, 7},
    {7, 0, false, 4}, {7, 11, false, 4}, {0, 4, true, 7}, {0, 6, true, 7}, {0, 8, true, 7},
    {0, 10, true, 7}, {0, 0, true, 7}, {8, 0, true, 7}, {0, 2, true, 7}, {8, 2, true, 7},
    {0, 12, true, 7}, {8, 12, true, 7}, {0, 14, true, 7}, {8, 14, true, 7}};

// The key that types a tile's letter.
Qt::Key letterKey(char letter)
{
    return Qt::Key(Qt::Key_A + (letter - 'A'));
}

}  // namespace

class KeyboardGameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void aWholeGameWithoutTheMouse();

private:
    // The player's keys, to whatever has the focus in the active window.
    void press(Key key);
    void press(std::initializer_list<Key> keys);
    void typeText(const QString& text);
    // Queues keys for the next modal window of that name, typed once it has the keyboard.
    void answer(const char* window, std::vector<Key> keys, const QString& text = QString());
    void startFromTheMenu();
    void drawUntilTheBagHides();
    void moveCursorTo(int square, bool down);
    // Types the active player's tiles along the run, the joker as a letter the rack lacks.
    std::vector<int> layAlong(const Run& run);
    QString wordThrough(const std::vector<int>& squares, bool down);
    void knowWord(const QString& word);
    bool playKnownRun(const Run& run);
    void openingMoves();
    void helpAndScoreSheetByKeys();

    Game& game() { return m_program->session().game(); }
    GameSession& session() { return m_program->session(); }
    MainWindow& mainWindow() { return m_program->window(); }
    int tilesOnRack(int player)
    {
        const auto& slots = game().rack(player).slots;
        return int(7 - std::count(slots.begin(), slots.end(), '.'));
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TessimoProgram> m_program;
    std::unique_ptr<ModalPlayer> m_modal;
    QStringList m_announcements;
    int m_nextRun = 0;
};

void KeyboardGameTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<TessimoProgram>(ProgramPlaces::allIn(m_folder->path()), testing::FrozenTime);
    m_program->window().resize(1500, 950);
    m_program->showMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_program->window()));
    m_modal = std::make_unique<ModalPlayer>();
    // The windows that close on time, once the player has seen them take the keyboard.
    m_modal->always(QStringLiteral("frmcher"), [](QWidget* window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        windowTimer(window, "Timer2")->fire();
    });
    m_modal->always(QStringLiteral("mesJoueur"), [this](QWidget* window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        m_announcements << window->findChild<QLabel*>(QStringLiteral("lbl0"))->text();
        windowTimer(window, "Timer1")->fire();
    });
    m_announcements.clear();
    m_nextRun = 0;
}

void KeyboardGameTest::cleanup()
{
    QVERIFY(!m_modal->stuck());
    QVERIFY(!m_modal->pending());
    m_modal.reset();
    m_program.reset();
    m_folder.reset();
}

void KeyboardGameTest::press(Key key)
{
    QCoreApplication::processEvents();
    QWidget* active = QApplication::activeWindow();
    QVERIFY2(active, "no window has the keyboard");
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : active;
    QCOMPARE(target->window(), active);
    QTest::keyClick(target, key.key, key.modifiers);
    QCoreApplication::processEvents();
}

void KeyboardGameTest::press(std::initializer_list<Key> keys)
{
    for (const Key& key : keys) {
        press(key);
        if (QTest::currentTestFailed())
            return;
    }
}

void KeyboardGameTest::typeText(const QString& text)
{
    QCoreApplication::processEvents();
    QWidget* target = QApplication::focusWidget();
    QVERIFY2(target, "no widget has the keyboard");
    testing::typeText(target, text);
}

void KeyboardGameTest::answer(const char* window, std::vector<Key> keys, const QString& text)
{
    m_modal->once(QString::fromLatin1(window), [keys, text](QWidget* modal) {
        QVERIFY(QTest::qWaitForWindowActive(modal));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && focus->window() == modal, qPrintable(modal->objectName()));
        if (!text.isEmpty())
            testing::typeText(focus, text);
        for (const Key& key : keys) {
            focus = QApplication::focusWidget();
            QVERIFY2(focus && focus->window() == modal, qPrintable(modal->objectName()));
            QTest::keyClick(focus, key.key, key.modifiers);
        }
    });
}

// Ctrl+N, the names typed, " 2 Joueurs." chosen with the arrows, Entrée.
void KeyboardGameTest::startFromTheMenu()
{
    QVERIFY(game().fixNextDeal(testing::dealStartingWith("CHAT*ES" "MOTIER*")));
    press({Qt::Key_N, Qt::ControlModifier});
    OptionsWindow* options = session().optionsWindow();
    QVERIFY(options && options->isVisible());
    QCOMPARE(QApplication::focusWidget(), options->firstNameBox());
    typeText(QStringLiteral("Ana"));   // the designed name goes: it was selected
    QCOMPARE(options->firstNameBox()->text(), QStringLiteral("Ana"));
    press({{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Down}});
    QVERIFY(options->twoPlayersOption()->isChecked());
    press({Qt::Key_Tab});
    press({Qt::Key_Tab});
    QCOMPARE(QApplication::focusWidget(), options->secondNameBox());
    typeText(QStringLiteral("Bob"));
    QCOMPARE(options->secondNameBox()->text(), QStringLiteral("Bob"));
    press({Qt::Key_Return});
    QVERIFY(game().running());
    QCOMPARE(game().rack(0).caption, std::string("Ana"));
    QCOMPARE(game().rack(1).caption, std::string("Bob"));
}

// Entrée draws the framed button; after each draw the frame goes to the next one in the bag.
void KeyboardGameTest::drawUntilTheBagHides()
{
    for (int draws = 0; game().bag().visible && draws < 8 && !QTest::currentTestFailed(); ++draws)
        press({Qt::Key_Return});
    QVERIFY(!game().bag().visible);
}

void KeyboardGameTest::moveCursorTo(int square, bool down)
{
    BoardWindow* board = session().boardWindow();
    QVERIFY(board);
    while (board->cursorSquare() / Width != square / Width && !QTest::currentTestFailed())
        press({board->cursorSquare() / Width < square / Width ? Qt::Key_Down : Qt::Key_Up});
    while (board->cursorSquare() % Width != square % Width && !QTest::currentTestFailed())
        press({board->cursorSquare() % Width < square % Width ? Qt::Key_Right : Qt::Key_Left});
    if (board->cursorDown() != down)
        press({Qt::Key_Tab});
    QCOMPARE(board->cursorSquare(), square);
    QCOMPARE(board->cursorDown(), down);
}

std::vector<int> KeyboardGameTest::layAlong(const Run& run)
{
    const int player = game().activePlayer().value_or(-1);
    std::vector<int> squares;
    if (player < 0) {
        qWarning("nobody to move");
        return squares;
    }
    const int count = std::min(run.length, tilesOnRack(player));
    moveCursorTo(run.row * Width + run.column, run.down);
    const std::array<char, RackSize> rack = game().rack(player).slots;
    for (char tile : rack) {
        if (tile == '.' || int(squares.size()) == count)
            continue;
        const int square = session().boardWindow()->cursorSquare();
        char typed = tile;
        Qt::Key key = letterKey(tile);
        if (tile == '*') {
            // Ana types a letter her rack lacks, which takes the joker; Bob types `*`. The
            // joker's window asks the letter.
            typed = player == 0 ? 'A' : 'E';
            while (player == 0 && game().slotForTyped(player, typed) != game().slotForTyped(player, '*'))
                ++typed;
            key = player == 0 ? letterKey(typed) : Qt::Key_Asterisk;
            answer("frmjok", {{Qt::Key_Return}}, QString(QChar(typed).toLower()));
        }
        press({key});
        if (QTest::currentTestFailed())
            return squares;
        if (game().squareTag(square) != typed) {
            qWarning("%c not laid on %d", typed, square);
            return squares;
        }
        squares.push_back(square);
    }
    return squares;
}

// The whole line of tiles through the laid squares.
QString KeyboardGameTest::wordThrough(const std::vector<int>& squares, bool down)
{
    const int step = down ? Width : 1;
    auto inLine = [&](int from, int to) {
        return to >= 0 && to < SquareCount && (down || from / Width == to / Width);
    };
    int start = squares.front();
    while (inLine(start, start - step) && game().squareTag(start - step) != '.')
        start -= step;
    QString word;
    for (int at = start; inLine(start, at) && game().squareTag(at) != '.'; at += step)
        word += QLatin1Char(game().squareTag(at));
    return word;
}

// As if the players had added the word with the dictionary editor before.
void KeyboardGameTest::knowWord(const QString& word)
{
    std::ofstream(m_folder->filePath(QStringLiteral("dico%1.dbf").arg(word.size())).toStdString(),
                  std::ios::binary | std::ios::app)
        << word.toStdString() << "\r\n";
}

// Tiles along the run, the word known, Entrée; then the refill. False once the game is over.
bool KeyboardGameTest::playKnownRun(const Run& run)
{
    const int player = game().activePlayer().value_or(-1);
    const std::string before = game().rack(player).scoreText();
    const std::vector<int> squares = layAlong(run);
    if (squares.empty() || QTest::currentTestFailed())
        return false;
    knowWord(wordThrough(squares, run.down));
    press({Qt::Key_Return});
    if (!game().running())
        return false;
    [&] { QVERIFY(game().rack(player).scoreText() != before); }();
    if (game().bag().visible)
        drawUntilTheBagHides();
    return !QTest::currentTestFailed();
}

void KeyboardGameTest::openingMoves()
{
    // Ana's first letter, then one off the line: the designed window and its beep.
    moveCursorTo(7 * Width + 4, false);
    press({Qt::Key_C});
    QCOMPARE(game().squareTag(7 * Width + 4), 'C');
    press({{Qt::Key_Down}, {Qt::Key_H}});
    QPointer<MisplacedWindow> misplaced = session().misplacedWindow();
    QVERIFY(misplaced && misplaced->isVisible());
    QCOMPARE(game().squareTag(8 * Width + 5), '.');
    press({Qt::Key_Up});   // the keys still play while the window shows
    windowTimer(misplaced, "Timer2")->fire();
    QTRY_VERIFY(misplaced.isNull());
    QCOMPARE(QApplication::activeWindow(), &mainWindow());
    press({Qt::Key_Backspace});   // the C back to the rack, the cursor back on its square
    QCOMPARE(game().squareTag(7 * Width + 4), '.');
    QVERIFY(playKnownRun(Runs[m_nextRun++]));
    QCOMPARE(game().activePlayer(), std::optional<int>(1));

    // Bob's word is unknown: Entrée on the dialog refuses it, his tiles come back.
    const Run& hanging = Runs[m_nextRun];
    const auto bobsRack = game().rack(1).slots;
    answer("messagefaux", {{Qt::Key_Return}});
    const std::vector<int> laid = layAlong(hanging);
    QCOMPARE(int(laid.size()), 7);
    press({Qt::Key_Return});
    QCOMPARE(m_modal->count(QStringLiteral("messagefaux")), 1);
    QCOMPARE(game().rack(1).slots, bobsRack);
    QCOMPARE(session().boardWindow()->cursorSquare(), laid.front());   // ready to type again

    // Ctrl+P, then Maj+Tab twice from "Annulez ces opérations." to "Passez votre tour.".
    press({Qt::Key_P, Qt::ControlModifier});
    QPointer<PassDialog> pass = session().passDialog();
    QVERIFY(pass && pass->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), pass.data());
    press({{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}});
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmd2"));
    press({Qt::Key_Return});
    QCOMPARE(game().activePlayer(), std::optional<int>(0));
    QTRY_COMPARE(m_announcements.last(), QStringLiteral("Bob passe son tour."));
    QTRY_COMPARE(QApplication::activeWindow(), &mainWindow());

    // Ana lays there and adds the word: "Ajouter" is one Maj+Tab from OK; the warning's
    // "Continuer" takes Entrée.
    answer("messagefaux", {{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return}});
    answer("dicinf", {{Qt::Key_Return}});
    const std::string anaBefore = game().rack(0).scoreText();
    const std::vector<int> added = layAlong(hanging);
    QCOMPARE(int(added.size()), 7);
    press({Qt::Key_Return});
    QCOMPARE(m_modal->count(QStringLiteral("dicinf")), 1);
    QVERIFY(game().rack(0).scoreText() != anaBefore);
    QVERIFY(game().position().board[added.front()].letter != '.');
    ++m_nextRun;
    drawUntilTheBagHides();
    QCOMPARE(game().activePlayer(), std::optional<int>(1));
}

// F1: the help menu, a topic with Entrée, back with Échap twice. Ctrl+M shows the score sheet
// beside the game, which keeps the keyboard; Ctrl+M again closes it.
void KeyboardGameTest::helpAndScoreSheetByKeys()
{
    m_modal->once(QStringLiteral("frma"), [this](QWidget* menu) {
        answer("frmaide", {{Qt::Key_PageDown}, {Qt::Key_Return}});
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);   // "Fonctionement du jeu"
        QTRY_COMPARE(QApplication::activeWindow(), menu);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    press({Qt::Key_F1});
    QCOMPARE(m_modal->count(QStringLiteral("frmaide")), 1);
    QTRY_COMPARE(QApplication::activeWindow(), &mainWindow());

    press({Qt::Key_M, Qt::ControlModifier});
    QPointer<ScoreSheetWindow> sheet = session().scoreSheet();
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->table()->rowCount(), int(game().scoreSheet().size()));
    // Wherever the window system put the keyboard, the game's keys still play.
    const int cursor = session().boardWindow()->cursorSquare();
    press({Qt::Key_Left});
    QCOMPARE(session().boardWindow()->cursorSquare(), cursor - 1);
    press({Qt::Key_M, Qt::ControlModifier});
    QTRY_VERIFY(sheet.isNull());
    QTRY_COMPARE(QApplication::activeWindow(), &mainWindow());
}

void KeyboardGameTest::aWholeGameWithoutTheMouse()
{
    startFromTheMenu();
    if (QTest::currentTestFailed())
        return;
    for (int draw = 0; draw < RackSize; ++draw)   // Ana's seven, then Bob is announced...
        press({Qt::Key_Return});
    QCOMPARE(m_announcements, QStringList({"Bob,\n\nà toi de\nde jouer."}));
    QVERIFY(game().bag().visible);
    drawUntilTheBagHides();   // ...and draws his
    QCOMPARE(game().activePlayer(), std::optional<int>(0));
    openingMoves();
    if (QTest::currentTestFailed())
        return;
    helpAndScoreSheetByKeys();
    if (QTest::currentTestFailed())
        return;

    QString shownMessage;
    m_modal->always(QStringLiteral("frmFin"), [&shownMessage](QWidget* window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        shownMessage = window->findChild<QWidget*>(QStringLiteral("txtx"))->property("plainText").toString();
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdFin"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    while (m_nextRun < int(std::size(Runs)) && playKnownRun(Runs[m_nextRun]))
        ++m_nextRun;
    QCOMPARE(m_modal->count(QStringLiteral("frmFin")), 1);
    QVERIFY(!game().running());
    QCOMPARE(game().position().bagLeft, 0);
    // Both jokers: Ana's, Bob's in his refused word, then in the next.
    QCOMPARE(m_modal->count(QStringLiteral("frmjok")), 3);
    QVERIFY2(shownMessage.startsWith(QStringLiteral("Bravo Ana !")), qPrintable(shownMessage));

    // The keyboard is back on the main window: a second game can be asked for, and Échap
    // leaves its options.
    QTRY_COMPARE(QApplication::activeWindow(), &mainWindow());
    press({Qt::Key_N, Qt::ControlModifier});
    QVERIFY(session().optionsWindow());
    press({Qt::Key_Escape});
    QVERIFY(!session().optionsWindow());
}

QTEST_MAIN(KeyboardGameTest)
#include "keyboardgame_test.moc"
