// From the options window's "Valider" to the bag having the focus: the board of 225 squares,
// the first rack, the letters-left panel and the bag with its 102 buttons opened in the main
// window's MDI area, and painted. Goal: under 100 ms. The baseline, in the same run, opens the
// same number of windows and controls built from plain Qt widgets, with nothing drawn of ours.
// Needs an X server (run it under xvfb-run); without DISPLAY it uses Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ui/board/bagwindow.h"
#include "ui/app/gamesession.h"
#include "ui/common/soundservice.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/optionswindow.h"
#include "ui/dialogs/windowdialogs.h"
#include "core/words/wordfiles.h"

using namespace tessimo;

namespace {

bool hasFocusIn(const QWidget* window)
{
    const QWidget* focus = QApplication::focusWidget();
    return window && focus && (focus == window || window->isAncestorOf(focus));
}

// Processes events until the window holds the focus, then once more for the pending paints.
// Gives up after five seconds (and says so) rather than hang.
double millisecondsUntilFocus(QElapsedTimer& clock, const std::function<QWidget*()>& window)
{
    while (!hasFocusIn(window())) {
        if (clock.elapsed() > 5000)
            throw std::runtime_error("the window never got the focus");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

struct Program {
    SoundService sound;
    MainWindow window{QCoreApplication::applicationDirPath(), sound};
    WordFiles words{std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String())};
    WindowDialogs dialogs{&window, sound};
    GameSession session{window.mdiArea(), words, dialogs, sound};

    Program()
    {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
        window.activateWindow();   // the focus goes to the active window only
        if (!QTest::qWaitForWindowActive(&window))
            throw std::runtime_error("the main window never became active");
    }
};

std::vector<double> g_game, g_plain;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_ValiderToBagFocus(benchmark::State& state)
try {
    Program program;
    for (auto _ : state) {
        program.session.showOptions();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        program.session.optionsWindow()->validateButton()->click();
        const double ms = millisecondsUntilFocus(clock, [&] { return program.session.bagWindow(); });
        state.SetIterationTime(ms / 1000);
        g_game.push_back(ms);
        program.session.closeGame();
        program.window.setGameRunning(false);
        QCoreApplication::processEvents();
    }
    state.counters["median_ms"] = median(g_game);
} catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
}
BENCHMARK(BM_ValiderToBagFocus)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// The same windows from plain widgets: 225 labels, a rack of 7 labels and 3 buttons, a panel of
// 4 labels, and a bag of 102 buttons that takes the focus.
QMdiSubWindow* addPlain(QMdiArea* area, int count, bool buttons, const QRect& frame)
{
    auto* content = new QWidget;
    content->setFixedSize(frame.size());
    for (int i = 0; i < count; ++i) {
        QWidget* child = buttons ? static_cast<QWidget*>(new QPushButton(content))
                                 : static_cast<QWidget*>(new QLabel(QStringLiteral("A"), content));
        child->setGeometry((i % 15) * 46, (i / 15) * 46, 44, 44);
    }
    QMdiSubWindow* window = area->addSubWindow(content);
    window->move(frame.topLeft());
    window->show();
    return window;
}

void BM_PlainWindowsToFocus(benchmark::State& state)
try {
    Program program;
    QMdiArea* area = program.window.mdiArea();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::vector<QMdiSubWindow*> windows{
            addPlain(area, 225, false, QRect(0, 3, 709, 713)),
            addPlain(area, 10, false, QRect(712, 2, 292, 128)),
            addPlain(area, 4, false, QRect(787, 533, 140, 104)),
            addPlain(area, 102, true, QRect(267, 167, 381, 270))};
        QWidget* bag = windows.back()->widget();
        bag->setFocusPolicy(Qt::StrongFocus);
        area->setActiveSubWindow(windows.back());
        bag->setFocus(Qt::OtherFocusReason);
        const double ms = millisecondsUntilFocus(clock, [bag] { return bag; });
        state.SetIterationTime(ms / 1000);
        g_plain.push_back(ms);
        for (QMdiSubWindow* window : windows)
            delete window;
        QCoreApplication::processEvents();
    }
    state.counters["median_ms"] = median(g_plain);
} catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
}
BENCHMARK(BM_PlainWindowsToFocus)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::printf("no DISPLAY: running on Qt's offscreen platform\n");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double game = median(g_game);
    const double plain = median(g_plain);
    std::printf("\"Valider\" to the bag's focus (median): %.1f ms (goal under 100 ms); "
                "the same windows from plain widgets: %.1f ms; ratio %.2f\n",
                game, plain, plain > 0 ? game / plain : 0.0);
    return 0;
}
