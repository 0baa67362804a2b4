// mesJoueur: names the player whose turn begins and closes itself after two seconds.
#pragma once

#include "ui/common/turndialog.h"

namespace tessimo {

class AnnouncementWindow : public TurnDialog {
    Q_OBJECT
public:
    AnnouncementWindow(QWidget* parent, const QString& text, double timeScale = 1.0);
};

}  // namespace tessimo
