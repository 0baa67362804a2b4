// What the players see of the game's state and of their mistakes, through the whole program
// (main window, menus, session, the real modal windows): one pass dialog at a time and only for
// its turn, one help menu from the options, the keyboard back after an addition, a question
// before Ctrl+F drops scores, refusals explained, the state of play on the board and the racks,
// the score sheet. No timer runs out by itself: the tests and the modal player fire them.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>

#include "support/gamedeal.h"
#include "support/modalplayer.h"
#include "support/windowtimers.h"
#include "ui/app/tessimoprogram.h"
#include "ui/common/programplaces.h"
#include "ui/board/bagwindow.h"
#include "ui/board/boardwindow.h"
#include "ui/board/gamesubwindow.h"
#include "ui/board/refusalnote.h"
#include "ui/dialogs/passdialog.h"
#include "ui/dialogs/scoresheetwindow.h"
#include "ui/help/helpmenuwindow.h"
#include "ui/rack/rackwindow.h"
#include "ui/shell/optionswindow.h"
#include "ui/board/misplacedwindow.h"
#include "ui/common/look.h"
#include "ui/common/soundservice.h"
#include "ui/dialogs/additionwarning.h"
#include "ui/dialogs/announcementwindow.h"
#include "ui/dialogs/resultwindow.h"
#include "ui/dialogs/searchingwindow.h"
#include "ui/dialogs/unknownworddialog.h"
#include "ui/shell/closegamewindow.h"
#include "ui/shell/quitrefusalwindow.h"

using namespace tessimo;
using testing::ModalPlayer;
using testing::windowTimer;

namespace {

// The program and every window built in everyShownCaption test get this same scale, so all of them
// treat time alike.
constexpr double TimeScale = testing::FrozenTime;

// Windows closed with deleteLater are gone once the deferred deletions have run.
void runDeferredDeletes()
{
    // This deletes every object queued with deleteLater right now, so QPointer checks that follow
    // see null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* child(QWidget* window, const char* name)
{
    // findChild searches the whole tree below the window by object name. It returns nullptr when
    // no child has that name, and callers pass the result straight on.
    return window->findChild<QWidget*>(QString::fromLatin1(name));
}

QAction* menuEntry(MainWindow& window, const char* name)
{
    // Menu actions are found by object name under the main window, for example "ferm", "nouv" and
    // "feuil".
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

// Each private slot is one test. init and cleanup wrap every test, so each one gets a new program
// in a new temporary folder.
class PlayerFeedbackTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void onePassDialogAtATimeAndOnlyForItsTurn();
    void thePassDialogGoesWithTheGame();
    void aPassIsAnnouncedAndSheeted();
    void theOptionsOpenOneHelpMenuAtATime();
    void theKeyboardComesBackAfterAnAddition_data();
    void theKeyboardComesBackAfterAnAddition();
    void ctrlFAsksOnceAMoveIsCommitted();
    void refusedMovesSayWhyAndTheNoteClosesItself();
    void theBoardShowsLaidTilesTheLastMoveAndJokers();
    void theEnabledRackHasTheHighlightedTitle();
    void theScoreSheetFollowsTheGame();
    void everyTitledWindowShowsItsWholeCaption();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // These accessors go through m_program and are usable only between init and cleanup.
    Game& game() { return m_program->session().game(); }
    GameSession& session() { return m_program->session(); }
    MainWindow& mainWindow() { return m_program->window(); }
    void knowWord(const std::string& word);
    void startTwoPlayers(const char* deal);
    void lay(int player, const std::vector<std::pair<int, int>>& slotsAndSquares);
    void validate(int player);
    void drawRefill(int firstButton, int count);
    void playChat();
    void keyToTheFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TessimoProgram> m_program;
    // Windows that open modally are answered by the handlers registered on this player: by
    // `always` for every showing, and by `once` for one showing, in the order registered.
    std::unique_ptr<ModalPlayer> m_modal;
    // This list is filled by eventFilter as announcement windows show.
    QStringList m_announcements;
};

void PlayerFeedbackTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // knowWord writes its word files into this same folder.
    m_program = std::make_unique<TessimoProgram>(ProgramPlaces::allIn(m_folder->path()), TimeScale);
    m_program->window().resize(1500, 950);
    m_program->window().show();
    m_program->window().activateWindow();
    // The window must be active before a test starts, because the keyboard tests send keys to the
    // focus widget and compare the active window. A failure here aborts the test.
    QVERIFY(QTest::qWaitForWindowActive(&m_program->window()));
    m_modal = std::make_unique<ModalPlayer>();
    // The searching window and the announcements close as their timers would.
    m_modal->always(QStringLiteral("frmcher"), [](QWidget* window) { windowTimer(window, "Timer2")->fire(); });
    m_modal->always(QStringLiteral("mesJoueur"), [](QWidget* window) { windowTimer(window, "Timer1")->fire(); });
    m_announcements.clear();
    // The filter sits on the application, so it sees the Show events of every object, including
    // the modal announcement windows.
    qApp->installEventFilter(this);
}

// Announcements close themselves: their text is read as they show, not when a timer looks.
bool PlayerFeedbackTest::eventFilter(QObject* watched, QEvent* event)
{
    // The label text is read when the window shows, since the window may close and be deleted
    // before the test looks.
    if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("mesJoueur")) {
        if (auto* label = watched->findChild<QLabel*>(QStringLiteral("lbl0")))
            m_announcements << label->text();
    }
    // Returning false lets every event go on unchanged.
    return false;
}

