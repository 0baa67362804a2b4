// The game's start-up for the benchmarks: the program assembled as main() does it, without the
// two-second title window, then the main window shown maximised.
//   tessimo-probe-game startup  prints the moment the main window was first painted, and ends;
//   tessimo-probe-game deal     also plays a two-player deal (14 tiles drawn from the bag with
//                               the real windows), so the benchmark can read the peak memory.
//   tessimo-probe-game computer the same deal, then what a game against the computer adds: the
//                               word graph built on a worker thread from the word files, and
//                               every move of the first rack searched, as for the computer's
//                               move and the hint.
#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

#include "ui/board/bagwindow.h"
#include "ui/app/gamesession.h"
#include "probe.h"
#include "ui/app/tessimoprogram.h"
#include "ui/shell/optionswindow.h"
#include "core/game/computerplayer.h"
#include "core/words/wordgraph.h"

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
    const bool computer = argc > 1 && std::strcmp(argv[1], "computer") == 0;
    const bool deal = computer || (argc > 1 && std::strcmp(argv[1], "deal") == 0);
    QApplication app(argc, argv);
    TessimoProgram::prepareApplication(app);
    TessimoProgram program(ProgramPlaces::allIn(QCoreApplication::applicationDirPath()), deal ? DealTimeScale : 1.0);
    GameSession& session = program.session();

    FirstExpose shown(program.window(), [&] {
        if (deal) {
            playTwoPlayerDeal(session);
            QCoreApplication::processEvents();
        }
        if (computer) {
            WordGraphSource graphs{WordFiles(QCoreApplication::applicationDirPath().toStdString())};
            graphs.startBuilding();
            if (hintMoves(session.game(), *graphs.current()).empty())
                QCoreApplication::exit(4);
        }
        reportShown();
        QCoreApplication::exit(session.game().rack(1).slots[6] != '.' || !deal ? 0 : 3);
    });
    program.showMainWindow();
    return app.exec();
}
