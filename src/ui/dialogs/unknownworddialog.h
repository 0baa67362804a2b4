// messagefaux: the unknown-word dialog. The player refuses the word (the move goes back to the
// rack) or adds it after the warning dicinf; the help button opens the help over it.
#pragma once

#include <functional>

#include "core/game/playerdialogs.h"
#include "ui/common/soundservice.h"
#include "ui/common/turndialog.h"

class QLabel;
class QLineEdit;

namespace tessimo {

class UnknownWordDialog : public TurnDialog {
    Q_OBJECT
public:
    UnknownWordDialog(QWidget* parent, const QString& word, std::function<void()> helpOpener,
                      SoundService& sound, double timeScale = 1.0);

    UnknownWordAnswer answer() const { return m_answer; }
    void setWordsNote(const QString& note) { m_wordsNote = note; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void hopQuestionMark();
    void refuse();
    void add();
    void openHelp();
    void showWord();

    QString m_word;
    std::function<void()> m_helpOpener;
    SoundService& m_sound;
    QString m_wordsNote;
    UnknownWordAnswer m_answer = UnknownWordAnswer::Refuse;
    QLineEdit* m_txtmo = nullptr;
    QLabel* m_txt1 = nullptr;
    WindowTimer* m_timer1 = nullptr;
    int m_hopLeft;   // twips
};

}  // namespace tessimo
