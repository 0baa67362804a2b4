// The new-game options window `demar`.
#include "ui/shell/optionswindow.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include "ui/common/look.h"
#include "ui/common/windowtimer.h"
#include "core/game/computerplayer.h"
#include "core/game/game.h"

namespace tessimo {

namespace {

// Intervals of the picture and letter timers in milliseconds; each WindowTimer also receives the
// constructor's timeScale.
constexpr int PictureMs = 800;
constexpr int LetterMs = 300;
// Frame counts for nextFrame: pictures run options-01 to options-25, letters 1 to 26.
constexpr int PictureCount = 25;
constexpr int LetterCount = 26;   // "A" to "Z": the joker and the empty slot never show
// Stripe layout for paintEvent, in twips like every position in this window.
constexpr int StripeTopTwips = 30;
constexpr int StripeStepTwips = 13;
// Pixmap sizes in twips; the picture label is placed 60 twips wider and taller than its pixmap,
// room for its 2-pixel box frame.
const QSize PictureSizeTwips(1680, 1680);
const QSize LetterSizeTwips(960, 960);

// Pale yellow on a transparent background, so the labels show the painted stripes beneath;
// buildLevelList wraps it in a rule that adds a grey-green colour for the disabled state.
const char* const TextStyle = "color: rgb(255, 255, 192); background: transparent;";

// A name shows in a rack's one-line title and in the announcement beside "à toi de jouer".
constexpr int MaxNameLength = 20;

// The text on one line: each line break (CR LF counts as one) or other control becomes a blank.
QString oneLine(QString text)
{
    // CR LF goes first so the pair becomes a single blank; the loop alone would make two. Example:
    // "Ana\r\nBo", seven characters, gives "Ana Bo", six.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // A lone CR, LF, tab or other control character, and the Unicode line and paragraph
    // separators, each become one blank, so this step keeps the length.
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return text;
}

QString text(const char* utf8)
{
    // Turns a UTF-8 literal into a QString so the accented captions and tips keep their letters.
    return QString::fromUtf8(utf8);
}

QString fromView(std::string_view utf8)
{
    // A string_view need not end with a null, so its size is passed explicitly.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The next frame of an animation running 1..count, then 1 again.
int nextFrame(int frame, int count)
{
    // Example with count 25: frame 24 gives 25, frame 25 gives 1, and 0, the value before any
    // tick, gives 1.
    return frame >= count ? 1 : frame + 1;
}

}  // namespace

OptionsWindow::OptionsWindow(OptionsAnimation& animation, double timeScale, QWidget* parent)
    : QWidget(parent), m_animation(animation)
{
    setObjectName(QStringLiteral("demar"));
    setWindowTitle(QString(27, QLatin1Char(' ')) + QStringLiteral("OPTIONS DU JEU"));
    buildControls();
    // Both timers are direct children of the window, which is how hideEvent and showEvent find
    // them to stop and start them.
    new WindowTimer(this, QStringLiteral("Timer1"), PictureMs, timeScale, [this] { nextPicture(); });
    new WindowTimer(this, QStringLiteral("Timer2"), LetterMs, timeScale, [this] { nextLetter(); });
    // Puts the frames kept in the OptionsAnimation on screen at once, so a reopened window does
    // not wait for a tick; on the first run both are 0 and nothing is drawn.
    showFrames();
}

void OptionsWindow::customEvent(QEvent* event)
{
    if (event->type() == zoomChangeEvent())
        showFrames();   // the pictures drawn again at their new size
    QWidget::customEvent(event);
}

void OptionsWindow::buildControls()
{
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("ima"));
    m_picture->setToolTip(text("Mais non, c'est pas là le jeu!"));
    m_picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_picture->setLineWidth(2);
    setZoomedStyleSheet(m_picture, QStringLiteral("color: rgb(255, 255, 192); background: rgb(0, 60, 30);"));
    placeTwips(m_picture, QRect(QPoint(300, 240), PictureSizeTwips + QSize(60, 60)));
    m_picture->setAlignment(Qt::AlignCenter);

    m_letter = new QLabel(this);
    m_letter->setObjectName(QStringLiteral("iml"));
    m_letter->setToolTip(text("ça, ce sont des lettres qui défilent."));
    placeTwips(m_letter, QRect(QPoint(4500, 600), LetterSizeTwips));

