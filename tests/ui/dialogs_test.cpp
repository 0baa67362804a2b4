// The turn's small windows, opened as the game opens them and answered as a player would:
// keys and clicks sent from a timer while the modal window waits.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "support/gamedeal.h"
#include "core/game/game.h"
#include "ui/dialogs/additionwarning.h"
#include "ui/dialogs/jokerwindow.h"
#include "ui/dialogs/passdialog.h"
#include "ui/dialogs/searchingwindow.h"
#include "ui/dialogs/windowdialogs.h"
#include "support/modalplayer.h"
#include "support/windowtimers.h"
#include "support/quietplayers.h"

using namespace tessimo;
using testing::typeText;

namespace {

// Passed as the time argument to WindowDialogs and JokerWindow, where other tests pass
// testing::FrozenTime. Tests using it get no manual fire() calls: jokerSweepRisesAndFalls receives
// its frames from the window's own timer while exec() waits, so that timer must run on its own
// under this value.
constexpr double TimeScale = 0.05;

// Every test answers its windows through one player; a window left waiting fails the test.
struct Modals : testing::ModalPlayer {
    // Runs when the test function's local goes out of scope, which is after every check and also
    // after an early return from a failed QCOMPARE. A window still waiting then fails the test,
    // even if all the checks passed.
    ~Modals()
    {
        if (stuck())
            QTest::qFail("a window stayed open until it was ended", __FILE__, __LINE__);
    }
};

// findChild searches all descendants by object name, so a control nested in a layout or frame is
// still found. The warning names both the control and the window, so the null pointer that callers
// then dereference can be traced to a renamed control.
template <typename T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
}

// QTest::mouseClick with no position clicks the centre of the control, so a small picture or
// button is hit just as a player would hit it.
void click(QWidget* window, const char* button)
{
    QTest::mouseClick(child<QWidget>(window, button), Qt::LeftButton);
}

// Keys go where the player's keyboard would send them: the focused control of the window.
void press(QWidget* window, Qt::Key key)
{
    // With no focused control, the key goes to the window itself, which still reaches its shortcut
    // handling for Return and Escape.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

// Captions are centred with leading spaces, so each caption check is written as blanks(n) plus the
// visible words; for example, blanks(18) gives the 18 spaces before "...Recherche en cours...".
QString blanks(int count) { return QString(count, QLatin1Char(' ')); }

// Counts each beep() the game asks of its view, in place of a real sound.
struct CountingView : GameView {
    void beep() override { ++beeps; }
    int beeps = 0;
};

// A game with both racks dealt and the first player to move (draws only when `deal`).
struct PassFixture {
    // The members are declared view, dialogs, words, then game, so the first three are built
    // before Game receives references to them. Reordering them would hand Game unbuilt objects.
    // With deal false, only startGame runs, and passRefusedWhileTheBagIsOpen depends on that.
    explicit PassFixture(int players, bool deal = true)
        : words(QDir::tempPath().toStdString())
        , game(view, dialogs, words)
    {
        if (deal)
            testing::startDealt(game, players, "");
        else
            game.startGame(players, "Ana", "Bob");
    }
    CountingView view;
    testing::QuietPlayers dialogs{'A'};
    WordFiles words;
    Game game;
};

}  // namespace

// QtTest runs each private slot as one test. A slot with a _data twin runs once per row that the
// twin adds, with QFETCH reading that row's columns.
class DialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchingWindowAnimatesAndClosesItself();
    void unknownWordAnswers_data();
    void unknownWordAnswers();
    void unknownWordDialogShowsTheWordAndHopsTheQuestionMark();
    void helpLeavesTheUnknownWordDialogOpen();
    void additionWarningBlinksWithABeep();
    void additionFailureIsShownAsPlainText();
    void jokerLetters_data();
    void jokerLetters();
    void jokerWindowWaitsForALetter();
    void jokerSweepRisesAndFalls();
    void announcementShowsTheTextAndClosesItself();
    void resultAnswers_data();
    void resultAnswers();
    void onePlayerResultHidesTheSecondScore();
    void passDialogChoices_data();
    void passDialogChoices();
    void passDialogAlone();
    void passRefusedWhileTheBagIsOpen();

private:
    // Shared by the tests that never count sounds. Tests that check counts build their own
    // SoundService, so their counts start at zero.
    SoundService m_sound;
};

