// One slot of a rack window.
#include "ui/rack/rackslot.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/model/letters.h"
#include "ui/common/look.h"
#include "ui/common/tiledrag.h"

namespace tessimo {

// A widget for one rack position that draws its tile, the tile's back, the empty-slot picture or
// nothing, always under a thin border. A press with any button emits pressed for the rack window
// to start a drag; a drop of another slot of the same player emits tileDropped with both indexes.
// The tag '.' marks an empty slot throughout.
RackSlot::RackSlot(int index, int player, QWidget* parent)
    : QWidget(parent), m_index(index), m_player(player)
{
    setObjectName(QStringLiteral("im1"));
    // Mouse tracking makes mouseMoveEvent run without a button held, so the tooltip follows the
    // tile on hover.
    setMouseTracking(true);
    setAcceptDrops(true);
    setContextMenuPolicy(Qt::PreventContextMenu);   // any button here starts a drag
}

void RackSlot::setContent(char tag, bool showsEmptyPicture)
{
    // Unchanged content returns early, so repeated refreshes cause no repaint.
    if (m_tag == tag && m_showsEmptyPicture == showsEmptyPicture)
        return;
    m_tag = tag;
    m_showsEmptyPicture = showsEmptyPicture;
    if (m_hovered)
        updateToolTip();
    update();
}

void RackSlot::setFaceDown(bool faceDown)
{
    if (m_faceDown == faceDown)
        return;
    m_faceDown = faceDown;
    if (m_hovered)
        updateToolTip();
    update();
}

void RackSlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Position 0 draws no picture; an empty slot shows EmptySlotPicture only when asked to.
    const int position = m_tag == '.' ? (m_showsEmptyPicture ? EmptySlotPicture : 0)
                                      : letterImageIndex(std::string_view(&m_tag, 1));
    if (m_faceDown && m_tag != '.')
        painter.drawPixmap(rect(), picture(QStringLiteral("tile-back"), size()));
    else if (position != 0)
        painter.drawPixmap(rect(), tilePixmap(position, size()));
    painter.setPen(QColor(20, 20, 40));
    // The rectangle is shrunk by one pixel so its right and bottom lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void RackSlot::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT pressed(m_index);
}

void RackSlot::mouseMoveEvent(QMouseEvent* event)
{
    m_hovered = true;
    updateToolTip();
    QWidget::mouseMoveEvent(event);
}

bool RackSlot::isOtherSlotOfThisRack(const QMimeData* data) const
{
    const std::optional<DraggedTile> tile = draggedTile(data);
    // A tile dropped back on its own slot, or one from the other player's rack, is refused.
    return tile && tile->player == m_player && tile->slot != m_index;
}

void RackSlot::dragEnterEvent(QDragEnterEvent* event)
{
    if (isOtherSlotOfThisRack(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void RackSlot::dropEvent(QDropEvent* event)
{
    if (!isOtherSlotOfThisRack(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT tileDropped(draggedTile(event->mimeData())->slot, m_index);
}

void RackSlot::updateToolTip()
{
    setToolTip(m_tag != '.' && !m_faceDown ? QStringLiteral("Prendre ?") : QString());
}

}  // namespace tessimo
