// A game window inside the main window's MDI area.
#include "ui/board/gamesubwindow.h"

#include <QApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QScrollBar>

#include "ui/common/look.h"

namespace tessimo {

namespace {

const QColor QuietTitle(150, 150, 150);

Qt::WindowFlags flagsFor(GameSubWindow::Frame frame)
{
    if (frame == GameSubWindow::Frame::None)
        return Qt::SubWindow | Qt::FramelessWindowHint;
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

}  // namespace

GameSubWindow::GameSubWindow(QWidget* content, Frame frame, bool movable)
    : QMdiSubWindow(nullptr, flagsFor(frame)), m_movable(movable)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setSystemMenu(nullptr);
    setWidget(content);
    // The title bar keeps its size, as the menus do; what it holds follows the zoom.
    setFont(unzoomedFont());
    content->setFont(QApplication::font());
    setWindowTitle(content->windowTitle());
    connect(content, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
}

void GameSubWindow::placeFrame(const QRect& twipsRect)
{
    m_frame = twipsRect;
    m_topLeft.reset();
    setFixedSize(twips(twipsRect.size()));
    moveInArea(twipsRect.topLeft());
}

void GameSubWindow::placeAround(const QPoint& twipsTopLeft)
{
    m_topLeft = twipsTopLeft;
    m_frame.reset();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(size());
    moveInArea(twipsTopLeft);
}

// Positions are from the area's origin, wherever its scroll bars stand.
void GameSubWindow::moveInArea(const QPoint& twipsTopLeft)
{
    QPoint scrolled;
    if (QMdiArea* area = mdiArea())
        scrolled = QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    move(twips(twipsTopLeft) - scrolled);
}

void GameSubWindow::customEvent(QEvent* event)
{
    if (event->type() != zoomChangeEvent())
        return QMdiSubWindow::customEvent(event);
    if (widget())
        widget()->setFont(QApplication::font());
    if (m_frame)
        placeFrame(*m_frame);
    else if (m_topLeft)
        placeAround(*m_topLeft);
}

void GameSubWindow::setTitleHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    // The title bar takes the Highlight colour while its window is the active one and the Window
    // colour otherwise; one colour for both makes the bar say whose turn it is, whichever window
    // the player clicked last. Grey, dark enough for the white or black title of either state.
    QPalette palette = QApplication::palette(this);
    const QColor bar = highlighted ? palette.color(QPalette::Active, QPalette::Highlight) : QuietTitle;
    palette.setColor(QPalette::Active, QPalette::Highlight, bar);
    palette.setColor(QPalette::Inactive, QPalette::Window, bar);
    setPalette(palette);
}

void GameSubWindow::closeForGood()
{
    m_closing = true;
    close();
}

void GameSubWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

void GameSubWindow::mouseMoveEvent(QMouseEvent* event)
{
    // A fixed window's title bar does not drag it.
    if (!m_movable && (event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QMdiSubWindow::mouseMoveEvent(event);
}

void GameSubWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();   // no maximising or shading from the title bar
}

}  // namespace tessimo
