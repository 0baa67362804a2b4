// What a screen reader says of a square or a tile.
#include "ui/common/spokennames.h"

#include <QStringList>

#include "core/model/boardgeometry.h"
#include "core/model/position.h"
#include "core/model/letters.h"

namespace tessimo {

namespace {

// Spoken name of a square's premium, or an empty string for a plain square; the start square is
// spoken as a double word square.
QString premiumName(int square)
{
    switch (squareKind(square)) {
    case SquareKind::DoubleLetter: return QStringLiteral("lettre compte double");
    case SquareKind::TripleLetter: return QStringLiteral("lettre compte triple");
    case SquareKind::DoubleWord:
    case SquareKind::Start: return QStringLiteral("mot compte double");
    case SquareKind::TripleWord: return QStringLiteral("mot compte triple");
    case SquareKind::Plain: break;
    }
    return QString();
}

}  // namespace

QString squareCoordinate(int square)
{
    // Rows become letters counted from 'A' and columns become numbers counted from 1, so row 7,
    // column 7 reads "H8".
    return QChar(u'A' + rowOf(square)) + QString::number(columnOf(square) + 1);
}

QString squareDescription(int square, char tag)
{
    QStringList parts{squareCoordinate(square)};
    // A plain square adds no premium part and reads in two parts, for example "A2, vide".
    if (const QString premium = premiumName(square); !premium.isEmpty())
        parts << premium;
    parts << (tag == '.' ? QStringLiteral("vide") : QStringLiteral("lettre ") + QChar::fromLatin1(tag));
    return parts.join(QStringLiteral(", "));
}

QString rackTileDescription(char tag)
{
    if (tag == '.')
        return QStringLiteral("vide");
    if (tag == '*')
        return QStringLiteral("joker");
    // The single tag character is passed to the letter table as a one-character view.
    const int points = letterValue(std::string_view(&tag, 1));
    // The plural "s" appears only above one point: a tag worth 1 reads "…, 1 point" and one worth
    // 2 reads "…, 2 points".
    return QStringLiteral("%1, %2 point%3").arg(QChar::fromLatin1(tag)).arg(points).arg(points > 1 ? "s" : "");
}

}  // namespace tessimo