// FrozenTime keeps the window's timers still, so frames advance only through the handler's fire()
// calls. The handler is registered before showSearching, because that call returns only once the
// window has closed.
void DialogsTest::searchingWindowAnimatesAndClosesItself()
{
    Modals modal;
    WindowDialogs dialogs(nullptr, m_sound, testing::FrozenTime);
    QList<int> frames;
    int firstFrame = -1, frameInterval = 0, closeAfter = 0;
    bool openAfterFrames = false;
    QString caption, text;
    modal.once(QStringLiteral("frmcher"), [&](QWidget* window) {
        auto* searching = qobject_cast<SearchingWindow*>(window);
        caption = window->windowTitle();
        text = child<QLabel>(window, "Label1")->text();
        firstFrame = searching->searchFrame();
        // Connected after firstFrame is read, so the list records only the frames produced by the
        // ticks below.
        QObject::connect(searching, &SearchingWindow::frameShown, [&frames](int frame) { frames << frame; });
        WindowTimer* frameTimer = testing::windowTimer(window, "Timer1");
        WindowTimer* closeTimer = testing::windowTimer(window, "Timer2");
        frameInterval = frameTimer->nominalInterval();
        closeAfter = closeTimer->nominalInterval();
        for (int tick = 0; tick < 8; ++tick)
            frameTimer->fire();
        // Read before the close timer fires: eight frame ticks alone must not close the window.
        openAfterFrames = window->isVisible();
        closeTimer->fire();
    });
    dialogs.showSearching();
    QCOMPARE(caption, blanks(18) + QStringLiteral("...Recherche en cours..."));
    QCOMPARE(text, QStringLiteral("Verification du mot dans           le                     "
                                  "                  dictionnaire..."));
    // A picture every 200 ms, the window closed by its own timer after 1600 ms.
    QCOMPARE(frameInterval, 200);
    QCOMPARE(closeAfter, 1600);
    QVERIFY(openAfterFrames);
    QCOMPARE(firstFrame, 0);   // no picture before the first tick
    // The pictures cycle through four frames: 8 ticks give 1 to 4 twice, never 0 again after the
    // first tick.
    QCOMPARE(frames, QList<int>({1, 2, 3, 4, 1, 2, 3, 4}));
}

// action is done on the unknown-word window. warningAction is done on the addition warning that
// Ajouter opens; an empty value means no warning may appear.
void DialogsTest::unknownWordAnswers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("warningAction");
    QTest::addColumn<int>("expected");
    const int add = int(UnknownWordAnswer::Add);
    const int refuse = int(UnknownWordAnswer::Refuse);
    QTest::newRow("Enter refuses") << "enter" << "" << refuse;
    QTest::newRow("Escape refuses") << "escape" << "" << refuse;
    QTest::newRow("the OK picture refuses") << "cmdok" << "" << refuse;
    QTest::newRow("a close request refuses") << "close" << "" << refuse;
    // Each way of ending the warning, whether Continuer, close box or Escape, still yields Add
    // once Ajouter was chosen.
    QTest::newRow("Ajouter, then Continuer adds") << "cmdajout" << "cmdok" << add;
    QTest::newRow("the warning's close box still adds") << "cmdajout" << "close" << add;
    QTest::newRow("Escape on the warning still adds") << "cmdajout" << "escape" << add;
}

void DialogsTest::unknownWordAnswers()
{
    QFETCH(QString, action);
    QFETCH(QString, warningAction);
    QFETCH(int, expected);
    Modals modal;
    WindowDialogs dialogs(nullptr, m_sound, TimeScale);
    // A folder's name may hold anything: it is shown as it is.
    const QString note = QStringLiteral("Vos mots sont gardés dans le dossier\n/home/<b>zoé</b>/.local/share/tessimo");
    dialogs.setWordsNote(note);
    bool warned = false;
    QString shownNote;
    auto act = [](QWidget* window, const QString& what) {
        if (what == QLatin1String("enter"))
            press(window, Qt::Key_Return);
        else if (what == QLatin1String("escape"))
            press(window, Qt::Key_Escape);
        else if (what == QLatin1String("close"))
            window->close();
        else
            click(window, qPrintable(what));
    };
    // The warning's handler is registered inside the first one and before act, because clicking
    // cmdajout opens the warning modally before act returns.
    modal.once(QStringLiteral("messagefaux"), [&](QWidget* window) {
        if (!warningAction.isEmpty()) {
            modal.once(QStringLiteral("dicinf"), [&](QWidget* warning) {
                warned = true;
                auto* where = child<QLabel>(warning, "lblwhere");
                // shownNote is filled only when the note is both visible and plain text, so a
                // hidden or rich-text note leaves it empty and fails the final comparison.
                if (where->isVisible() && where->textFormat() == Qt::PlainText)
                    shownNote = where->text();
                act(warning, warningAction);
            });
        }
        act(window, action);
    });
    QCOMPARE(int(dialogs.askUnknownWord("ZORGLUB")), expected);
    QCOMPARE(warned, !warningAction.isEmpty());
    QCOMPARE(shownNote, warned ? note : QString());
}

