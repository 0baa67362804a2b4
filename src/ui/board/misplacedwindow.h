// The misplaced-letter window `fmess`: explains the placement rule after a refused drop. Not
// modal; two faces take turns while a third picture blinks, and it closes itself 4800 ms after
// it opened.
#pragma once

#include <QWidget>

class QLabel;

namespace tessimo {

class MisplacedWindow : public QWidget {
    Q_OBJECT
public:
    MisplacedWindow(double timeScale, QWidget* parent = nullptr);

    // Brings the window to the front again; its time to live does not restart.
    void showAgain();

    QLabel* faceOne() const { return m_face1; }
    QLabel* faceTwo() const { return m_face2; }
    QLabel* blinker() const { return m_blink; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    QLabel* addText(const QString& name, const QString& text, const QRect& geometry);
    QLabel* addPicture(const QString& name, const QString& picture, const QString& toolTip, int left);
    void swapFaces();

    QLabel* m_face1;
    QLabel* m_face2;
    QLabel* m_blink;
};

}  // namespace tessimo
