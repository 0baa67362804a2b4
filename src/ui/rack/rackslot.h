// One slot `im1(i)` of a rack window: shows its tile's picture, the empty-slot picture or
// nothing, and tells its rack when a mouse button goes down on it.
#pragma once

#include <QWidget>

namespace tessimo {

class RackSlot : public QWidget {
    Q_OBJECT
public:
    RackSlot(int index, QWidget* parent = nullptr);

    int index() const { return m_index; }
    char tag() const { return m_tag; }
    void setContent(char tag, bool showsEmptyPicture);

Q_SIGNALS:
    void pressed(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void updateToolTip();

    int m_index;
    char m_tag = '.';
    bool m_showsEmptyPicture = false;
    bool m_hovered = false;   // the designed tooltip stands until the pointer first moves here
};

}  // namespace tessimo
