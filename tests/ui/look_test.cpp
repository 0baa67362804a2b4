// The shared look: twips, striped backgrounds, pictures and pointers.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "ui/common/look.h"

using namespace tessimo;

namespace {

// Paints `spec` over a white image and returns it.
QImage striped(const StripeSpec& spec, QSize size)
{
    // The white fill makes every pixel the stripes leave alone read white, which the case below
    // the last copy relies on.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintStripes(painter, image.rect(), spec);
    return image;
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twipsBecomePixels();
    void twipStripesOverlapAndClamp_data();
    void twipStripesOverlapAndClamp();
    void pixelStripesLieOneBelowTheOther();
    void picturePositionsNameTheirFiles_data();
    void picturePositionsNameTheirFiles();
    void picturesAreDrawnAtTheAskedSize();
    void missingPictureGivesAPlainPixmap();
    void pointersComeFromTheirPictures();
};

void LookTest::twipsBecomePixels()
{
    // 15 twips make a pixel: 8070 / 15 = 538, 5265 / 15 = 351 and 10500 / 15 = 700.
    QCOMPARE(twips(8070), 538);
    QCOMPARE(twips(5265), 351);
    QCOMPARE(twips(700), 47);    // 46.7, rounded
    QCOMPARE(twips(10500), 700);
}

void LookTest::twipStripesOverlapAndClamp_data()
{
    // The rack's background: steps of 5 twips (a third of a pixel) then 3 twips, so several
    // copies fall on one pixel row and the last of them shows.
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("first row: copy 2 over copy 1 and the template") << 0 << QColor(0, 253, 3);
    QTest::newRow("row 10: copy 32") << 10 << QColor(0, 223, 33);
    QTest::newRow("row 83: copy 253, blue held at 255") << 83 << QColor(2, 0, 255);
    QTest::newRow("last row: copy 510, red held at 255") << 135 << QColor(255, 0, 0);
    QTest::newRow("below the last copy: untouched") << 136 << QColor(Qt::white);
}

void LookTest::twipStripesOverlapAndClamp()
{
    QFETCH(int, row);
    QFETCH(QColor, colour);
    // The image is taller than the stripes reach, so row 136 keeps the white fill.
    const QImage image = striped(twoBandStripes(5, 3), QSize(40, 200));
    QCOMPARE(image.pixelColor(0, row), colour);
    // Both edge columns are checked, so the stripe must span the image's width.
    QCOMPARE(image.pixelColor(39, row), colour);   // the full width
}

void LookTest::pixelStripesLieOneBelowTheOther()
{
    // Lines lie one pixel high, one below the next; row 251 is the first past them.
    const QImage image = striped(oneBandStripes(redToGreen, 1, false), QSize(10, 300));
    QCOMPARE(image.pixelColor(5, 0), QColor(0, 0, 255));    // the designed line
    QCOMPARE(image.pixelColor(5, 1), QColor(2, 250, 0));
    QCOMPARE(image.pixelColor(5, 250), QColor(251, 1, 0));
    QCOMPARE(image.pixelColor(5, 251), QColor(Qt::white));

    // With a step of 2 a line falls on every even row; row 3 keeps the white between.
    const QImage result = striped(oneBandStripes(cyanToBlack, 2, false), QSize(10, 600));
    QCOMPARE(result.pixelColor(5, 2), QColor(32, 254, 254));
    QCOMPARE(result.pixelColor(5, 3), QColor(Qt::white));   // one-pixel lines, the window between
    QCOMPARE(result.pixelColor(5, 500), QColor(32, 5, 5));
}

void LookTest::picturePositionsNameTheirFiles_data()
{
    // Tile positions 1 to 26 give A to Z, 27 the joker and 28 the empty slot; a square position
    // outside those named gives the plain square.
    QTest::addColumn<bool>("tile");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::newRow("A") << true << 1 << "tile-A";
    QTest::newRow("Z") << true << 26 << "tile-Z";
    QTest::newRow("joker") << true << 27 << "tile-joker";
    QTest::newRow("empty slot") << true << 28 << "slot-empty";
    QTest::newRow("plain square") << false << 1 << "square-plain";
    QTest::newRow("letter double") << false << 2 << "square-lcd";
    QTest::newRow("word triple") << false << 5 << "square-mct";
    QTest::newRow("start square") << false << 6 << "square-centre";
    QTest::newRow("out of range: plain") << false << 9 << "square-plain";
}

void LookTest::picturePositionsNameTheirFiles()
{
    QFETCH(bool, tile);
    QFETCH(int, position);
    QFETCH(QString, name);
    QCOMPARE(tile ? tilePictureName(position) : squarePictureName(position), name);
    // Every name given must also exist among the pictures.
    QVERIFY2(hasPicture(name), qPrintable(name));
}

void LookTest::picturesAreDrawnAtTheAskedSize()
{
    const QPixmap tile = tilePixmap(1, QSize(47, 47));
    QCOMPARE(tile.size(), QSize(47, 47));
    const QImage image = tile.toImage();
    QVERIFY(image.pixelColor(23, 23).alpha() > 0);   // something is drawn in the middle
    // Cached: asking again gives the same pixmap.
    QCOMPARE(tilePixmap(1, QSize(47, 47)).cacheKey(), tile.cacheKey());
    QCOMPARE(squarePixmap(6, QSize(30, 30)).size(), QSize(30, 30));
}

void LookTest::missingPictureGivesAPlainPixmap()
{
    QVERIFY(!hasPicture("no-such-picture"));
    // A missing picture still gives a pixmap of the asked size, with an opaque fill.
    const QPixmap plain = picture("no-such-picture", QSize(20, 10));
    QCOMPARE(plain.size(), QSize(20, 10));
    QCOMPARE(plain.toImage().pixelColor(10, 5).alpha(), 255);
    // An empty size gives a null pixmap, even for a picture that exists.
    QVERIFY(picture("tile-A", QSize()).isNull());
}

void LookTest::pointersComeFromTheirPictures()
{
    const QCursor board = pointerCursor("board");
    QCOMPARE(board.shape(), Qt::BitmapCursor);
    // The board pointer's hot spot is its top-left corner.
    QCOMPARE(board.hotSpot(), QPoint(0, 0));
    QVERIFY(!board.pixmap().isNull());
    // An unknown name falls back to the arrow.
    QCOMPARE(pointerCursor("no-such").shape(), Qt::ArrowCursor);
}

QTEST_MAIN(LookTest)
#include "look_test.moc"
