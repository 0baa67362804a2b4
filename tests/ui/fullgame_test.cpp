// A whole two-player game through the real windows, from the options window to the result
// window: every tile drawn from the bag and dragged to the board, every modal window answered
// with keys and clicks while it waits. The deal is fixed so that the opening moves are known:
//   Ana lays ETENDRE through the centre; Bob lays ENTRAINE down from its first E, which the
//   word folder lacks: he refuses it and passes; Ana lays the same and adds it; Bob lays the
//   same word from another E and no dialog asks. Ana's next draw brings a joker, laid as é.
// Then teeth of seven tiles hang above and below the row until the bag runs out and the
// player who empties the rack ends the game.
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <fstream>
#include <functional>
#include <memory>

#include "support/gamedeal.h"
#include "ui/board/bagwindow.h"
#include "ui/board/boardwindow.h"
#include "ui/app/gamesession.h"
#include "ui/common/soundservice.h"
#include "ui/shell/optionswindow.h"
#include "ui/dialogs/passdialog.h"
#include "ui/dialogs/scoresheetwindow.h"
#include "ui/rack/rackslot.h"
#include "ui/rack/rackwindow.h"
#include "ui/dialogs/windowdialogs.h"
#include "support/modalplayer.h"
#include "support/windowtimers.h"

using namespace tessimo;
using testing::ModalPlayer;
using testing::typeText;

namespace {

constexpr double TimeScale = 0.05;
constexpr int Width = 15;

int square(int row, int column) { return row * Width + column; }

std::vector<int> columnSquares(int column, int firstRow)
{
    std::vector<int> squares;
    for (int row = firstRow; row < firstRow + 7; ++row)
        squares.push_back(square(row, column));
    return squares;
}

std::vector<int> rowSquares(int row, int firstColumn, int count)
{
    std::vector<int> squares;
    for (int column = firstColumn; column < firstColumn + count; ++column)
        squares.push_back(square(row, column));
    return squares;
}

QWidget* child(QWidget* window, const char* name)
{
    return window->findChild<QWidget*>(QString::fromLatin1(name));
}

}  // namespace

class FullGameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void aTwoPlayerGameFromTheOptionsToTheResult();

private:
    void startGame();
    void draw(int tiles);
    void drawUntilTheBagHides();
    void dropOn(int player, int slot, int square);
    void lay(int player, const std::vector<int>& squares);
    QString wordThrough(const std::vector<int>& squares);
    void knowWord(const QString& word);
    bool fileHolds(const QString& word) const;
    void validate(int player);
    void playKnownMove(int player, const std::vector<int>& squares);
    void openingMoves();
    void playTeethUntilTheEnd();
    Game& game() { return m_session->game(); }
    RackWindow* rack(int player) { return m_session->rackWindow(player); }
    int tilesOnRack(int player)
    {
        const auto& slots = game().rack(player).slots;
        return int(7 - std::count(slots.begin(), slots.end(), '.'));
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<WordFiles> m_words;
    std::unique_ptr<QMainWindow> m_main;
    SoundService m_sound;
    std::unique_ptr<WindowDialogs> m_dialogs;
    std::unique_ptr<GameSession> m_session;
    std::unique_ptr<ModalPlayer> m_modal;
    std::unique_ptr<QMimeData> m_dragged;
    int m_drags = 0;
    QStringList m_announcements;
    QStringList m_unknownWords;   // the words the unknown-word dialog showed
};

void FullGameTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_words = std::make_unique<WordFiles>(m_folder->path().toStdString());
    knowWord(QStringLiteral("ETENDRE"));
    m_main = std::make_unique<QMainWindow>();
    auto* area = new QMdiArea;
    m_main->setCentralWidget(area);
    m_main->resize(1500, 950);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    // The modal windows wait for the test, which fires the timers that close them: a window
    // that closed before the test saw it would go unrecorded on a busy machine.
    m_dialogs = std::make_unique<WindowDialogs>(m_main.get(), m_sound, testing::FrozenTime);
    m_session = std::make_unique<GameSession>(area, *m_words, *m_dialogs, m_sound, nullptr, TimeScale);
    m_modal = std::make_unique<ModalPlayer>();
    m_modal->always(QStringLiteral("mesJoueur"), [this](QWidget* window) {
        m_announcements << window->findChild<QLabel*>(QStringLiteral("lbl0"))->text();
        testing::windowTimer(window, "Timer1")->fire();
    });
    m_modal->always(QStringLiteral("frmcher"), [](QWidget* window) {
        testing::windowTimer(window, "Timer2")->fire();
    });
}

