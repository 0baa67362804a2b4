/*
 * Paints one board square from its number and the tag it shows, plus a joker's mark when asked. A
 * free square ('.') gets its premium's picture; any other tag gets the plain square's picture with
 * the letter's tile drawn over it. Every square then gets a one-pixel dark green edge.
 */
#include "ui/common/boardpainting.h"

#include <QPainter>
#include <string_view>

#include "core/model/boardgeometry.h"
#include "core/model/letters.h"
#include "ui/common/look.h"

namespace tessimo {

namespace {

const QColor SquareEdge(20, 50, 30);
const QColor JokerMark(200, 40, 160);

}  // namespace

void paintBoardSquare(QPainter& painter, const QRect& area, int square, char tag)
{
    const QSize size = area.size();
    if (tag == '.') {
        painter.drawPixmap(area, squarePixmap(squareImageIndex(square), size));
    } else {
        // Picture position 1 maps to 'square-plain', so a covered premium no longer shows under
        // the tile.
        painter.drawPixmap(area, squarePixmap(1, size));
        const int position = letterImageIndex(std::string_view(&tag, 1));
        // A position of 0 draws no tile, leaving the plain square bare.
        if (position != 0)
            painter.drawPixmap(area, tilePixmap(position, size));
    }
    painter.setPen(SquareEdge);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void paintJokerMark(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // For a 40-pixel square at zoom 1, r is 6 and the disc's centre stands 9 pixels in from the
    // left and top edges.
    const qreal r = area.width() * 0.15;
    const QPointF centre(area.left() + r + pixels(3), area.top() + r + pixels(3));
    painter.setPen(QPen(Qt::white, 1.2 * zoomFactor()));
    painter.setBrush(JokerMark);
    painter.drawEllipse(centre, r, r);
    QFont font = painter.font();
    font.setPixelSize(int(r * 1.9));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(centre.x() - r, centre.y() - r * 0.8, 2 * r, 2 * r), Qt::AlignCenter,
                     QStringLiteral("*"));
    painter.restore();
}

}  // namespace tessimo
