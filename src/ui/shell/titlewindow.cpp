// frmxx: the title shown at start and at quit; it closes itself after two seconds.
#include "ui/shell/titlewindow.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/look.h"
#include "ui/common/windowtimer.h"

namespace tessimo {

namespace {
constexpr int WidthTwips = 8070;
constexpr int HeightTwips = 5265;
const QColor PaleYellow(255, 255, 192);
}  // namespace

TitleWindow::TitleWindow(QWidget* parent, double timeScale)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmxx"));
    fixSizeTwips(this, QSize(WidthTwips, HeightTwips));
    // The selector limits the black background to the dialog itself, so the labels keep their own
    // palette.
    setStyleSheet(QStringLiteral("QDialog#frmxx { background: black; }"));

    auto* label = new QLabel(QStringLiteral("TESSIMO"), this);
    label->setObjectName(QStringLiteral("Label1"));
    // The title font is built bold at 72 points, then setFontPoints sets its size again.
    QFont font(QStringLiteral("Liberation Serif"), 72, QFont::Bold);
    label->setFont(font);
    setFontPoints(label, 72);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, PaleYellow);
    label->setPalette(palette);
    // The note shares the title's pale yellow palette and stays hidden until setNote gives it
    // text.
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lblNote"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setWordWrap(true);
    m_note->setPalette(palette);
    setFontPoints(m_note, 11);
    m_note->hide();
    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the title all spare height; the note takes only what it needs below.
    layout->addWidget(label, 1);
    layout->addWidget(m_note);

    // Fires once, after ShowMilliseconds adjusted by timeScale; reject does nothing, so this
    // accept is what closes the window.
    new WindowTimer(this, QStringLiteral("Timer1"), ShowMilliseconds, timeScale, [this] { accept(); },
                    WindowTimer::Repeat::Once);
}

void TitleWindow::setNote(const QString& text)
{
    m_note->setText(text);
    // An empty text hides the line again.
    m_note->setVisible(!text.isEmpty());
}

void TitleWindow::showEvent(QShowEvent* event)
{
    // Centred on the screen, whoever owns it.
    centreOnScreen(this);
    QDialog::showEvent(event);
}

}  // namespace tessimo
