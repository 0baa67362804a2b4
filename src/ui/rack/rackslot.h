// One slot `im1(i)` of a rack window: shows its tile's picture (or its back, on the computer's
// rack), the empty-slot picture or nothing, tells its rack when a mouse button goes down on it,
// and takes a tile of its own rack dropped on it (the two slots swap).
#pragma once

#include <QWidget>

class QMimeData;

namespace tessimo {

class RackSlot : public QWidget {
    Q_OBJECT
public:
    RackSlot(int index, int player, QWidget* parent = nullptr);

    int index() const { return m_index; }
    char tag() const { return m_tag; }
    void setContent(char tag, bool showsEmptyPicture);
    // A face-down slot shows the back of its tile and offers nothing to take.
    void setFaceDown(bool faceDown);
    bool faceDown() const { return m_faceDown; }

Q_SIGNALS:
    void pressed(int index);
    void tileDropped(int fromSlot, int toSlot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void updateToolTip();

    bool isOtherSlotOfThisRack(const QMimeData* data) const;

    int m_index;
    int m_player;
    char m_tag = '.';
    bool m_showsEmptyPicture = false;
    bool m_faceDown = false;
    bool m_hovered = false;   // the designed tooltip stands until the pointer first moves here
};

}  // namespace tessimo
