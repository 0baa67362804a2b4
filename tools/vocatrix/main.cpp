// Vocatrix: the dictionary editor of Tessimo, working on the word files the game uses.
#include <QApplication>
#include <QIcon>

#include "ui/common/look.h"
#include "ui/common/programplaces.h"
#include "vocatrixwindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Vocatrix"));
    app.setWindowIcon(QIcon(tessimo::picture(QStringLiteral("vocatrix-icon"), QSize(64, 64))));
    const tessimo::ProgramPlaces places = tessimo::findProgramPlaces(
        QCoreApplication::applicationDirPath(), {QStringLiteral(TESSIMO_DATA_FROM_PROGRAM), {}});
    tessimo::VocatrixWindow window(places.wordFolder);
    window.show();
    // Started by the game's F3, the editor is typed in next: it takes the keyboard, which a
    // desktop without a window manager would leave with the game.
    window.activateWindow();
    return app.exec();
}