// With frozen time, the "?" moves only on the 15 manual ticks, giving 16 recorded places,
// including the one before any tick.
void DialogsTest::unknownWordDialogShowsTheWordAndHopsTheQuestionMark()
{
    Modals modal;
    WindowDialogs dialogs(nullptr, m_sound, testing::FrozenTime);
    std::vector<int> places;
    int hopInterval = 0;
    QString word, caption, absent, question, addTip, okTip, helpTip, wordTip;
    modal.once(QStringLiteral("messagefaux"), [&](QWidget* window) {
        caption = window->windowTitle();
        word = child<QLineEdit>(window, "txtmo")->text();
        wordTip = child<QLineEdit>(window, "txtmo")->toolTip();
        absent = child<QLabel>(window, "lblmm")->text();
        question = child<QLabel>(window, "Label1")->text();
        addTip = child<QPushButton>(window, "cmdajout")->toolTip();
        okTip = child<QPushButton>(window, "cmdok")->toolTip();
        helpTip = child<QPushButton>(window, "cmdaid")->toolTip();
        QLabel* mark = child<QLabel>(window, "txt1");
        WindowTimer* hop = testing::windowTimer(window, "Timer1");
        hopInterval = hop->nominalInterval();
        places.push_back(mark->x());
        for (int tick = 0; tick < 15; ++tick) {
            hop->fire();
            places.push_back(mark->x());
        }
        press(window, Qt::Key_Escape);
    });
    dialogs.askUnknownWord("KWYJIBO");
    QCOMPARE(caption, QStringLiteral("DICTIONNAIRE"));
    QCOMPARE(word, QStringLiteral("KWYJIBO"));
    QCOMPARE(wordTip, QStringLiteral("Ce mot là, je le connais pas, moi."));
    QCOMPARE(absent, QStringLiteral("Absent du dictionnaire ! "));
    QCOMPARE(question, QStringLiteral("Que voulez-vous faire? ajouter ou accepter ?"));
    QCOMPARE(addTip, QStringLiteral("Oh  oui, je l'ajoute au dico."));
    QCOMPARE(okTip, QStringLiteral("Bon, d'accord, j'ai compris."));
    QCOMPARE(helpTip, QStringLiteral("Comment ça? Au secours! ! !"));
    // Every 80 ms the "?" hops over the 14 places 330, 630, ..., 4230 twips, then starts again.
    QCOMPARE(hopInterval, 80);
    std::vector<int> expected;
    for (int tick = 0; tick <= 15; ++tick)
        expected.push_back(tessimo::twips(330 + 300 * (tick % 14)));
    QCOMPARE(places, expected);
}

// The help opener replaces the real help window with a counter. The check is that asking for help
// neither ends the dialog nor changes its word, and that cmdok afterwards still refuses.
void DialogsTest::helpLeavesTheUnknownWordDialogOpen()
{
    Modals modal;
    WindowDialogs dialogs(nullptr, m_sound, TimeScale);
    int helpOpened = 0;
    bool openAfterHelp = false;
    QString wordAfterHelp;
    dialogs.setHelpOpener([&] { ++helpOpened; });
    modal.once(QStringLiteral("messagefaux"), [&](QWidget* window) {
        click(window, "cmdaid");
        openAfterHelp = window->isVisible();
        wordAfterHelp = child<QLineEdit>(window, "txtmo")->text();
        click(window, "cmdok");
    });
    QCOMPARE(dialogs.askUnknownWord("BLORP"), UnknownWordAnswer::Refuse);
    QCOMPARE(helpOpened, 1);
    QVERIFY(openAfterHelp);
    QCOMPARE(wordAfterHelp, QStringLiteral("BLORP"));
}

