// The modal windows of a turn, opened for the game.
#include "ui/dialogs/windowdialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "ui/common/look.h"
#include "ui/dialogs/announcementwindow.h"
#include "ui/dialogs/jokerwindow.h"
#include "ui/dialogs/resultwindow.h"
#include "ui/dialogs/searchingwindow.h"
#include "ui/dialogs/unknownworddialog.h"

namespace tessimo {

namespace {

// QString::fromStdString decodes the bytes as UTF-8. Every std::string from the game passes
// through here before it reaches a window.
QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

WindowDialogs::WindowDialogs(QWidget* parent, SoundService& sound, double timeScale)
    : m_parent(parent)
    , m_sound(sound)
    , m_timeScale(timeScale)
{
}

void WindowDialogs::setHelpOpener(std::function<void()> opener)
{
    m_helpOpener = std::move(opener);
}

void WindowDialogs::setBeforeResult(std::function<void()> beforeResult)
{
    m_beforeResult = std::move(beforeResult);
}

void WindowDialogs::showSearching()
{
    SearchingWindow window(m_parent, m_timeScale);
    // exec() blocks until the searching window accepts itself on its close timer.
    window.exec();
}

char WindowDialogs::askJokerLetter()
{
    // The sweep frame left by the previous joker window is handed in. It is read back after
    // exec(), so the next showing resumes from it.
    JokerWindow window(m_parent, m_jokerFrame, m_sound, m_timeScale);
    window.exec();
    m_jokerFrame = window.animFrame();
    return window.jokerLetter();
}

UnknownWordAnswer WindowDialogs::askUnknownWord(const std::string& word)
{
    UnknownWordDialog dialog(m_parent, fromUtf8(word), m_helpOpener, m_sound, m_timeScale);
    // The note must be set before exec(). The dialog hands it to the addition warning only when
    // its add button is pressed.
    dialog.setWordsNote(m_wordsNote);
    dialog.exec();
    return dialog.answer();
}

// The word and the reason are shown as plain text, whatever characters they hold.
void WindowDialogs::reportAdditionFailed(const std::string& word, const std::string& reason)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("DICTIONNAIRE"),
                    QStringLiteral("Le mot « %1 » n'a pas pu être ajouté au dictionnaire :\n%2")
                        .arg(fromUtf8(word), fromUtf8(reason)),
                    QMessageBox::Ok, m_parent);
    box.setObjectName(QStringLiteral("additionFailed"));
    box.setTextFormat(Qt::PlainText);
    box.setIconPixmap(picture(QStringLiteral("warning"), pixels(QSize(56, 56))));
    setZoomedStyleSheet(&box, QStringLiteral("QLabel#qt_msgbox_label { min-width: 430px; font-size: 13px; }"));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Bon, d'accord"));
    box.exec();
}

void WindowDialogs::announce(const std::string& text)
{
    AnnouncementWindow window(m_parent, fromUtf8(text), m_timeScale);
    window.exec();
}

ResultAnswer WindowDialogs::showResult(const std::string& message, const std::string& score1,
                                       const std::string& score2)
{
    // This runs before the result window is built, so its effect is in place when the window first
    // shows.
    if (m_beforeResult)
        m_beforeResult();
    ResultWindow window(m_parent, fromUtf8(message), fromUtf8(score1), fromUtf8(score2));
    window.exec();
    // The game closes as with "Fermer la partie" first; its record stays for the analysis.
    if (window.analysisAsked() && m_analysisOpener)
        QTimer::singleShot(0, m_analysisOpener);
    return window.answer();
}

}  // namespace tessimo
