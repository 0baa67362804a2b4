// The computer opponent and the hint, through the real windows: the options window's third
// choice and its levels, a game against "Expert" where the person plays two moves from the hint
// and the computer answers each, the computer's tiles face down, the person's clicks ignored
// during its turn, a game closed in the middle of its turn, and the hint with no move.
// The computer's pace is its one timer, fired here step by step: nothing waits for the clock.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <memory>

#include "core/game/computerplayer.h"
#include "support/gamedeal.h"
#include "support/modalplayer.h"
#include "support/windowtimers.h"
#include "ui/app/computerturn.h"
#include "ui/app/gamesession.h"
#include "ui/board/bagwindow.h"
#include "ui/board/boardwindow.h"
#include "ui/board/gamesubwindow.h"
#include "ui/common/soundservice.h"
#include "ui/dialogs/hintwindow.h"
#include "ui/dialogs/passdialog.h"
#include "ui/dialogs/windowdialogs.h"
#include "ui/rack/rackslot.h"
#include "ui/rack/rackwindow.h"
#include "ui/shell/optionswindow.h"

using namespace tessimo;
using testing::ModalPlayer;

namespace {

// The windows' own timers never run out during a test: the computer's pace is fired here by
// hand, and the windows that close themselves (searching, announcement, pass notice) are closed
// by the modal player as soon as they show.
constexpr double TimeScale = testing::FrozenTime;
constexpr int Person = 0;
constexpr int Computer = ComputerPlayer::Player;
constexpr std::uint64_t Seed = 20261213;
constexpr int StepLimit = 20000;

// Short words, so that most racks have a move somewhere.
const char* const Words[] = {
    "AS", "AU", "CE", "CA", "DE", "DU", "EH", "EN", "ES", "ET", "EU", "IL", "JE", "LA", "LE",
    "LU", "MA", "ME", "MI", "MU", "NE", "NI", "NU", "OR", "OS", "OU", "PU", "RE", "SA", "SE",
    "SI", "SU", "TA", "TE", "TU", "UN", "VA", "VU", "AIR", "AIE", "AME", "AMI", "ANE", "ART",
    "BAS", "BON", "CAR", "CRI", "DES", "DIT", "DUR", "EAU", "ELU", "EST", "ETE", "FEU", "FIL",
    "FIN", "GEL", "ILE", "LAC", "LES", "LIT", "LOI", "MAI", "MER", "MOT", "MUR", "NET", "NID",
    "NUL", "OSE", "OUI", "PAS", "PEU", "PUR", "RAT", "RUE", "SAC", "SEL", "SOL", "SUR", "TAS",
    "TES", "TIR", "TOI", "UNE", "USE", "VER", "VIE", "VIN", "VUE", "RIEN", "SOIR", "LIRE",
    "MAIS", "NOTE", "RITE", "TIRE", "RUSE", "LUNE", "ARTS", "RATE", "TRAINS", "ENTRAIS",
};

}  // namespace

class ComputerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void theOptionsOfferTheComputerAtFiveLevels();
    void theOptionsSayWhatBigWordFilesCostTheComputer();
    void aGameAgainstExpertWhereTheComputerAnswersEachMove();
    void closingTheGameInTheComputersTurnStopsIt();
    void theHintSaysWhenThereIsNoMove();
    void theComputerSaysWhenItPasses();
    void theComputersWordRemovedBeforeValiderIsNeverAskedAbout();

private:
    void knowWords();
    void startAgainstExpert();
    void drawButtons(int count);
    void drawUntilTheBagHides();
    void runComputer();
    void notePressedButtons();
    int hintFromTheWindow(bool pressPlacer);
    void validate(int player);
    Game& game() { return m_session->game(); }
    RackWindow* rack(int player) { return m_session->rackWindow(player); }
    ComputerTurn* computer() { return m_session->computerTurn(); }
    int score(int player) { return game().rack(player).score.value_or(0); }
    int tilesOnBoard()
    {
        const auto& board = game().position().board;
        return int(std::count_if(board.begin(), board.end(), [](const BoardCell& cell) { return cell.letter != ' '; }));
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<WordFiles> m_words;
    std::unique_ptr<QMainWindow> m_main;
    SoundService m_sound;
    std::unique_ptr<WindowDialogs> m_dialogs;
    std::unique_ptr<GameSession> m_session;
    std::unique_ptr<ModalPlayer> m_modal;
    QStringList m_announcements;
    // Seen while the computer ran: the bag buttons it pressed, its tiles' flights, tile faces
    // shown on its rack.
    QSet<int> m_pressed;
    int m_flightsSeen = 0;
    bool m_wasFlying = false;
    int m_faceUpSeen = 0;
};

void ComputerTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_words = std::make_unique<WordFiles>(m_folder->path().toStdString());
    m_main = std::make_unique<QMainWindow>();
    auto* area = new QMdiArea;
    m_main->setCentralWidget(area);
    m_main->resize(1500, 950);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_dialogs = std::make_unique<WindowDialogs>(m_main.get(), m_sound, TimeScale);
    m_session = std::make_unique<GameSession>(area, *m_words, *m_dialogs, m_sound, nullptr, TimeScale);
    m_dialogs->setBeforeResult([this] { m_session->revealComputerTiles(); });
    m_modal = std::make_unique<ModalPlayer>();
    // The windows that close themselves are closed at once.
    m_modal->always(QStringLiteral("mesJoueur"), [this](QWidget* window) {
        m_announcements << window->findChild<QLabel*>(QStringLiteral("lbl0"))->text();
        static_cast<QDialog*>(window)->accept();
    });
    m_modal->always(QStringLiteral("frmcher"), [](QWidget* window) { static_cast<QDialog*>(window)->accept(); });
    m_modal->always(QStringLiteral("mesPasse"), [](QWidget* window) { static_cast<QDialog*>(window)->accept(); });
    m_pressed.clear();
    m_flightsSeen = m_faceUpSeen = 0;
    m_wasFlying = false;
}

void ComputerTest::cleanup()
{
    QVERIFY(!m_modal->stuck());
    QVERIFY(!m_modal->pending());
    m_modal.reset();
    m_session.reset();
    m_dialogs.reset();
    m_main.reset();
}

void ComputerTest::knowWords()
{
    for (const char* word : Words)
        QVERIFY(m_words->append(word).ok);
}

void ComputerTest::theOptionsOfferTheComputerAtFiveLevels()
{
    m_session->showOptions();
    OptionsWindow* options = m_session->optionsWindow();
    QVERIFY(options);
    QCOMPARE(options->computerOption()->text(), QString::fromUtf8(" Contre l'ordinateur."));
    QVERIFY(!options->computerOption()->toolTip().isEmpty());
    QStringList levels;
    for (int i = 0; i < options->levelList()->count(); ++i)
        levels << options->levelList()->itemText(i);
    QCOMPARE(levels, QString::fromUtf8("Débutant,Amateur,Confirmé,Expert,Maître").split(u','));
    // The designed choices keep their place: the computer comes third, under " 2 Joueurs.".
    QVERIFY(options->onePlayerOption()->isChecked());
    QVERIFY(options->twoPlayersOption()->geometry().bottom() < options->computerOption()->geometry().top());
    QVERIFY(!options->levelList()->isEnabled());

    options->secondNameBox()->setText(QStringLiteral("Zoé"));
    options->computerOption()->click();
    QCOMPARE(options->playerCount(), 2);
    QVERIFY(options->levelList()->isEnabled());
    QCOMPARE(options->secondNameBox()->text(), QStringLiteral("Tessimo"));
    QTest::mouseClick(options->secondNameBox(), Qt::LeftButton);   // a click empties a name box ...
    QCOMPARE(options->secondNameBox()->text(), QStringLiteral("Tessimo"));   // ... not the computer's
    options->twoPlayersOption()->click();
    QCOMPARE(options->secondNameBox()->text(), QString::fromUtf8("Zoé"));   // the person's name is back
    QVERIFY(!options->levelList()->isEnabled());

    options->computerOption()->click();
    options->levelList()->setCurrentIndex(4);
    options->validateButton()->click();
    QVERIFY(game().running());
    QCOMPARE(computer()->level(), std::optional<ComputerLevel>(ComputerLevel::Maitre));
    QCOMPARE(game().rack(Computer).caption, std::string("Tessimo"));
    QCOMPARE(game().rack(Person).caption, std::string("Joueur 1"));
    m_session->closeGame();

    // The level stays chosen for the next game; two persons again means no computer.
    m_session->showOptions();
    QCOMPARE(m_session->optionsWindow()->levelList()->currentIndex(), 4);
    m_session->optionsWindow()->twoPlayersOption()->click();
    m_session->optionsWindow()->validateButton()->click();
    QVERIFY(!computer()->hasOpponent());
    QCOMPARE(game().rack(1).caption, std::string("Joueur 2"));
    QVERIFY(!rack(1)->playedByComputer());
}

