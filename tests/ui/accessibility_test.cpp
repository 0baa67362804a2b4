// What a screen reader is told: the board as a 15 x 15 table of named cells, the tiles of the
// rack that plays by letter and points, the letters-left panel and scores as they show, and
// the bag's buttons all alike, naming no tile.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "support/gamedeal.h"
#include "support/wordfolder.h"
#include "ui/app/gamesession.h"
#include "ui/common/soundservice.h"
#include "ui/board/bagwindow.h"
#include "ui/board/boardwindow.h"
#include "ui/board/letterspanel.h"
#include "ui/common/spokennames.h"
#include "ui/rack/rackslot.h"
#include "ui/rack/rackwindow.h"
#include "support/quietplayers.h"

using namespace tessimo;

namespace {

QString nameOf(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

}  // namespace

// QtTest calls init before each test function and cleanup after it, so every test starts with a
// new main window and a new session, and no game carries over.
class AccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void squaresAreNamedByCoordinatePremiumAndContent_data();
    void squaresAreNamedByCoordinatePremiumAndContent();
    void theBoardIsATableOfCells();
    void theRackThatPlaysNamesItsTiles();
    void theBagNamesNoTileAndThePanelReadsAsItShows();

private:
    void startGame(int players, const char* deal);

    // The declaration order matters: m_session is destroyed before m_words, m_dialogs, m_sound and
    // m_main, which it was given by reference or through the area.
    testfiles::WordFolder m_folder;
    std::unique_ptr<WordFiles> m_words;
    testing::QuietPlayers m_dialogs;
    SoundService m_sound;
    std::unique_ptr<QMainWindow> m_main;
    std::unique_ptr<GameSession> m_session;
};

void AccessibilityTest::init()
{
    m_words = std::make_unique<WordFiles>(m_folder.path());
    m_main = std::make_unique<QMainWindow>();
    auto* area = new QMdiArea;
    m_main->setCentralWidget(area);
    m_main->resize(1400, 900);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    // The session lives inside the area that m_main owns, and it holds references to the word
    // files, dialogs and sound service declared above it.
    m_session = std::make_unique<GameSession>(area, *m_words, m_dialogs, m_sound, nullptr, 0.05);
}

void AccessibilityTest::cleanup()
{
    // The session goes first because its windows sit in the area that m_main owns; deleting the
    // main window first would destroy them under the session.
    m_session.reset();
    m_main.reset();
}

void AccessibilityTest::startGame(int players, const char* deal)
{
    // The deal is fixed before the options are validated, because the game takes its deal when it
    // starts; the tiles come out of the bag in the order of the given letters.
    m_session->game().fixNextDeal(testing::dealStartingWith(deal));
    m_session->showOptions();
    // One player is the options window's default, so only a two-player game needs a click.
    if (players == 2)
        m_session->optionsWindow()->twoPlayersOption()->click();
    m_session->optionsWindow()->validateButton()->click();
    // A failing QVERIFY returns from this helper only, and the calling test goes on.
    QVERIFY(m_session->game().running());
}

void AccessibilityTest::squaresAreNamedByCoordinatePremiumAndContent_data()
{
    // A square is row * 15 + column, counted from zero. Rows are lettered A to O and columns
    // numbered 1 to 15, so 112 = 7 * 15 + 7 is H8, 20 = 1 * 15 + 5 is B6 and 224 is O15.
    QTest::addColumn<int>("square");
    // The tag '.' marks an empty square; any other tag is the letter on it.
    QTest::addColumn<char>("tag");
    QTest::addColumn<QString>("name");
    QTest::newRow("the centre") << 112 << '.' << "H8, mot compte double, vide";
    QTest::newRow("a letter on a plain square") << 113 << 'A' << "H9, lettre A";
    QTest::newRow("top left") << 0 << '.' << "A1, mot compte triple, vide";
    QTest::newRow("letter counts double") << 3 << '.' << "A4, lettre compte double, vide";
    QTest::newRow("letter counts triple, taken") << 20 << 'Z' << "B6, lettre compte triple, lettre Z";
    QTest::newRow("plain, first column") << 15 << '.' << "B1, vide";
    QTest::newRow("bottom right") << 224 << '.' << "O15, mot compte triple, vide";
}

void AccessibilityTest::squaresAreNamedByCoordinatePremiumAndContent()
{
    QFETCH(int, square);
    QFETCH(char, tag);
    QFETCH(QString, name);
    QCOMPARE(squareDescription(square, tag), name);
}

