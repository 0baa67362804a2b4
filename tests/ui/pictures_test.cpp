// Every picture the windows ask for is compiled in, valid, and draws something at game size.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

namespace {

QStringList numbered(const QString& stem, int count, int width = 1)
{
    QStringList names;
    for (int k = 1; k <= count; ++k)
        names << QStringLiteral("%1-%2").arg(stem).arg(k, width, 10, QLatin1Char('0'));
    return names;
}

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

QString resource(const QString& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QImage render(const QString& name, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource(name));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 200 ? 1 : 0;
    return count;
}

void addNameRows(const QStringList& names)
{
    QTest::addColumn<QString>("name");
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPictureIsValidAndDrawsAtGameSize_data() { addNameRows(allNames()); }
    void everyPictureIsValidAndDrawsAtGameSize()
    {
        QFETCH(QString, name);
        QVERIFY2(QFile::exists(resource(name)), "picture not compiled in");
        QSvgRenderer renderer(resource(name));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize().width(), renderer.defaultSize().height());
        // at least a fifth of a 47-pixel cell is painted: not a blank or broken picture
        QVERIFY(opaquePixels(render(name, 47)) > 47 * 47 / 5);
    }

    void boardSquaresCoverTheirWholeCell_data() { addNameRows(squareNames()); }
    void boardSquaresCoverTheirWholeCell()
    {
        QFETCH(QString, name);
        QCOMPARE(opaquePixels(render(name, 47)), 47 * 47);
    }

    // Each letter, and each frame of an animation, must look different from its neighbour.
    void picturesInASeriesDiffer_data()
    {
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
        for (int k = 1; k < series.size(); ++k)
            QVERIFY2(render(series[k - 1], 32) != render(series[k], 32), qPrintable(series[k]));
    }

    // The pointers' hot spot is the top left corner, so the tip must be drawn there.
    void pointersHaveTheirTipAtTheTopLeft_data() { addNameRows({"pointer-board", "pointer-bag", "pointer-rack"}); }
    void pointersHaveTheirTipAtTheTopLeft()
    {
        QFETCH(QString, name);
        QSvgRenderer renderer(resource(name));
        QCOMPARE(renderer.defaultSize(), QSize(32, 32));
        const QImage image = render(name, 32);
        QVERIFY(qAlpha(image.pixel(1, 1)) > 0 || qAlpha(image.pixel(1, 2)) > 0);
        QCOMPARE(qAlpha(image.pixel(31, 0)), 0);
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
