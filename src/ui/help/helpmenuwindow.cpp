// The help menu window. Positions are in pixels.
#include "ui/help/helpmenuwindow.h"

#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <array>

#include "ui/help/helpviewer.h"
#include "ui/common/look.h"
#include "ui/common/windowtimer.h"

namespace tessimo {

namespace {

constexpr QSize WindowSize(520, 262);
constexpr int BlinkInterval = 2000;
constexpr int StepInterval = 250;
// In the units given to pixels(), the "?" goes 0, 525, 1050, ..., 3150, then 3675. That last value
// is past 3630, so it returns to 0. Seven ticks make one cycle, and only the tick at 0 falls
// inside the 262-high window.
constexpr int QuestionStep = 525;     // far beyond the window's height: the "?" shows one tick in seven
constexpr int QuestionLowest = 3630;

struct TopicButton {
    const char* button;
    const char* label;
    const char* text;
    const char* tooltip;
    const char* picture;
    // Topic 1 to 3 is handed to the help viewer, which maps it to its file.
    int topic;   // 0: closes the window
};

// Stacked from top 52 at a pitch of 52, the buttons sit at 52, 104, 156 and 208. The last one ends
// at 252, inside the 262-high window.
const std::array<TopicButton, 4> TopicButtons = {{
    {"cmd1", "lbl1", "Fonctionement du jeu", "On va voir comment ça marche ce machin.", "help-topic1", 1},
    {"cmd2", "lbl2", "Informations diverses", "Non, ce ne sont pas les infos de la télé.", "help-topic2", 2},
    {"cmd3", "lbl3", "Plus", "Plus de + + + +", "help-topic3", 3},
    {"cmd4", "Label1", "fermer l'aide", "Au revoir !", "help-close", 0},
}};

constexpr int ButtonLeft = 18;
constexpr int ButtonTop = 52;
constexpr int ButtonSize = 44;
constexpr int ButtonPitch = 52;
// The area spans 300 to 500 across the 520-wide window, to the right of the labels. Those labels
// end at 18 + 44 + 12 + 220 = 294.
constexpr QRect PictureArea(300, 48, 200, 196);

// Light text with a dark edge reads on every stripe from green to blue.
void outline(QLabel* label)
{
    // The effect is created with the label as its QObject parent and then installed on it.
    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setOffset(1.0, 1.0);
    shadow->setBlurRadius(2.0);
    shadow->setColor(QColor(0, 0, 40));
    label->setGraphicsEffect(shadow);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QString& style)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    setZoomedStyleSheet(label, style);
    return label;
}

}  // namespace

HelpMenuWindow::HelpMenuWindow(const QString& folder, QWidget* parent, double timeScale)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_folder(folder)
{
    setObjectName(QStringLiteral("frma"));
    setWindowTitle(QStringLiteral("       AIDE & INFOS"));
    fixSizePixels(this, WindowSize);
    fitCaption(this);
    buildTopics();
    buildDecoration();
    // The sentence starts hidden, so the first blink tick after 2 seconds shows it. The "?" starts
    // at the top, the one place in its cycle where it is visible.
    m_sentence->hide();
    m_questionMark->move(m_questionMark->x(), 0);
    m_helpTopic = 0;
    // Both timers get timeScale, so tests can shorten the 2000 ms blink and the 250 ms step alike.
    // The timers are not kept in members.
    new WindowTimer(this, QStringLiteral("Timer1"), BlinkInterval, timeScale, [this] { toggleSentence(); });
    new WindowTimer(this, QStringLiteral("Timer2"), StepInterval, timeScale, [this] { stepQuestionMark(); });
    centreOnScreen(this);
}

void HelpMenuWindow::openModal(const QString& folder, QWidget* parent, double timeScale)
{
    HelpMenuWindow window(folder, parent, timeScale);
    window.exec();
}