void PlayerFeedbackTest::cleanup()
{
    // The filter comes off first, so nothing is recorded while the program is torn down.
    qApp->removeEventFilter(this);
    // The modal player must not be stuck, and every `once` handler must have been used. A handler
    // left over means a window the test expected never opened.
    QVERIFY(!m_modal->stuck());
    QVERIFY(!m_modal->pending());
    // Teardown runs in reverse order of creation: the player, then the program, then the folder.
    // The temporary folder is removed only after the program is gone.
    m_modal.reset();
    m_program.reset();
    m_folder.reset();
}

void PlayerFeedbackTest::knowWord(const std::string& word)
{
    // The word goes into dico<length>.dbf, so "CHAT" lands in dico4.dbf. It is appended with a CR
    // LF ending, so repeated calls add words.
    std::ofstream(m_folder->filePath(QStringLiteral("dico%1.dbf").arg(word.size())).toStdString(),
                  std::ios::binary | std::ios::app)
        << word << "\r\n";
}

// Alice draws the deal's first seven tiles, Bob the next seven.
void PlayerFeedbackTest::startTwoPlayers(const char* deal)
{
    // A QVERIFY failure in this helper returns from the helper only, and the calling test keeps
    // running.
    QVERIFY(game().fixNextDeal(testing::dealStartingWith(deal)));
    game().startGame(2, "Alice", "Bob");
    // Bag buttons 0 to 13 draw the 14 starting tiles. Later refills therefore start at button 14.
    for (int button = 0; button < 14; ++button)
        game().clickBagButton(button);
    QCOMPARE(game().activePlayer(), std::optional<int>(0));
    QVERIFY(!game().bag().visible);
    QCoreApplication::processEvents();   // the window system's activations
    // Announcements made while dealing are dropped, so each test counts only those of its own
    // turns.
    m_announcements.clear();
}

void PlayerFeedbackTest::lay(int player, const std::vector<std::pair<int, int>>& slotsAndSquares)
{
    // Each pair is a rack slot and a board square. The drag must start, and the square must show a
    // tile (a tag other than '.') after the drop.
    for (const auto& [slot, square] : slotsAndSquares) {
        QVERIFY(game().beginDrag(player, slot));
        game().dropTile(player, slot, square);
        QVERIFY(game().squareTag(square) != '.');
    }
}

// VALIDER pressed on the rack; the modal player closes the searching window.
void PlayerFeedbackTest::validate(int player)
{
    QTest::mouseClick(session().rackWindow(player)->validateButton(), Qt::LeftButton);
}

void PlayerFeedbackTest::drawRefill(int firstButton, int count)
{
    // This clicks buttons firstButton to firstButton + count - 1.
    for (int button = firstButton; button < firstButton + count; ++button)
        game().clickBagButton(button);
}