void FullGameTest::cleanup()
{
    QVERIFY(!m_modal->stuck());
    QVERIFY(!m_modal->pending());
    m_modal.reset();
    m_session.reset();
    m_dialogs.reset();
    m_main.reset();
}

void FullGameTest::startGame()
{
    QVERIFY(game().fixNextDeal(testing::dealStartingWith("ETENDRE" "NTRAINE" "NTRAINE" "*")));
    m_session->showOptions();
    OptionsWindow* options = m_session->optionsWindow();
    QVERIFY(options);
    options->twoPlayersOption()->click();
    options->firstNameBox()->setText(QStringLiteral("Ana"));
    options->secondNameBox()->setText(QStringLiteral("Bob"));
    options->validateButton()->click();
    QVERIFY(game().running());
    for (int player = 0; player < 2; ++player) {
        rack(player)->setDragRunner([this](QDrag* drag) {
            ++m_drags;
            m_dragged = std::make_unique<QMimeData>();
            for (const QString& format : drag->mimeData()->formats())
                m_dragged->setData(format, drag->mimeData()->data(format));
            drag->deleteLater();
        });
    }
}

// Clicks the next `tiles` buttons still in the bag.
void FullGameTest::draw(int tiles)
{
    BagWindow* bag = m_session->bagWindow();
    QVERIFY(bag && bag->isVisible());
    for (int k = 0; k < BagSize && tiles > 0; ++k) {
        if (bag->button(k)->isVisible()) {
            QTest::mouseClick(bag->button(k), Qt::LeftButton);
            --tiles;
        }
    }
    QCOMPARE(tiles, 0);
}

void FullGameTest::drawUntilTheBagHides()
{
    const auto player = game().activePlayer();
    QVERIFY(player);
    draw(std::min(7 - tilesOnRack(*player), game().position().bagLeft));
    QVERIFY(!game().bag().visible);
}

// A press on the rack slot, then the release over the board square, through Qt's events.
void FullGameTest::dropOn(int player, int slot, int target)
{
    const int before = m_drags;
    QTest::mousePress(rack(player)->slot(slot), Qt::LeftButton);
    QCOMPARE(m_drags, before + 1);
    BoardWindow* board = m_session->boardWindow();
    const QPoint point = board->squareRect(target).center();
    QDragEnterEvent enter(point, Qt::MoveAction, m_dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &enter);
    QDragMoveEvent move(point, Qt::MoveAction, m_dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &move);
    QDropEvent drop(point, Qt::MoveAction, m_dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &drop);
    QCoreApplication::processEvents();
}

// The player's tiles, slot by slot, onto the squares in order; a joker is given the letter A.
void FullGameTest::lay(int player, const std::vector<int>& squares)
{
    std::size_t next = 0;
    for (int slot = 0; slot < 7 && next < squares.size(); ++slot) {
        if (game().rack(player).slots[slot] == '.')
            continue;
        if (game().rack(player).slots[slot] == '*') {
            m_modal->once(QStringLiteral("frmjok"), [](QWidget* window) {
                auto* box = window->findChild<QLineEdit*>(QStringLiteral("txt1"));
                typeText(box, QStringLiteral("a"));
                QTest::keyClick(box, Qt::Key_Return);
            });
        }
        dropOn(player, slot, squares[next]);
        QVERIFY2(game().squareTag(squares[next]) != '.', qPrintable(QString::number(squares[next])));
        ++next;
    }
    QCOMPARE(next, squares.size());
}

// The whole run of tiles through the laid squares, across or down as they lie.
QString FullGameTest::wordThrough(const std::vector<int>& squares)
{
    const bool across = squares.size() > 1 && squares[1] - squares[0] == 1;
    const int step = across ? 1 : Width;
    auto inLine = [&](int from, int to) {
        return to >= 0 && to < SquareCount && (!across || from / Width == to / Width);
    };
    int start = squares.front();
    while (inLine(start, start - step) && game().squareTag(start - step) != '.')
        start -= step;
    QString word;
    for (int at = start; inLine(start, at) && game().squareTag(at) != '.'; at += step)
        word += QLatin1Char(game().squareTag(at));
    return word;
}

// The word folder holds the word, as if the dictionary editor had put it there.
void FullGameTest::knowWord(const QString& word)
{
    if (!m_words->contains(word.toStdString()))
        QVERIFY(m_words->append(word.toStdString()).ok);
}