// AdditionWarning is built and exec'd directly. Its picture and timer are looked up before exec(),
// because the handler runs while exec() blocks and uses them.
void DialogsTest::additionWarningBlinksWithABeep()
{
    Modals modal;
    SoundService sound;
    AdditionWarning warning(nullptr, sound, testing::FrozenTime);
    QWidget* imax = child<QWidget>(&warning, "imax");
    WindowTimer* blink = testing::windowTimer(&warning, "Timer1");
    QList<bool> seen;
    QList<int> beeps;
    modal.once(QStringLiteral("dicinf"), [&](QWidget*) {
        seen << imax->isVisible();
        beeps << sound.count(Sound::UnknownWord);
        // Each tick toggles the picture. A beep is heard only when the picture comes back, so
        // ticks 2 and 4 raise the count, to 1 and then 2.
        for (int tick = 0; tick < 5; ++tick) {
            blink->fire();
            seen << imax->isVisible();
            beeps << sound.count(Sound::UnknownWord);
        }
        click(&warning, "cmdok");
    });
    warning.exec();
    QCOMPARE(warning.windowTitle(), blanks(21) + QStringLiteral("AVERTISSEMENT!!"));
    QCOMPARE(child<QLabel>(&warning, "lbli")->text(),
             QStringLiteral("ALERTE ROUGE !    VOUS ALLEZ AJOUTER UN MOT !"));
    QCOMPARE(child<QLabel>(&warning, "lblpl")->text(), QStringLiteral("Attention !"));
    QCOMPARE(child<QLabel>(&warning, "lbl1")->text().split(QLatin1Char('\n')),
             QStringList({"Soyez sûrs de vos sources", "car tous les mots que",
                          "vous ajoutez seront considèrés", "exacts même s'ils sont erronés;",
                          "vous derez allors éditer le dico", "pour réctifier."}));
    QCOMPARE(child<QPushButton>(&warning, "cmdok")->toolTip(),
             QStringLiteral("Oui, je veux l'ajouter, voilà."));
    // Shown, hidden, shown again... at every tick, and a beep at every return.
    QCOMPARE(seen, QList<bool>({true, false, true, false, true, false}));
    QCOMPARE(beeps, QList<int>({0, 0, 1, 1, 2, 2}));
    // A total of 2 means the warning plays no sound other than these two UnknownWord beeps.
    QCOMPARE(sound.count(), 2);
}