    m_one = addOption(QStringLiteral("Opt0"), QStringLiteral(" 1 Joueur."),
                      text("Jouez seul(e), vous êtes sûr(e) de gagner."), QRect(2400, 510, 1920, 390));
    m_two = addOption(QStringLiteral("Opt2"), QStringLiteral(" 2 Joueurs."),
                      text("Jouez à deux, c'est bien mieux."), QRect(2400, 1140, 1920, 390));
    m_computer = addOption(QStringLiteral("Opt3"), text(" Contre l'ordinateur."),
                           text("Jouez contre Tessimo, et en plus il ne triche pas!"),
                           QRect(2400, 1770, 3360, 390));
    // toggled runs choose when an option becomes checked; clicked also runs it when the player
    // clicks the option that is already checked, which sets the focus and selects the name again.
    // When both fire, the second call finds the mode unchanged and only repeats the focus.
    connect(m_one, &QRadioButton::toggled, this, [this](bool on) { if (on) choose(1); });
    connect(m_two, &QRadioButton::toggled, this, [this](bool on) { if (on) choose(2); });
    connect(m_computer, &QRadioButton::toggled, this, [this](bool on) { if (on) choose(2, true); });
    connect(m_one, &QRadioButton::clicked, this, [this] { choose(1); });
    connect(m_two, &QRadioButton::clicked, this, [this] { choose(2); });
    connect(m_computer, &QRadioButton::clicked, this, [this] { choose(2, true); });
    buildLevelList();

    addLabel(text("Nom du joueur N° 1:"), QRect(360, 3000, 5100, 300));
    m_name1 = addNameBox(QStringLiteral("txt1"), QStringLiteral("Joueur1"),
                         text("Là,joueur1, tu écrit ton prénom."), 3330);
    addLabel(text("Nom du joueur N° 2:"), QRect(360, 4080, 5100, 300));
    m_name2 = addNameBox(QStringLiteral("txt2"), QStringLiteral("Joueur2"),
                         text("Là,joueur2, tu écrit ton prénom."), 4410);

    // Hidden until setComputerNote gives it text and the computer is chosen; choose and
    // setComputerNote both apply that rule.
    m_computerNote = new QLabel(this);
    setZoomedStyleSheet(m_computerNote, QString::fromLatin1(TextStyle));
    setFontPoints(m_computerNote, 8);
    placeTwips(m_computerNote, QRect(360, 4850, 5190, 660));
    m_computerNote->setObjectName(QStringLiteral("computerNote"));
    m_computerNote->setWordWrap(true);
    m_computerNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_computerNote->hide();

    m_ok = addButton(QStringLiteral("cmdok"), QStringLiteral("Valider"),
                     text("Validation & lancement du jeu."), 360);
    // The default button; keyPressEvent clicks it on Enter unless a button has the focus.
    m_ok->setDefault(true);
    m_help = addButton(QStringLiteral("cmdaid"), QStringLiteral("Aide"),
                       text("Comment on fait...?"), 2100);
    m_cancel = addButton(QStringLiteral("cmdx"), QStringLiteral("Annuler"),
                         text("Oh, pis non, j'ai pas envie, na!"), 3840);
    connect(m_ok, &QPushButton::clicked, this, &OptionsWindow::validate);
    connect(m_help, &QPushButton::clicked, this, &OptionsWindow::helpRequested);
    // Zero players marks the window as cancelled: validate then does nothing, and the next
    // showEvent chooses one player again.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_playerCount = 0;
        Q_EMIT cancelled();
    });
    // Tab order follows the controls from top to bottom, then the buttons from left to right.
    setTabOrder(m_one, m_two);
    setTabOrder(m_two, m_computer);
    setTabOrder(m_computer, m_levels);
    setTabOrder(m_levels, m_name1);
    setTabOrder(m_name1, m_name2);
    setTabOrder(m_name2, m_ok);
    setTabOrder(m_ok, m_help);
    setTabOrder(m_help, m_cancel);
}

