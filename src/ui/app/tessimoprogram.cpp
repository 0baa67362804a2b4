/*
 * Builds the whole program from its places and joins the main window's menu signals and the game
 * session's requests to the code that answers them. The constructor makes the settings, word
 * files, sound, main window, dialogs and session, points the session at the kept-game file, sets
 * the default games folder, and only then connects everything. showMainWindow maximises the window
 * and, once the event loop runs, offers the newer word list and then the kept game. Saving and
 * opening suspend the computer's turn around the file dialog, remember the folder chosen, and
 * report failures in plain-text warning boxes.
 */
#include "ui/app/tessimoprogram.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <filesystem>

#include "ui/app/computerturn.h"
#include "ui/help/helpmenuwindow.h"
#include "ui/shell/wordlistupdatewindow.h"
#include "ui/common/look.h"

namespace tessimo {

namespace {

// Joined to the kept-game folder in the constructor; the session writes and reads the game in
// progress under this one name.
const QString KeptGameName = QStringLiteral("partie-en-cours.tessimo");

// `save` picks the save or the open dialog; the result is empty when the player cancels, and
// callers take that as "nothing chosen".
QString chooseGameFile(QWidget* parent, bool save, const QString& proposed)
{
    const QString filter = QStringLiteral("Parties de Tessimo (*.tessimo)");
    // `proposed` is a full file name for saving and a starting folder for opening.
    return save ? QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer la partie"), proposed, filter)
                : QFileDialog::getOpenFileName(parent, QStringLiteral("Ouvrir une partie"), proposed, filter);
}

// Goes through UTF-16 rather than an 8-bit encoding, so accented folder and file names reach
// std::filesystem as they are.
std::filesystem::path toPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// "Ann : 24 points, Tessimo : 31 points" and the date, "2026-12-13 20:41" shown as
// "13/12/2026 à 20:41".
QString keptGameSummary(const SavedGame& saved)
{
    // Lists at most the first two seats, even when the record counts more players; a seat with no
    // score yet shows 0 points.
    QStringList scores;
    for (int player = 0; player < saved.record.playerCount && player < 2; ++player) {
        const Seat& seat = saved.position.seats[std::size_t(player)];
        scores << QStringLiteral("%1 : %2 points").arg(QString::fromStdString(seat.player.name))
                      .arg(seat.score.value_or(0));
    }
    QString summary = scores.join(QStringLiteral(", "));
    const QString written = QString::fromStdString(saved.written);
    // The date is shown only when the written text has exactly the 16 characters of "YYYY-MM-DD
    // HH:MM": characters 8-9 give the day, 5-6 the month, 0-3 the year and 11 onward the time, so
    // "YYYY-MM-DD HH:MM" becomes "DD/MM/YYYY à HH:MM". Any other length leaves the date off.
    if (written.size() == 16)
        summary += QStringLiteral("\nPartie du %1/%2/%3 à %4")
                       .arg(written.mid(8, 2), written.mid(5, 2), written.left(4), written.mid(11));
    return summary;
}

void tellProblem(QWidget* parent, const QString& objectName, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(objectName);
    box.setTextFormat(Qt::PlainText);   // file names and reasons shown as they are
    // Modal: the caller goes on only after the player has pressed OK.
    box.exec();
}

}  // namespace

// Members are built in their declaration order, not the order of this list: m_settings comes
// first, so m_sound and the window's zoom can read it, and m_window exists before m_dialogs and
// m_session take it.
TessimoProgram::TessimoProgram(const ProgramPlaces& places, double timeScale)
    : m_words(places.wordFiles()),
      m_sound(m_settings.settings()),
      m_window(places.editorFolder, m_sound, timeScale),
      m_dialogs(&m_window, m_sound, timeScale),
      m_session(m_window.mdiArea(), m_words, m_dialogs, m_sound, nullptr, timeScale),
      m_listPlaces{std::filesystem::path(places.wordFolder.toStdU16String()),
                   std::filesystem::path(places.listFolder.toStdU16String())},
      m_offerListUpdate(places.offerListUpdate),
      m_chooseFile(chooseGameFile)
{
    m_dialogs.setWordsNote(places.wordsNote);
    // With no kept-game folder the session has no kept file, and offerKeptGame returns at once.
    if (!places.keptGameFolder.isEmpty())
        m_session.setKeptGameFile(QDir(places.keptGameFolder).filePath(KeptGameName));
    // The first folder the save and open dialogs show; it is created only when a game is saved.
    m_gamesFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                        .filePath(QStringLiteral("Tessimo"));
    m_window.setZoomSettings(m_settings.settings());
    m_window.setPlayExtent(GameSession::playExtent());
    // Connected last, once the session and window hold their settings.
    connectGame(places.helpFolder, timeScale);
}

void TessimoProgram::prepareApplication(QApplication& app)
{
    app.setApplicationName(QStringLiteral("Tessimo"));
    app.setWindowIcon(QIcon(picture(QStringLiteral("tessimo-icon"), QSize(64, 64))));
    // The close box is refused; the program ends only through "Quitter le jeu".
    app.setQuitOnLastWindowClosed(false);
}

// The menus and the game's requests, joined to the windows that answer them.
void TessimoProgram::connectGame(const QString& helpFolder, double timeScale)
{
    MainWindow* window = &m_window;
    GameSession* session = &m_session;
    // A QPointer becomes null when the modeless help window is destroyed, so the next request
    // makes a new one instead of raising a dead window.
    QPointer<HelpMenuWindow>* modeless = &m_modelessHelp;
    // The modal help blocks until it closes and then hands the keyboard back to play; the modeless
    // one is created once and then only raised and activated.
    auto openHelp = [window, session, helpFolder, timeScale, modeless](bool modal) {
        if (modal) {
            HelpMenuWindow::openModal(helpFolder, window, timeScale);
            session->focusPlay();
            return;
        }
        // The options window's "Aide": one help menu at a time, brought to the front.
        if (!*modeless)
            *modeless = HelpMenuWindow::openModeless(helpFolder, window, timeScale);
        (*modeless)->raise();
        (*modeless)->activateWindow();
    };
    // From the unknown-word dialog, which keeps the keyboard once the help has closed.
    m_dialogs.setHelpOpener([window, helpFolder, timeScale] { HelpMenuWindow::openModal(helpFolder, window, timeScale); });
    const WordListPlaces* lists = &m_listPlaces;
    // The update window runs modally; play takes the keyboard back after it.
    QObject::connect(window, &MainWindow::wordListUpdateRequested, window, [window, session, lists] {
        WordListUpdateWindow::run(window, *lists, WordListUpdateWindow::Occasion::Asked);
        session->focusPlay();
    });
    QObject::connect(window, &MainWindow::newGameRequested, session, &GameSession::showOptions);
    QObject::connect(window, &MainWindow::closeGameRequested, session, &GameSession::closeGame);
    QObject::connect(window, &MainWindow::saveGameRequested, window, [this] { saveGameAs(); });
    QObject::connect(window, &MainWindow::openGameRequested, window, [this] { openGame(); });
    QObject::connect(window, &MainWindow::helpRequested, window, [openHelp] { openHelp(true); });
    // The session's own help request carries the modal flag straight through to openHelp.
    QObject::connect(session, &GameSession::helpRequested, window, openHelp);
    QObject::connect(session, &GameSession::runningChanged, window, &MainWindow::setGameRunning);
    QObject::connect(window, &MainWindow::hintRequested, session, &GameSession::showHint);
    QObject::connect(session, &GameSession::hintAvailabilityChanged, window, &MainWindow::setHintAvailable);
    // Runs before the result dialog, so the computer's tiles are shown when the result appears.
    m_dialogs.setBeforeResult([session] { session->revealComputerTiles(); });
    QObject::connect(window, &MainWindow::scoreSheetRequested, session, &GameSession::toggleScoreSheet);
    QObject::connect(window, &MainWindow::analysisRequested, session, &GameSession::showAnalysis);
    m_dialogs.setAnalysisOpener([session] { session->showAnalysis(); });
    // The result window's "Quitter le jeu": the end at once, without the title.
    QObject::connect(session, &GameSession::quitRequested, window, [] { QCoreApplication::exit(0); });
}

void TessimoProgram::showMainWindow()
{
    // The primary screen can be null, as on a display-less run; the geometry is then left alone.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        m_window.setGeometry(screen->availableGeometry());
    m_window.showMaximized();
    m_window.startZoom();
    // The keyboard to the game at once: the title window that just closed had it, and without a
    // window manager nobody gives it on.
    m_window.activateWindow();
    // Once, after a new list was installed: the player's folder still holds the older one.
    QTimer::singleShot(0, &m_window, [this] {
        // Once, after a new list was installed: the player's folder still holds the older one.
        if (m_offerListUpdate) {
            // Cleared before the window opens, so the offer comes only once per run.
            m_offerListUpdate = false;
            WordListUpdateWindow::run(&m_window, m_listPlaces, WordListUpdateWindow::Occasion::AtStart);
            m_window.activateWindow();
        }
        // Asked after the word-list window, if any, has closed.
        offerKeptGame();
    });
}

// Returns silently when no kept file is set, the file is absent, or a game is already running.
void TessimoProgram::offerKeptGame()
{
    const QString path = m_session.keptGameFile();
    if (path.isEmpty() || !QFileInfo::exists(path) || m_session.game().running())
        return;
    const SavedGameRead read = readSavedGame(toPath(path));
    // An unreadable kept file is reported with the reader's reason and stays on disk.
    if (!read.game) {
        // Left as it is: the next game's first write replaces it.
        tellProblem(&m_window, QStringLiteral("msgReprise"), QStringLiteral("Partie en cours"),
                    QStringLiteral("La partie en cours ne peut pas être reprise.\n%1")
                        .arg(QString::fromStdString(read.problem)));
        m_session.focusPlay();
        return;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Partie en cours"),
                    QStringLiteral("Reprendre la partie en cours ?"), QMessageBox::NoButton, &m_window);
    box.setObjectName(QStringLiteral("msgReprendre"));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(keptGameSummary(*read.game));
    QPushButton* resume = box.addButton(QStringLiteral("Reprendre"), QMessageBox::AcceptRole);
    resume->setObjectName(QStringLiteral("cmdReprendre"));
    QPushButton* fresh = box.addButton(QStringLiteral("Nouvelle partie"), QMessageBox::RejectRole);
    fresh->setObjectName(QStringLiteral("cmdNouvelle"));
    box.setDefaultButton(resume);
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    box.exec();
    // A box closed with neither button leaves the kept file and the current state as they are and
    // gives play the keyboard, as after resuming.
    if (box.clickedButton() == resume) {
        // resumeGame answers false for a game that has already ended.
        if (!m_session.resumeGame(*read.game))
            tellProblem(&m_window, QStringLiteral("msgReprise"), QStringLiteral("Partie en cours"),
                        QStringLiteral("La partie en cours ne peut pas être reprise : elle est terminée."));
    } else if (box.clickedButton() == fresh) {
        // The kept game is dropped and the new-game options open; play is not focused here because
        // the options window follows.
        m_session.forgetKeptGame();
        m_session.showOptions();
        return;
    }
    m_session.focusPlay();
}

void TessimoProgram::saveGameAs()
{
    // Only a running game can be saved.
    if (!m_session.game().running())
        return;
    // The proposed name is the current date with spaces turned into '-' and colons removed:
    // "YYYY-MM-DD HH:MM" gives "partie-YYYY-MM-DD-HHMM.tessimo".
    const QString proposed = QDir(m_gamesFolder).filePath(
        QStringLiteral("partie-%1.tessimo")
            .arg(QString::fromStdString(savedGameDateNow()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(':'))));
    // Made before the dialog so it can open inside that folder.
    QDir().mkpath(m_gamesFolder);
    // The computer's turn is paused while the modal dialog is up and resumed right after, whether
    // or not a file was chosen.
    m_session.computerTurn()->suspend();
    QString path = m_chooseFile(&m_window, true, proposed);
    m_session.computerTurn()->resume();
    if (path.isEmpty()) {
        m_session.focusPlay();
        return;
    }
    // The extension is checked case-insensitively: "x.TESSIMO" is kept, while "x" becomes "x" plus
    // the extension.
    if (!path.endsWith(QLatin1String(SavedGameExtension.data(), qsizetype(SavedGameExtension.size())), Qt::CaseInsensitive))
        path += QLatin1String(SavedGameExtension.data(), qsizetype(SavedGameExtension.size()));
    // The folder is remembered even when the save then fails.
    m_gamesFolder = QFileInfo(path).absolutePath();
    // saveGame returns a reason on failure and nothing on success.
    if (const std::optional<QString> problem = m_session.saveGame(path))
        tellProblem(&m_window, QStringLiteral("msgEnregistrer"), QStringLiteral("Enregistrer la partie"),
                    QStringLiteral("La partie n'a pas pu être enregistrée dans\n%1 :\n%2.")
                        .arg(QDir::toNativeSeparators(path), *problem));
    m_session.focusPlay();
}

void TessimoProgram::openGame()
{
    // Opening has no running check: it can replace the game being played.
    m_session.computerTurn()->suspend();
    const QString path = m_chooseFile(&m_window, false, m_gamesFolder);
    m_session.computerTurn()->resume();
    if (path.isEmpty()) {
        m_session.focusPlay();
        return;
    }
    m_gamesFolder = QFileInfo(path).absolutePath();
    const SavedGameRead read = readSavedGame(toPath(path));
    if (!read.game) {
        tellProblem(&m_window, QStringLiteral("msgOuvrir"), QStringLiteral("Ouvrir une partie"),
                    QString::fromStdString(read.problem));
    } else if (read.game->position.phase == Phase::Ended) {
        tellProblem(&m_window, QStringLiteral("msgOuvrir"), QStringLiteral("Ouvrir une partie"),
                    QStringLiteral("La partie de « %1 » est terminée : il n'y a plus rien à y jouer.")
                        .arg(QFileInfo(path).fileName()));
    } else {
        m_session.replaceGame(*read.game);
    }
    m_session.focusPlay();
}

}  // namespace tessimo
