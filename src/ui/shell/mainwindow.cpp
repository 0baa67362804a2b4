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
#include <QScrollBar>

#include "ui/common/look.h"
#include "ui/common/soundservice.h"
#include "ui/common/zoom.h"
#include "ui/shell/quitrefusalwindow.h"
#include "ui/shell/titlewindow.h"

namespace tessimo {

// Holds the game windows in an MDI area on a black background and builds the JEUX, AFFICHAGE and
// AIDE menus; most entries only emit a signal for other code to act on. The zoom is shared between
// applyZoom, the remembered settings and m_fitting: while fitting, every resize of the area
// recomputes the zoom in eventFilter. setGameRunning enables the entries that need a game, and
// setHintAvailable the hint. Closing the window is always refused, and the program leaves through
// quitProgram, which runs m_exit.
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
    // Zoomed beyond the screen, the game windows can still be reached.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The filter watches the area's resizes for the fitting zoom.
    m_area->installEventFilter(this);
    setCentralWidget(m_area);
    buildMenus();
    // Starts without a game: new game enabled; close, save and hint disabled.
    setGameRunning(false);
}

QString MainWindow::caption()
{
    return QStringLiteral("    TESSIMO    (Emulateur de Carrelot)        Jolvane-2002; Version 2 joueurs.");
}

QString MainWindow::editorProgramName()
{
#ifdef Q_OS_WIN
    // The editor's executable name, with the Windows suffix where it applies.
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
    // An empty sequence leaves the entry without a shortcut.
    action->setShortcut(keys);
    return action;
}

void MainWindow::buildMenus()
{
    QMenu* games = menuBar()->addMenu(QStringLiteral("JEUX"));
    games->setObjectName(QStringLiteral("jeux"));
    m_newGame = addEntry(games, "nouv", QStringLiteral("Nouvelle partie"), QKeySequence(QStringLiteral("Ctrl+N")));
    m_closeGame = addEntry(games, "ferm", QStringLiteral("Fermer cette partie"), QKeySequence(QStringLiteral("Ctrl+F")));
    m_saveGame = addEntry(games, "enreg", QStringLiteral("Enregistrer la partie…"), QKeySequence(QStringLiteral("Ctrl+S")));
    QAction* openGame = addEntry(games, "ouvr", QStringLiteral("Ouvrir une partie…"), QKeySequence(QStringLiteral("Ctrl+O")));
    m_hint = addEntry(games, "cons", QStringLiteral("Conseil"), QKeySequence(QStringLiteral("Ctrl+H")));
    QAction* sheet = addEntry(games, "feuil", QStringLiteral("Feuille de match"), QKeySequence(QStringLiteral("Ctrl+M")));
    QAction* analysis = addEntry(games, "analyse", QStringLiteral("Analyse de la partie"), QKeySequence(QStringLiteral("Ctrl+A")));
    QAction* quit = addEntry(games, "quit", QStringLiteral("Quitter le jeu"), QKeySequence(QStringLiteral("Ctrl+Q")));

    buildViewMenu();

    QMenu* help = menuBar()->addMenu(QStringLiteral("AIDE"));
    help->setObjectName(QStringLiteral("aides"));
    QAction* helpEntry = addEntry(help, "aide", QStringLiteral("Aide"), QKeySequence(Qt::Key_F1));
    QAction* editor = addEntry(help, "vocat", QStringLiteral("Vocatrix"), QKeySequence(Qt::Key_F3));
    QAction* update = addEntry(help, "majdico", QStringLiteral("Mettre à jour les dictionnaires…"), QKeySequence());

    connect(m_newGame, &QAction::triggered, this, &MainWindow::newGameRequested);
    // The game says when it has closed (setGameRunning): the players may keep it.
    connect(m_closeGame, &QAction::triggered, this, &MainWindow::closeGameRequested);
    connect(m_saveGame, &QAction::triggered, this, &MainWindow::saveGameRequested);
    connect(openGame, &QAction::triggered, this, &MainWindow::openGameRequested);
    connect(sheet, &QAction::triggered, this, &MainWindow::scoreSheetRequested);
    connect(analysis, &QAction::triggered, this, &MainWindow::analysisRequested);
    connect(m_hint, &QAction::triggered, this, &MainWindow::hintRequested);
    // Quitting goes through quitProgram, not through the window's close, which is always refused.
    connect(quit, &QAction::triggered, this, &MainWindow::quitProgram);
    connect(helpEntry, &QAction::triggered, this, &MainWindow::helpRequested);
    connect(editor, &QAction::triggered, this, &MainWindow::launchDictionaryEditor);
    connect(update, &QAction::triggered, this, &MainWindow::wordListUpdateRequested);
}