void AccessibilityTest::theBoardIsATableOfCells()
{
    startGame(1, "CHATEAU");
    for (int button = 0; button < 7; ++button)
        m_session->game().clickBagButton(button);
    // dropTile(player, slot, square): the C from slot 0 goes to H8 and the H from slot 1 goes to
    // H9, the two cells read back below.
    m_session->game().dropTile(0, 0, 112);
    m_session->game().dropTile(0, 1, 113);

    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(m_session->boardWindow());
    QVERIFY(board);
    QCOMPARE(board->role(), QAccessible::Table);
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 15);
    QCOMPARE(table->columnCount(), 15);
    // The board's child index equals the square index. For example, child 114 = 7 * 15 + 9 is row
    // 7, column 9, which is J8.
    QCOMPARE(board->childCount(), 225);
    // Rows and columns are counted from zero: row 7 is described as "H" and column 8 as "9".
    QCOMPARE(table->rowDescription(7), QString("H"));
    QCOMPARE(table->columnDescription(8), QString("9"));
    QCOMPARE(table->cellAt(7, 7)->text(QAccessible::Name), QString("H8, mot compte double, lettre C"));
    QCOMPARE(table->cellAt(7, 8)->text(QAccessible::Name), QString("H9, lettre H"));
    QCOMPARE(table->cellAt(14, 0)->text(QAccessible::Name), QString("O1, mot compte triple, vide"));
    QAccessibleInterface* cell = board->child(114);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 7);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), 9);
    QCOMPARE(board->indexOfChild(cell), 114);
    QCOMPARE(cell->parent(), board);
    // The keyboard's cursor, still on the centre: tiles laid by the mouse do not move it.
    QVERIFY(board->child(112)->state().focused);
    QVERIFY(!cell->state().focused);
}

void AccessibilityTest::theRackThatPlaysNamesItsTiles()
{
    // Fourteen draws: the first rack's letters, with '*' as the joker, are followed by the second
    // rack's letters, BONJOUR.
    startGame(2, "CHAT*EUBONJOUR");
    for (int button = 0; button < 14; ++button)
        m_session->game().clickBagButton(button);
    RackWindow* mine = m_session->rackWindow(0);
    const QStringList expected{"C, 3 points", "H, 4 points", "A, 1 point", "T, 1 point", "joker",
                               "E, 1 point", "U, 1 point"};
    for (int slot = 0; slot < RackSize; ++slot)
        QCOMPARE(nameOf(mine->slot(slot)), expected.at(slot));
    // The joker is named without points, and every other tile gives its letter and its value.
    QCOMPARE(QAccessible::queryAccessibleInterface(mine->slot(0))->role(), QAccessible::Graphic);
    // The other player's rack, not playing, names no letter.
    for (int slot = 0; slot < RackSize; ++slot)
        QCOMPARE(nameOf(m_session->rackWindow(1)->slot(slot)), QString("tuile"));
    // Slot 4 holds the joker. Once it is laid, its slot reads "vide", and the score stays at zero
    // because nothing has been validated.
    m_session->game().dropTile(0, 4, 112);
    QCOMPARE(nameOf(mine->slot(4)), QString("vide"));
    QCOMPARE(nameOf(mine->scoreBox()), QString("Points : 000"));
}

void AccessibilityTest::theBagNamesNoTileAndThePanelReadsAsItShows()
{
    startGame(1, "CHATEAU");
    BagWindow* bag = m_session->bagWindow();
    // Every bag button must match button 0 in every text Qt exposes, so no text tells one hidden
    // tile from another.
    for (int k = 0; k < BagSize; ++k) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(bag->button(k));
        QCOMPARE(button->text(QAccessible::Name), QString("tuile cachée"));
        for (QAccessible::Text t : {QAccessible::Description, QAccessible::Value, QAccessible::Help,
                                    QAccessible::Accelerator})
            QCOMPARE(button->text(t), QAccessible::queryAccessibleInterface(bag->button(0))->text(t));
    }
    // Seven draws bring the count from 102 down to 95, and the panel's name follows the count it
    // shows.
    QCOMPARE(nameOf(m_session->lettersPanel()), QString("Il reste : 102 Lettres Dans le sac."));
    for (int button = 0; button < 7; ++button)
        m_session->game().clickBagButton(button);
    QCOMPARE(nameOf(m_session->lettersPanel()), QString("Il reste : 95 Lettres Dans le sac."));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