void ComputerTest::startAgainstExpert()
{
    knowWords();
    QVERIFY(game().fixNextDeal(testing::dealStartingWith("TSAREIN" "LUNE")));
    m_session->fixComputerSeed(Seed);
    m_session->showOptions();
    OptionsWindow* options = m_session->optionsWindow();
    options->computerOption()->click();
    options->levelList()->setCurrentIndex(3);
    options->validateButton()->click();
    QVERIFY(game().running());
    QCOMPARE(computer()->level(), std::optional<ComputerLevel>(ComputerLevel::Expert));
    QVERIFY(rack(Computer)->playedByComputer());
}

void ComputerTest::drawButtons(int count)
{
    for (int k = 0; k < BagSize && count > 0; ++k) {
        if (game().bag().inBag[std::size_t(k)]) {
            QTest::mouseClick(m_session->bagWindow()->button(k), Qt::LeftButton);
            --count;
        }
    }
    QCOMPARE(count, 0);
}

void ComputerTest::drawUntilTheBagHides()
{
    while (game().bag().visible && game().activePlayer() == Person)
        drawButtons(1);
}

// Fires the computer's timer until the person is to act; what the windows show on the way is
// counted. Every face its rack shows must be a back.
void ComputerTest::runComputer()
{
    QVERIFY(computer()->acting());
    for (int step = 0; step < StepLimit && computer()->acting(); ++step) {
        QVERIFY(computer()->timer()->isActive());
        notePressedButtons();
        const bool flying = computer()->flyingTile() != nullptr;
        m_flightsSeen += flying && !m_wasFlying;
        m_wasFlying = flying;
        for (int slot = 0; slot < RackSize; ++slot)
            m_faceUpSeen += rack(Computer)->slot(slot)->tag() != '.' && !rack(Computer)->slot(slot)->faceDown();
        // The person's windows wait: the person's rack is disabled.
        QVERIFY(!m_session->frameOf(rack(Person))->isEnabled());
        computer()->timer()->fire();
        if (!m_session->wordGraphs().ready())
            QThread::msleep(1);   // the word graph is being built on its own thread
    }
    QVERIFY(!computer()->acting());
    QCOMPARE(m_faceUpSeen, 0);
}

void ComputerTest::notePressedButtons()
{
    if (BagWindow* bag = m_session->bagWindow()) {
        for (int k = 0; k < BagSize; ++k) {
            if (bag->button(k)->isDown())
                m_pressed.insert(k);
        }
    }
}

// Opens the hint for the person as "Conseil" does; returns the best move's points shown.
int ComputerTest::hintFromTheWindow(bool pressPlacer)
{
    int points = -1;
    const int shown = m_modal->count(QStringLiteral("frmConseil"));
    m_modal->once(QStringLiteral("frmConseil"), [&points, pressPlacer](QWidget* window) {
        auto* hint = static_cast<HintWindow*>(window);
        QTreeWidget* list = hint->moveList();
        if (list->topLevelItemCount() > 0)
            points = list->topLevelItem(0)->text(3).toInt();
        QTest::mouseClick(pressPlacer ? hint->placeButton() : hint->closeButton(), Qt::LeftButton);
    });
    m_session->showHint();
    [&] {
        QTRY_COMPARE(m_modal->count(QStringLiteral("frmConseil")), shown + 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }();
    return points;
}

void ComputerTest::validate(int player)
{
    const int searching = m_modal->count(QStringLiteral("frmcher"));
    QTest::mouseClick(rack(player)->validateButton(), Qt::LeftButton);
    QCOMPARE(m_modal->count(QStringLiteral("frmcher")), searching + 1);
}

// The computer learns the word files at the start of its game: the options say how long that
// takes when the files are big, and that past its cap it learns only part of them.
void ComputerTest::theOptionsSayWhatBigWordFilesCostTheComputer()
{
    const QLocale french(QLocale::French);
    const auto number = [&french](qulonglong n) { return french.toString(n); };
    struct Case {
        const char* name;
        qint64 dico8Bytes;   // lines of 10 bytes; the file is sparse, no word is read
        QString note;        // empty: none shown
    };
    const Case cases[] = {
        {"the test's few words", 0, QString()},
        {"600,000 words",   6'000'000,
         QStringLiteral("Fichiers de mots grands (environ %1 mots) : l'ordinateur mettra 2 secondes "
                        "environ à les apprendre au début de la partie.").arg(number(600000))},
        {"6,000,000 words", 60'000'000,
         QStringLiteral("Fichiers de mots très grands (environ %1 mots) : l'ordinateur n'en "
                        "apprendra que %2, les plus courts, en 4 secondes environ au début de la "
                        "partie.").arg(number(6000000), number(1000000))},
    };
    for (const Case& c : cases) {
        const QString dico8 = QString::fromStdString(m_words->fileFor(8).string());
        QFile::remove(dico8);
        if (c.dico8Bytes > 0) {
            QFile file(dico8);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(c.dico8Bytes));
        }
        m_session->showOptions();
        OptionsWindow* options = m_session->optionsWindow();
        options->computerOption()->click();
        QCOMPARE(options->computerNote()->isVisibleTo(options), !c.note.isEmpty());
        QCOMPARE(options->computerNote()->text(), c.note);
        options->onePlayerOption()->click();
        QVERIFY2(!options->computerNote()->isVisibleTo(options), c.name);
        options->cancelButton()->click();
    }
}

