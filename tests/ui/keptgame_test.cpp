// The game kept between runs, through the whole program: written after each draw, move and
// pass, offered at the next start ("Reprendre" / "Nouvelle partie"), gone once the game is
// closed; JEUX's "Enregistrer la partie…" and "Ouvrir une partie…" with the file dialog
// replaced by a chosen path; the quit title telling that the game is kept.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>

#include "core/game/savedgame.h"
#include "core/rules/recordreplay.h"
#include "support/gamedeal.h"
#include "support/modalplayer.h"
#include "support/windowtimers.h"
#include "ui/app/computerturn.h"
#include "ui/app/tessimoprogram.h"
#include "ui/rack/rackwindow.h"
#include "ui/shell/mainwindow.h"

using namespace tessimo;
using testing::ModalPlayer;
using testing::windowTimer;

namespace {

// Seat indexes: the first name given to startGame sits at 0 and the second at 1, so Bob is the
// computer seat in the level test.
constexpr int Alice = 0;
constexpr int Bob = 1;
// CHAT across from the centre, H8 to H11.
const std::vector<PlacedTile> Chat = {{112, 'C', false}, {113, 'H', false}, {114, 'A', false}, {115, 'T', false}};

// Goes through UTF-16 so that any character of the temporary folder's path reaches std::filesystem
// unchanged.
std::filesystem::path toPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// QVERIFY2 inside this void helper only returns from press, not from the test, so the caller runs
// on, but the failure is still recorded.
void press(QWidget* box, const char* button)
{
    auto* found = box->findChild<QPushButton*>(QString::fromLatin1(button));
    QVERIFY2(found, button);
    found->click();
}

}  // namespace

// Each slot gets a fresh folder, dictionaries and program from init; cleanup then checks that the
// modal player left no window blocked and no queued answer unused.
class KeptGameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyDrawMoveAndPassIsKeptAndTheEndRemovesIt();
    void theNextStartResumesTheGameAsItWas();
    void theNextStartResumesTheComputerAtItsLevel();
    void nouvellePartieDropsTheKeptGame();
    void aDamagedKeptGameIsToldAndNothingStarts();
    void savedByTheMenuThenOpenedInPlaceOfAnotherGame();
    void aBadFileOpenedLeavesTheRunningGame();
    void theQuitTitleSaysTheGameIsKept();

private:
    void startProgram();
    void playToBobsTurn();   // Alice's CHAT, her refill
    Game& game() { return m_program->session().game(); }
    // The fixed name under the folder given by ProgramPlaces::allIn; the tests read and remove
    // this file directly.
    QString keptFile() const { return m_folder->filePath(QStringLiteral("partie-en-cours.tessimo")); }
    // Returns the parsed kept game, or an empty optional when the file is missing or cannot be
    // read, which is what "nothing kept" looks like.
    std::optional<SavedGame> kept()
    {
        QCoreApplication::processEvents();
        // Polls for at most 500 × 10 ms = 5 s while the session still has a write pending, so the
        // read never sees a file from before the last action.
        for (int wait = 0; wait < 500 && m_program->session().keepPending(); ++wait)
            QTest::qWait(10);   // behind a modal window that was closing
        const SavedGameRead read = readSavedGame(toPath(keptFile()));
        return read.game;
    }
    QAction* menuEntry(const char* name) { return m_program->window().findChild<QAction*>(QString::fromLatin1(name)); }

    // Destroyed by cleanup in an explicit order, not by member order.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TessimoProgram> m_program;
    std::unique_ptr<ModalPlayer> m_modal;
    // What the replacement file chooser hands back, for both saving and opening.
    QString m_chosenFile;
};

void KeptGameTest::init()
{
    // A new temporary folder per test, so a kept game from one test can never be offered in the
    // next.
    m_folder = std::make_unique<QTemporaryDir>();
    // One dictionary per word length, with CRLF line ends written in binary so they stay as
    // written; CHAT is listed so Alice's move is accepted.
    for (const auto& [length, words] : std::vector<std::pair<int, std::string>>{
             {2, "AH\r\nTA\r\n"}, {4, "CHAT\r\nTHEE\r\n"}, {5, "CHATS\r\n"}})
        std::ofstream(toPath(m_folder->filePath(QStringLiteral("dico%1.dbf").arg(length))), std::ios::binary) << words;
    m_modal = std::make_unique<ModalPlayer>();
    // The windows that close on time close at once.
    m_modal->always(QStringLiteral("frmcher"), [](QWidget* window) { windowTimer(window, "Timer2")->fire(); });
    m_modal->always(QStringLiteral("mesJoueur"), [](QWidget* window) { windowTimer(window, "Timer1")->fire(); });
    m_modal->always(QStringLiteral("mesPasse"), [](QWidget* window) { static_cast<QDialog*>(window)->accept(); });
    startProgram();
}

