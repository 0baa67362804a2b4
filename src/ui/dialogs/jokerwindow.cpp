// frmjok: the joker's letter.
#include "ui/dialogs/jokerwindow.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/words/letterfolding.h"

namespace tessimo {

namespace {

// Top-left corner of the window on the screen, in twips.
constexpr int ScreenLeft = 5000;   // twips
constexpr int ScreenTop = 4000;
constexpr int SweepInterval = 80;
// Highest picture number; the pictures are joker-1 to joker-7.
constexpr int LastFrame = 7;
const QSize PictureSize(104, 104);

}  // namespace

// The picture for animFrame is shown at once and the sweep goes on from it. With animFrame 0,
// showFrame clamps to joker-1 and the first tick raises the frame to 1, so joker-1 stays up for
// two ticks.
JokerWindow::JokerWindow(QWidget* parent, int animFrame, SoundService& sound, double timeScale)
    : TurnDialog(parent, timeScale, Qt::Dialog | Qt::FramelessWindowHint)
    , m_sound(sound)
    , m_animFrame(animFrame)
{
    setObjectName(QStringLiteral("frmjok"));
    fixSizeTwips(5700, 2700);
    placeOnScreenTwips(ScreenLeft, ScreenTop);
    StripeSpec stripes = stripesOver(QColor(0, 5, 251), oneBandStripes(greenToBlue, 1.0, false));
    stripes.edge = QColor(16, 32, 74);
    setStripes(stripes);
    buildControls();
    showFrame();
    addTimer(QStringLiteral("Timer1"), SweepInterval, [this] { nextFrame(); });
}

void JokerWindow::buildControls()
{
    auto* lbla = new QLabel(QStringLiteral("Tapez la lettre que vous voulez placer à la place du "
                                           "jocker (sans accent, s.v.p.):"),
                            this);
    lbla->setObjectName(QStringLiteral("lbla"));
    lbla->setTextFormat(Qt::PlainText);
    lbla->setWordWrap(true);
    lbla->setToolTip(QStringLiteral("Là,c'est écrit: Tapez la lettre que vous voulez placer à "
                                    "la place du jocker(sans accent, s.v.p.):"));
    setZoomedStyleSheet(lbla, QStringLiteral("color: #10204a; font-weight: bold; font-size: 13px;"));

    m_txt1 = new QLineEdit(this);
    m_txt1->setObjectName(QStringLiteral("txt1"));
    // One character at most; textChanged then turns it into a capital.
    m_txt1->setMaxLength(1);
    m_txt1->setAlignment(Qt::AlignCenter);
    fixSizePixels(m_txt1, QSize(56, 56));
    m_txt1->setToolTip(QStringLiteral("C'est là, oui."));
    setZoomedStyleSheet(m_txt1, QStringLiteral(
        "QLineEdit { font-size: 34px; font-weight: bold; color: #202060; background: #fffdf0;"
        " border: 2px solid #30307a; border-radius: 5px; }"));
    connect(m_txt1, &QLineEdit::textChanged, this, &JokerWindow::textChanged);

    m_cmd1 = new QPushButton(QStringLiteral("Valider"), this);
    m_cmd1->setObjectName(QStringLiteral("cmd1"));
    m_cmd1->setToolTip(QStringLiteral("Voilà, c'est bon."));
    m_cmd1->setDefault(true);
    // Disabled until the text first changes.
    m_cmd1->setEnabled(false);
    fixSizePixels(m_cmd1, QSize(110, 34));
    connect(m_cmd1, &QPushButton::clicked, this, &JokerWindow::validateClicked);

    m_ima = new QLabel(this);
    m_ima->setObjectName(QStringLiteral("ima"));
    fixSizePixels(m_ima, PictureSize);
    m_ima->setToolTip(QStringLiteral("Oh lala! ça bouge tout le temps!"));

    // The window sees every key before its controls do, and the picture's clicks.
    for (QWidget* watched : {static_cast<QWidget*>(m_txt1), static_cast<QWidget*>(m_cmd1),
                             static_cast<QWidget*>(m_ima)})
        watched->installEventFilter(this);

    auto* layout = new QGridLayout(this);
    setLayoutPixels(layout, QMargins(16, 14, 16, 14));
    layout->setHorizontalSpacing(16);
    // The picture spans both rows of column 0; column 3 takes the spare width.
    layout->addWidget(m_ima, 0, 0, 2, 1, Qt::AlignCenter);
    layout->addWidget(lbla, 0, 1, 1, 3);
    layout->addWidget(m_txt1, 1, 1);
    layout->addWidget(m_cmd1, 1, 2);
    layout->setColumnStretch(3, 1);
    m_txt1->setFocus();
}

// Frameless windows are not always given the keyboard by the window manager: the letter is
// typed at once, so the window takes it.
void JokerWindow::showEvent(QShowEvent* event)
{
    TurnDialog::showEvent(event);
    activateWindow();
    m_txt1->setFocus();
}

// Every change enables "Valider" for good and shows the text in capitals.
void JokerWindow::textChanged(const QString& text)
{
    m_cmd1->setEnabled(true);
    const QString upper = text.toUpper();
    // setText fires textChanged again, and the second time upper equals text, which stops the
    // loop. The length test leaves a character whose capital is longer, such as 'ß' to "SS", as
    // typed, since it would not fit the one-character limit.
    if (upper != text && upper.size() == text.size())
        m_txt1->setText(upper);
}

void JokerWindow::validateClicked()
{
    // Valider stays enabled after the field is cleared, so an empty field is possible here; the
    // window then only takes the focus back.
    if (m_txt1->text().isEmpty()) {
        m_txt1->setFocus();
        return;
    }
    acceptLetter(m_txt1->text());
}

void JokerWindow::acceptLetter(const QString& typed)
{
    // jokerLetterFromTyped decides what counts as a letter. An empty result beeps and leaves the
    // window open.
    const auto letter = jokerLetterFromTyped(typed.toStdString());
    if (!letter) {
        m_sound.beep(Sound::RefusedDrop);
        m_txt1->setFocus();
        m_txt1->selectAll();   // the next key replaces the refused character
        return;
    }
    // The letter is stored before done(Accepted), so jokerLetter() holds it once the dialog has
    // closed.
    m_jokerLetter = *letter;
    done(QDialog::Accepted);
}

bool JokerWindow::ampersandPressed(QKeyEvent* event)
{
    // Only a key whose text is "&" with a non-empty field counts. Every other key returns false
    // and goes on as usual.
    if (event->text() != QStringLiteral("&") || m_txt1->text().isEmpty())
        return false;
    // Capitalized again here, because textChanged leaves a character whose capital changes length
    // as typed.
    acceptLetter(m_txt1->text().toUpper());
    return true;
}

bool JokerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Every key press on a watched control ends here. An accepted "&" is consumed and never
    // reaches the field. Any other key returns false and reaches the control without passing
    // through TurnDialog's filter.
    if (event->type() == QEvent::KeyPress)
        return ampersandPressed(static_cast<QKeyEvent*>(event));
    // A click on the picture accepts like Valider. With the field empty, the release goes on to
    // TurnDialog's filter instead.
    if (watched == m_ima && event->type() == QEvent::MouseButtonRelease
        && !m_txt1->text().isEmpty()) {
        acceptLetter(m_txt1->text().toUpper());
        return true;
    }
    return TurnDialog::eventFilter(watched, event);
}

void JokerWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys that reach the window itself rather than a watched control get the same "&" check
    // before TurnDialog handles them.
    if (!ampersandPressed(event))
        TurnDialog::keyPressEvent(event);
}

// The pictures rise 1..7 and fall back to 1: 1, 2, ..., 7, 6, ..., 1, 2, ...
void JokerWindow::nextFrame()
{
    if (m_rising) {
        // From 5, rising gives 6, which is not above 6, so the sweep keeps rising. The next tick
        // gives 7 and turns to falling. A start above 7 is clamped to 7 on its first rising tick.
        if (++m_animFrame > LastFrame - 1) {
            m_animFrame = LastFrame;
            m_rising = false;
        }
    } else if (--m_animFrame <= 1) {
        // Falling from 2 gives 1, so the sweep turns back to rising and the next tick shows 2.
        m_animFrame = 1;
        m_rising = true;
    }
    showFrame();
    // Emitted after each picture change, with the frame now shown.
    Q_EMIT frameShown(m_animFrame);
}

void JokerWindow::showFrame()
{
    // max turns frame 0, the first-showing value, into joker-1.
    showPicture(m_ima, QStringLiteral("joker-%1").arg(std::max(1, m_animFrame)), PictureSize);
}

}  // namespace tessimo
