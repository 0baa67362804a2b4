// What a dragged rack tile carries.
#include "ui/common/tiledrag.h"

#include <QMimeData>

#include "core/model/letters.h"
#include "ui/common/look.h"

namespace tessimo {

namespace {
// Designed side of the drag icon, which pixels() turns into a pixel size.
constexpr int DragIconSize = 32;
}

QMimeData* tileMimeData(const DraggedTile& tile)
{
    // The object is returned without a parent, so whoever receives it must own it.
    auto* data = new QMimeData;
    // The payload is ASCII "player slot": player 1, slot 4 gives "1 4".
    data->setData(QString::fromLatin1(TileMimeType),
                  QByteArray::number(tile.player) + ' ' + QByteArray::number(tile.slot));
    return data;
}

std::optional<DraggedTile> draggedTile(const QMimeData* data)
{
    // A drag with no data or without this program's type yields nothing.
    if (data == nullptr || !data->hasFormat(QString::fromLatin1(TileMimeType)))
        return std::nullopt;
    const QList<QByteArray> parts = data->data(QString::fromLatin1(TileMimeType)).split(' ');
    if (parts.size() != 2)
        return std::nullopt;
    bool playerOk = false;
    bool slotOk = false;
    const DraggedTile tile{parts[0].toInt(&playerOk), parts[1].toInt(&slotOk)};
    // The payload must be exactly two integers, with the player 0 or 1 and the slot in
    // 0..RackSize-1. Anything else is refused, so a malformed payload never reaches the game.
    if (!playerOk || !slotOk || tile.player < 0 || tile.player > 1 || tile.slot < 0
        || tile.slot >= RackSize)
        return std::nullopt;
    return tile;
}

QPixmap dragIcon(char tile)
{
    const int position = letterImageIndex(std::string_view(&tile, 1));
    // Index 0 means the tile text has no picture, and the icon is then an empty pixmap.
    if (position == 0)
        return QPixmap();
    return tilePixmap(position, pixels(QSize(DragIconSize, DragIconSize)));
}

}  // namespace tessimo
