// dicinf: the warning shown before a word is added to the word files, with where the players'
// words are kept. It only informs: however it is closed, the addition goes on.
#pragma once

#include "ui/common/soundservice.h"
#include "ui/common/turndialog.h"

class QLabel;

namespace tessimo {

class AdditionWarning : public TurnDialog {
    Q_OBJECT
public:
    AdditionWarning(QWidget* parent, SoundService& sound, double timeScale = 1.0,
                    const QString& wordsNote = {});

private:
    void blink();

    SoundService& m_sound;
    QLabel* m_imax;
};

}  // namespace tessimo
