// The short message that the computer passes its turn ("Tessimo passe son tour."), in the look
// of the next-player announcement; it closes itself after two seconds.
#pragma once

#include "ui/common/turndialog.h"

namespace tessimo {

class PassNotice : public TurnDialog {
    Q_OBJECT
public:
    PassNotice(QWidget* parent, const QString& text, double timeScale = 1.0);
};

}  // namespace tessimo
