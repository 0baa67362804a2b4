// messagefaux: the unknown-word dialog.
#include "ui/dialogs/unknownworddialog.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/dialogs/additionwarning.h"

namespace tessimo {

namespace {

// The window as designed, in twips: outer size 5285 x 4600 at (4000, 3000) on the screen; the
// client area below is that size less the borders and the title bar.
constexpr int ClientWidth = 5190;
constexpr int ClientHeight = 4200;
constexpr int ScreenLeft = 4000;
constexpr int ScreenTop = 3000;

// The hopping "?": 14 places 330, 630, ..., 4230 every 80 ms.
constexpr int HopInterval = 80;
constexpr int HopFirst = 330;
constexpr int HopStep = 300;
constexpr int HopLimit = 4450;
constexpr int HopTop = 1500;
constexpr int HopSize = 600;

const QSize ButtonPicture(48, 48);

struct ButtonDesign {
    const char* name;
    const char* picture;
    const char* text;
    const char* tooltip;
    int left;   // twips
};

// Width comes from the text, not the name (see the check below the loop). Only cmdajout has text,
// so it gets 1830 twips and the other two get 1150. The buttons then fit side by side in the
// 5190-twip client area: 330 + 1830 = 2160 ends before 2360, 2360 + 1150 = 3510 ends before 3710,
// and 3710 + 1150 = 4860.
const ButtonDesign ButtonDesigns[] = {
    {"cmdajout", "unknown-add", "Ajouter", "Oh  oui, je l'ajoute au dico.", 330},
    {"cmdok", "unknown-ok", "", "Bon, d'accord, j'ai compris.", 2360},
    {"cmdaid", "unknown-help", "", "Comment ça? Au secours! ! !", 3710},
};
constexpr int ButtonTop = 3000;
constexpr int ButtonHeight = 960;
constexpr int PictureButtonWidth = 1150;
constexpr int AddButtonWidth = 1830;

QRect twipsRect(int left, int top, int width, int height)
{
    return twips(QRect(left, top, width, height));
}

}  // namespace

// m_hopLeft starts at HopFirst, the same place buildControls first gives txt1. The first tick
// therefore moves it one step to 630.
UnknownWordDialog::UnknownWordDialog(QWidget* parent, const QString& word,
                                     std::function<void()> helpOpener, SoundService& sound,
                                     double timeScale)
    : TurnDialog(parent, timeScale, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_word(word)
    , m_helpOpener(std::move(helpOpener))
    , m_sound(sound)
    , m_hopLeft(HopFirst)
{
    setObjectName(QStringLiteral("messagefaux"));
    setWindowTitle(QStringLiteral("DICTIONNAIRE"));
    setRejectHandler([this] { refuse(); });   // Escape and any close request refuse
    fixSizeTwips(ClientWidth, ClientHeight);
    placeOnScreenTwips(ScreenLeft, ScreenTop);
    // The template line runs at 30 twips, extended to the window's width.
    setStripes(stripesOver(QColor(0, 255, 0), twoBandStripes(11, 6), 30));
    // buildControls must run before showWord, because showWord writes into m_txtmo, which is null
    // until the controls exist.
    buildControls();
    showWord();
    // The timer is kept so that refuse() and add() can stop the hopping before the dialog closes.
    m_timer1 = addTimer(QStringLiteral("Timer1"), HopInterval, [this] { hopQuestionMark(); });
}

void UnknownWordDialog::buildControls()
{
    auto* lblmm = new QLabel(QStringLiteral("Absent du dictionnaire ! "), this);
    lblmm->setObjectName(QStringLiteral("lblmm"));
    lblmm->setTextFormat(Qt::PlainText);
    setZoomedStyleSheet(lblmm, QStringLiteral("color: #002000; font-weight: bold; font-size: 17px;"));
    lblmm->setGeometry(twipsRect(330, 150, 4530, 420));

    m_txtmo = new QLineEdit(this);
    m_txtmo->setObjectName(QStringLiteral("txtmo"));
    m_txtmo->setReadOnly(true);
    m_txtmo->setFocusPolicy(Qt::NoFocus);
    m_txtmo->setAlignment(Qt::AlignCenter);
    m_txtmo->setToolTip(QStringLiteral("Ce mot là, je le connais pas, moi."));
    setZoomedStyleSheet(m_txtmo, QStringLiteral(
        "QLineEdit { color: #e00000; background: #fffdf4; font-size: 28px; font-weight: bold;"
        " border: 2px solid #804000; border-radius: 4px; }"));
    m_txtmo->setGeometry(twipsRect(330, 660, 4530, 660));

    m_txt1 = new QLabel(QStringLiteral("?"), this);
    m_txt1->setObjectName(QStringLiteral("txt1"));
    m_txt1->setAlignment(Qt::AlignCenter);
    setZoomedStyleSheet(m_txt1, QStringLiteral("color: #ffff40; font-size: 30px; font-weight: bold;"));
    m_txt1->setGeometry(twipsRect(HopFirst, HopTop, HopSize, HopSize));

    auto* label1 = new QLabel(QStringLiteral("Que voulez-vous faire? ajouter ou accepter ?"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    label1->setAlignment(Qt::AlignCenter);
    setZoomedStyleSheet(label1, QStringLiteral("color: #ffffff; font-weight: bold; font-size: 13px;"));
    label1->setGeometry(twipsRect(0, 2280, ClientWidth, 420));

    for (const ButtonDesign& design : ButtonDesigns) {
        auto* button = new QPushButton(QString::fromUtf8(design.text), this);
        button->setObjectName(QString::fromLatin1(design.name));
        button->setToolTip(QString::fromUtf8(design.tooltip));
        setPictureIcon(button, QString::fromLatin1(design.picture), ButtonPicture);
        // An empty text string marks a picture-only button.
        const bool withText = *design.text != '\0';
        button->setGeometry(twipsRect(design.left, ButtonTop,
                                      withText ? AddButtonWidth : PictureButtonWidth, ButtonHeight));
    }
    // These lookups rely on the object names given in the loop from ButtonDesigns. A name that no
    // longer matches one of them makes findChild return null.
    auto* cmdok = findChild<QPushButton*>(QStringLiteral("cmdok"));
    // Enter refuses, like Escape, unless the player has moved the focus to another button.
    cmdok->setDefault(true);
    cmdok->setFocus();
    connect(cmdok, &QPushButton::clicked, this, [this] { refuse(); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdajout")), &QPushButton::clicked, this,
            [this] { add(); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdaid")), &QPushButton::clicked, this,
            [this] { openHelp(); });
}

void UnknownWordDialog::hopQuestionMark()
{
    // After 4230 the next place would be 4530. That is at least 4450, so the "?" goes back to 330.
    m_hopLeft += HopStep;
    if (m_hopLeft >= HopLimit)
        m_hopLeft = HopFirst;
    // Only the left edge moves. The height stays wherever buildControls placed it.
    m_txt1->move(twips(m_hopLeft), m_txt1->y());
}

void UnknownWordDialog::refuse()
{
    m_timer1->stop();
    // The answer is stored before done(), so the caller reads it through answer() once exec()
    // returns.
    m_answer = UnknownWordAnswer::Refuse;
    done(QDialog::Rejected);
}

// The warning only informs: whichever way it closes, the word is added.
void UnknownWordDialog::add()
{
    // The warning is modal over this dialog. The "?" keeps hopping until it closes, and its result
    // is ignored.
    AdditionWarning warning(this, m_sound, timeScale(), m_wordsNote);
    warning.exec();
    m_timer1->stop();
    // This is the only path that sets Add. Every other way out goes through refuse() and leaves
    // Refuse.
    m_answer = UnknownWordAnswer::Add;
    done(QDialog::Accepted);
}

void UnknownWordDialog::openHelp()
{
    // With no opener set, the button only writes the word again.
    if (m_helpOpener)
        m_helpOpener();
    showWord();
}

void UnknownWordDialog::changeEvent(QEvent* event)
{
    // Each time the dialog becomes the active window, the word is written into txtmo again. The
    // event is passed to TurnDialog in every case.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showWord();
    TurnDialog::changeEvent(event);
}

void UnknownWordDialog::showWord()
{
    m_txtmo->setText(m_word);
}

}  // namespace tessimo
