// Every picture the windows ask for is compiled in, valid, and draws something at game size.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

namespace {

// Builds the names stem-1 to stem-count, with the number zero-padded to `width` digits. For
// example, numbered("options", 25, 2) gives "options-01" to "options-25", while
// numbered("searching", 4) gives "searching-1" to "searching-4". A count below 1 gives an empty
// list.
QStringList numbered(const QString& stem, int count, int width = 1)
{
    QStringList names;
    for (int k = 1; k <= count; ++k)
        names << QStringLiteral("%1-%2").arg(stem).arg(k, width, 10, QLatin1Char('0'));
    return names;
}

// The 26 letters from A to Z, in order, then the joker: 27 names. The order matters because
// picturesInASeriesDiffer compares each tile only with the one before it.
QStringList tileNames()
{
    QStringList names;
    for (char c = 'A'; c <= 'Z'; ++c)
        names << QStringLiteral("tile-%1").arg(QLatin1Char(c));
    return names << "tile-joker";
}

QStringList squareNames()
{
    return {"square-plain", "square-lcd", "square-lct", "square-mcd", "square-mct", "square-centre"};
}

// Only the names listed here go through the first test, so a picture left out of this list is
// never checked for being compiled in.
QStringList allNames()
{
    return tileNames() + squareNames()
        + QStringList{"slot-empty", "pointer-board", "pointer-bag", "pointer-rack",
                      "misplaced-face1", "misplaced-face2", "misplaced-blink",
                      "unknown-add", "unknown-ok", "unknown-help", "warning",
                      "pass-turn", "pass-stop", "pass-cancel",
                      "help-topic1", "help-topic2", "help-topic3", "help-close", "help-picture",
                      "tessimo-icon", "vocatrix-icon"}
        + numbered("searching", 4) + numbered("joker", 7) + numbered("options", 25, 2);
}

// A path in the Qt resource system, so each picture must be compiled into the resources under the
// pictures prefix.
QString resource(const QString& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QImage render(const QString& name, int size)
{
    // Every pixel is cleared to transparent first, so any pixel the SVG leaves untouched has alpha
    // 0. opaquePixels and inkBounds depend on this.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // If the resource is missing or invalid, the renderer draws nothing and the image stays fully
    // transparent.
    QSvgRenderer renderer(resource(name));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

int opaquePixels(const QImage& image)
{
    // A pixel counts only if its alpha is above 200, so faint anti-aliased edges do not count.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 200 ? 1 : 0;
    return count;
}

// The rows and columns, within `region`, of the pixels close to `ink`.
QRect inkBounds(const QImage& image, const QRect& region, QColor ink)
{
    // A default QRect is null. Uniting a null rect with a pixel rect gives that pixel rect, so the
    // result grows from the first match. If nothing matches, the result stays null with height 0,
    // and the height check then fails.
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            // The distance sums the RGB differences and ignores alpha. For example, a pixel at
            // (0x4e, 0x38, 0x1a) is 20 + 20 + 10 = 50 from the tile ink and matches, while a
            // difference of 60 or more does not.
            const int distance = std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green())
                                 + std::abs(c.blue() - ink.blue());
            if (c.alpha() > 200 && distance < 60)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

void addNameRows(const QStringList& names)
{
    // The column must exist before any row is added. Each row is tagged with the picture's name,
    // so a failure names the picture.
    QTest::addColumn<QString>("name");
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPictureIsValidAndDrawsAtGameSize_data() { addNameRows(allNames()); }
    // The checks run in order: the picture is compiled in, the SVG parses, its default size is
    // square, and enough of the cell is painted.
    void everyPictureIsValidAndDrawsAtGameSize()
    {
        QFETCH(QString, name);
        QVERIFY2(QFile::exists(resource(name)), "picture not compiled in");
        QSvgRenderer renderer(resource(name));
        QVERIFY(renderer.isValid());
        // A square default size means drawing into a square image keeps the picture's proportions.
        QCOMPARE(renderer.defaultSize().width(), renderer.defaultSize().height());
        // at least a fifth of a 47-pixel cell is painted: not a blank or broken picture
        QVERIFY(opaquePixels(render(name, 47)) > 47 * 47 / 5);
    }

    void boardSquaresCoverTheirWholeCell_data() { addNameRows(squareNames()); }
    void boardSquaresCoverTheirWholeCell()
    {
        QFETCH(QString, name);
        // All 2209 pixels must pass the alpha test, so a square may have no transparent margin and
        // no soft edge.
        QCOMPARE(opaquePixels(render(name, 47)), 47 * 47);
    }

    // On a board square at 100 % (700 twips, 47 pixels) the points of a tile and the second line
    // of a premium square are at least 10 pixels high, and inside their picture.
    void smallPrintIsTenPixelsHighOnTheBoard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QRect>("region");   // where the small print lies, in pixels
        const QColor tileInk(0x3a, 0x24, 0x10);
        // This covers x 24 to 46 and y 30 to 46, which is the bottom-right part of the cell.
        const QRect tilePoints(24, 30, 23, 17);
        // This covers the full width and y 26 to 46, which is the lower part of the cell.
        const QRect secondLine(0, 26, 47, 21);
        QTest::newRow("tile-A, 1 point") << "tile-A" << tileInk << tilePoints;
        QTest::newRow("tile-K, 10 points") << "tile-K" << tileInk << tilePoints;
        QTest::newRow("tile-Z, 10 points") << "tile-Z" << tileInk << tilePoints;
        QTest::newRow("square-lcd") << "square-lcd" << QColor(0x0d, 0x3a, 0x66) << secondLine;
        QTest::newRow("square-lct") << "square-lct" << QColor(Qt::white) << secondLine;
        QTest::newRow("square-mcd") << "square-mcd" << QColor(0x7a, 0x10, 0x28) << secondLine;
        QTest::newRow("square-mct") << "square-mct" << QColor(Qt::white) << secondLine;
    }
    void smallPrintIsTenPixelsHighOnTheBoard()
    {
        QFETCH(QString, name);
        QFETCH(QColor, ink);
        QFETCH(QRect, region);
        // The result is the bounding box of the ink-coloured pixels inside the region, not of the
        // whole picture.
        const QRect print = inkBounds(render(name, 47), region, ink);
        QVERIFY2(print.height() >= 10, qPrintable(QStringLiteral("%1 px high").arg(print.height())));
        // The print must start strictly below the region's top edge, and its bottom and right
        // edges must stay below 45. This leaves pixels 45 and 46 free at the cell's edge.
        QVERIFY(print.top() > region.top() && print.bottom() < 45 && print.right() < 45);
    }

    // Each letter, and each frame of an animation, must look different from its neighbour.
    void picturesInASeriesDiffer_data()
    {
        // Each row is one series, rendered at 32 pixels and compared in order.
        QTest::addColumn<QStringList>("series");
        QTest::newRow("tiles at rack size") << tileNames();
        QTest::newRow("squares") << squareNames();
        QTest::newRow("searching") << numbered("searching", 4);
        QTest::newRow("joker") << numbered("joker", 7);
        QTest::newRow("options") << numbered("options", 25, 2);
        QTest::newRow("faces") << QStringList{"misplaced-face1", "misplaced-face2"};
    }
    void picturesInASeriesDiffer()
    {
        QFETCH(QStringList, series);
        // Only neighbours are compared: two pictures further apart may be identical, and a series
        // of 0 or 1 names checks nothing.
        for (int k = 1; k < series.size(); ++k)
            QVERIFY2(render(series[k - 1], 32) != render(series[k], 32), qPrintable(series[k]));
    }

    // The pointers' hot spot is the top left corner, so the tip must be drawn there.
    void pointersHaveTheirTipAtTheTopLeft_data() { addNameRows({"pointer-board", "pointer-bag", "pointer-rack"}); }
    void pointersHaveTheirTipAtTheTopLeft()
    {
        QFETCH(QString, name);
        QSvgRenderer renderer(resource(name));
        // The pointer pictures must be exactly 32 by 32, not merely square.
        QCOMPARE(renderer.defaultSize(), QSize(32, 32));
        const QImage image = render(name, 32);
        // The tip must be drawn at (1, 1) or just below it at (1, 2), next to the hot spot.
        QVERIFY(qAlpha(image.pixel(1, 1)) > 0 || qAlpha(image.pixel(1, 2)) > 0);
        // The top-right corner must be fully transparent, so a picture filled edge to edge fails.
        QCOMPARE(qAlpha(image.pixel(31, 0)), 0);
    }
};

// The class is declared in this .cpp file, so the moc output for Q_OBJECT has to be included
// below.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
