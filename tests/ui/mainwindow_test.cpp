// The main window: caption, menus, the refused close request, quitting and the editor launch.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/common/soundservice.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/quitrefusalwindow.h"
#include "ui/shell/titlewindow.h"
#include "support/modalplayer.h"
#include "support/windowtimers.h"

using tessimo::MainWindow;
using tessimo::SoundService;
using tessimo::WindowTimer;
using tessimo::testing::AnyWindow;
using tessimo::testing::FrozenTime;
using tessimo::testing::ModalPlayer;
using tessimo::testing::windowTimer;

namespace {

// Time scale for the windows' timers: with it the title's 2000 ms timer runs at 100 ms. Tests that
// fire the title's timer themselves use FrozenTime instead.
constexpr double FastTime = 0.05;

// The text of the message box that `act` opens (empty when none opens), closed again.
QString messageShownBy(const std::function<void()>& act)
{
    // Stays empty when no modal opens, or when the one that opens is not a message box.
    QString shown;
    ModalPlayer modals;
    // The handler runs for the first modal window of any name; closing it ends that modal, so
    // act() can return.
    modals.once(AnyWindow, [&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            shown = box->text();
        modal->close();
    });
    act();
    return shown;
}

QAction* entry(const MainWindow& window, const char* name)
{
    // Actions are looked up by object name: the short names such as "nouv" and "ferm" that the
    // data rows use.
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void captionAndBlackFrame();
    void menusHaveTheirEntriesAndShortcuts_data();
    void menusHaveTheirEntriesAndShortcuts();
    void gameEntriesFollowTheRunningGame();
    void soundEntryTurnsEverySoundOffAndIsKept();
    void closeGameEntryAsksTheGameToClose();
    void closeRequestIsRefusedWithTheMessage();
    void refusalClosesOnlyThroughItsButton();
    void quitShowsTheTitleThenEnds();
    void titleWindowClosesItself();
    void missingEditorIsReportedAndTheGameGoesOn();
    void editorThatCannotStartIsReported();
    void editorIsStartedFromTheProgramFolder();

private:
    tessimo::SoundService m_sound;
};

void MainWindowTest::captionAndBlackFrame()
{
    // The temp folder serves as the program folder; these tests need no files there.
    MainWindow window(QDir::tempPath(), m_sound, FastTime);
    QCOMPARE(window.windowTitle(),
             QStringLiteral("    TESSIMO    (Emulateur de Carrelot)        Jolvane-2002; Version 2 joueurs."));
    QCOMPARE(window.objectName(), QStringLiteral("tess"));
    QVERIFY(window.mdiArea());
    QCOMPARE(window.mdiArea()->background().color(), QColor(Qt::black));
}

void MainWindowTest::menusHaveTheirEntriesAndShortcuts_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("new game") << "JEUX" << "nouv" << "Nouvelle partie" << QKeySequence("Ctrl+N");
    QTest::newRow("close game") << "JEUX" << "ferm" << "Fermer cette partie" << QKeySequence("Ctrl+F");
    QTest::newRow("analysis") << "JEUX" << "analyse" << "Analyse de la partie" << QKeySequence("Ctrl+A");
    QTest::newRow("quit") << "JEUX" << "quit" << "Quitter le jeu" << QKeySequence("Ctrl+Q");
    QTest::newRow("sound") << "AFFICHAGE" << "son" << "Son" << QKeySequence();
    QTest::newRow("help") << "AIDE" << "aide" << "Aide" << QKeySequence(Qt::Key_F1);
    QTest::newRow("editor") << "AIDE" << "vocat" << "Vocatrix" << QKeySequence(Qt::Key_F3);
    QTest::newRow("zoom in") << "AFFICHAGE" << "agrandir" << "Agrandir" << QKeySequence("Ctrl++");
    QTest::newRow("zoom out") << "AFFICHAGE" << "reduire" << "Réduire" << QKeySequence("Ctrl+-");
    QTest::newRow("normal size") << "AFFICHAGE" << "normale" << "Taille normale" << QKeySequence("Ctrl+0");
    QTest::newRow("fit") << "AFFICHAGE" << "ajuster" << "Ajuster à l'écran" << QKeySequence();
}