void KeptGameTest::startProgram()
{
    // FrozenTime keeps the game's date fixed from run to run.
    m_program = std::make_unique<TessimoProgram>(ProgramPlaces::allIn(m_folder->path()), testing::FrozenTime);
    // Ignores the parent, the open/save flag and the proposed name, and answers with whatever the
    // test put in m_chosenFile.
    m_program->setFileChooser([this](QWidget*, bool, const QString&) { return m_chosenFile; });
    m_program->window().resize(1500, 950);
}

void KeptGameTest::cleanup()
{
    QVERIFY(!m_modal->stuck());
    QVERIFY(!m_modal->pending());
    // The program goes before the folder it writes into, and the modal player outlives it so
    // windows closed during destruction are still handled.
    m_program.reset();
    m_modal.reset();
    m_folder.reset();
}

void KeptGameTest::playToBobsTurn()
{
    testing::startDealt(game(), 2, "CHATEAUTHESIRN");
    QVERIFY(game().placeMove(Alice, Chat));
    game().validate(Alice);
    QCOMPARE(game().position().phase, Phase::Refilling);
    // The first fourteen bag buttons were used by the opening draws (seven for each of two
    // players), so refilling starts at 14 and stops when the phase changes, however many tiles
    // that takes.
    for (int button = 14; game().position().phase == Phase::Refilling; ++button)
        game().clickBagButton(button);
    QCOMPARE(game().activePlayer(), std::optional<int>(Bob));
    QVERIFY(kept());
}

void KeptGameTest::everyDrawMoveAndPassIsKeptAndTheEndRemovesIt()
{
    game().fixNextDeal(testing::dealStartingWith("CHATEAUTHESIRN"));
    game().startGame(2, "Alice", "Bob");
    // The game has started but no tile has been drawn, so no file may exist yet.
    QVERIFY(!kept());   // nothing to keep before the first tile
    // Five steps: one draw, the other thirteen opening draws, Alice's CHAT with its validation,
    // her four refill draws (buttons 14 to 17 for four laid tiles), then Bob's pass.
    const std::vector<std::function<void()>> actions = {
        [this] { game().clickBagButton(0); },
        [this] { for (int button = 1; button < 14; ++button) game().clickBagButton(button); },
        [this] { game().placeMove(Alice, Chat); game().validate(Alice); },
        [this] { for (int button = 14; button < 18; ++button) game().clickBagButton(button); },
        [this] { game().passTurn(); },
    };
    // After every step the file must hold the same record and the same seats, board, phase and
    // player to move as the live game.
    for (std::size_t step = 0; step < actions.size(); ++step) {
        actions[step]();
        const std::optional<SavedGame> file = kept();
        QVERIFY2(file, qPrintable(QStringLiteral("step %1").arg(step)));
        QCOMPARE(file->record, game().record());
        QCOMPARE(file->position.seats, game().position().seats);
        QCOMPARE(file->position.board, game().position().board);
        QCOMPARE(file->position.phase, game().position().phase);
        QCOMPARE(file->position.toMove, game().position().toMove);
    }
    // Confirms that the last step, the pass, really took effect.
    QCOMPARE(game().record().entries.back().kind, EntryKind::Pass);
    // Closed after a commit: asked first, then nothing is left to resume.
    m_modal->once(QStringLiteral("frmFerme"), [](QWidget* window) { press(window, "cmdFerme"); });
    m_program->session().closeGame();
    QVERIFY(!game().running());
    QVERIFY(!QFile::exists(keptFile()));
}