// Alice's CHAT across to the centre, known, then her refill: Bob's turn.
void PlayerFeedbackTest::playChat()
{
    knowWord("CHAT");
    // Slots 0 to 3 hold the deal's first four letters, so the deal must start with CHAT.
    lay(0, {{0, 109}, {1, 110}, {2, 111}, {3, 112}});
    validate(0);
    // The rack shows the score with a leading blank.
    QCOMPARE(game().rack(0).scoreText(), std::string(" 24"));
    // The refill uses buttons 14 to 17, right after the 14 starting tiles.
    drawRefill(14, 4);
    QCOMPARE(game().activePlayer(), std::optional<int>(1));
}

// A key as the player types it: to the widget that has the keyboard focus, if any.
void PlayerFeedbackTest::keyToTheFocus(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Pending activations run first, so the focus widget is the one the player would now be typing
    // into.
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "no widget has the keyboard focus");
    QTest::keyClick(focus, key, modifiers);
}

void PlayerFeedbackTest::onePassDialogAtATimeAndOnlyForItsTurn()
{
    startTwoPlayers("CHATEAUMOTSXYZ");
    QPushButton* pass = session().rackWindow(0)->passButton();
    QTest::mouseClick(pass, Qt::LeftButton);
    QPointer<PassDialog> first = session().passDialog();
    QVERIFY(first && first->isVisible());
    // A second click must bring the same dialog forward rather than open another one.
    QTest::mouseClick(pass, Qt::LeftButton);   // the same dialog, to the front
    QCOMPARE(session().passDialog(), first.data());
    QCOMPARE(mainWindow().findChildren<PassDialog*>().size(), 1);

    // Left open across Alice's move: it closes when the turn goes to Bob.
    playChat();
    // When the turn moves on, the dialog is either already gone or hidden.
    QVERIFY(!first || !first->isVisible());
    runDeferredDeletes();
    QVERIFY(first.isNull());
    QCOMPARE(mainWindow().findChildren<PassDialog*>().size(), 0);
    QCOMPARE(game().activePlayer(), std::optional<int>(1));

    // Bob's own dialog passes Bob's turn, and only that.
    QTest::mouseClick(session().rackWindow(1)->passButton(), Qt::LeftButton);
    QPointer<PassDialog> bobs = session().passDialog();
    QVERIFY(bobs && bobs.data() != first.data());
    // cmd2 passes the turn, as the active player going back to 0 shows.
    QTest::mouseClick(child(bobs, "cmd2"), Qt::LeftButton);
    QCOMPARE(game().activePlayer(), std::optional<int>(0));
    runDeferredDeletes();
    QVERIFY(bobs.isNull());
    QTRY_COMPARE(m_announcements.size(), 2);   // the refill's hand-over, then the pass
}

void PlayerFeedbackTest::thePassDialogGoesWithTheGame()
{
    startTwoPlayers("CHATEAUMOTSXYZ");
    QTest::mouseClick(session().rackWindow(0)->passButton(), Qt::LeftButton);
    QPointer<PassDialog> dialog = session().passDialog();
    QVERIFY(dialog && dialog->isVisible());
    // Closing the game with no move committed asks nothing, so no modal handler is registered
    // here.
    menuEntry(mainWindow(), "ferm")->trigger();   // no move yet: closed at once
    QVERIFY(!game().running());
    runDeferredDeletes();
    QVERIFY(dialog.isNull());
    QVERIFY(menuEntry(mainWindow(), "nouv")->isEnabled());
}

void PlayerFeedbackTest::aPassIsAnnouncedAndSheeted()
{
    startTwoPlayers("CHATEAUMOTSXYZ");
    QTest::mouseClick(session().rackWindow(0)->passButton(), Qt::LeftButton);
    QTest::mouseClick(child(session().passDialog(), "cmd2"), Qt::LeftButton);
    QTRY_COMPARE(m_announcements, QStringList{QStringLiteral("Alice passe son tour.")});
    // The pass is the sheet's only entry, and that entry is flagged as a pass.
    QCOMPARE(game().scoreSheet().size(), 1u);
    QVERIFY(game().scoreSheet()[0].passed);
    QCOMPARE(game().activePlayer(), std::optional<int>(1));
}