void MainWindowTest::menusHaveTheirEntriesAndShortcuts()
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);
    MainWindow window(QDir::tempPath(), m_sound, FastTime);

    QStringList titles;
    QMenu* owner = nullptr;
    // Collects every top menu's title in order and keeps the menu whose title the row names.
    for (QAction* top : window.menuBar()->actions()) {
        titles << top->text();
        if (top->text() == menu)
            owner = top->menu();
    }
    QCOMPARE(titles, QStringList({"JEUX", "AFFICHAGE", "AIDE"}));
    QVERIFY(owner);
    QAction* action = entry(window, name.toLatin1().constData());
    QVERIFY(action);
    // The action must sit in that menu, not just anywhere in the window.
    QVERIFY(owner->actions().contains(action));
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), keys);
}

void MainWindowTest::gameEntriesFollowTheRunningGame()
{
    MainWindow window(QDir::tempPath(), m_sound, FastTime);
    // Each moment acts, then states which of the two game entries is enabled. They run in order,
    // so each starts from the state the last one left.
    struct Moment { const char* what; std::function<void()> act; bool nouv; bool ferm; };
    const QList<Moment> moments = {
        {"program start", [] {}, true, false},
        {"a game starts", [&] { window.setGameRunning(true); }, false, true},
        {"the game is closed", [&] { window.setGameRunning(false); }, true, false},
    };
    for (const Moment& moment : moments) {
        moment.act();
        QVERIFY2(entry(window, "nouv")->isEnabled() == moment.nouv, moment.what);
        QVERIFY2(entry(window, "ferm")->isEnabled() == moment.ferm, moment.what);
        // These four stay enabled at every moment.
        for (const char* always : {"quit", "son", "aide", "vocat"})
            QVERIFY2(entry(window, always)->isEnabled(), moment.what);
    }
}

void MainWindowTest::soundEntryTurnsEverySoundOffAndIsKept()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("tessimo.conf"));
    {
        QSettings settings(file, QSettings::IniFormat);
        SoundService first(&settings);
        MainWindow window(QDir::tempPath(), first, FastTime);
        QAction* sound = entry(window, "son");
        QVERIFY(sound->isCheckable());
        QVERIFY(sound->isChecked());
        sound->trigger();
        QVERIFY(!sound->isChecked());
        QVERIFY(!first.isOn());
        // A sound asked for while sound is off is counted, so tests can still check it.
        first.beep(tessimo::Sound::RefusedDrop);
        QCOMPARE(first.count(), 1);   // still counted, never played
        QCOMPARE(first.played(), 0);
    }
    // The next run.
    QSettings settings(file, QSettings::IniFormat);
    SoundService second(&settings);
    MainWindow window(QDir::tempPath(), second, FastTime);
    QAction* sound = entry(window, "son");
    QVERIFY(!sound->isChecked());   // off, as the last run left it
    sound->trigger();
    QVERIFY(second.isOn());
    // A fresh read of the file already sees the sound turned back on, while the second service
    // still lives.
    QSettings third(file, QSettings::IniFormat);
    QVERIFY(SoundService(&third).isOn());
}

void MainWindowTest::closeGameEntryAsksTheGameToClose()
{
    MainWindow window(QDir::tempPath(), m_sound, FastTime);
    QSignalSpy closeSpy(&window, &MainWindow::closeGameRequested);
    QSignalSpy newSpy(&window, &MainWindow::newGameRequested);
    QSignalSpy helpSpy(&window, &MainWindow::helpRequested);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Ctrl+F does nothing while no game runs.
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(closeSpy.count(), 0);

    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(newSpy.count(), 1);
    // With a game running, the close entry's shortcut now reaches closeGameRequested.
    window.setGameRunning(true);
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(closeSpy.count(), 1);
    // The entries follow the game, which may be kept (the players are asked once it has scores).
    QVERIFY(!entry(window, "nouv")->isEnabled());
    window.setGameRunning(false);
    QVERIFY(entry(window, "nouv")->isEnabled());
    QVERIFY(!entry(window, "ferm")->isEnabled());

    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(helpSpy.count(), 1);
}

