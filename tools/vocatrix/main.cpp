// Vocatrix: the dictionary editor of Tessimo, working on the word files of its own folder.
#include <QApplication>
#include <QIcon>

#include "ui/common/look.h"
#include "vocatrixwindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Vocatrix"));
    app.setWindowIcon(QIcon(tessimo::picture(QStringLiteral("vocatrix-icon"), QSize(64, 64))));
    tessimo::VocatrixWindow window(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