bool FullGameTest::fileHolds(const QString& word) const
{
    std::ifstream file(m_words->fileFor(std::size_t(word.size())), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return content.find(word.toStdString() + "\r\n") != std::string::npos;
}

// VALIDER: the searching window, and any unknown-word dialog on the way, answered as queued.
void FullGameTest::validate(int player)
{
    const int searching = m_modal->count(QStringLiteral("frmcher"));
    QTest::mouseClick(rack(player)->validateButton(), Qt::LeftButton);
    QCOMPARE(m_modal->count(QStringLiteral("frmcher")), searching + 1);
}

void FullGameTest::playKnownMove(int player, const std::vector<int>& squares)
{
    QCOMPARE(game().activePlayer(), std::optional<int>(player));
    lay(player, squares);
    knowWord(wordThrough(squares));
    const int asked = m_modal->count(QStringLiteral("messagefaux"));
    validate(player);
    QCOMPARE(m_modal->count(QStringLiteral("messagefaux")), asked);
    QCOMPARE(game().position().nextSlot, 1);   // committed
    for (int s : squares)
        QCOMPARE(game().position().board[s].letter, game().squareTag(s));
}

void FullGameTest::openingMoves()
{
    // Ana's word through the centre; then she refills and Bob is announced.
    lay(0, rowSquares(7, 4, 7));
    validate(0);
    QCOMPARE(rack(0)->scoreBox()->text(), QString::fromStdString(game().rack(0).scoreText()));
    QVERIFY(game().rack(0).scoreText() != "000");
    drawUntilTheBagHides();
    QCOMPARE(game().activePlayer(), std::optional<int>(1));
    QCOMPARE(m_announcements.last(),
             QStringLiteral("Bob,\n\nà toi de\nde jouer.\nPrends ton temps, surtout!"));

    // Bob's ENTRAINE is unknown: Escape refuses it and the tiles go back to his rack.
    const auto bobBefore = game().rack(1).slots;
    auto recordWord = [this](QWidget* window) {
        m_unknownWords << window->findChild<QLineEdit*>(QStringLiteral("txtmo"))->text();
    };
    m_modal->once(QStringLiteral("messagefaux"), [recordWord](QWidget* window) {
        recordWord(window);
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    });
    lay(1, columnSquares(4, 8));
    QCOMPARE(wordThrough(columnSquares(4, 8)), QStringLiteral("ENTRAINE"));
    validate(1);
    QCOMPARE(m_unknownWords, QStringList({"ENTRAINE"}));
    QCOMPARE(game().rack(1).slots, bobBefore);
    QCOMPARE(game().squareTag(square(8, 4)), '.');
    QCOMPARE(game().rack(1).scoreText(), std::string("000"));
    QVERIFY(!fileHolds(QStringLiteral("ENTRAINE")));

    // Bob passes: the turn goes to Ana without a draw.
    QTest::mouseClick(rack(1)->passButton(), Qt::LeftButton);
    QPointer<QWidget> passDialog = m_main->findChild<PassDialog*>();
    QVERIFY(passDialog && passDialog->isVisible());
    QTest::mouseClick(child(passDialog, "cmd2"), Qt::LeftButton);
    QTRY_VERIFY(passDialog.isNull());
    QCOMPARE(game().activePlayer(), std::optional<int>(0));
    QVERIFY(!rack(1)->isEnabled() && rack(0)->isEnabled());

    // Ana lays the same word and adds it, through the warning.
    m_modal->once(QStringLiteral("messagefaux"), [recordWord](QWidget* window) {
        recordWord(window);
        QTest::mouseClick(child(window, "cmdajout"), Qt::LeftButton);
    });
    m_modal->once(QStringLiteral("dicinf"), [](QWidget* warning) {
        QTest::mouseClick(child(warning, "cmdok"), Qt::LeftButton);
    });
    lay(0, columnSquares(4, 8));
    validate(0);
    QCOMPARE(m_unknownWords, QStringList({"ENTRAINE", "ENTRAINE"}));
    QCOMPARE(game().position().board[square(14, 4)].letter, 'E');
    QVERIFY(fileHolds(QStringLiteral("ENTRAINE")));
    drawUntilTheBagHides();   // brings the joker

    // Bob forms the added word again from another E: no dialog this time.
    QCOMPARE(wordThrough({square(7, 6)}), QStringLiteral("E"));
    playKnownMove(1, columnSquares(6, 8));
    QCOMPARE(wordThrough(columnSquares(6, 8)), QStringLiteral("ENTRAINE"));
    drawUntilTheBagHides();

    // Ana's joker, typed as é, stands for E.
    QCOMPARE(game().rack(0).slots[0], '*');
    m_modal->once(QStringLiteral("frmjok"), [](QWidget* window) {
        auto* box = window->findChild<QLineEdit*>(QStringLiteral("txt1"));
        typeText(box, QStringLiteral("é"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    dropOn(0, 0, square(7, 11));
    QCOMPARE(game().squareTag(square(7, 11)), 'E');
    lay(0, rowSquares(7, 12, 3));
    knowWord(wordThrough(rowSquares(7, 11, 4)));
    validate(0);
    QCOMPARE(game().position().nextSlot, 1);
    QCOMPARE(game().position().board[square(7, 11)].letter, 'E');
    drawUntilTheBagHides();

    playKnownMove(1, rowSquares(7, 0, 4));
    QCOMPARE(wordThrough(rowSquares(7, 0, 4)).size(), 15);
    drawUntilTheBagHides();
}

// Seven-tile columns above and below the row, one player after the other. The bag runs out
// on a refill; the other player then empties the rack and the result window opens.
void FullGameTest::playTeethUntilTheEnd()
{
    const std::vector<std::pair<int, int>> teeth = {
        {8, 8}, {8, 0}, {10, 8}, {10, 0}, {4, 0}, {6, 0}, {2, 8}, {2, 0}, {12, 8}, {12, 0},
        {0, 8}, {0, 0}, {14, 8}, {14, 0}};
    QString shownScores[2], shownMessage;
    int sheetRows = -1;
    for (const auto& [column, firstRow] : teeth) {
        const int player = game().activePlayer().value_or(-1);
        QVERIFY(player >= 0);
        const bool lastTiles = game().position().bagLeft == 0;
        if (lastTiles) {
            m_modal->once(QStringLiteral("frmFin"), [&](QWidget* window) {
                // The score sheet shows beside the result, every turn on it.
                sheetRows = m_session->scoreSheet() && m_session->scoreSheet()->isVisible()
                                ? m_session->scoreSheet()->table()->rowCount() : -1;
                shownScores[0] = window->findChild<QLineEdit*>(QStringLiteral("txt1"))->text();
                shownScores[1] = window->findChild<QLineEdit*>(QStringLiteral("txt2"))->text();
                shownMessage = window->findChild<QTextEdit*>(QStringLiteral("txtx"))->toPlainText();
                QTest::mouseClick(child(window, "cmdFin"), Qt::LeftButton);
            });
        }
        const std::string before[2] = {game().rack(0).scoreText(), game().rack(1).scoreText()};
        const std::vector<int> squares = columnSquares(column, firstRow);
        lay(player, squares);
        knowWord(wordThrough(squares));
        validate(player);
        if (lastTiles) {
            QCOMPARE(m_modal->count(QStringLiteral("frmFin")), 1);
            QVERIFY(!game().running());
            QCOMPARE(shownScores[player], QString::fromStdString(game().rack(player).scoreText()));
            QCOMPARE(shownScores[1 - player], QString::fromStdString(before[1 - player]));
            QVERIFY(game().rack(player).scoreText() != before[player]);
            QVERIFY2(shownMessage.startsWith(QStringLiteral("Bravo ")), qPrintable(shownMessage));
            QCOMPARE(sheetRows, int(game().scoreSheet().size()));
            QVERIFY(sheetRows > 10);
            return;
        }
        QVERIFY(game().rack(player).scoreText() != before[player]);
        const int leftBefore = game().position().bagLeft;
        const int announced = int(m_announcements.size());
        drawUntilTheBagHides();
        if (leftBefore <= 7) {
            // The last tile drawn: no announcement, the other player's turn at once.
            QCOMPARE(game().position().bagLeft, 0);
            QCOMPARE(game().bag().lettersLabel, std::string("Lettre"));
            QCOMPARE(int(m_announcements.size()), announced);
            QCOMPARE(game().activePlayer(), std::optional<int>(1 - player));
            QCOMPARE(tilesOnRack(player), leftBefore);
        }
    }
    QFAIL("the game did not end");
}

void FullGameTest::aTwoPlayerGameFromTheOptionsToTheResult()
{
    QSignalSpy running(m_session.get(), &GameSession::runningChanged);
    QSignalSpy quit(m_session.get(), &GameSession::quitRequested);
    startGame();
    draw(7);   // Ana's rack full: Bob is announced, without the line for later turns
    QCOMPARE(m_announcements, QStringList({"Bob,\n\nà toi de\nde jouer."}));
    draw(7);
    QVERIFY(!game().bag().visible);
    QCOMPARE(game().activePlayer(), std::optional<int>(0));
    openingMoves();
    if (QTest::currentTestFailed())
        return;
    playTeethUntilTheEnd();
    QCOMPARE(m_modal->count(QStringLiteral("messagefaux")), 2);
    QCOMPARE(m_modal->count(QStringLiteral("frmjok")) >= 1, true);
    QTRY_VERIFY(!m_session->boardWindow());
    QCOMPARE(running.count(), 2);
    QCOMPARE(quit.count(), 0);
}

QTEST_MAIN(FullGameTest)
#include "fullgame_test.moc"