void ComputerTest::aGameAgainstExpertWhereTheComputerAnswersEachMove()
{
    startAgainstExpert();
    drawButtons(7);
    QCOMPARE(m_announcements.size(), 1);
    QVERIFY(m_announcements.last().startsWith(QStringLiteral("Tessimo,")));

    // The computer draws its seven by itself; a click or a key of the person on the bag
    // meanwhile draws nothing.
    QVERIFY(computer()->acting());
    for (int tick = 0; tick < StepLimit && m_pressed.isEmpty(); ++tick) {
        computer()->timer()->fire();   // until its first choice shows pressed
        notePressedButtons();
    }
    QCOMPARE(m_pressed.size(), 1);
    const int bagLeft = game().position().bagLeft;
    for (int k = 0; k < BagSize; ++k) {
        if (game().bag().inBag[std::size_t(k)] && !m_session->bagWindow()->button(k)->isDown()) {
            QTest::mouseClick(m_session->bagWindow()->button(k), Qt::LeftButton);
            break;
        }
    }
    QCOMPARE(game().position().bagLeft, bagLeft);
    QTest::keyClick(m_main.get(), Qt::Key_Space);   // the keyboard's "draw at random"
    QTest::keyClick(m_main.get(), Qt::Key_Return);
    QCOMPARE(game().position().bagLeft, bagLeft);
    runComputer();
    QCOMPARE(m_pressed.size(), 7);
    for (int button : m_pressed)
        QVERIFY(!game().bag().inBag[std::size_t(button)]);   // each button it pressed, it drew
    QVERIFY(!game().bag().visible);
    QCOMPARE(game().activePlayer(), std::optional<int>(Person));
    QVERIFY(std::count(game().rack(Computer).slots.begin(), game().rack(Computer).slots.end(), '.') == 0);
    QVERIFY(m_session->hintAvailable());

    for (int move = 0; move < 2; ++move) {
        // The person: the hint's best move, placed and validated, then the refill. The second
        // time one tile is laid by hand first: "Placer" takes it back.
        if (move == 1) {
            const auto slot = std::find_if(game().rack(Person).slots.begin(), game().rack(Person).slots.end(),
                                           [](char tag) { return tag != '.' && tag != '*'; });
            game().dropTile(Person, int(slot - game().rack(Person).slots.begin()), 0);
            QVERIFY(game().squareTag(0) != '.');
            QCOMPARE(game().position().nextSlot, 2);
        }
        const int before = score(Person);
        const int points = hintFromTheWindow(true);
        QVERIFY2(points > 0, "the person has a move");
        QCOMPARE(game().squareTag(0), '.');
        validate(Person);
        QCOMPARE(score(Person), before + points);
        drawUntilTheBagHides();
        QCOMPARE(game().activePlayer(), std::optional<int>(Computer));
        QVERIFY(m_announcements.last().startsWith(QStringLiteral("Tessimo,")));

        // Never a hint for the computer.
        QVERIFY(!m_session->hintAvailable());
        const int hints = m_modal->count(QStringLiteral("frmConseil"));
        m_session->showHint();
        QCoreApplication::processEvents();
        QCOMPARE(m_modal->count(QStringLiteral("frmConseil")), hints);

        // The computer: "Expert" plays a move worth the best points of its rack.
        const WordGraph graph = WordGraph::fromFolder(m_words->folder());
        const std::vector<FoundMove> best = hintMoves(game(), graph, 1);
        const int computerBefore = score(Computer);
        const int flights = m_flightsSeen;
        const int passes = m_modal->count(QStringLiteral("mesPasse"));
        const int onBoard = tilesOnBoard();
        // The person's keys wait too: a typed letter lays none of the computer's tiles.
        const auto computerRack = game().rack(Computer).slots;
        for (char letter : computerRack) {
            if (letter >= 'A' && letter <= 'Z')
                QTest::keyClick(m_main.get(), letter);
        }
        QTest::keyClick(m_main.get(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);   // nor mixes its rack
        QCOMPARE(game().position().nextSlot, 1);
        QCOMPARE(game().rack(Computer).slots, computerRack);
        QVERIFY2(!best.empty(), "the computer has a move");
        runComputer();
        QCOMPARE(score(Computer), computerBefore + best.front().points);
        QCOMPARE(m_flightsSeen - flights, tilesOnBoard() - onBoard);   // one flight a tile
        QCOMPARE(m_modal->count(QStringLiteral("mesPasse")), passes);
        QCOMPARE(game().activePlayer(), std::optional<int>(Person));
        QVERIFY(m_announcements.last().startsWith(QStringLiteral("Joueur 1,")));
        QVERIFY(m_session->frameOf(rack(Person))->isEnabled());
    }
    QCOMPARE(m_modal->count(QStringLiteral("frmjok")), 0);   // no joker window for the computer
    QVERIFY(!computer()->flyingTile());
}

void ComputerTest::closingTheGameInTheComputersTurnStopsIt()
{
    startAgainstExpert();
    drawButtons(7);
    runComputer();
    hintFromTheWindow(true);
    validate(Person);
    drawUntilTheBagHides();
    QCOMPARE(game().activePlayer(), std::optional<int>(Computer));
    // Fired until a tile is in flight (or the computer passes), then the game is closed.
    for (int step = 0; step < StepLimit && computer()->acting() && !computer()->flyingTile(); ++step) {
        computer()->timer()->fire();
        if (!m_session->wordGraphs().ready())
            QThread::msleep(1);
    }
    // The question holds the computer still; "Continuer" lets it go on, "Fermer" closes.
    bool tickingDuringQuestion = true;
    m_modal->once(QStringLiteral("frmFerme"), [this, &tickingDuringQuestion](QWidget* window) {
        tickingDuringQuestion = computer()->timer()->isActive();
        QTest::keyClick(window, Qt::Key_Escape);
    });
    m_session->closeGame();
    QVERIFY(!tickingDuringQuestion);
    QVERIFY(game().running());
    QVERIFY(computer()->acting());
    QVERIFY(computer()->timer()->isActive());
    m_modal->once(QStringLiteral("frmFerme"), [](QWidget* window) {
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("cmdFerme")), Qt::LeftButton);
    });
    m_session->closeGame();
    QVERIFY(!game().running());
    QVERIFY(!computer()->acting());
    QVERIFY(!computer()->timer()->isActive());
    QVERIFY(!computer()->flyingTile());
    QVERIFY(!m_session->hintAvailable());
    // Nothing is left holding the person's input: a new game starts and takes its clicks.
    game().fixNextDeal(testing::dealStartingWith("TSAREIN"));
    m_session->showOptions();
    m_session->optionsWindow()->validateButton()->click();
    QVERIFY(!computer()->hasOpponent());
    drawButtons(1);
    QCOMPARE(game().position().bagLeft, BagSize - 1);
}

