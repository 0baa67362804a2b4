// dicinf: the warning before an addition.
#include "ui/dialogs/additionwarning.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace tessimo {

namespace {

// Milliseconds between hiding and showing the picture. The picture returns, and the beep sounds,
// every second tick, that is every 800 ms at scale 1.
constexpr int BlinkInterval = 400;
// Side of the warning picture and of the slot that holds its place, in designed pixels.
const QSize WarningSize(72, 72);

// Shown as it stands, one entry per line, joined with line breaks.
const QStringList WarningLines = {
    QStringLiteral("Soyez sûrs de vos sources"),
    QStringLiteral("car tous les mots que"),
    QStringLiteral("vous ajoutez seront considèrés"),
    QStringLiteral("exacts même s'ils sont erronés;"),
    QStringLiteral("vous derez allors éditer le dico"),
    QStringLiteral("pour réctifier."),
};

// Every label is plain text, so no string it shows is read as rich text. Its style goes through
// setZoomedStyleSheet like the other zoomed styles.
QLabel* plainLabel(const QString& name, const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    setZoomedStyleSheet(label, style);
    return label;
}

}  // namespace

// m_imax starts null and is set below, before the timer that calls blink() is created.
AdditionWarning::AdditionWarning(QWidget* parent, SoundService& sound, double timeScale,
                                 const QString& wordsNote)
    : TurnDialog(parent, timeScale,
                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_sound(sound)
    , m_imax(nullptr)
{
    setObjectName(QStringLiteral("dicinf"));
    // The title is preceded by 21 spaces, which push it along the caption bar.
    setWindowTitle(QString(21, QLatin1Char(' ')) + QStringLiteral("AVERTISSEMENT!!"));
    setStyleSheet(QStringLiteral("QDialog { background: #fff8e8; }"));
    // The close box and Escape lead on to the addition like the button.
    setRejectHandler([this] { accept(); });

    const QString red = QStringLiteral("color: #d00000; font-weight: bold;");
    // The first label, across the whole window, sits above the picture and the text.
    auto* lbli = plainLabel(QStringLiteral("lbli"),
                            QStringLiteral("ALERTE ROUGE !    VOUS ALLEZ AJOUTER UN MOT !"),
                            red + QStringLiteral(" font-size: 15px;"), this);
    lbli->setAlignment(Qt::AlignCenter);
    auto* lblpl = plainLabel(QStringLiteral("lblpl"), QStringLiteral("Attention !"),
                             red + QStringLiteral(" font-size: 20px;"), this);
    auto* lbl1 = plainLabel(QStringLiteral("lbl1"), WarningLines.join(QLatin1Char('\n')),
                            QStringLiteral("color: #0030c0; font-size: 14px;"), this);
    lbl1->setAlignment(Qt::AlignCenter);
    // The folder's name is shown as it is, whatever characters it holds.
    auto* lblwhere = plainLabel(QStringLiteral("lblwhere"), wordsNote,
                                QStringLiteral("color: #404040; font-size: 12px;"), this);
    lblwhere->setAlignment(Qt::AlignCenter);
    lblwhere->setWordWrap(true);
    // With no note the label is hidden, and the layout leaves no gap for it.
    lblwhere->setVisible(!wordsNote.isEmpty());

    // The blinking picture keeps its place while hidden.
    auto* pictureSlot = new QWidget(this);
    // The slot keeps the picture's size fixed in the layout. Hiding m_imax, a child of the slot
    // rather than of the layout, therefore moves nothing.
    fixSizePixels(pictureSlot, WarningSize);
    m_imax = new QLabel(pictureSlot);
    m_imax->setObjectName(QStringLiteral("imax"));
    fixSizePixels(m_imax, WarningSize);
    showPicture(m_imax, QStringLiteral("warning"), WarningSize);

    auto* cmdok = new QPushButton(QStringLiteral("Continuer"), this);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdok->setToolTip(QStringLiteral("Oui, je veux l'ajouter, voilà."));
    // As the default button it answers Enter, so Enter also continues.
    cmdok->setDefault(true);
    // Accepting is the only outcome the button offers. The window never reports a refusal, so the
    // caller can go on in every case.
    connect(cmdok, &QPushButton::clicked, this, &QDialog::accept);

    auto* middle = new QHBoxLayout;
    middle->addWidget(pictureSlot, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblpl);
    texts->addWidget(lbl1);
    middle->addLayout(texts, 1);

    auto* layout = new QVBoxLayout(this);
    setLayoutPixels(layout, QMargins(18, 16, 18, 14));
    setSpacingPixels(layout, 12);
    layout->addWidget(lbli);
    layout->addLayout(middle);
    layout->addWidget(lblwhere);
    layout->addWidget(cmdok, 0, Qt::AlignHCenter);

    // The natural size, widened to at least 430 pixels. It is then fixed, so the player cannot
    // resize the window.
    setFixedSize(sizeHint().expandedTo(QSize(430, 0)));
    centreOnScreen(this);
    // The timer comes last, once m_imax exists. It repeats for as long as the window lives, since
    // the window owns it.
    addTimer(QStringLiteral("Timer1"), BlinkInterval, [this] { blink(); });
}

// The picture goes and comes back; each return sounds the beep.
void AdditionWarning::blink()
{
    // Reads the picture's current state so each tick flips it: visible becomes hidden silently,
    // and hidden becomes visible with a beep.
    const bool comingBack = m_imax->isHidden();
    m_imax->setVisible(comingBack);
    // Each return counts once as an UnknownWord sound, whether or not sound is on.
    if (comingBack)
        m_sound.beep(Sound::UnknownWord);
}

}  // namespace tessimo
