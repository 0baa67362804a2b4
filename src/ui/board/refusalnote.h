// Why VALIDER sent the move back: a short message beside the racks, away from the board's
// centre, in the misplaced-letter window's colours. Not modal; it closes itself.
#pragma once

#include "ui/common/turndialog.h"

class QLabel;

namespace tessimo {

class RefusalNote : public TurnDialog {
    Q_OBJECT
public:
    static constexpr int LifeMs = 3600;

    RefusalNote(QWidget* parent, const QString& text, double timeScale);

    QString text() const;
    // A new refusal while the note shows: its text, and its time to live starts again.
    void say(const QString& text);

private:
    QLabel* m_text;
    WindowTimer* m_life;
};

}  // namespace tessimo
