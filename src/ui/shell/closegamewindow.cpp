// The question before a game with scores is closed.
#include "ui/shell/closegamewindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/look.h"

namespace tessimo {

namespace {

// Builds and runs a modal question about closing a game: a white question over red stripes, above
// two bold buttons centred between stretches. "Fermer" accepts the dialog, while "Continuer" and
// the reject handler both end it as Rejected, so confirm returns true only after "Fermer" was
// pressed. Both buttons share a minimum width of 110 pixels.
QPushButton* addButton(QDialog* parent, const char* name, const QString& text, const QString& tip)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    setMinimumSizePixels(button, QSize(110, 0));
    setBold(button);
    return button;
}

}  // namespace

CloseGameWindow::CloseGameWindow(QWidget* parent)
    : TurnDialog(parent, 1.0, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmFerme"));
    setWindowTitle(QStringLiteral("FERMER LA PARTIE"));
    setStripes(stripesOver(QColor(255, 0, 0), twoBandStripes(6, 5)));
    // Whatever TurnDialog routes to its reject handler ends the dialog as Rejected, the same
    // result as "Continuer".
    setRejectHandler([this] { done(QDialog::Rejected); });

    auto* question = new QLabel(QStringLiteral("Fermer cette partie ?\nLes scores seront perdus."), this);
    question->setObjectName(QStringLiteral("lblq"));
    question->setTextFormat(Qt::PlainText);
    question->setAlignment(Qt::AlignCenter);
    setZoomedStyleSheet(question, QStringLiteral("color: #ffffff; font-size: 17px; font-weight: bold;"));

    QPushButton* close = addButton(this, "cmdFerme", QStringLiteral("Fermer"),
                                   QStringLiteral("La partie s'arrête, sans résultat."));
    QPushButton* keep = addButton(this, "cmdContinue", QStringLiteral("Continuer"),
                                  QStringLiteral("On continue de jouer."));
    // Enter presses the button that has the focus: "Continuer" unless the player moved to "Fermer".
    keep->setDefault(true);
    keep->setFocus();
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(keep, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addSpacing(18);
    buttons->addWidget(keep);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    setLayoutPixels(layout, QMargins(20, 18, 20, 16));
    setSpacingPixels(layout, 16);
    layout->addWidget(question, 1);
    layout->addLayout(buttons);
    // The size is fixed only after the layout is filled, and the window is centred on that final
    // size.
    fixSizeTwips(4800, 2400);
    centreOnScreen(this);
}

bool CloseGameWindow::confirm(QWidget* parent)
{
    // A local dialog: exec blocks until one of the ways out is taken, and the window is destroyed
    // when this call returns.
    CloseGameWindow window(parent);
    return window.exec() == QDialog::Accepted;
}

}  // namespace tessimo
