// What a dragged rack tile carries: which rack and which slot, under one private MIME type.
// The letter stays with the game; the board asks the game to drop "slot s of rack p".
#pragma once

#include <QPixmap>
#include <optional>

class QMimeData;

namespace tessimo {

struct DraggedTile {
    int player = 0;
    int slot = 0;
};

inline constexpr char TileMimeType[] = "application/x-tessimo-rack-tile";

QMimeData* tileMimeData(const DraggedTile& tile);
std::optional<DraggedTile> draggedTile(const QMimeData* data);

// The 32 x 32 drag icon of a tile text ('A'..'Z', '*'), drawn from the tile's picture.
QPixmap dragIcon(char tile);

}  // namespace tessimo
