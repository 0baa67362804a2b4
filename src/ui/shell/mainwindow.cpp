// tess: the frame that fills the screen and holds every game window, with the game's menus.
#include "ui/shell/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>

#include "ui/common/soundservice.h"
#include "ui/shell/quitrefusalwindow.h"
#include "ui/shell/titlewindow.h"

namespace tessimo {

MainWindow::MainWindow(const QString& editorFolder, SoundService& sound, double timeScale,
                       QWidget* parent)
    : QMainWindow(parent),
      m_folder(editorFolder),
      m_sound(sound),
      m_timeScale(timeScale),
      m_area(new QMdiArea(this)),
      m_exit([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("tess"));
    setWindowTitle(caption());
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setBackground(Qt::black);
    setCentralWidget(m_area);
    buildMenus();
    setGameRunning(false);
}

QString MainWindow::caption()
{
    return QStringLiteral("    TESSIMO    (Emulateur de Carrelot)        Jolvane-2002; Version 2 joueurs.");
}

QString MainWindow::editorProgramName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Vocatrix.exe");
#else
    return QStringLiteral("Vocatrix");
#endif
}

QAction* MainWindow::addEntry(QMenu* menu, const char* name, const QString& text,
                              const QKeySequence& keys)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    return action;
}

void MainWindow::buildMenus()
{
    QMenu* games = menuBar()->addMenu(QStringLiteral("JEUX"));
    games->setObjectName(QStringLiteral("jeux"));
    m_newGame = addEntry(games, "nouv", QStringLiteral("Nouvelle partie"), QKeySequence(QStringLiteral("Ctrl+N")));
    m_closeGame = addEntry(games, "ferm", QStringLiteral("Fermer cette partie"), QKeySequence(QStringLiteral("Ctrl+F")));
    m_hint = addEntry(games, "cons", QStringLiteral("Conseil"), QKeySequence(QStringLiteral("Ctrl+H")));
    QAction* sheet = addEntry(games, "feuil", QStringLiteral("Feuille de match"), QKeySequence(QStringLiteral("Ctrl+M")));
    QAction* quit = addEntry(games, "quit", QStringLiteral("Quitter le jeu"), QKeySequence(QStringLiteral("Ctrl+Q")));

    buildViewMenu();

    QMenu* help = menuBar()->addMenu(QStringLiteral("AIDE"));
    help->setObjectName(QStringLiteral("aides"));
    QAction* helpEntry = addEntry(help, "aide", QStringLiteral("Aide"), QKeySequence(Qt::Key_F1));
    QAction* editor = addEntry(help, "vocat", QStringLiteral("Vocatrix"), QKeySequence(Qt::Key_F3));

    connect(m_newGame, &QAction::triggered, this, &MainWindow::newGameRequested);
    // The game says when it has closed (setGameRunning): the players may keep it.
    connect(m_closeGame, &QAction::triggered, this, &MainWindow::closeGameRequested);
    connect(sheet, &QAction::triggered, this, &MainWindow::scoreSheetRequested);
    connect(m_hint, &QAction::triggered, this, &MainWindow::hintRequested);
    connect(quit, &QAction::triggered, this, &MainWindow::quitProgram);
    connect(helpEntry, &QAction::triggered, this, &MainWindow::helpRequested);
    connect(editor, &QAction::triggered, this, &MainWindow::launchDictionaryEditor);
}

void MainWindow::buildViewMenu()
{
    QMenu* view = menuBar()->addMenu(QStringLiteral("AFFICHAGE"));
    view->setObjectName(QStringLiteral("affichage"));
    // Every sound of the game, on or off; the choice is kept from one run to the next.
    QAction* sound = addEntry(view, "son", QStringLiteral("Son"), QKeySequence());
    sound->setCheckable(true);
    sound->setChecked(m_sound.isOn());
    connect(sound, &QAction::toggled, this, [this](bool on) { m_sound.setOn(on); });
}

void MainWindow::setGameRunning(bool running)
{
    m_newGame->setEnabled(!running);
    m_closeGame->setEnabled(running);
    if (!running)
        m_hint->setEnabled(false);
}

void MainWindow::setHintAvailable(bool available)
{
    m_hint->setEnabled(available);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Whatever asks, the frame stays: the game is left exactly as it is.
    event->ignore();
    QuitRefusalWindow refusal(this);
    refusal.exec();
    activateWindow();   // the keyboard back to the game, as it was before the request
}

void MainWindow::quitProgram()
{
    TitleWindow title(this, m_timeScale);
    title.exec();
    m_exit();
}

void MainWindow::launchDictionaryEditor()
{
    const QString program = QDir(m_folder).absoluteFilePath(editorProgramName());
    const QFileInfo file(program);
    if (!file.isFile()) {
        showEditorProblem(QStringLiteral("Le programme Vocatrix est introuvable dans le dossier du jeu :\n%1")
                              .arg(QDir::toNativeSeparators(m_folder)));
        return;
    }
    // Started directly, without a shell, and not waited for.
    if (!file.isExecutable() || !QProcess::startDetached(program, {})) {
        showEditorProblem(QStringLiteral("Le programme Vocatrix n'a pas pu être lancé :\n%1")
                              .arg(QDir::toNativeSeparators(program)));
        return;
    }
    m_sound.beep();
}

void MainWindow::showEditorProblem(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vocatrix"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("vocatrixProblem"));
    box.setTextFormat(Qt::PlainText);   // the folder's name is shown as it is
    box.setInformativeText(QStringLiteral("La partie continue."));
    box.exec();
}

}  // namespace tessimo
