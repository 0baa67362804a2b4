// frmAnnulQuit: why the main window's close box does not close the game, and how to quit.
#include "ui/shell/quitrefusalwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/look.h"

namespace tessimo {

namespace {
constexpr int WidthTwips = 4800;
constexpr int HeightTwips = 3600;
const QColor Green(0, 128, 0);
const QColor PaleYellow(255, 255, 192);

// The lines from messageLines, the first two empty, are joined by line breaks and shown as plain
// text, bold and pale yellow.
QLabel* makeMessage(QWidget* parent)
{
    auto* label = new QLabel(QuitRefusalWindow::messageLines().join(QLatin1Char('\n')), parent);
    label->setObjectName(QStringLiteral("lbl1"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBold(label);
    setFontPoints(label, 11);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, PaleYellow);
    label->setPalette(palette);
    return label;
}

// reject does nothing, so this button's accept is what closes the dialog.
QPushButton* makeCloseButton(QDialog* parent)
{
    auto* button = new QPushButton(QStringLiteral("Fermer ce message."), parent);
    button->setObjectName(QStringLiteral("cmdq"));
    button->setToolTip(QStringLiteral("Fermez juste ce message."));
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, parent, &QDialog::accept);
    return button;
}
}  // namespace

QuitRefusalWindow::QuitRefusalWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAnnulQuit"));
    setWindowTitle(caption());
    fixSizeTwips(this, QSize(WidthTwips, HeightTwips));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Green);
    setPalette(palette);

    // The message's stretch of 1 gives it all the spare height, and the button stays centred
    // beneath it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeMessage(this), 1);
    layout->addWidget(makeCloseButton(this), 0, Qt::AlignHCenter);
}

QString QuitRefusalWindow::caption()
{
    return QString(23, QLatin1Char(' ')) + QStringLiteral("Fermeture du Jeu:");
}

QStringList QuitRefusalWindow::messageLines()
{
    return {QString(), QString(),
            QStringLiteral("Vous ne pouvez pas quitter le jeu"),
            QStringLiteral(" de Tessimo par cette commande,"),
            QStringLiteral("Vous devez aller dans le menu"),
            QStringLiteral("'JEUX', et cliquez sur"),
            QStringLiteral("'Quitter le jeu';"),
            QStringLiteral("Ou tapez: Ctrl+q")};
}

void QuitRefusalWindow::showEvent(QShowEvent* event)
{
    // Runs on every showing, before the base handler, so the caption and the position are set as
    // the window appears.
    fitCaption(this);
    centreOnScreen(this);
    QDialog::showEvent(event);
}

}  // namespace tessimo
