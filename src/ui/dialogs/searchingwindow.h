// frmcher: the searching window shown while a move's words are looked up. It animates four
// pictures and closes itself after 1.6 seconds; the look-ups start once it has closed.
#pragma once

#include "ui/common/turndialog.h"

class QLabel;

namespace tessimo {

class SearchingWindow : public TurnDialog {
    Q_OBJECT
public:
    explicit SearchingWindow(QWidget* parent, double timeScale = 1.0);

    int searchFrame() const { return m_searchFrame; }

Q_SIGNALS:
    void frameShown(int frame);

private:
    void showNextFrame();

    QLabel* m_img;
    int m_searchFrame = 0;   // 0 until the first tick, then 1..4
};

}  // namespace tessimo
