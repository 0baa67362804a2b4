// Tessimo: a French word game for one or two players on one screen.
// Its files lie beside it in a build folder, or in the installed folders (ui/common/programplaces.h).
#include <QApplication>

#include "ui/app/tessimoprogram.h"
#include "ui/shell/titlewindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tessimo::TessimoProgram::prepareApplication(app);
    const tessimo::ProgramPlaces places = tessimo::findProgramPlaces(
        QCoreApplication::applicationDirPath(),
        {QStringLiteral(TESSIMO_DATA_FROM_PROGRAM), QStringLiteral(TESSIMO_EDITOR_FROM_PROGRAM)});
    tessimo::TessimoProgram program(places);

    tessimo::TitleWindow title;
    title.exec();
    program.showMainWindow();
    return app.exec();
}
