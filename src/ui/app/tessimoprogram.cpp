#include "ui/app/tessimoprogram.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <filesystem>

#include <QTimer>

#include "ui/help/helpmenuwindow.h"
#include "ui/shell/wordlistupdatewindow.h"
#include "ui/common/look.h"

namespace tessimo {

TessimoProgram::TessimoProgram(const ProgramPlaces& places, double timeScale)
    : m_words(places.wordFiles()),
      m_sound(m_settings.settings()),
      m_window(places.editorFolder, m_sound, timeScale),
      m_dialogs(&m_window, m_sound, timeScale),
      m_session(m_window.mdiArea(), m_words, m_dialogs, m_sound, nullptr, timeScale),
      m_listPlaces{std::filesystem::path(places.wordFolder.toStdU16String()),
                   std::filesystem::path(places.listFolder.toStdU16String())},
      m_offerListUpdate(places.offerListUpdate)
{
    m_dialogs.setWordsNote(places.wordsNote);
    m_window.setZoomSettings(m_settings.settings());
    m_window.setPlayExtent(GameSession::playExtent());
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
    QPointer<HelpMenuWindow>* modeless = &m_modelessHelp;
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
    QObject::connect(window, &MainWindow::wordListUpdateRequested, window, [window, session, lists] {
        WordListUpdateWindow::run(window, *lists, WordListUpdateWindow::Occasion::Asked);
        session->focusPlay();
    });
    QObject::connect(window, &MainWindow::newGameRequested, session, &GameSession::showOptions);
    QObject::connect(window, &MainWindow::closeGameRequested, session, &GameSession::closeGame);
    QObject::connect(window, &MainWindow::helpRequested, window, [openHelp] { openHelp(true); });
    QObject::connect(session, &GameSession::helpRequested, window, openHelp);
    QObject::connect(session, &GameSession::runningChanged, window, &MainWindow::setGameRunning);
    QObject::connect(window, &MainWindow::hintRequested, session, &GameSession::showHint);
    QObject::connect(session, &GameSession::hintAvailabilityChanged, window, &MainWindow::setHintAvailable);
    m_dialogs.setBeforeResult([session] { session->revealComputerTiles(); });
    QObject::connect(window, &MainWindow::scoreSheetRequested, session, &GameSession::toggleScoreSheet);
    QObject::connect(window, &MainWindow::analysisRequested, session, &GameSession::showAnalysis);
    m_dialogs.setAnalysisOpener([session] { session->showAnalysis(); });
    // The result window's "Quitter le jeu": the end at once, without the title.
    QObject::connect(session, &GameSession::quitRequested, window, [] { QCoreApplication::exit(0); });
}

void TessimoProgram::showMainWindow()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        m_window.setGeometry(screen->availableGeometry());
    m_window.showMaximized();
    m_window.startZoom();
    // The keyboard to the game at once: the title window that just closed had it, and without a
    // window manager nobody gives it on.
    m_window.activateWindow();
    // Once, after a new list was installed: the player's folder still holds the older one.
    if (m_offerListUpdate) {
        m_offerListUpdate = false;
        QTimer::singleShot(0, &m_window, [this] {
            WordListUpdateWindow::run(&m_window, m_listPlaces, WordListUpdateWindow::Occasion::AtStart);
            m_window.activateWindow();
        });
    }
}

}  // namespace tessimo
