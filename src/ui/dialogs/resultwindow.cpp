// frmFin: the result window.
#include "ui/dialogs/resultwindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace tessimo {

namespace {

// Texts and object names for one row of the score grid: row 0 is player 1, row 1 player 2.
struct ScoreLine {
    const char* labelName;
    const char* labelText;
    const char* labelTip;
    const char* boxName;
    const char* boxTip;
};

const ScoreLine ScoreLines[] = {
    {"lbl1", "Joueur 1:", "C'est le nom du joueur1", "txt1", "ça, c'est les points du joueur 1."},
    {"lbl2", "Joueur2 :", "C'est le nom du deuxième joueur.", "txt2",
     "Là, ce sont les points du joueur 2."},
};

// The analyse flag is kept apart from the answer, so "Analyser la partie" can close the game like
// "Fermer la partie" and still ask for the analysis.
struct ButtonDesign {
    const char* name;
    const char* text;
    const char* tooltip;
    ResultAnswer answer;
    bool analyse;
};

// The order of this table is the left-to-right order of the buttons.
const ButtonDesign Buttons[] = {
    {"cmdFin", "Fermer la partie", "Là, je ferme juste la partie sans quitter le programme.",
     ResultAnswer::CloseGame, false},
    {"cmdAnalyse", "Analyser la partie", "Chaque coup à côté du meilleur coup possible.",
     ResultAnswer::CloseGame, true},
    {"cmdquit", "Quitter le jeu", "J'en ai marre, je quitte tout!", ResultAnswer::QuitProgram, false},
};

// Windows line ends become "\n" before the text is set. The centring is applied afterwards to
// every block through a cursor over the whole document, because setPlainText rebuilds the blocks.
QTextEdit* messageBox(const QString& message, QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(QStringLiteral("txtx"));
    box->setReadOnly(true);
    box->setPlainText(QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QTextCursor all(box->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    fixHeightPixels(box, 76);
    setZoomedStyleSheet(box, QStringLiteral(
        "QTextEdit { background: #fffdf4; color: #102040; font-size: 15px; font-weight: bold;"
        " border: 2px solid #205060; border-radius: 4px; }"));
    return box;
}

}  // namespace

ResultWindow::ResultWindow(QWidget* parent, const QString& message, const QString& score1,
                           const QString& score2)
    : TurnDialog(parent, 1.0, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmFin"));
    setWindowTitle(QString(25, QLatin1Char(' ')) + QStringLiteral("FIN DE LA PARTIE"));
    setStripes(stripesOver(QColor(28, 150, 160), oneBandStripes(cyanToBlack, 2.0, false)));

    auto* scores = new QGridLayout;
    scores->setHorizontalSpacing(12);
    // Indexed by row, matching ScoreLines.
    const QString texts[] = {score1, score2};
    for (int row = 0; row < 2; ++row) {
        const ScoreLine& line = ScoreLines[row];
        auto* label = new QLabel(QString::fromUtf8(line.labelText), this);
        label->setObjectName(QString::fromLatin1(line.labelName));
        label->setToolTip(QString::fromUtf8(line.labelTip));
        setZoomedStyleSheet(label, QStringLiteral("color: #002830; font-size: 16px; font-weight: bold;"));
        auto* box = new QLineEdit(texts[row], this);
        box->setObjectName(QString::fromLatin1(line.boxName));
        box->setReadOnly(true);
        box->setToolTip(QString::fromUtf8(line.boxTip));
        fixWidthPixels(box, 90);
        setZoomedStyleSheet(box, QStringLiteral("font-size: 16px; font-weight: bold; color: #102040;"));
        scores->addWidget(label, row, 0);
        scores->addWidget(box, row, 1);
        // A one-player game has no second score.
        const bool shown = row == 0 || !score2.isEmpty();
        label->setVisible(shown);
        box->setVisible(shown);
    }
    // An empty stretching third column keeps the labels and boxes packed on the left.
    scores->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    for (const ButtonDesign& design : Buttons) {
        auto* button = new QPushButton(QString::fromUtf8(design.text), this);
        button->setObjectName(QString::fromLatin1(design.name));
        button->setToolTip(QString::fromUtf8(design.tooltip));
        setMinimumSizePixels(button, QSize(0, 32));
        // The fields are copied into locals so the lambda captures plain values and no reference
        // into the table.
        const ResultAnswer answer = design.answer;
        const bool analyse = design.analyse;
        connect(button, &QPushButton::clicked, this, [this, answer, analyse] { finish(answer, analyse); });
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    setLayoutPixels(layout, QMargins(22, 18, 22, 16));
    setSpacingPixels(layout, 14);
    layout->addLayout(scores);
    layout->addWidget(messageBox(message, this));
    layout->addLayout(buttons);

    // The size is fixed once the layout is filled, then the window is centred at that size.
    fixSizeTwips(6600, 3900);
    centreOnScreen(this);
    // The keyboard starts on "Fermer la partie"; Tab reaches the others, Enter presses
    // the button that has the focus.
    findChild<QPushButton*>(QStringLiteral("cmdFin"))->setFocus();
}

// Every button ends the dialog with Accepted, so callers tell the choices apart through answer()
// and analysisAsked(), not through the result code.
void ResultWindow::finish(ResultAnswer answer, bool analyse)
{
    m_answer = answer;
    m_analysisAsked = analyse;
    done(QDialog::Accepted);
}

}  // namespace tessimo