void DialogsTest::additionFailureIsShownAsPlainText()
{
    Modals modal;
    WindowDialogs dialogs(nullptr, m_sound, TimeScale);
    QString text;
    Qt::TextFormat format = Qt::RichText;
    // The handler is keyed by object name like the other windows, but the window is a QMessageBox,
    // so it is closed through its Ok button.
    modal.once(QStringLiteral("additionFailed"), [&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    // The word holds markup, to prove it reaches the player as literal text through PlainText.
    dialogs.reportAdditionFailed("<b>MOT</b>", "le disque est plein.");
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(text.startsWith(QStringLiteral("Le mot « <b>MOT</b> » n'a pas pu être ajouté au dictionnaire :")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("le disque est plein.")));
}

// typed goes into the empty box and shown is what the box then reads. trigger is "enter", "&" or a
// control's name. retyped, when not empty, follows a refusal. beeps counts RefusedDrop sounds.
void DialogsTest::jokerLetters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<char>("expected");
    QTest::addColumn<int>("beeps");
    QTest::newRow("a lower-case e is shown and stored as E") << "e" << "E" << "enter" << "" << 'E' << 0;
    // An accented letter is shown with its accent but stored as the bare capital, so é gives E.
    QTest::newRow("é stands for E") << "é" << "É" << "cmd1" << "" << 'E' << 0;
    QTest::newRow("ç stands for C") << "ç" << "Ç" << "enter" << "" << 'C' << 0;
    QTest::newRow("& with K in the box takes K") << "k" << "K" << "&" << "" << 'K' << 0;
    QTest::newRow("a click on the picture takes the letter") << "z" << "Z" << "ima" << "" << 'Z' << 0;
    // A digit stays in the box, the trigger is refused with one beep, and the window stays open
    // for the next letter.
    QTest::newRow("a digit is refused, the next letter taken") << "5" << "5" << "enter" << "b" << 'B' << 1;
    QTest::newRow("a star is refused by the picture too") << "*" << "*" << "ima" << "q" << 'Q' << 1;
}

void DialogsTest::jokerLetters()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, trigger);
    QFETCH(QString, retyped);
    QFETCH(char, expected);
    QFETCH(int, beeps);
    Modals modal;
    SoundService sound;
    WindowDialogs dialogs(nullptr, sound, TimeScale);
    QString boxText;
    bool openAfterRefusal = false;
    modal.once(QStringLiteral("frmjok"), [&](QWidget* window) {
        auto* box = child<QLineEdit>(window, "txt1");
        typeText(box, typed);
        boxText = box->text();
        // Captures trigger by value so the same action can be repeated after retyping; for "&",
        // typing the ampersand into a box that already holds a letter is itself the accepting
        // action.
        auto fire = [window, box, trigger] {
            if (trigger == QLatin1String("enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (trigger == QLatin1String("&"))
                typeText(box, trigger);
            else
                click(window, qPrintable(trigger));
        };
        fire();
        if (!retyped.isEmpty()) {
            openAfterRefusal = window->isVisible();
            typeText(box, retyped);   // replaces the refused character
            fire();
        }
    });
    QCOMPARE(dialogs.askJokerLetter(), expected);
    QCOMPARE(boxText, shown);
    QCOMPARE(sound.count(Sound::RefusedDrop), beeps);
    // Equal to the RefusedDrop count, so an accepted letter plays no sound at all.
    QCOMPARE(sound.count(), beeps);
    QCOMPARE(openAfterRefusal, !retyped.isEmpty());
}

// Every way of validating is tried on an empty box; none may close the window. Only a typed letter
// followed by Valider ends it, returning 'W'.
void DialogsTest::jokerWindowWaitsForALetter()
{
    Modals modal;
    WindowDialogs dialogs(nullptr, m_sound, TimeScale);
    bool startsDisabled = false, frameless = false, openAfterKeys = false, focusBack = false;
    QString ampersandTyped, caption, labelTip;
    modal.once(QStringLiteral("frmjok"), [&](QWidget* window) {
        auto* box = child<QLineEdit>(window, "txt1");
        auto* valider = child<QPushButton>(window, "cmd1");
        frameless = window->windowFlags().testFlag(Qt::FramelessWindowHint);
        labelTip = child<QLabel>(window, "lbla")->toolTip();
        // Checked before any key, so it describes the window's initial state only.
        startsDisabled = !valider->isEnabled() && box->text().isEmpty();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
        click(window, "ima");
        openAfterKeys = window->isVisible();
        // An ampersand in an empty box is kept as typed, whereas with a letter already there it
        // validates (see jokerLetters).
        typeText(box, QStringLiteral("&"));   // an empty box takes the ampersand as typed
        ampersandTyped = box->text();
        QTest::keyClick(box, Qt::Key_Backspace);
        valider->setFocus();
        click(window, "cmd1");   // empty again: the focus goes back to the box
        focusBack = window->focusWidget() == box && window->isVisible();
        typeText(box, QStringLiteral("w"));
        click(window, "cmd1");
    });
    QCOMPARE(dialogs.askJokerLetter(), 'W');
    QVERIFY(frameless);
    QVERIFY(startsDisabled);
    QVERIFY(openAfterKeys);
    QCOMPARE(ampersandTyped, QStringLiteral("&"));
    QVERIFY(focusBack);
    QCOMPARE(labelTip, QStringLiteral("Là,c'est écrit: Tapez la lettre que vous voulez placer à la place "
                                      "du jocker(sans accent, s.v.p.):"));
}

// Built directly with starting frame 0 and the running TimeScale, so frameShown arrives from the
// window's timer during exec(). The 15th frame types a letter and validates, which ends exec().
void DialogsTest::jokerSweepRisesAndFalls()
{
    Modals modal;
    JokerWindow window(nullptr, 0, m_sound, TimeScale);
    QList<int> frames;
    QObject::connect(&window, &JokerWindow::frameShown, [&](int frame) {
        frames << frame;
        if (frames.size() == 15) {
            typeText(window.findChild<QLineEdit*>(QStringLiteral("txt1")), QStringLiteral("a"));
            click(&window, "cmd1");
        }
    });
    window.exec();
    // The sweep climbs from 1 to 7, falls back to 1, then climbs again; only the first 15 frames
    // are compared.
    QCOMPARE(frames.mid(0, 15), QList<int>({1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 2, 3}));
    // The next showing goes on from where this one stopped, rising again.
    JokerWindow again(nullptr, window.animFrame(), m_sound, TimeScale);
    QList<int> next;
    QObject::connect(&again, &JokerWindow::frameShown, [&](int frame) {
        next << frame;
        if (next.size() == 2) {
            typeText(again.findChild<QLineEdit*>(QStringLiteral("txt1")), QStringLiteral("a"));
            click(&again, "cmd1");
        }
    });
    again.exec();
    QCOMPARE(next, QList<int>({4, 5}));
}

// Frozen time keeps the window open until the handler fires its close timer by hand.
void DialogsTest::announcementShowsTheTextAndClosesItself()
{
    Modals modal;
    WindowDialogs dialogs(nullptr, m_sound, testing::FrozenTime);
    QString caption, text;
    Qt::TextFormat format = Qt::RichText;
    int closeAfter = 0;
    bool openAfterEscape = false;
    modal.once(QStringLiteral("mesJoueur"), [&](QWidget* window) {
        caption = window->windowTitle();
        text = child<QLabel>(window, "lbl0")->text();
        format = child<QLabel>(window, "lbl0")->textFormat();
        press(window, Qt::Key_Escape);   // only the timer closes it
        openAfterEscape = window->isVisible();
        WindowTimer* close = testing::windowTimer(window, "Timer1");
        closeAfter = close->nominalInterval();
        close->fire();
    });
    dialogs.announce("<i>Bob</i>,\r\n\r\nà toi de\r\nde jouer.");
    QVERIFY(openAfterEscape);
    QCOMPARE(closeAfter, 2000);
    QCOMPARE(caption, blanks(24) + QStringLiteral("... Au suivant..."));
    // The \r\n pairs become \n and the italic tags stay literal text, since the label is plain
    // text.
    QCOMPARE(text, QStringLiteral("<i>Bob</i>,\n\nà toi de\nde jouer."));
    QCOMPARE(format, Qt::PlainText);
}

// Both Fermer and Analyser return CloseGame. Only the analyses column tells them apart, through
// the analysis opener.
void DialogsTest::resultAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("analyses");
    QTest::newRow("Fermer la partie") << "cmdFin" << int(ResultAnswer::CloseGame) << false;
    QTest::newRow("Analyser la partie closes, then analyses") << "cmdAnalyse" << int(ResultAnswer::CloseGame) << true;
    QTest::newRow("Quitter le jeu") << "cmdquit" << int(ResultAnswer::QuitProgram) << false;
}

