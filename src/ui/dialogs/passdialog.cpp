// passtour: the pass dialog.
#include "ui/dialogs/passdialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/game/game.h"

namespace tessimo {

namespace {

struct PassChoice {
    const char* buttonName;
    const char* labelName;
    const char* picture;
    const char* label;
    const char* tooltip;
};

const QSize ButtonPicture(44, 44);

const PassChoice PassChoices[] = {
    {"cmd2", "Label2_1", "pass-turn", "Passez votre tour.", "Oui, je passe mon tour."},
    {"cmdd", "Label3", "pass-stop", "Terminer la partie.", "Arrêter la partie seulement."},
    {"cmd3", "Label2_2", "pass-cancel", "Annulez ces opérations.", "Non, je me suis trompé de bouton."},
    {"cmdConseil", "Label4", "pass-hint", "Un conseil ?", "Montrez-moi les meilleurs coups."},
};

// A picture button with the label that says what it does, on one row.
void addChoice(QWidget* parent, QGridLayout* layout, int row, const PassChoice& choice)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(choice.buttonName));
    button->setToolTip(QString::fromUtf8(choice.tooltip));
    setPictureIcon(button, QString::fromLatin1(choice.picture), ButtonPicture);
    fixSizePixels(button, ButtonPicture + QSize(12, 10));

    auto* label = new QLabel(QString::fromUtf8(choice.label), parent);
    label->setObjectName(QString::fromLatin1(choice.labelName));
    setZoomedStyleSheet(label, QStringLiteral("color: #ffffff; font-size: 14px; font-weight: bold;"));
    layout->addWidget(button, row, 0);
    layout->addWidget(label, row, 1);
}

}  // namespace

PassDialog::PassDialog(Game& game, QWidget* parent)
    : TurnDialog(parent, 1.0,
                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_game(game)
{
    setObjectName(QStringLiteral("passtour"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("QUE FAIRE ?"));
    setRejectHandler([this] { done(QDialog::Rejected); });
    setStripes(stripesOver(QColor(255, 0, 0), twoBandStripes(6, 5)));

    auto* label1 = new QLabel(QStringLiteral("CHOISSISSEZ VOTRE OPTION:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignCenter);
    setZoomedStyleSheet(label1, QStringLiteral("color: #002a10; font-size: 16px; font-weight: bold;"));

    auto* choices = new QGridLayout;
    choices->setHorizontalSpacing(14);
    choices->setVerticalSpacing(8);
    for (int row = 0; row < 4; ++row)
        addChoice(this, choices, row, PassChoices[row]);

    auto* layout = new QVBoxLayout(this);
    setLayoutPixels(layout, QMargins(20, 12, 20, 14));
    setSpacingPixels(layout, 10);
    layout->addWidget(label1);
    layout->addLayout(choices);
    layout->addStretch(1);

    // A player alone has nobody to pass to.
    const bool canPass = game.position().playerCount != 1;
    for (const char* name : {"cmd2", "Label2_1"})
        findChild<QWidget*>(QString::fromLatin1(name))->setVisible(canPass);

    auto* cmd2 = findChild<QPushButton*>(QStringLiteral("cmd2"));
    cmd2->setEnabled(canPass);
    connect(cmd2, &QPushButton::clicked, this, &PassDialog::passTurn);
    connect(findChild<QPushButton*>(QStringLiteral("cmdd")), &QPushButton::clicked, this,
            &PassDialog::stopGame);
    // Enter presses the choice that has the focus; the focus starts on the default, cancel.
    auto* cmd3 = findChild<QPushButton*>(QStringLiteral("cmd3"));
    cmd3->setDefault(true);
    cmd3->setFocus();
    connect(cmd3, &QPushButton::clicked, this, &QDialog::reject);
    // The hint window takes over: this dialog's choices wait for the next press.
    connect(findChild<QPushButton*>(QStringLiteral("cmdConseil")), &QPushButton::clicked, this, [this] {
        reject();
        Q_EMIT hintRequested();
    });

    fixSizeTwips(4800, 4200);
    centreOnScreen(this);
}

// The game says whether the turn went over; a pass that cannot be made leaves the dialog open.
void PassDialog::passTurn()
{
    if (m_game.passTurn() || !m_game.running())
        reject();
}

void PassDialog::stopGame()
{
    m_game.stopGame();
    reject();
}

}  // namespace tessimo
