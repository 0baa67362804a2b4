// frmjok: asks which letter a joker laid on the board stands for. Frameless; it closes only
// when a letter is accepted, by "Valider" (Enter), a click on the picture or the "&" key.
// A character that is no letter (accented letters stand for their base letter) is refused
// with a beep and the window stays open.
#pragma once

#include "ui/common/soundservice.h"
#include "ui/common/turndialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessimo {

class JokerWindow : public TurnDialog {
    Q_OBJECT
public:
    // animFrame: the picture the sweep reached in the previous showing (0 the first time).
    JokerWindow(QWidget* parent, int animFrame, SoundService& sound, double timeScale = 1.0);

    char jokerLetter() const { return m_jokerLetter; }   // ' ' until a letter is accepted
    int animFrame() const { return m_animFrame; }

Q_SIGNALS:
    void frameShown(int frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void textChanged(const QString& text);
    void validateClicked();
    bool ampersandPressed(QKeyEvent* event);
    void acceptLetter(const QString& typed);
    void nextFrame();
    void showFrame();

    SoundService& m_sound;
    QLineEdit* m_txt1 = nullptr;
    QPushButton* m_cmd1 = nullptr;
    QLabel* m_ima = nullptr;
    char m_jokerLetter = ' ';
    int m_animFrame;
    bool m_rising = true;   // animSweep "M"; false is "D"
};

}  // namespace tessimo