QRadioButton* OptionsWindow::addOption(const QString& name, const QString& caption,
                                       const QString& toolTip, const QRect& geometry)
{
    auto* option = new QRadioButton(caption, this);
    option->setObjectName(name);
    option->setToolTip(toolTip);
    placeTwips(option, geometry);
    // Each of the three options gets pale yellow text and a bold 11-point caption.
    QPalette pale = option->palette();
    pale.setColor(QPalette::WindowText, QColor(255, 255, 192));
    option->setPalette(pale);
    QFont bold = option->font();
    bold.setBold(true);
    option->setFont(bold);
    setFontPoints(option, 11);
    return option;
}

// The computer's strength, chosen only for a game against it.
void OptionsWindow::buildLevelList()
{
    // choose enables this label and the list only for a game against the computer; the :disabled
    // rule greys the label otherwise.
    m_levelLabel = addLabel(text("Niveau de Tessimo:"), QRect(360, 2370, 2400, 300));
    m_levelLabel->setObjectName(QStringLiteral("lblNiveau"));
    setZoomedStyleSheet(m_levelLabel, QStringLiteral("QLabel { %1 } QLabel:disabled { color: rgb(150, 170, 150); }")
                                    .arg(QString::fromLatin1(TextStyle)));
    m_levels = new QComboBox(this);
    m_levels->setObjectName(QStringLiteral("cboNiveau"));
    // One entry per ComputerLevels value, in that order, so the list's index is what
    // startRequested passes as the level.
    for (ComputerLevel level : ComputerLevels)
        m_levels->addItem(fromView(levelTitle(level)));
    m_levels->setToolTip(text("Du plus gentil au plus coriace: à vous de voir."));
    placeTwips(m_levels, QRect(2850, 2310, 2700, 420));
    // The last level chosen comes back from the OptionsAnimation; the connection below, made after
    // this line, writes each new choice into it.
    m_levels->setCurrentIndex(m_animation.levelIndex);
    connect(m_levels, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_animation.levelIndex = index; });
}

QLabel* OptionsWindow::addLabel(const QString& caption, const QRect& geometry)
{
    auto* label = new QLabel(caption, this);
    setZoomedStyleSheet(label, QString::fromLatin1(TextStyle));
    setBold(label);
    placeTwips(label, geometry);
    return label;
}

QLineEdit* OptionsWindow::addNameBox(const QString& name, const QString& initial,
                                     const QString& toolTip, int top)
{
    auto* box = new QLineEdit(initial, this);
    box->setObjectName(name);
    box->setToolTip(toolTip);
    // Every name box has the same left edge, width and height; only its top differs.
    placeTwips(box, QRect(360, top, 5190, 390));
    // Typing stops at MaxNameLength characters.
    box->setMaxLength(MaxNameLength);
    // A pasted name with line breaks becomes one line.
    connect(box, &QLineEdit::textChanged, box, [box](const QString& typed) {
        // Setting the text inside textChanged emits the signal again, but the new text is already
        // one line, so the second call changes nothing.
        const QString line = oneLine(typed);
        if (line != typed) {
            // The cursor moves back by the number of characters removed; example: "Ana\r\nBo"
            // pasted with the cursor at 7 becomes "Ana Bo" with the cursor at 6.
            const int cursor = box->cursorPosition() - int(typed.size() - line.size());
            box->setText(line);
            box->setCursorPosition(cursor);
        }
    });
    // Lets eventFilter see mouse presses in the box.
    box->installEventFilter(this);
    return box;
}

QPushButton* OptionsWindow::addButton(const QString& name, const QString& caption,
                                      const QString& toolTip, int left)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    // All three buttons share one row and one size; only the left edge differs.
    placeTwips(button, QRect(left, 5550, 1620, 510));
    return button;
}

void OptionsWindow::hideEvent(QHideEvent* event)
{
    // The animations run while the window is open, from the frame where they stopped.
    for (WindowTimer* timer : findChildren<WindowTimer*>(Qt::FindDirectChildrenOnly))
        timer->stop();
    QWidget::hideEvent(event);
}

void OptionsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The base handler runs first, then the timers restart from the frames kept in the
    // OptionsAnimation.
    for (WindowTimer* timer : findChildren<WindowTimer*>(Qt::FindDirectChildrenOnly))
        timer->start();
    // The window opens with " 1 Joueur." chosen and the first name box ready.
    if (m_playerCount == 0) {
        // Checking the option runs choose through toggled only if it was unchecked; the direct
        // call covers the case where it already was checked.
        m_one->setChecked(true);
        choose(1);
    }
}

