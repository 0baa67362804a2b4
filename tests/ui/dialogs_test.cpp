// The turn's small windows, opened as the game opens them and answered as a player would:
// keys and clicks sent from a timer while the modal window waits.
#include <QApplication>
#include <QElapsedTimer>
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
#include <set>

#include "support/gamedeal.h"
#include "core/game/game.h"
#include "ui/dialogs/additionwarning.h"
#include "ui/dialogs/jokerwindow.h"
#include "ui/dialogs/passdialog.h"
#include "ui/dialogs/searchingwindow.h"
#include "ui/dialogs/windowdialogs.h"
#include "support/modalplayer.h"

using namespace tessimo;
using testing::typeText;

namespace {

constexpr double TimeScale = 0.05;
constexpr int WaitLimit = 8000;

// Acts on the modal window `name` as soon as it is shown.
void whenShown(const QString& name, std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(2);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, [poll, name, act, started] {
        QWidget* window = QApplication::activeModalWidget();
        if (window && window->objectName() == name && window->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(window);
        } else if (started->elapsed() > WaitLimit) {
            poll->stop();
            poll->deleteLater();
            qWarning("window %s never showed", qPrintable(name));
        }
    });
    poll->start();
}

// Ends any modal window left open by a failing test, so that the test fails instead of hanging.
class Watchdog {
public:
    Watchdog()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                m_fired = true;
                dialog->done(-1);
            }
        });
        m_timer.start(WaitLimit);
    }
    ~Watchdog()
    {
        if (m_fired)
            QTest::qFail("a window stayed open until the watchdog closed it", __FILE__, __LINE__);
    }

private:
    QTimer m_timer;
    bool m_fired = false;
};

template <typename T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
}

void click(QWidget* window, const char* button)
{
    QTest::mouseClick(child<QWidget>(window, button), Qt::LeftButton);
}

// Keys go where the player's keyboard would send them: the focused control of the window.
void press(QWidget* window, Qt::Key key)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

QString blanks(int count) { return QString(count, QLatin1Char(' ')); }

// A quiet game for the pass dialog: announcements and other moments answered at once.
class QuietDialogs : public PlayerDialogs {
public:
    void showSearching() override {}
    char askJokerLetter() override { return 'A'; }
    UnknownWordAnswer askUnknownWord(const std::string&) override { return UnknownWordAnswer::Refuse; }
    void reportAdditionFailed(const std::string&, const std::string&) override {}
    void announce(const std::string&) override {}
    ResultAnswer showResult(const std::string&, const std::string&, const std::string&) override
    {
        return ResultAnswer::CloseGame;
    }
};

struct CountingView : GameView {
    void beep() override { ++beeps; }
    int beeps = 0;
};

// A game with both racks dealt and the first player to move (draws only when `deal`).
struct PassFixture {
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
    QuietDialogs dialogs;
    WordFiles words;
    Game game;
};

}  // namespace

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
    void passDialogGoesWithTheGame();
};

void DialogsTest::searchingWindowAnimatesAndClosesItself()
{
    Watchdog watchdog;
    constexpr double Scale = 0.25;   // slow enough to see every picture on a busy machine
    WindowDialogs dialogs(nullptr, Scale);
    QList<int> frames;
    bool seenLate = false;   // a busy machine may see the window after its first tick
    QString caption, text;
    whenShown(QStringLiteral("frmcher"), [&](QWidget* window) {
        auto* searching = qobject_cast<SearchingWindow*>(window);
        caption = window->windowTitle();
        text = child<QLabel>(window, "Label1")->text();
        seenLate = searching->searchFrame() > 0;
        if (seenLate)
            frames << searching->searchFrame();
        QObject::connect(searching, &SearchingWindow::frameShown, [&frames](int frame) { frames << frame; });
    });
    QElapsedTimer clock;
    clock.start();
    dialogs.showSearching();
    QVERIFY(clock.elapsed() >= 1600 * Scale - 5);
    QCOMPARE(caption, blanks(18) + QStringLiteral("...Recherche en cours..."));
    QCOMPARE(text, QStringLiteral("Verification du mot dans           le                     "
                                  "                  dictionnaire..."));
    // Eight ticks of 200 in 1600: the four pictures in turn, at least once round.
    QVERIFY2(frames.size() >= 5, qPrintable(QString::number(frames.size())));
    if (!seenLate)
        QCOMPARE(frames.first(), 1);   // no picture before the first tick, then the first
    for (int i = 1; i < frames.size(); ++i)
        QCOMPARE(frames[i], frames[i - 1] % 4 + 1);
}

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
    QTest::newRow("Ajouter, then Continuer adds") << "cmdajout" << "cmdok" << add;
    QTest::newRow("the warning's close box still adds") << "cmdajout" << "close" << add;
    QTest::newRow("Escape on the warning still adds") << "cmdajout" << "escape" << add;
}