void ComputerTest::theHintSaysWhenThereIsNoMove()
{
    // A one-player game with no word at all.
    QVERIFY(game().fixNextDeal(testing::dealStartingWith("TSAREIN")));
    m_session->showOptions();
    m_session->optionsWindow()->validateButton()->click();
    m_session->showHint();   // the bag first
    QCOMPARE(m_modal->count(QStringLiteral("frmConseil")), 0);
    drawButtons(7);
    QVERIFY(m_session->hintAvailable());
    bool sawNone = false;
    m_modal->once(QStringLiteral("frmConseil"), [&sawNone](QWidget* window) {
        auto* hint = static_cast<HintWindow*>(window);
        sawNone = hint->noMoveLabel()->isVisible() && hint->noMoveLabel()->text() == "Aucun coup possible."
                  && !hint->moveList()->isVisible() && !hint->placeButton()->isEnabled();
        QTest::keyClick(hint, Qt::Key_Escape);
    });
    // Asked from the pass dialog's fourth button.
    QTest::mouseClick(rack(Person)->passButton(), Qt::LeftButton);
    QPointer<PassDialog> pass = m_main->findChild<PassDialog*>();
    QVERIFY(pass);
    auto* ask = pass->findChild<QPushButton*>(QStringLiteral("cmdConseil"));
    QVERIFY(ask && ask->isVisible());
    QCOMPARE(pass->findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("Un conseil ?"));
    QTest::mouseClick(ask, Qt::LeftButton);
    QTRY_COMPARE(m_modal->count(QStringLiteral("frmConseil")), 1);
    QTRY_VERIFY(pass.isNull());
    QVERIFY(sawNone);
    QCOMPARE(game().position().nextSlot, 1);   // nothing laid
}

