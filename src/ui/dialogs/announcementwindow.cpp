// mesJoueur: the next-player announcement.
#include "ui/dialogs/announcementwindow.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tessimo {

namespace {

// Milliseconds before the announcement accepts itself.
constexpr int CloseAfter = 2000;

}  // namespace

AnnouncementWindow::AnnouncementWindow(QWidget* parent, const QString& text, double timeScale)
    : TurnDialog(parent, timeScale, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("mesJoueur"));
    // Twenty-four leading spaces push the title text along the title bar.
    setWindowTitle(QString(24, QLatin1Char(' ')) + QStringLiteral("... Au suivant..."));
    fixSizeTwips(5400, 3600);
    setStripes(stripesOver(QColor(255, 0, 0), twoBandStripes(8, 6)));

    // The composed text carries CR LF line ends; a player's name is shown as typed.
    auto* lbl0 = new QLabel(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    lbl0->setObjectName(QStringLiteral("lbl0"));
    // Plain text keeps a name typed with markup characters from being read as rich text.
    lbl0->setTextFormat(Qt::PlainText);
    lbl0->setAlignment(Qt::AlignCenter);
    lbl0->setWordWrap(true);
    setZoomedStyleSheet(lbl0, QStringLiteral("color: #ffffff; font-size: 21px; font-weight: bold;"));
    auto* layout = new QVBoxLayout(this);
    setLayoutPixels(layout, QMargins(14, 10, 14, 10));
    layout->addWidget(lbl0);

    centreOnScreen(this);
    // Once fires a single time, so accept() runs after CloseAfter, 2000 ms, with the result
    // Accepted.
    addTimer(QStringLiteral("Timer1"), CloseAfter, [this] { accept(); }, WindowTimer::Repeat::Once);
}

}  // namespace tessimo
