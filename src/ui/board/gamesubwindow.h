// A game window inside the main window's MDI area: fixed size, no close, minimise or maximise
// box, placed in twips relative to the area; frameless where the window has no title bar, and
// not movable unless asked.
#pragma once

#include <QMdiSubWindow>
#include <optional>

namespace tessimo {

class GameSubWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    enum class Frame { TitleBar, None };

    GameSubWindow(QWidget* content, Frame frame, bool movable = false);

    // Places the whole window, frame included, at a rectangle given in twips.
    void placeFrame(const QRect& twipsRect);
    // Places the window's top left corner and sizes it around its content's fixed size.
    void placeAround(const QPoint& twipsTopLeft);
    // Both are done again at every zoom change, after the content has laid itself out.

    // Closes the window for good; a close requested any other way is refused.
    void closeForGood();

    // A highlighted title bar shows in the active colours whether or not the window is the
    // active one (the enabled rack); the others never show them.
    void setTitleHighlighted(bool highlighted);
    bool titleHighlighted() const { return m_highlighted; }

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void moveInArea(const QPoint& twipsTopLeft);

    std::optional<QRect> m_frame;
    std::optional<QPoint> m_topLeft;
    bool m_movable;
    bool m_closing = false;
    bool m_highlighted = false;
};

}  // namespace tessimo
