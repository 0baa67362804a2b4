// Tessimo: a French word game for one or two players on one screen.
// The word files, the help files and the dictionary editor lie beside the program.
#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "shell/ui/look.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/titlewindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tessimo"));
    app.setWindowIcon(QIcon(tessimo::picture(QStringLiteral("tessimo-icon"), QSize(64, 64))));
    // The close box is refused; the program ends only through "Quitter le jeu".
    app.setQuitOnLastWindowClosed(false);
    const QString folder = QCoreApplication::applicationDirPath();

    tessimo::MainWindow window(folder);

    tessimo::TitleWindow title;
    title.exec();
    // Maximised; the geometry too, for desktops without a window manager to do it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