// AFFICHAGE: the zoom of the game windows (the menus themselves keep their size), then the sound.
void MainWindow::buildViewMenu()
{
    QMenu* display = menuBar()->addMenu(QStringLiteral("AFFICHAGE"));
    display->setObjectName(QStringLiteral("affichage"));
    m_zoomIn = addEntry(display, "agrandir", QStringLiteral("Agrandir"), QKeySequence(QStringLiteral("Ctrl++")));
    // Both sequences zoom in, since "+" often needs Shift while "=" shares its key.
    m_zoomIn->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    m_zoomOut = addEntry(display, "reduire", QStringLiteral("Réduire"), QKeySequence(QStringLiteral("Ctrl+-")));
    QAction* normal = addEntry(display, "normale", QStringLiteral("Taille normale"), QKeySequence(QStringLiteral("Ctrl+0")));
    QAction* fit = addEntry(display, "ajuster", QStringLiteral("Ajuster à l'écran"), QKeySequence());
    connect(m_zoomIn, &QAction::triggered, this, [this] { chooseZoom(largerZoom(zoomFactor())); });
    connect(m_zoomOut, &QAction::triggered, this, [this] { chooseZoom(smallerZoom(zoomFactor())); });
    connect(normal, &QAction::triggered, this, [this] { chooseZoom(NormalZoom); });
    connect(fit, &QAction::triggered, this, &MainWindow::fitZoom);
    display->addSeparator();
    // Every sound of the game, on or off; the choice is kept from one run to the next.
    QAction* sound = addEntry(display, "son", QStringLiteral("Son"), QKeySequence());
    sound->setCheckable(true);
    sound->setChecked(m_sound.isOn());
    connect(sound, &QAction::toggled, this, [this](bool on) { m_sound.setOn(on); });
    for (QWidget* menu : {static_cast<QWidget*>(menuBar()), static_cast<QWidget*>(display)})
        menu->setFont(unzoomedFont());
    // The menus keep an unzoomed font so they stay the same size at any zoom; this loop reaches
    // every menu the bar holds.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->setFont(unzoomedFont());
    // Also sets the enabled state of the zoom entries for the current factor.
    applyZoom(zoomFactor());
}

void MainWindow::startZoom()
{
    // Without settings, or with no remembered zoom, the window fits the area and keeps fitting as
    // it resizes.
    const std::optional<double> remembered = m_settings ? rememberedZoom(*m_settings) : std::nullopt;
    m_fitting = !remembered;
    applyZoom(remembered ? *remembered : fittingZoomNow());
}

double MainWindow::fittingZoomNow() const
{
    return fittingZoom(m_area->size(), m_playExtent);
}

void MainWindow::chooseZoom(double factor)
{
    m_fitting = false;
    applyZoom(factor);
    // The stored value is read back after applyZoom, so it is the held factor, not the one asked
    // for.
    if (m_settings)
        rememberZoom(*m_settings, zoomFactor());
}

// "Ajuster à l'écran": the fit, now and whenever the area changes size, and at the next start.
void MainWindow::fitZoom()
{
    m_fitting = true;
    applyZoom(fittingZoomNow());
    if (m_settings)
        rememberZoom(*m_settings, std::nullopt);
}

void MainWindow::applyZoom(double factor)
{
    // heldZoom comes first, so the checks below and any stored zoom use the held value.
    factor = heldZoom(factor);
    // setZoomFactor runs only on a change, so repeated fits do not re-zoom the windows.
    if (factor != zoomFactor())
        setZoomFactor(factor);
    // At MaxZoom "Agrandir" is disabled, at MinZoom "Réduire".
    m_zoomIn->setEnabled(factor < MaxZoom);
    m_zoomOut->setEnabled(factor > MinZoom);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only while fitting; a chosen zoom stays as it is when the area resizes.
    if (watched == m_area && event->type() == QEvent::Resize && m_fitting)
        applyZoom(fittingZoomNow());
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setGameRunning(bool running)
{
    m_gameRunning = running;
    m_newGame->setEnabled(!running);
    m_closeGame->setEnabled(running);
    m_saveGame->setEnabled(running);
    // Stopping a game disables the hint; only setHintAvailable enables it again.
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
    // The title window runs modally before the exit, with the time scale given at construction.
    TitleWindow title(this, m_timeScale);
    // The game in progress is kept: the next start offers to take it up again.
    if (m_gameRunning)
        title.setNote(QStringLiteral("Votre partie est gardée : elle vous sera proposée au prochain lancement."));
    title.exec();
    // m_exit defaults to leaving the event loop with code 0.
    m_exit();
}

void MainWindow::launchDictionaryEditor()
{
    const QString program = QDir(m_folder).absoluteFilePath(editorProgramName());
    const QFileInfo file(program);
    // A missing file gets its own message, naming the folder rather than the full path.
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
    // The beep is the only sign of a successful start.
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