void KeptGameTest::theNextStartResumesTheGameAsItWas()
{
    playToBobsTurn();
    const Position before = game().position();
    const GameRecord record = game().record();
    QVERIFY(kept());
    // The program ends without closing the game, as Ctrl+Q or a crash would.
    m_program.reset();
    startProgram();
    QString question;
    m_modal->once(QStringLiteral("msgReprendre"), [&question](QWidget* window) {
        auto* box = static_cast<QMessageBox*>(window);
        question = box->text() + QLatin1Char('\n') + box->informativeText();
        press(window, "cmdReprendre");
    });
    m_program->offerKeptGame();
    // Bob has not scored yet, so his 0 is fixed; only the start of the text is compared, since the
    // game's date follows "Partie du ".
    QVERIFY2(question.startsWith(QStringLiteral("Reprendre la partie en cours ?\nAlice : %1 points, Bob : 0 points\nPartie du ")
                                     .arg(*before.seats[Alice].score)), qPrintable(question));
    QVERIFY(game().running());
    QCOMPARE(game().record(), record);
    Position resumed = game().position();
    // Resuming reshuffles the bag, so only the count of each tile must match; the tile order is
    // then copied over before the whole position is compared.
    QCOMPARE(bagCounts(resumed), bagCounts(before));
    resumed.bagTiles = before.bagTiles;   // shuffled again on the same buttons
    QCOMPARE(resumed, before);
    // The windows show it: Bob's rack enabled with his tiles, Alice's score.
    RackWindow* bobs = m_program->session().rackWindow(Bob);
    QVERIFY(bobs && bobs->isEnabled());
    QVERIFY(!m_program->session().rackWindow(Alice)->isEnabled());
    QCOMPARE(game().rack(Alice).score, before.seats[Alice].score);
    // Played on, the file follows.
    QVERIFY(game().passTurn());
    QCOMPARE(kept()->record.entries.back().kind, EntryKind::Pass);
}

void KeptGameTest::theNextStartResumesTheComputerAtItsLevel()
{
    game().fixNextDeal(testing::dealStartingWith("CHATEAUTHESIRN"));
    game().startGame(2, "Alice", "Tessimo", int(ComputerLevel::Expert));
    // Seven draws fill Alice's rack; the next draw is the computer's.
    for (int button = 0; button < 7; ++button)
        game().clickBagButton(button);   // the computer's turn to draw
    QVERIFY(kept());
    m_program.reset();
    startProgram();
    m_modal->once(QStringLiteral("msgReprendre"), [](QWidget* window) { press(window, "cmdReprendre"); });
    m_program->offerKeptGame();
    QCOMPARE(game().position().seats[Bob].player, (PlayerInfo{"Tessimo", PlayerKind::Computer, int(ComputerLevel::Expert)}));
    ComputerTurn* computer = m_program->session().computerTurn();
    QCOMPARE(computer->level(), std::optional<ComputerLevel>(ComputerLevel::Expert));
    // It goes on drawing by itself.
    QVERIFY(computer->acting());
    // At most 2000 timer ticks; the loop ends as soon as the opening deal is over.
    for (int tick = 0; tick < 2000 && game().position().phase == Phase::OpeningDeal; ++tick) {
        computer->timer()->fire();
        QCoreApplication::processEvents();
    }
    QCOMPARE(game().position().phase, Phase::Laying);
    // Both racks of seven were drawn: 14 tiles out of the bag.
    QCOMPARE(game().position().bagLeft, BagSize - 14);
}

void KeptGameTest::nouvellePartieDropsTheKeptGame()
{
    playToBobsTurn();
    m_program.reset();
    startProgram();
    m_modal->once(QStringLiteral("msgReprendre"), [](QWidget* window) { press(window, "cmdNouvelle"); });
    m_program->offerKeptGame();
    QVERIFY(!game().running());
    // Choosing a new game deletes the kept file, and the options window opens for the new game.
    QVERIFY(!QFile::exists(keptFile()));
    QVERIFY(m_program->session().optionsWindow());
}