void MainWindowTest::closeRequestIsRefusedWithTheMessage()
{
    MainWindow window(QDir::tempPath(), m_sound, FastTime);
    window.setGameRunning(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool sawRefusal = false;
    ModalPlayer modals;
    // The handler runs while close() is still under way; clicking the button ends the refusal, so
    // close() can return false.
    modals.once(AnyWindow, [&](QWidget* modal) {
        sawRefusal = modal->objectName() == "frmAnnulQuit";
        QCOMPARE(modal->windowTitle(), QString(23, ' ') + "Fermeture du Jeu:");
        auto* message = modal->findChild<QLabel*>("lbl1");
        QVERIFY(message);
        QCOMPARE(message->text().split('\n'),
                 QStringList({"", "", "Vous ne pouvez pas quitter le jeu",
                              " de Tessimo par cette commande,", "Vous devez aller dans le menu",
                              "'JEUX', et cliquez sur", "'Quitter le jeu';", "Ou tapez: Ctrl+q"}));
        auto* button = modal->findChild<QPushButton*>("cmdq");
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Fermer ce message."));
        QCOMPARE(button->toolTip(), QStringLiteral("Fermez juste ce message."));
        QTest::mouseClick(button, Qt::LeftButton);
    });

    QVERIFY(!window.close());
    QVERIFY(sawRefusal);
    QVERIFY(window.isVisible());
    QVERIFY(entry(window, "ferm")->isEnabled());   // the game was left as it was
    QVERIFY(!QApplication::activeModalWidget());
}

void MainWindowTest::refusalClosesOnlyThroughItsButton()
{
    tessimo::QuitRefusalWindow refusal;
    refusal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&refusal));
    // Neither Escape nor a close request hides it, and its frame has no close button.
    QTest::keyClick(&refusal, Qt::Key_Escape);
    QVERIFY(!refusal.close());
    QVERIFY(refusal.isVisible());
    QVERIFY(!(refusal.windowFlags() & Qt::WindowCloseButtonHint));
    QTest::mouseClick(refusal.findChild<QPushButton*>("cmdq"), Qt::LeftButton);
    QVERIFY(!refusal.isVisible());
}