void ComputerTest::theComputerSaysWhenItPasses()
{
    // No word at all: after the person passes, the computer has nothing to play.
    QVERIFY(game().fixNextDeal(testing::dealStartingWith("TSAREIN")));
    m_session->fixComputerSeed(Seed);
    m_session->showOptions();
    m_session->optionsWindow()->computerOption()->click();
    m_session->optionsWindow()->validateButton()->click();
    drawButtons(7);
    runComputer();
    QString said;
    m_modal->once(QStringLiteral("mesPasse"), [&said](QWidget* window) {
        said = window->findChild<QLabel*>(QStringLiteral("lbl0"))->text();
        static_cast<QDialog*>(window)->accept();
    });
    QTest::mouseClick(rack(Person)->passButton(), Qt::LeftButton);
    QPointer<PassDialog> pass = m_main->findChild<PassDialog*>();
    QVERIFY(pass);
    QTest::mouseClick(pass->findChild<QPushButton*>(QStringLiteral("cmd2")), Qt::LeftButton);
    QCOMPARE(game().activePlayer(), std::optional<int>(Computer));
    runComputer();
    QCOMPARE(said, QStringLiteral("Tessimo passe son tour."));
    QCOMPARE(game().activePlayer(), std::optional<int>(Person));
    QCOMPARE(game().rack(Computer).scoreText(), std::string("000"));
    QCOMPARE(m_flightsSeen, 0);
    QTRY_VERIFY(pass.isNull());
}

// The word files emptied while the computer lays its move: at its VALIDER the person is never
// asked about the computer's word (nor can add it to their files); the computer takes its tiles
// back and passes, having no word left.
void ComputerTest::theComputersWordRemovedBeforeValiderIsNeverAskedAbout()
{
    startAgainstExpert();
    drawButtons(7);
    runComputer();
    hintFromTheWindow(true);
    validate(Person);
    drawUntilTheBagHides();
    QCOMPARE(game().activePlayer(), std::optional<int>(Computer));
    for (int step = 0; step < StepLimit && computer()->acting() && !computer()->flyingTile(); ++step) {
        computer()->timer()->fire();
        if (!m_session->wordGraphs().ready())
            QThread::msleep(1);
    }
    QVERIFY2(computer()->flyingTile(), "the computer chose a move");
    for (std::size_t length = 2; length <= 15; ++length)
        QVERIFY(QFile(QString::fromStdString(m_words->fileFor(length).string())).resize(0)
                || !QFile::exists(QString::fromStdString(m_words->fileFor(length).string())));
    const int board = tilesOnBoard();
    const int passes = m_modal->count(QStringLiteral("mesPasse"));
    const int score = this->score(Computer);
    runComputer();
    QCOMPARE(m_modal->count(QStringLiteral("messagefaux")), 0);
    QCOMPARE(m_modal->count(QStringLiteral("mesPasse")), passes + 1);
    QCOMPARE(tilesOnBoard(), board);
    QCOMPARE(this->score(Computer), score);
    QCOMPARE(game().activePlayer(), std::optional<int>(Person));
    for (std::size_t length = 2; length <= 15; ++length)
        QCOMPARE(QFileInfo(QString::fromStdString(m_words->fileFor(length).string())).size(), 0);
}

QTEST_MAIN(ComputerTest)
#include "computer_test.moc"