void KeptGameTest::aDamagedKeptGameIsToldAndNothingStarts()
{
    playToBobsTurn();
    m_program.reset();
    QFile file(keptFile());
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Cutting the file to half its size makes it unreadable.
    file.resize(file.size() / 2);
    file.close();
    startProgram();
    QString told;
    m_modal->once(QStringLiteral("msgReprise"), [&told](QWidget* window) {
        told = static_cast<QMessageBox*>(window)->text();
        static_cast<QDialog*>(window)->accept();
    });
    m_program->offerKeptGame();
    QVERIFY(told.startsWith(QStringLiteral("La partie en cours ne peut pas être reprise.\nImpossible d'ouvrir « partie-en-cours.tessimo »")));
    QVERIFY(!game().running());
    // The unreadable file is left where it is rather than deleted.
    QVERIFY(QFile::exists(keptFile()));
}

void KeptGameTest::savedByTheMenuThenOpenedInPlaceOfAnotherGame()
{
    playToBobsTurn();
    const Position saved = game().position();
    // The name is given without an extension; the program adds ".tessimo" when saving.
    m_chosenFile = m_folder->filePath(QStringLiteral("ma partie"));   // the extension is added
    menuEntry("enreg")->trigger();
    QVERIFY(QFile::exists(m_chosenFile + QStringLiteral(".tessimo")));
    // Another game, a move committed in it, then the saved one opened: asked first.
    m_modal->once(QStringLiteral("frmFerme"), [](QWidget* window) { press(window, "cmdFerme"); });
    m_program->session().closeGame();
    playToBobsTurn();
    game().passTurn();
    m_chosenFile += QStringLiteral(".tessimo");
    // "cmdContinue" refuses to close the running game, so opening is abandoned.
    m_modal->once(QStringLiteral("frmFerme"), [](QWidget* window) { press(window, "cmdContinue"); });
    menuEntry("ouvr")->trigger();
    QCOMPARE(game().record().entries.back().kind, EntryKind::Pass);   // kept the running game
    m_modal->once(QStringLiteral("frmFerme"), [](QWidget* window) { press(window, "cmdFerme"); });
    menuEntry("ouvr")->trigger();
    Position opened = game().position();
    // As on resuming, only the bag order may differ from the saved game.
    opened.bagTiles = saved.bagTiles;
    QCOMPARE(opened, saved);
    // An opened game becomes the kept game at once.
    QCOMPARE(kept()->record, game().record());   // and kept as the game in progress
}

void KeptGameTest::aBadFileOpenedLeavesTheRunningGame()
{
    playToBobsTurn();
    const GameRecord record = game().record();
    // A dictionary file is not a saved game, so opening it must fail.
    m_chosenFile = m_folder->filePath(QStringLiteral("dico4.dbf"));
    QString told;
    m_modal->once(QStringLiteral("msgOuvrir"), [&told](QWidget* window) {
        told = static_cast<QMessageBox*>(window)->text();
        static_cast<QDialog*>(window)->accept();
    });
    menuEntry("ouvr")->trigger();
    QVERIFY(told.startsWith(QStringLiteral("Impossible d'ouvrir « dico4.dbf »")));
    // The failed open leaves the running game and its record untouched.
    QCOMPARE(game().record(), record);
    QVERIFY(game().running());
}

void KeptGameTest::theQuitTitleSaysTheGameIsKept()
{
    bool exited = false;
    // Replaces the real exit, so quitting only sets the flag and the test process carries on.
    m_program->window().setExitHandler([&exited] { exited = true; });
    QStringList notes;
    m_modal->always(QStringLiteral("frmxx"), [&notes](QWidget* window) {
        auto* note = window->findChild<QLabel*>(QStringLiteral("lblNote"));
        // A note that is hidden counts as an empty string, so the first quit, made with no game
        // running, must show no note.
        notes << (note && note->isVisibleTo(window) ? note->text() : QString());
        windowTimer(window, "Timer1")->fire();
    });
    m_program->window().quitProgram();
    playToBobsTurn();
    m_program->window().quitProgram();
    QVERIFY(exited);
    QCOMPARE(notes, (QStringList{QString(), QStringLiteral("Votre partie est gardée : elle vous sera proposée au prochain lancement.")}));
    const GameRecord record = game().record();
    m_program.reset();
    // After the program is gone, the file still holds the record of the game that was running at
    // the quit.
    const SavedGameRead read = readSavedGame(toPath(keptFile()));
    QVERIFY(read.game);
    QCOMPARE(read.game->record, record);
}

QTEST_MAIN(KeptGameTest)
#include "keptgame_test.moc"
