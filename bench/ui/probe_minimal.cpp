// The baseline of the start-up benchmarks: a minimal Qt Widgets program, one main window with
// a black QMdiArea and a menu bar, shown maximised the way the game shows its own.
//   tessimo-probe-minimal startup|deal  prints the moment the window was first painted, and ends.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>

#include "probe.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    area->setBackground(Qt::black);
    window.setCentralWidget(area);
    window.menuBar()->addMenu(QStringLiteral("JEUX"))->addAction(QStringLiteral("Nouvelle partie"));

    tessimo::FirstExpose shown(window, [] {
        tessimo::reportShown();
        QCoreApplication::exit(0);
    });
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
