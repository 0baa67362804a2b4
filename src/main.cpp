// Tessimo: a French word game for one or two players on one screen.
// The word files, the help files and the dictionary editor lie beside the program.
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <filesystem>

#include "play/ui/gamesession.h"
#include "shell/ui/helpmenuwindow.h"
#include "shell/ui/look.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/titlewindow.h"
#include "turn/ui/passdialog.h"
#include "turn/ui/windowdialogs.h"
#include "turn/wordfiles.h"

using namespace tessimo;

namespace {

// The menus and the game's requests, joined to the windows that answer them.
void connectGame(MainWindow& window, GameSession& session, WindowDialogs& dialogs,
                 const QString& folder)
{
    auto openHelp = [&window, folder](bool modal) {
        if (modal)
            HelpMenuWindow::openModal(folder, &window);
        else
            HelpMenuWindow::openModeless(folder, &window);
    };
    dialogs.setHelpOpener([openHelp] { openHelp(true); });
    QObject::connect(&window, &MainWindow::newGameRequested, &session, &GameSession::showOptions);
    QObject::connect(&window, &MainWindow::closeGameRequested, &session, &GameSession::closeGame);
    QObject::connect(&window, &MainWindow::helpRequested, &window, [openHelp] { openHelp(true); });
    QObject::connect(&session, &GameSession::helpRequested, &window, openHelp);
    QObject::connect(&session, &GameSession::runningChanged, &window, &MainWindow::setGameRunning);
    QObject::connect(&session, &GameSession::passDialogRequested, &window, [&window, &session] {
        (new PassDialog(session.game(), &window))->show();
    });
    // The result window's "Quitter le jeu": the end at once, without the title.
    QObject::connect(&session, &GameSession::quitRequested, &window, [] { QCoreApplication::exit(0); });
}

void showMaximised(MainWindow& window)
{
    // The geometry too, for desktops without a window manager to maximise it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tessimo"));
    app.setWindowIcon(QIcon(picture(QStringLiteral("tessimo-icon"), QSize(64, 64))));
    // The close box is refused; the program ends only through "Quitter le jeu".
    app.setQuitOnLastWindowClosed(false);
    const QString folder = QCoreApplication::applicationDirPath();

    const WordFiles words(std::filesystem::path(folder.toStdU16String()));
    MainWindow window(folder);
    WindowDialogs dialogs(&window);
    GameSession session(window.mdiArea(), words, dialogs);
    connectGame(window, session, dialogs, folder);

    TitleWindow title;
    title.exec();
    showMaximised(window);
    return app.exec();
}