void MainWindowTest::quitShowsTheTitleThenEnds()
{
    // FrozenTime here, so the title closes when the handler below fires its timer.
    MainWindow window(QDir::tempPath(), m_sound, FrozenTime);
    bool titleShown = false;
    bool ended = false;
    // Quitting calls this handler, where a real run would end the program; its checks make sure
    // the title came and went first.
    window.setExitHandler([&] {
        QVERIFY(titleShown);   // the title comes first and is gone when the program ends
        QVERIFY(!QApplication::activeModalWidget());
        ended = true;
    });
    ModalPlayer modals;
    modals.once(AnyWindow, [&](QWidget* modal) {
        titleShown = modal->objectName() == "frmxx";
        // It closes itself, by its timer; nothing to press.
        if (WindowTimer* timer = windowTimer(modal, "Timer1"))
            timer->fire();
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Ctrl+Q opens the title as a modal; the player fires its timer, the title closes, and then
    // the exit handler runs.
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(ended);
}

void MainWindowTest::titleWindowClosesItself()
{
    tessimo::TitleWindow title(nullptr, FrozenTime);
    auto* label = title.findChild<QLabel*>("Label1");
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("TESSIMO"));
    QCOMPARE(label->font().pointSize(), 72);
    QVERIFY(label->font().bold());
    // These are twips(8070) and twips(5265), the conversion the look test checks.
    QCOMPARE(title.size(), QSize(538, 351));   // 8070 x 5265 twips
    // Its one precise timer, 2000 ms scaled, closes it; Escape does not.
    WindowTimer* timer = windowTimer(&title, "Timer1");
    QCOMPARE(timer->nominalInterval(), 2000);
    bool openAfterEscape = false;
    ModalPlayer modals;
    // Escape is sent first to show that it leaves the title open; only firing the timer closes it.
    modals.once(QStringLiteral("frmxx"), [&](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
        openAfterEscape = modal->isVisible();
        timer->fire();
    });
    // The timer's close counts as acceptance.
    QCOMPARE(title.exec(), int(QDialog::Accepted));
    QVERIFY(openAfterEscape);
    QCOMPARE(timer->timeouts(), 1);
    QVERIFY(!modals.stuck());
    const tessimo::TitleWindow fast(nullptr, FastTime);
    // With FastTime 0.05 the nominal 2000 ms becomes 2000 × 0.05 = 100 ms.
    QCOMPARE(windowTimer(&fast, "Timer1")->interval(), 100);
}

void MainWindowTest::missingEditorIsReportedAndTheGameGoesOn()
{
    QTemporaryDir folder;
    // A fresh temporary folder holds no editor, so F3 finds nothing to start.
    MainWindow window(folder.path(), m_sound, FastTime);
    bool exited = false;
    // Records any exit, which must not happen: the game goes on.
    window.setExitHandler([&] { exited = true; });
    window.setGameRunning(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString shown = messageShownBy([&] { QTest::keyClick(&window, Qt::Key_F3); });
    QVERIFY(shown.startsWith("Le programme Vocatrix est introuvable dans le dossier du jeu"));
    // The message names the folder searched, written with the platform's separators.
    QVERIFY(shown.contains(QDir::toNativeSeparators(folder.path())));
    QVERIFY(!exited);
    QVERIFY(window.isVisible());
    QVERIFY(entry(window, "ferm")->isEnabled());
}

void MainWindowTest::editorThatCannotStartIsReported()
{
    QTemporaryDir folder;
    // The file has the editor's name but holds no program and is not executable.
    QFile editor(folder.filePath(MainWindow::editorProgramName()));
    QVERIFY(editor.open(QIODevice::WriteOnly));
    editor.write("not a program");
    editor.close();
    editor.setPermissions(QFile::ReadOwner | QFile::WriteOwner);   // not executable
    MainWindow window(folder.path(), m_sound, FastTime);
    const QString shown = messageShownBy([&] { window.launchDictionaryEditor(); });
    QVERIFY(shown.startsWith("Le programme Vocatrix n'a pas pu être lancé"));
}

void MainWindowTest::editorIsStartedFromTheProgramFolder()
{
#ifdef Q_OS_WIN
    QSKIP("The stand-in editor is a shell script");
#else
    // A folder name with a blank and a quote: started without a shell, it needs no quoting.
    QTemporaryDir base;
    const QString folder = base.filePath("dossier d'O'Neil");
    QVERIFY(QDir().mkpath(folder));
    const QString marker = base.filePath("started");
    QFile editor(QDir(folder).filePath(MainWindow::editorProgramName()));
    QVERIFY(editor.open(QIODevice::WriteOnly));
    // The script only creates the marker file, so the marker's presence proves the editor ran.
    editor.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    editor.close();
    editor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    MainWindow window(folder, m_sound, FastTime);
    bool messageShown = false;
    ModalPlayer modals;
    modals.once(AnyWindow, [&](QWidget* modal) { messageShown = true; modal->close(); });
    window.launchDictionaryEditor();
    // The editor runs apart from the test, so the marker is polled for up to five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
    // A successful launch shows no message box.
    QVERIFY(!messageShown);
#endif
}

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