void PlayerFeedbackTest::theOptionsOpenOneHelpMenuAtATime()
{
    session().showOptions();
    OptionsWindow* options = session().optionsWindow();
    QVERIFY(options);
    QTest::mouseClick(options->helpButton(), Qt::LeftButton);
    // Repeated clicks while a menu is open must not add a second menu.
    QTest::mouseClick(options->helpButton(), Qt::LeftButton);
    QTest::mouseClick(options->helpButton(), Qt::LeftButton);
    const auto menus = mainWindow().findChildren<HelpMenuWindow*>();
    QCOMPARE(menus.size(), 1);
    QVERIFY(menus[0]->isVisible());
    menus[0]->close();
    runDeferredDeletes();
    // The count stays at 1 only because the closed menu was deleted first.
    QTest::mouseClick(options->helpButton(), Qt::LeftButton);   // closed: a new one opens
    QCOMPARE(mainWindow().findChildren<HelpMenuWindow*>().size(), 1);
}

void PlayerFeedbackTest::theKeyboardComesBackAfterAnAddition_data()
{
    // The same test runs twice, once for each way of closing the warning.
    QTest::addColumn<bool>("byTheCloseBox");
    QTest::newRow("the warning closed with Enter") << false;
    QTest::newRow("the warning closed by its close box") << true;
}

// After "Ajouter" and the warning, F1 reaches the program without a click.
void PlayerFeedbackTest::theKeyboardComesBackAfterAnAddition()
{
    QFETCH(bool, byTheCloseBox);
    startTwoPlayers("CHATEAUMOTSXYZ");
    // CHAT is not in the dictionary in this test, so validating brings up messagefaux. Its
    // cmdajout button adds the word, and the dicinf warning follows.
    m_modal->once(QStringLiteral("messagefaux"), [](QWidget* window) {
        QTest::mouseClick(child(window, "cmdajout"), Qt::LeftButton);
    });
    m_modal->once(QStringLiteral("dicinf"), [byTheCloseBox](QWidget* warning) {
        if (byTheCloseBox)
            warning->close();
        else
            QTest::keyClick(warning->focusWidget() ? warning->focusWidget() : warning, Qt::Key_Return);
    });
    lay(0, {{0, 109}, {1, 110}, {2, 111}, {3, 112}});
    validate(0);
    // The warning showed once, and the move still scored 24 once the word was added.
    QCOMPARE(m_modal->count(QStringLiteral("dicinf")), 1);
    QCOMPARE(game().rack(0).scoreText(), std::string(" 24"));
    QVERIFY(game().bag().visible);
    QCoreApplication::processEvents();   // the window system's activations
    QCOMPARE(QApplication::activeWindow(), &mainWindow());
    // The bag is showing for the refill, so the bag window must own the keyboard focus.
    QCOMPARE(QApplication::focusWidget(), session().bagWindow());

    m_modal->once(QStringLiteral("frma"), [](QWidget* help) { help->close(); });
    keyToTheFocus(Qt::Key_F1);
    // The help window opening once proves F1 reached the program from the focus widget.
    QCOMPARE(m_modal->count(QStringLiteral("frma")), 1);

    // The refill hands the turn over and the bag hides: the next player's rack has the keyboard.
    drawRefill(14, 4);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &mainWindow());
    QCOMPARE(QApplication::focusWidget(), session().rackWindow(1));
}