void DialogsTest::resultAnswers()
{
    QFETCH(QString, button);
    QFETCH(int, expected);
    QFETCH(bool, analyses);
    Modals modal;
    WindowDialogs dialogs(nullptr, m_sound, TimeScale);
    int analysisOpened = 0;
    dialogs.setAnalysisOpener([&] { ++analysisOpened; });
    QString caption, score1, score2, message;
    bool bothShown = false, openAfterEscape = false;
    modal.once(QStringLiteral("frmFin"), [&](QWidget* window) {
        caption = window->windowTitle();
        score1 = child<QLineEdit>(window, "txt1")->text();
        score2 = child<QLineEdit>(window, "txt2")->text();
        message = child<QTextEdit>(window, "txtx")->toPlainText();
        bothShown = child<QLabel>(window, "lbl2")->isVisible() && child<QLabel>(window, "lbl1")->isVisible();
        // Neither Escape nor a close request may end the results window, so only one of the three
        // buttons answers it.
        press(window, Qt::Key_Escape);
        window->close();
        openAfterEscape = window->isVisible();
        click(window, qPrintable(button));
    });
    const ResultAnswer answer =
        dialogs.showResult("Bravo Ana !\r\nTu peux rejouer maintenant ou quitter le jeu.", " 42", " 17");
    QCOMPARE(int(answer), expected);
    // The analysis opens after the game has taken the answer and closed.
    QCOMPARE(analysisOpened, 0);
    // The opener has not run when showResult returns. It runs once the event loop gets control
    // again, so one processEvents is what delivers it.
    QCoreApplication::processEvents();
    QCOMPARE(analysisOpened, analyses ? 1 : 0);
    QCOMPARE(caption, blanks(25) + QStringLiteral("FIN DE LA PARTIE"));
    QCOMPARE(score1, QStringLiteral(" 42"));
    QCOMPARE(score2, QStringLiteral(" 17"));
    QCOMPARE(message, QStringLiteral("Bravo Ana !\nTu peux rejouer maintenant ou quitter le jeu."));
    QVERIFY(bothShown);
    QVERIFY(openAfterEscape);
}

