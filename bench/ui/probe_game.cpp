// The game's start-up for the benchmarks, assembled as the program's main() does it but without
// the two-second title window: the main window, the dialogs and the game session, then the main
// window shown maximised.
//   tessimo-probe-game startup  prints the moment the main window was first painted, and ends;
//   tessimo-probe-game deal     also plays a two-player deal (14 tiles drawn from the bag with
//                               the real windows), so the benchmark can read the peak memory.
#include <QApplication>
#include <QIcon>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cstring>
#include <filesystem>

#include "play/ui/bagwindow.h"
#include "play/ui/gamesession.h"
#include "probe.h"
#include "shell/ui/look.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/optionswindow.h"
#include "turn/ui/windowdialogs.h"
#include "turn/wordfiles.h"

using namespace tessimo;

namespace {

// The next-player announcement waits 2 s in the program; the deal does not need to.
constexpr double DealTimeScale = 0.01;

void playTwoPlayerDeal(GameSession& session)
{
    session.showOptions();
    OptionsWindow* options = session.optionsWindow();
    options->twoPlayersOption()->click();
    options->validateButton()->click();
    for (int drawn = 0; drawn < 14; ++drawn) {
        BagWindow* bag = session.bagWindow();
        for (int k = 0; k < 102; ++k) {
            if (bag->button(k)->isVisible()) {
                bag->button(k)->click();
                break;
            }
        }
        QCoreApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool deal = argc > 1 && std::strcmp(argv[1], "deal") == 0;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tessimo"));
    app.setWindowIcon(QIcon(picture(QStringLiteral("tessimo-icon"), QSize(64, 64))));
    app.setQuitOnLastWindowClosed(false);
    const QString folder = QCoreApplication::applicationDirPath();

    const WordFiles words(std::filesystem::path(folder.toStdU16String()));
    MainWindow window(folder);
    WindowDialogs dialogs(&window, deal ? DealTimeScale : 1.0);
    GameSession session(window.mdiArea(), words, dialogs, nullptr, deal ? DealTimeScale : 1.0);
    QObject::connect(&session, &GameSession::runningChanged, &window, &MainWindow::setGameRunning);

    FirstExpose shown(window, [&] {
        if (deal) {
            playTwoPlayerDeal(session);
            QCoreApplication::processEvents();
        }
        reportShown();
        QCoreApplication::exit(session.game().rack(1).slots[6] != '.' || !deal ? 0 : 3);
    });
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
