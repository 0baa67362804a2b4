// Tessimo: a French word game for one or two players on one screen.
// The word files, the help files and the dictionary editor lie beside the program.
#include <QApplication>

#include "ui/app/tessimoprogram.h"
#include "ui/shell/titlewindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tessimo::TessimoProgram::prepareApplication(app);
    tessimo::TessimoProgram program(QCoreApplication::applicationDirPath());

    tessimo::TitleWindow title;
    title.exec();
    program.showMainWindow();
    return app.exec();
}