void PlayerFeedbackTest::ctrlFAsksOnceAMoveIsCommitted()
{
    startTwoPlayers("CHATEAUMOTSXYZ");
    playChat();
    // Enter is "Continuer"; so is Escape.
    m_modal->once(QStringLiteral("frmFerme"), [](QWidget* window) {
        QCOMPARE(child(window, "lblq")->property("text").toString(),
                 QStringLiteral("Fermer cette partie ?\nLes scores seront perdus."));
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Return);
    });
    m_modal->once(QStringLiteral("frmFerme"), [](QWidget* window) {
        QTest::keyClick(window, Qt::Key_Escape);
    });
    // "Fermer" is one Maj+Tab away, and Enter presses the button that has the focus.
    m_modal->once(QStringLiteral("frmFerme"), [](QWidget* window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Shift+Backtab moves the focus back one widget. From the starting focus, that must land
        // on cmdFerme.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), child(window, "cmdFerme"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // The first two answers keep the game: it still runs, Bob's rack is still there, and only
    // "ferm" is enabled.
    for (int asked = 1; asked <= 2; ++asked) {
        keyToTheFocus(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(m_modal->count(QStringLiteral("frmFerme")), asked);
        QVERIFY(game().running());
        QVERIFY(session().rackWindow(1));
        QVERIFY(menuEntry(mainWindow(), "ferm")->isEnabled());
        QVERIFY(!menuEntry(mainWindow(), "nouv")->isEnabled());
    }
    // The third answer presses cmdFerme: the game stops, the board goes, and the menu entries
    // swap.
    keyToTheFocus(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(m_modal->count(QStringLiteral("frmFerme")), 3);
    QVERIFY(!game().running());
    QVERIFY(!session().boardWindow());
    QVERIFY(menuEntry(mainWindow(), "nouv")->isEnabled());
    QVERIFY(!menuEntry(mainWindow(), "ferm")->isEnabled());
    // QTRY_COMPARE keeps processing events until the main window is active again, or until it
    // times out.
    QTRY_COMPARE(QApplication::activeWindow(), &mainWindow());   // Ctrl+N works at once
}

void PlayerFeedbackTest::refusedMovesSayWhyAndTheNoteClosesItself()
{
    startTwoPlayers("CHATEAUMOTSXYZ");
    struct Step { std::vector<std::pair<int, int>> tiles; const char* text; };
    // These are three refusals before any move: nothing laid, a single tile, and two tiles.
    const Step steps[] = {
        {{}, "Posez d'abord vos lettres sur le plateau."},
        {{{0, 112}}, "Le premier mot doit passer par la case centrale et compter au moins deux lettres."},
        {{{0, 106}, {1, 107}}, "Le premier mot doit passer par la case centrale et compter au moins deux lettres."},
    };
    for (const Step& step : steps) {
        // Slot 0 is laid again in later steps, so each refusal must put the laid tiles back on the
        // rack, or beginDrag fails.
        lay(0, step.tiles);
        validate(0);
        QVERIFY(session().refusalNote());
        QCOMPARE(session().refusalNote()->text(), QString::fromUtf8(step.text));
        QCOMPARE(game().position().nextSlot, 1);
    }
    // Three refusals in a row still leave only one note.
    QCOMPARE(mainWindow().findChildren<RefusalNote*>().size(), 1);
    // Beside the racks: right of the board, whose centre it leaves in view.
    BoardWindow* board = session().boardWindow();
    // The board's rectangle in screen coordinates, for comparison with the note's frame.
    const QRect boardOnScreen(board->mapToGlobal(QPoint()), board->size());
    QVERIFY(session().refusalNote()->frameGeometry().left() > boardOnScreen.right());

    playChat();
    // Squares 20 and 21 do not touch CHAT, so Bob's move is refused.
    lay(1, {{0, 20}, {1, 21}});
    validate(1);
    QCOMPARE(session().refusalNote()->text(), QStringLiteral("Votre mot doit toucher une lettre déjà posée."));
    QPointer<RefusalNote> note = session().refusalNote();
    WindowTimer* life = windowTimer(note, "Timer1");
    // The timer started 4 times: once for each of Alice's three refusals and once for Bob's, all
    // on the same note.
    QCOMPARE(life->starts(), 4);   // each later refusal gives the note its whole time again
    QCOMPARE(life->timeouts(), 0);
    life->fire();
    runDeferredDeletes();
    QVERIFY(note.isNull());   // closed by its own timer
}

void PlayerFeedbackTest::theBoardShowsLaidTilesTheLastMoveAndJokers()
{
    knowWord("CHAT");
    startTwoPlayers("*HATEAUMOTSXYZ");
    // The joker asks for its letter in frmjok. A lower-case "c" is typed there, and the square's
    // tag is checked as 'C' below.
    m_modal->once(QStringLiteral("frmjok"), [](QWidget* window) {
        auto* box = window->findChild<QLineEdit*>(QStringLiteral("txt1"));
        testing::typeText(box, QStringLiteral("c"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    BoardWindow* board = session().boardWindow();
    // This samples one pixel 3 pixels in from the square's left edge, at its vertical centre, from
    // a fresh grab of the board.
    auto frameColour = [board](int square) {
        const QImage image = board->grab().toImage();
        const QRect area = board->squareRect(square);
        return image.pixelColor(area.left() + 3, area.center().y());
    };
    const QColor before = frameColour(110);
    lay(0, {{0, 109}, {1, 110}});
    const QColor laid = frameColour(110);
    QVERIFY(laid != before);
    // The laid but uncommitted tile's frame must be orange: red above 200, blue below 80.
    QVERIFY2(laid.red() > 200 && laid.blue() < 80, qPrintable(laid.name()));   // orange
    lay(0, {{2, 111}, {3, 112}});
    validate(0);
    // Committed: the frame goes, the last move's dashed outline comes.
    const QImage committed = board->grab().toImage();
    const QRect chat = board->squareRect(110);
    // This counts strongly blue pixels down the column 2 pixels in from the square's left edge.
    int blue = 0;
    for (int y = chat.top(); y <= chat.bottom(); ++y) {
        const QColor c = committed.pixelColor(chat.left() + 2, y);
        blue += c.blue() > 200 && c.red() < 100;
    }
    QVERIFY2(blue > 5, "no outline of the last move");
    // The orange frame must be gone once the move is committed.
    QVERIFY(frameColour(110).red() < 200 || frameColour(110).blue() > 80);
    // The joker's C carries its mark in the top left corner; the real H does not.
    auto markPixels = [board](int square) {
        const QImage image = board->grab().toImage();
        const QRect area = board->squareRect(square);
        int count = 0;
        // The scan covers only the top-left quarter of the square and counts magenta-like pixels.
        for (int y = area.top(); y < area.top() + area.height() / 2; ++y) {
            for (int x = area.left(); x < area.left() + area.width() / 2; ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 170 && c.green() < 80 && c.blue() > 130;
            }
        }
        return count;
    };
    QVERIFY2(markPixels(109) > 20, qPrintable(QString::number(markPixels(109))));
    // The real H must have no such pixels at all.
    QCOMPARE(markPixels(110), 0);
    QCOMPARE(game().squareTag(109), 'C');
}

void PlayerFeedbackTest::theEnabledRackHasTheHighlightedTitle()
{
    startTwoPlayers("CHATEAUMOTSXYZ");
    auto highlighted = [this](int player) {
        // The test reads the highlight from the sub-window frame that holds each rack.
        return session().frameOf(session().rackWindow(player))->titleHighlighted();
    };
    QVERIFY(highlighted(0));
    QVERIFY(!highlighted(1));
    // Whichever window is the active one, the bars show whose turn it is.
    QMdiArea* area = mainWindow().mdiArea();
    auto bar = [this](int player) {
        GameSubWindow* frame = session().frameOf(session().rackWindow(player));
        // This grabs a 20 by 8 strip near the right end of the frame's title bar, 3 pixels from
        // the top.
        return frame->grab(QRect(frame->width() - 30, 3, 20, 8)).toImage();
    };
    QImage bars[2][2];
    for (int active : {0, 1}) {
        area->setActiveSubWindow(session().frameOf(session().rackWindow(active)));
        for (int player : {0, 1})
            bars[active][player] = bar(player);
    }
    // Each player's bar looks the same whichever sub-window is active, and the two players' bars
    // differ from each other.
    QCOMPARE(bars[0][0], bars[1][0]);
    QCOMPARE(bars[0][1], bars[1][1]);
    QVERIFY(bars[0][0] != bars[0][1]);
    QTest::mouseClick(session().rackWindow(0)->passButton(), Qt::LeftButton);
    QTest::mouseClick(child(session().passDialog(), "cmd2"), Qt::LeftButton);
    // After Alice passes, the highlight moves to Bob's rack.
    QVERIFY(!highlighted(0));
    QVERIFY(highlighted(1));
    QTRY_COMPARE(m_announcements.size(), 1);
}

void PlayerFeedbackTest::theScoreSheetFollowsTheGame()
{
    startTwoPlayers("CHATEAUMOTSXYZ");
    QVERIFY(!session().scoreSheet());
    // Ctrl+M goes to the focus widget, as typed, and opens the sheet.
    keyToTheFocus(Qt::Key_M, Qt::ControlModifier);
    QPointer<ScoreSheetWindow> sheet = session().scoreSheet();
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->windowTitle(), QStringLiteral("Feuille de match"));
    QCOMPARE(sheet->table()->rowCount(), 0);

    playChat();
    // The open sheet gains a line when a move is committed, without being reopened.
    QCOMPARE(sheet->table()->rowCount(), 1);
    auto text = [&sheet](int row, int column) { return sheet->table()->item(row, column)->text(); };
    QCOMPARE(text(0, 1), QStringLiteral("Alice"));
    QCOMPARE(text(0, 2), QStringLiteral("CHAT (H5)"));
    // Columns 3 and 4 both read 24 after the first move.
    QCOMPARE(text(0, 3), QStringLiteral("24"));
    QCOMPARE(text(0, 4), QStringLiteral("24"));

    QTest::mouseClick(session().rackWindow(1)->passButton(), Qt::LeftButton);
    QTest::mouseClick(child(session().passDialog(), "cmd2"), Qt::LeftButton);
    QCOMPARE(sheet->table()->rowCount(), 2);
    QCOMPARE(text(1, 1), QStringLiteral("Bob"));
    QCOMPARE(text(1, 2), QStringLiteral("passe son tour"));
    // Column 4 reads 0 on Bob's pass line.
    QCOMPARE(text(1, 4), QStringLiteral("0"));
    QTRY_COMPARE(m_announcements.size(), 2);

    // Closed, then opened again from the menu: the same game's lines.
    sheet->close();
    runDeferredDeletes();
    QVERIFY(sheet.isNull());
    // Reopened from the menu, the sheet shows both lines again, so it is built from the game's
    // sheet and not kept from the closed window.
    menuEntry(mainWindow(), "feuil")->trigger();
    QCOMPARE(session().scoreSheet()->table()->rowCount(), 2);
    QCOMPARE(menuEntry(mainWindow(), "feuil")->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
}

// The caption in the title font, its leading blanks too, plus the window manager's buttons.
void PlayerFeedbackTest::everyTitledWindowShowsItsWholeCaption()
{
    // captionWidth must count leading blanks.
    QVERIFY(captionWidth(QString(18, QLatin1Char(' ')) + QStringLiteral("...Recherche en cours..."))
            > captionWidth(QStringLiteral("...Recherche en cours...")));
    // It must also measure this caption wider than 160 pixels.
    QVERIFY(captionWidth(QStringLiteral("...Recherche en cours...")) > 320 / 2);
    startTwoPlayers("CHATEAUMOTSXYZ");
    QWidget* parent = &mainWindow();
    // The windows are owned by unique_ptr and parented to the main window. Each is shown and
    // hidden in turn.
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.emplace_back(new SearchingWindow(parent, TimeScale));
    windows.emplace_back(new AnnouncementWindow(parent, QStringLiteral("Bob,"), TimeScale));
    windows.emplace_back(new QuitRefusalWindow(parent));
    windows.emplace_back(new PassDialog(game(), parent));
    windows.emplace_back(new ResultWindow(parent, QStringLiteral("Bravo !"), QStringLiteral(" 24"), QString()));
    SoundService sound;
    windows.emplace_back(new AdditionWarning(parent, sound, TimeScale));
    windows.emplace_back(new UnknownWordDialog(parent, QStringLiteral("CHAT"), [] {}, sound, TimeScale));
    windows.emplace_back(new MisplacedWindow(TimeScale, parent));
    windows.emplace_back(new HelpMenuWindow(m_folder->path(), parent));
    windows.emplace_back(new CloseGameWindow(parent));
    windows.emplace_back(new RefusalNote(parent, QStringLiteral("Posez d'abord vos lettres sur le plateau."), TimeScale));
    for (auto& window : windows) {
        // Delete-on-close is turned off, so a window that closes itself cannot be deleted while
        // its unique_ptr still holds it.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        // Each window, once shown, must be at least as wide as its own caption. A failure reports
        // the object name, the width and the caption width.
        QVERIFY2(window->width() >= captionWidth(window->windowTitle()),
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(window->objectName())
                                .arg(window->width()).arg(captionWidth(window->windowTitle()))));
        window->hide();
    }
}

QTEST_MAIN(PlayerFeedbackTest)
#include "playerfeedback_test.moc"
