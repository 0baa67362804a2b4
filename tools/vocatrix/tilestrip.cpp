// A word shown with the game's tile pictures.
#include "tilestrip.h"

#include <QPainter>

#include "core/model/letters.h"
#include "ui/common/look.h"

namespace tessimo {

namespace {

constexpr int tileSize = 34;
constexpr int gap = 3;
constexpr int mostTiles = 15;

}  // namespace

TileStrip::TileStrip(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TileStrip::setWord(const std::string& tiles)
{
    // Only the first 15 tiles are kept, which matches the width that sizeHint asks for.
    m_word = tiles.substr(0, mostTiles);
    update();
}

QSize TileStrip::sizeHint() const
{
    // 15 tiles of 34 pixels, each with a 3-pixel gap, give a width of 555. The height of 40 leaves
    // a gap above and below a tile.
    return {mostTiles * (tileSize + gap), tileSize + 2 * gap};
}

void TileStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    int x = 0;
    for (char letter : m_word) {
        const int position = letterImageIndex(std::string(1, letter));
        // A character whose picture index falls outside 1 to 26 draws nothing but still takes its
        // place, which leaves an empty slot.
        if (position > 0 && position <= 26)
            painter.drawPixmap(x, gap, tilePixmap(position, QSize(tileSize, tileSize)));
        x += tileSize + gap;
    }
}

}  // namespace tessimo