void OptionsWindow::choose(int playerCount, bool computer)
{
    m_playerCount = playerCount;
    // The name swap happens only when the mode changes, so a repeated choose leaves the saved name
    // alone. Example: the box holds "Joueur2"; choosing the computer saves it and shows
    // ComputerName read-only; choosing two players brings "Joueur2" back and makes the box
    // editable.
    if (computer != m_againstComputer) {
        // The second box shows the computer's name while it plays, and gets its text back after.
        m_againstComputer = computer;
        if (computer)
            m_secondName = m_name2->text();
        m_name2->setText(computer ? fromView(ComputerName) : m_secondName);
        m_name2->setReadOnly(computer);
    }
    // The level controls and the note are set on every call, whatever the mode before.
    m_levelLabel->setEnabled(computer);
    m_levels->setEnabled(computer);
    m_computerNote->setVisible(computer && !m_computerNote->text().isEmpty());
    // The whole name selected: a typed name replaces it, as a click empties it.
    QLineEdit* box = playerCount == 2 && !computer ? m_name2 : m_name1;
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void OptionsWindow::setComputerNote(const QString& note)
{
    m_computerNote->setText(note);
    // Same rule as in choose, so a note set while another mode is chosen waits for the computer
    // option.
    m_computerNote->setVisible(m_againstComputer && !note.isEmpty());
}

void OptionsWindow::validate()
{
    // Nothing is chosen before the first show or after a cancel, and "Valider" then starts
    // nothing.
    if (m_playerCount == 0)
        return;
    const std::string name1 = playerNameFromBox(m_name1->text().toStdString(), 0);
    // Against the computer the count is 2, the second name is ComputerName itself rather than the
    // box's text, and the level is the list's index; otherwise the second name is empty for one
    // player and the level is -1.
    if (m_againstComputer) {
        Q_EMIT startRequested(2, name1, std::string(ComputerName), m_levels->currentIndex());
        return;
    }
    const std::string name2 =
        m_playerCount == 2 ? playerNameFromBox(m_name2->text().toStdString(), 1) : std::string();
    Q_EMIT startRequested(m_playerCount, name1, name2, -1);
}

bool OptionsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A click into a name box empties it; the computer's name stays.
    if (event->type() == QEvent::MouseButtonPress && (watched == m_name1 || watched == m_name2)
        && !static_cast<QLineEdit*>(watched)->isReadOnly())
        static_cast<QLineEdit*>(watched)->clear();
    // The press is not consumed, so it still reaches the box and places the cursor in it.
    return QWidget::eventFilter(watched, event);
}

void OptionsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape goes through "Annuler", so it does what a click does: zero players, then
        // cancelled.
        m_cancel->click();
        return;
    }
    // Every key other than Return and Enter gets the usual handling.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Enter presses the button that has the focus, else the default button "Valider".
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    else
        m_ok->click();
}

void OptionsWindow::nextPicture()
{
    // Each tick advances the frame kept in the OptionsAnimation, so the frame outlives the window.
    m_animation.pictureFrame = nextFrame(m_animation.pictureFrame, PictureCount);
    showFrames();
}

void OptionsWindow::nextLetter()
{
    m_animation.letterFrame = nextFrame(m_animation.letterFrame, LetterCount);
    showFrames();
}

void OptionsWindow::showFrames()
{
    // Frame 0 means no tick has run yet, and the label is left as it is; the picture name carries
    // the frame in two digits, so frame 7 draws options-07.
    if (m_animation.pictureFrame > 0)
        m_picture->setPixmap(picture(QStringLiteral("options-%1").arg(m_animation.pictureFrame, 2, 10,
                                                                      QLatin1Char('0')),
                                     twips(PictureSizeTwips)));
    // The letter frame, 1 to 26, goes to tilePixmap as it stands.
    if (m_animation.letterFrame > 0)
        m_letter->setPixmap(tilePixmap(m_animation.letterFrame, twips(LetterSizeTwips)));
}

void OptionsWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The stripes cover the whole window over green, built from the stripe constants above.
    paintStripes(painter, rect(),
                 stripesOver(QColor(0, 128, 0), twoBandStripes(StripeStepTwips, StripeStepTwips),
                             StripeTopTwips));
}

}  // namespace tessimo