// An empty second score hides both its box and its label, leaving only the first player's score.
void DialogsTest::onePlayerResultHidesTheSecondScore()
{
    Modals modal;
    WindowDialogs dialogs(nullptr, m_sound, TimeScale);
    bool firstShown = false, secondHidden = false;
    modal.once(QStringLiteral("frmFin"), [&](QWidget* window) {
        firstShown = child<QLineEdit>(window, "txt1")->isVisible();
        secondHidden = !child<QLineEdit>(window, "txt2")->isVisible()
                       && !child<QLabel>(window, "lbl2")->isVisible();
        click(window, "cmdFin");
    });
    QCOMPARE(dialogs.showResult("Bravo Ana !", " 42", ""), ResultAnswer::CloseGame);
    QVERIFY(firstShown);
    QVERIFY(secondHidden);
}

// activeAfter is the active player's index, or -1 when the game has none, matching value_or(-1)
// below.
void DialogsTest::passDialogChoices_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("activeAfter");
    QTest::newRow("Passez votre tour. hands the turn over") << "cmd2" << true << 1;
    QTest::newRow("Terminer la partie. closes the game") << "cmdd" << false << -1;
    QTest::newRow("Annulez ces opérations. only closes") << "cmd3" << true << 0;
}

void DialogsTest::passDialogChoices()
{
    QFETCH(QString, button);
    QFETCH(bool, running);
    QFETCH(int, activeAfter);
    PassFixture fixture(2);
    QCOMPARE(fixture.game.activePlayer(), std::optional<int>(0));
    // Held by QPointer because the dialog is non-modal and is expected to destroy itself once a
    // choice closes it; the pointer then reads null.
    QPointer<PassDialog> dialog = new PassDialog(fixture.game, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("QUE FAIRE ?"));
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), QStringLiteral("CHOISSISSEZ VOTRE OPTION:"));
    QVERIFY(child<QPushButton>(dialog, "cmd2")->isVisible());
    QVERIFY(child<QPushButton>(dialog, "cmd3")->isDefault());
    QCOMPARE(child<QPushButton>(dialog, "cmdd")->toolTip(), QStringLiteral("Arrêter la partie seulement."));
    click(dialog, qPrintable(button));
    // QTRY_VERIFY keeps processing events until the pointer clears, since destruction may land
    // after the click has returned.
    QTRY_VERIFY(dialog.isNull());   // closed and destroyed
    QCOMPARE(fixture.game.running(), running);
    QCOMPARE(fixture.game.activePlayer().value_or(-1), activeAfter);
}

// With one player, there is no one to pass to: the pass button and its label are hidden, while
// ending the game and cancelling stay.
void DialogsTest::passDialogAlone()
{
    PassFixture fixture(1);
    QPointer<PassDialog> dialog = new PassDialog(fixture.game, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(!child<QPushButton>(dialog, "cmd2")->isVisible());
    QVERIFY(!child<QLabel>(dialog, "Label2_1")->isVisible());
    QVERIFY(child<QPushButton>(dialog, "cmdd")->isVisible());
    QVERIFY(child<QPushButton>(dialog, "cmd3")->isVisible());
    // Return goes to cmd3, the default button shown in passDialogChoices, so the game keeps
    // running.
    press(dialog, Qt::Key_Return);   // the default button: cancel
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(fixture.game.running());
}

// A dialog opened before the bag came back cannot pass while it is open.
void DialogsTest::passRefusedWhileTheBagIsOpen()
{
    // Not dealt, so passing must be refused. The click leaves the dialog open and the first player
    // still active, and the dialog is then closed by hand so the check on its destruction still
    // holds.
    PassFixture fixture(2, false);
    QPointer<PassDialog> dialog = new PassDialog(fixture.game, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    click(dialog, "cmd2");
    QVERIFY(!dialog.isNull() && dialog->isVisible());
    QCOMPARE(fixture.game.activePlayer(), std::optional<int>(0));
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

// QTEST_MAIN builds the QApplication the widgets need and runs the slots. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