HelpMenuWindow* HelpMenuWindow::openModeless(const QString& folder, QWidget* parent, double timeScale)
{
    auto* window = new HelpMenuWindow(folder, parent, timeScale);
    // Qt deletes the window when it closes. The pointer returned below must not be used after
    // that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void HelpMenuWindow::buildTopics()
{
    const QString labelStyle = QStringLiteral("color: rgb(255, 255, 210); font-weight: bold; font-size: 15px;");
    for (std::size_t i = 0; i < TopicButtons.size(); ++i) {
        const TopicButton& entry = TopicButtons[i];
        // Each button's top comes from its index. The label beside it uses the same top and
        // height, so the two line up.
        const int top = ButtonTop + static_cast<int>(i) * ButtonPitch;
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(entry.button));
        button->setToolTip(QString::fromUtf8(entry.tooltip));
        setPictureIcon(button, QString::fromLatin1(entry.picture), QSize(36, 36));
        placePixels(button, QRect(ButtonLeft, top, ButtonSize, ButtonSize));
        // The keyboard's place, seen on every stripe.
        setZoomedStyleSheet(button, QStringLiteral("QToolButton:focus { border: 3px solid rgb(255, 40, 200);"
                                                   " border-radius: 4px; background: rgb(255, 255, 225); }"));
        // The topic is copied into the lambda, so each button keeps its own value.
        const int topic = entry.topic;
        connect(button, &QToolButton::clicked, this, [this, topic] {
            if (topic == 0)
                close();
            else
                openHelpTopic(topic);
        });
        QLabel* label = makeLabel(this, entry.label, QString::fromUtf8(entry.text), labelStyle);
        placePixels(label, QRect(ButtonLeft + ButtonSize + 12, top, 220, ButtonSize));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        outline(label);
    }
}

void HelpMenuWindow::buildDecoration()
{
    m_questionMark = makeLabel(this, "lblk", QStringLiteral("?"),
                               QStringLiteral("color: rgb(230, 0, 0); font-weight: bold; font-size: 40px;"));
    m_questionMark->setToolTip(QStringLiteral("?????????"));
    placePixels(m_questionMark, QRect(8, 0, 36, 48));

    QLabel* title = makeLabel(this, "lblx", QStringLiteral("AIDES, REQUETES, DIVERSES INFOS."),
                              QStringLiteral("color: rgb(0, 20, 90); font-weight: bold; font-size: 14px;"));
    // The title is 318 wide and starts at 520 - 330 = 190. Its right edge is therefore 508, 12
    // pixels from the window's edge, and the text is right-aligned against it.
    placePixels(title, QRect(WindowSize.width() - 330, 12, 318, 24));
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("ima"));
    placePixels(image, PictureArea);
    showPicture(image, QStringLiteral("help-picture"), PictureArea.size());

    m_sentence = makeLabel(this, "lblz",
                           QStringLiteral("Jeu de lettres, émulateur de Carrelot qui n'a pas sa réputation "
                                          "mais lui ressemble par son fonctionement."),
                           QStringLiteral("color: white; background: rgba(0, 0, 60, 170); font-weight: bold;"
                                          " font-size: 12px; padding: 6px; border-radius: 6px;"));
    m_sentence->setWordWrap(true);
    m_sentence->setAlignment(Qt::AlignCenter);
    // Inset by 8 and 38, the sentence takes 308..492 across and 86..206 down. It stays inside the
    // picture and blinks over its middle.
    placePixels(m_sentence, PictureArea.adjusted(8, 38, -8, -38));
}

void HelpMenuWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The stripes are painted on every repaint, so they fill the window again after any redraw.
    paintStripes(painter, rect(), stripesOver(greenToBlue(250), oneBandStripes(greenToBlue, 1.0, false)));
}

// The topics from the keyboard: the arrows go up and down the buttons, Enter (or Space) presses
// the one that has the focus. Escape closes the window.
void HelpMenuWindow::keyPressEvent(QKeyEvent* event)
{
    // When the focus is on something other than a topic button, this is null. Enter then falls
    // through to QDialog's own handling, as every other key does.
    auto* button = qobject_cast<QToolButton*>(focusWidget());
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (button) {
            button->click();
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Down moves forward in the focus chain and Up moves back. In both cases the key stops
        // here.
        focusNextPrevChild(event->key() == Qt::Key_Down);
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

// The viewer is modal over this window; when it closes, another topic can be chosen.
void HelpMenuWindow::openHelpTopic(int topic)
{
    // The topic is recorded before the viewer opens, so helpTopic() already reports it while the
    // viewer is showing.
    m_helpTopic = topic;
    // The viewer lives on the stack. exec() blocks the menu until it closes, and then it is
    // destroyed.
    HelpViewer viewer(m_folder, topic, this);
    viewer.exec();
}

void HelpMenuWindow::toggleSentence()
{
    m_sentence->setHidden(!m_sentence->isHidden());
}

void HelpMenuWindow::stepQuestionMark()
{
    int top = m_questionMark->y() + pixels(QuestionStep);
    // The comparison is made after both values go through pixels(), so the cycle keeps its seven
    // ticks at any zoom.
    if (top > pixels(QuestionLowest))
        top = 0;
    m_questionMark->move(m_questionMark->x(), top);
}

}  // namespace tessimo