void DialogsTest::unknownWordAnswers()
{
    QFETCH(QString, action);
    QFETCH(QString, warningAction);
    QFETCH(int, expected);
    Watchdog watchdog;
    WindowDialogs dialogs(nullptr, TimeScale);
    bool warned = false;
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
    whenShown(QStringLiteral("messagefaux"), [&](QWidget* window) {
        if (!warningAction.isEmpty()) {
            whenShown(QStringLiteral("dicinf"), [&](QWidget* warning) {
                warned = true;
                act(warning, warningAction);
            });
        }
        act(window, action);
    });
    QCOMPARE(int(dialogs.askUnknownWord("ZORGLUB")), expected);
    QCOMPARE(warned, !warningAction.isEmpty());
}

void DialogsTest::unknownWordDialogShowsTheWordAndHopsTheQuestionMark()
{
    Watchdog watchdog;
    WindowDialogs dialogs(nullptr, TimeScale);
    std::set<int> places;
    QString word, caption, absent, question, addTip, okTip, helpTip, wordTip;
    whenShown(QStringLiteral("messagefaux"), [&](QWidget* window) {
        caption = window->windowTitle();
        word = child<QLineEdit>(window, "txtmo")->text();
        wordTip = child<QLineEdit>(window, "txtmo")->toolTip();
        absent = child<QLabel>(window, "lblmm")->text();
        question = child<QLabel>(window, "Label1")->text();
        addTip = child<QPushButton>(window, "cmdajout")->toolTip();
        okTip = child<QPushButton>(window, "cmdok")->toolTip();
        helpTip = child<QPushButton>(window, "cmdaid")->toolTip();
        QLabel* mark = child<QLabel>(window, "txt1");
        auto* watch = new QTimer(window);
        QObject::connect(watch, &QTimer::timeout, [&places, mark] { places.insert(mark->x()); });
        watch->start(1);
        QTimer::singleShot(80 * 20 * TimeScale, window, [window] { press(window, Qt::Key_Escape); });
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
    // The "?" hops over the 14 places 330, 630, ..., 4230 twips and only those.
    QVERIFY2(places.size() >= 5, qPrintable(QString::number(places.size())));
    for (int x : places)
        QVERIFY2((x * 15 - 330) % 300 == 0 && x * 15 >= 330 && x * 15 <= 4230, qPrintable(QString::number(x)));
}

void DialogsTest::helpLeavesTheUnknownWordDialogOpen()
{
    Watchdog watchdog;
    WindowDialogs dialogs(nullptr, TimeScale);
    int helpOpened = 0;
    bool openAfterHelp = false;
    QString wordAfterHelp;
    dialogs.setHelpOpener([&] { ++helpOpened; });
    whenShown(QStringLiteral("messagefaux"), [&](QWidget* window) {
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

void DialogsTest::additionWarningBlinksWithABeep()
{
    Watchdog watchdog;
    AdditionWarning warning(nullptr, TimeScale);
    QSignalSpy beeps(&warning, &TurnDialog::beeped);
    QWidget* imax = child<QWidget>(&warning, "imax");
    QList<bool> seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (seen.isEmpty() || seen.last() != imax->isVisible())
            seen << imax->isVisible();
    });
    watch.start(1);
    QTimer::singleShot(400 * 7 * TimeScale, &warning, [&] { click(&warning, "cmdok"); });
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
    // Shown, hidden, shown again... and a beep at every return.
    QVERIFY2(seen.size() >= 4, qPrintable(QString::number(seen.size())));
    QCOMPARE(seen.first(), true);
    const int returns = int(seen.count(true)) - 1;
    QVERIFY(returns >= 1);
    QVERIFY(std::abs(beeps.count() - returns) <= 1);
}

void DialogsTest::additionFailureIsShownAsPlainText()
{
    Watchdog watchdog;
    WindowDialogs dialogs(nullptr, TimeScale);
    QString text;
    Qt::TextFormat format = Qt::RichText;
    whenShown(QStringLiteral("additionFailed"), [&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.reportAdditionFailed("<b>MOT</b>", "le disque est plein.");
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(text.startsWith(QStringLiteral("Le mot « <b>MOT</b> » n'a pas pu être ajouté au dictionnaire :")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("le disque est plein.")));
}

void DialogsTest::jokerLetters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<char>("expected");
    QTest::addColumn<int>("beeps");
    QTest::newRow("a lower-case e is shown and stored as E") << "e" << "E" << "enter" << "" << 'E' << 0;
    QTest::newRow("é stands for E") << "é" << "É" << "cmd1" << "" << 'E' << 0;
    QTest::newRow("ç stands for C") << "ç" << "Ç" << "enter" << "" << 'C' << 0;
    QTest::newRow("& with K in the box takes K") << "k" << "K" << "&" << "" << 'K' << 0;
    QTest::newRow("a click on the picture takes the letter") << "z" << "Z" << "ima" << "" << 'Z' << 0;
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
    Watchdog watchdog;
    WindowDialogs dialogs(nullptr, TimeScale);
    QString boxText;
    int beeped = 0;
    bool openAfterRefusal = false;
    whenShown(QStringLiteral("frmjok"), [&](QWidget* window) {
        QObject::connect(qobject_cast<TurnDialog*>(window), &TurnDialog::beeped, [&] { ++beeped; });
        auto* box = child<QLineEdit>(window, "txt1");
        typeText(box, typed);
        boxText = box->text();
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
    QCOMPARE(beeped, beeps);
    QCOMPARE(openAfterRefusal, !retyped.isEmpty());
}

void DialogsTest::jokerWindowWaitsForALetter()
{
    Watchdog watchdog;
    WindowDialogs dialogs(nullptr, TimeScale);
    bool startsDisabled = false, frameless = false, openAfterKeys = false, focusBack = false;
    QString ampersandTyped, caption, labelTip;
    whenShown(QStringLiteral("frmjok"), [&](QWidget* window) {
        auto* box = child<QLineEdit>(window, "txt1");
        auto* valider = child<QPushButton>(window, "cmd1");
        frameless = window->windowFlags().testFlag(Qt::FramelessWindowHint);
        labelTip = child<QLabel>(window, "lbla")->toolTip();
        startsDisabled = !valider->isEnabled() && box->text().isEmpty();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
        click(window, "ima");
        openAfterKeys = window->isVisible();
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

void DialogsTest::jokerSweepRisesAndFalls()
{
    Watchdog watchdog;
    JokerWindow window(nullptr, 0, TimeScale);
    QList<int> frames;
    QObject::connect(&window, &JokerWindow::frameShown, [&](int frame) {
        frames << frame;
        if (frames.size() == 15) {
            typeText(window.findChild<QLineEdit*>(QStringLiteral("txt1")), QStringLiteral("a"));
            click(&window, "cmd1");
        }
    });
    window.exec();
    QCOMPARE(frames.mid(0, 15), QList<int>({1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 2, 3}));
    // The next showing goes on from where this one stopped, rising again.
    JokerWindow again(nullptr, window.animFrame(), TimeScale);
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

void DialogsTest::announcementShowsTheTextAndClosesItself()
{
    Watchdog watchdog;
    WindowDialogs dialogs(nullptr, TimeScale);
    QString caption, text;
    Qt::TextFormat format = Qt::RichText;
    whenShown(QStringLiteral("mesJoueur"), [&](QWidget* window) {
        caption = window->windowTitle();
        text = child<QLabel>(window, "lbl0")->text();
        format = child<QLabel>(window, "lbl0")->textFormat();
        press(window, Qt::Key_Escape);   // only the timer closes it
    });
    QElapsedTimer clock;
    clock.start();
    dialogs.announce("<i>Bob</i>,\r\n\r\nà toi de\r\nde jouer.");
    QVERIFY(clock.elapsed() >= 2000 * TimeScale - 5);
    QCOMPARE(caption, blanks(24) + QStringLiteral("... Au suivant..."));
    QCOMPARE(text, QStringLiteral("<i>Bob</i>,\n\nà toi de\nde jouer."));
    QCOMPARE(format, Qt::PlainText);
}

void DialogsTest::resultAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    QTest::newRow("Fermer la partie") << "cmdFin" << int(ResultAnswer::CloseGame);
    QTest::newRow("Quitter le jeu") << "cmdquit" << int(ResultAnswer::QuitProgram);
}

void DialogsTest::resultAnswers()
{
    QFETCH(QString, button);
    QFETCH(int, expected);
    Watchdog watchdog;
    WindowDialogs dialogs(nullptr, TimeScale);
    QString caption, score1, score2, message;
    bool bothShown = false, openAfterEscape = false;
    whenShown(QStringLiteral("frmFin"), [&](QWidget* window) {
        caption = window->windowTitle();
        score1 = child<QLineEdit>(window, "txt1")->text();
        score2 = child<QLineEdit>(window, "txt2")->text();
        message = child<QTextEdit>(window, "txtx")->toPlainText();
        bothShown = child<QLabel>(window, "lbl2")->isVisible() && child<QLabel>(window, "lbl1")->isVisible();
        press(window, Qt::Key_Escape);
        window->close();
        openAfterEscape = window->isVisible();
        click(window, qPrintable(button));
    });
    const ResultAnswer answer =
        dialogs.showResult("Bravo Ana !\r\nTu peux rejouer maintenant ou quitter le jeu.", " 42", " 17");
    QCOMPARE(int(answer), expected);
    QCOMPARE(caption, blanks(25) + QStringLiteral("FIN DE LA PARTIE"));
    QCOMPARE(score1, QStringLiteral(" 42"));
    QCOMPARE(score2, QStringLiteral(" 17"));
    QCOMPARE(message, QStringLiteral("Bravo Ana !\nTu peux rejouer maintenant ou quitter le jeu."));
    QVERIFY(bothShown);
    QVERIFY(openAfterEscape);
}

void DialogsTest::onePlayerResultHidesTheSecondScore()
{
    Watchdog watchdog;
    WindowDialogs dialogs(nullptr, TimeScale);
    bool firstShown = false, secondHidden = false;
    whenShown(QStringLiteral("frmFin"), [&](QWidget* window) {
        firstShown = child<QLineEdit>(window, "txt1")->isVisible();
        secondHidden = !child<QLineEdit>(window, "txt2")->isVisible()
                       && !child<QLabel>(window, "lbl2")->isVisible();
        click(window, "cmdFin");
    });
    QCOMPARE(dialogs.showResult("Bravo Ana !", " 42", ""), ResultAnswer::CloseGame);
    QVERIFY(firstShown);
    QVERIFY(secondHidden);
}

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
    QTRY_VERIFY(dialog.isNull());   // closed and destroyed
    QCOMPARE(fixture.game.running(), running);
    QCOMPARE(fixture.game.activePlayer().value_or(-1), activeAfter);
}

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
    press(dialog, Qt::Key_Return);   // the default button: cancel
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(fixture.game.running());
}

// A dialog opened before the bag came back cannot pass while it is open.
void DialogsTest::passRefusedWhileTheBagIsOpen()
{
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

// Closing the game by the menu leaves no pass dialog behind.
void DialogsTest::passDialogGoesWithTheGame()
{
    PassFixture fixture(2);
    QPointer<PassDialog> dialog = new PassDialog(fixture.game, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    fixture.game.closeGame();
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
