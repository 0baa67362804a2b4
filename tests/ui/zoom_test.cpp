// The zoom: its steps and fit, the AFFICHAGE menu, the factor kept between two runs, and a game
// laid out again at another factor without losing anything.
#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <functional>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "core/model/letters.h"
#include "ui/app/gamesession.h"
#include "ui/board/bagwindow.h"
#include "ui/board/boardwindow.h"
#include "ui/board/gamesubwindow.h"
#include "ui/board/letterspanel.h"
#include "ui/board/misplacedwindow.h"
#include "ui/board/refusalnote.h"
#include "ui/dialogs/additionwarning.h"
#include "ui/dialogs/announcementwindow.h"
#include "ui/dialogs/hintwindow.h"
#include "ui/dialogs/jokerwindow.h"
#include "ui/dialogs/passnotice.h"
#include "ui/dialogs/resultwindow.h"
#include "ui/dialogs/searchingwindow.h"
#include "ui/dialogs/unknownworddialog.h"
#include "ui/help/helpmenuwindow.h"
#include "ui/help/helpviewer.h"
#include "ui/shell/closegamewindow.h"
#include "ui/shell/quitrefusalwindow.h"
#include "ui/shell/titlewindow.h"
#include "ui/common/look.h"
#include "ui/common/playersettings.h"
#include "ui/common/soundservice.h"
#include "ui/common/zoom.h"
#include "ui/rack/rackslot.h"
#include "ui/rack/rackwindow.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/optionswindow.h"
#include "support/windowtimers.h"
#include "support/quietplayers.h"

using namespace tessimo;

namespace {

QAction* entry(const MainWindow& window, const char* name)
{
    // A menu entry found by its object name; null when the window has none under that name.
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

// What is wrong in a window's layout: a control cut by its parent, a text larger than its
// control, two texts over each other. Empty when nothing is.
QStringList layoutFaults(QWidget* window)
{
    QStringList faults;
    auto name = [](const QWidget* w) {
        return QString("%1 %2").arg(w->metaObject()->className(), w->objectName());
    };
    auto textOf = [](const QWidget* w) {
        if (auto* label = qobject_cast<const QLabel*>(w))
            return label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(w))
            return button->text();
        return QString();
    };
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Only widgets shown inside this window count: hidden ones, separate windows and widgets
        // without a parent are passed over.
        if (!child->isVisibleTo(window) || child->isWindow() || !child->parentWidget())
            continue;
        const QRect inParent = child->geometry();
        const QRect parentRect = child->parentWidget()->rect();
        // Controls parked out of sight (the misplaced window's other face) are not cut.
        if (inParent.intersects(parentRect) && !parentRect.contains(inParent))
            faults << name(child) + " cut by its parent";
        const QString text = textOf(child);
        auto* label = qobject_cast<QLabel*>(child);
        // Wrapped and rich-text labels are not measured, since their text's plain bounding
        // rectangle is not the room they need.
        if (text.trimmed().isEmpty() || (label && (label->wordWrap() || label->textFormat() == Qt::RichText)))
            continue;
        const QFontMetrics metrics(child->font());
        // A huge rectangle lets the text take its natural size, line breaks included, without
        // being cut.
        const QRect needed = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
        // One pixel is allowed for rounding. The width is measured against the contents rectangle,
        // the height against the whole control.
        if (needed.width() > child->contentsRect().width() + 1 || needed.height() > child->height() + 1)
            faults << name(child) + " too small for \"" + text + "\"";
        for (QWidget* other : child->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Only siblings that show text count. Comparing the two names reports each pair once,
            // from the side with the smaller name.
            if (other != child && other->isVisibleTo(window) && !textOf(other).trimmed().isEmpty()
                && other->geometry().intersects(inParent) && name(child) < name(other))
                faults << name(child) + " over " + name(other);
        }
    }
    return faults;
}

// Where a window lies inside the area, and its size.
QRect frameGeometry(GameSession& session, QWidget* content)
{
    // The geometry of the frame around the content, in the area's coordinates, not the content's
    // own.
    return session.frameOf(content)->geometry();
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void stepsStayWithinTheLimits_data();
    void stepsStayWithinTheLimits();
    void fitHoldsTheGameInTheFreeArea_data();
    void fitHoldsTheGameInTheFreeArea();
    void menuStepsTheFactorAndStopsAtTheLimits();
    void factorIsRememberedBetweenTwoRuns();
    void fitFollowsTheAreaUntilTheFactorIsChosen();
    void settingsFilesThatWouldHangAreLeftAlone_data();
    void settingsFilesThatWouldHangAreLeftAlone();
    void factorScalesTheGameWindowsAndTheirFonts();
    void relayoutKeepsTheGameTheTilesAndTheTimers();
    void anOpenWindowGrowsAroundItsCentre();
    void aWindowPlacedBeyondTheScreenIsBroughtBack();
    void layoutCheckSeesCutAndOverlappingTexts();
    void dialogsHoldTheirTextsAtEveryFactor_data();
    void dialogsHoldTheirTextsAtEveryFactor();

private:
    std::unique_ptr<QSettings> settings();

    // One folder for the whole test object; init removes its settings file so each test starts
    // with no factor remembered.
    QTemporaryDir m_settingsFolder;
    // One sound service shared by every window and dialog the tests build.
    SoundService m_sound;
};

void ZoomTest::init()
{
    QVERIFY(m_settingsFolder.isValid());
    QFile::remove(m_settingsFolder.filePath("tessimo.conf"));
    // The factor belongs to the whole process, so each test starts from the designed size.
    setZoomFactor(1.0);
}

void ZoomTest::cleanup()
{
    // Set back so that no test passes its factor on to the next one.
    setZoomFactor(1.0);
}

// Settings in a file of the test's own: the player's are never read nor written.
std::unique_ptr<QSettings> ZoomTest::settings()
{
    // A new QSettings on each call, so what another object wrote to the file is read afresh.
    return std::make_unique<QSettings>(m_settingsFolder.filePath("tessimo.conf"), QSettings::IniFormat);
}

void ZoomTest::stepsStayWithinTheLimits_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("larger");
    QTest::addColumn<double>("smaller");
    // Steps of 0.25 between 0.75 and 3.0: from 1.0 the next is 1.25 and the previous 0.75.
    QTest::newRow("normal size") << 1.0 << 1.25 << 0.75;
    QTest::newRow("smallest, for a small screen") << 0.75 << 1.0 << 0.75;
    QTest::newRow("on a step") << 1.5 << 1.75 << 1.25;
    // A factor between steps, as a fit can give, goes to the next step either way: 1.34 gives 1.5
    // up and 1.25 down.
    QTest::newRow("between steps, from a fit") << 1.34 << 1.5 << 1.25;
    QTest::newRow("just under a step") << 1.99 << 2.0 << 1.75;
    QTest::newRow("largest") << 3.0 << 3.0 << 2.75;
    // Below the smallest step, both directions give the smallest step.
    QTest::newRow("below the limits") << 0.5 << 0.75 << 0.75;
}

void ZoomTest::stepsStayWithinTheLimits()
{
    QFETCH(double, factor);
    QFETCH(double, larger);
    QFETCH(double, smaller);
    QCOMPARE(largerZoom(factor), larger);
    QCOMPARE(smallerZoom(factor), smaller);
}

void ZoomTest::fitHoldsTheGameInTheFreeArea_data()
{
    QTest::addColumn<QSize>("free");
    QTest::addColumn<double>("factor");
    // The game's size at the designed factor; every fit is computed against it.
    const QSize game = GameSession::playExtent();
    QTest::newRow("exactly twice the game") << game * 2 << 2.0;
    QTest::newRow("1600 x 1000 less the menu bar: the height decides") << QSize(1600, 975) << 1.34;
    QTest::newRow("wide and low: the height decides") << QSize(3000, 800) << 1.1;
    QTest::newRow("narrow and high: the width decides") << QSize(1300, 3000) << 1.27;
    QTest::newRow("1280 x 720: never below normal size") << QSize(1280, 695) << 1.0;
    QTest::newRow("a huge screen: held at the largest") << QSize(8000, 5000) << 3.0;
    // An area of no size yet gives the designed size.
    QTest::newRow("no area yet") << QSize(0, 0) << 1.0;
}

void ZoomTest::fitHoldsTheGameInTheFreeArea()
{
    QFETCH(QSize, free);
    QFETCH(double, factor);
    const double fit = fittingZoom(free, GameSession::playExtent());
    QCOMPARE(fit, factor);
    // What the fit gives is held within the area (within one rounding pixel).
    if (fit > NormalZoom && fit < MaxZoom) {
        QVERIFY(GameSession::playExtent().width() * fit <= free.width() + 1);
        QVERIFY(GameSession::playExtent().height() * fit <= free.height() + 1);
    }
}

void ZoomTest::menuStepsTheFactorAndStopsAtTheLimits()
{
    const auto kept = settings();
    MainWindow window(QDir::tempPath(), m_sound, 1.0);
    window.setZoomSettings(kept.get());
    QAction* larger = entry(window, "agrandir");
    QAction* smaller = entry(window, "reduire");
    // The zoom's entries, then the sound after a separator.
    QStringList shown;
    // The AFFICHAGE menu is found by its object name, and each entry is read in order, a separator
    // written as "--".
    for (QAction* action : window.findChild<QMenu*>("affichage")->actions())
        shown << (action->isSeparator() ? QString("--") : action->text());
    QCOMPARE(shown, QStringList({"Agrandir", "Réduire", "Taille normale", "Ajuster à l'écran", "--", "Son"}));
    QVERIFY(larger->isEnabled());
    QVERIFY(smaller->isEnabled());
    // Below the designed size once, for a small screen, and no further.
    smaller->trigger();
    QCOMPARE(zoomFactor(), MinZoom);
    QVERIFY(!smaller->isEnabled());
    entry(window, "normale")->trigger();

    larger->trigger();
    QCOMPARE(zoomFactor(), 1.25);
    QVERIFY(smaller->isEnabled());
    // Twenty steps are far more than the seven from 1.25 to 3.0; the factor stops at the largest.
    for (int i = 0; i < 20; ++i)
        larger->trigger();
    QCOMPARE(zoomFactor(), MaxZoom);
    QVERIFY(!larger->isEnabled());
    QVERIFY(smaller->isEnabled());

    smaller->trigger();
    QCOMPARE(zoomFactor(), 2.75);
    QVERIFY(larger->isEnabled());
    entry(window, "normale")->trigger();
    QCOMPARE(zoomFactor(), 1.0);
    QVERIFY(smaller->isEnabled());
    // Twips follow the factor, and the menus keep their size.
    QCOMPARE(twips(700), 47);
    larger->trigger();
    QCOMPARE(twips(700), 58);
    QCOMPARE(window.menuBar()->font().pointSizeF(), unzoomedFont().pointSizeF());
    // Only the application font follows the factor: the menu bar stays at the unzoomed size.
    QCOMPARE(QApplication::font().pointSizeF(), unzoomedFont().pointSizeF() * 1.25);
}

void ZoomTest::factorIsRememberedBetweenTwoRuns()
{
    {
        const auto kept = settings();
        MainWindow first(QDir::tempPath(), m_sound, 1.0);
        first.setZoomSettings(kept.get());
        // The window needs the game's size to compute a fit.
        first.setPlayExtent(GameSession::playExtent());
        // startZoom uses the remembered factor when there is one, or else the fit.
        first.startZoom();
        entry(first, "agrandir")->trigger();
        entry(first, "agrandir")->trigger();
        QCOMPARE(zoomFactor(), 1.5);
    }
    // The factor is process-wide, so resetting it here acts as the start of a new program.
    setZoomFactor(1.0);   // a new run starts from the designed size
    {
        const auto kept = settings();
        MainWindow second(QDir::tempPath(), m_sound, 1.0);
        second.setZoomSettings(kept.get());
        second.setPlayExtent(GameSession::playExtent());
        // A window this large would fit at more than 1.5.
        second.resize(4000, 3000);   // its fit would be larger: the remembered factor wins
        second.startZoom();
        QCOMPARE(zoomFactor(), 1.5);
        QVERIFY(entry(second, "reduire")->isEnabled());
        // "Ajuster à l'écran" forgets the factor: the next run fits its screen again.
        entry(second, "ajuster")->trigger();
        QCOMPARE(zoomFactor(), second.fittingZoomNow());
    }
    // The fit removed the remembered factor from the file.
    QVERIFY(!settings()->contains("affichage/zoom"));
    {
        QSettings garbage(m_settingsFolder.filePath("tessimo.conf"), QSettings::IniFormat);
        // A value that is not a number, written where the factor is kept.
        garbage.setValue("affichage/zoom", "énorme");
    }
    setZoomFactor(1.0);
    const auto kept = settings();
    MainWindow third(QDir::tempPath(), m_sound, 1.0);
    third.setZoomSettings(kept.get());
    third.setPlayExtent(GameSession::playExtent());
    third.startZoom();   // an unreadable factor is no factor
    QCOMPARE(zoomFactor(), third.fittingZoomNow());
    // A remembered factor beyond the limits is held at the largest.
    kept->setValue("affichage/zoom", 40.0);
    third.startZoom();
    QCOMPARE(zoomFactor(), MaxZoom);
}

// A settings file, or its lock, that would make the program wait or fail: the program starts
// and zooms without waiting on it (before, the start waited for ever in the open of a pipe, and
// a zoom in the lock of a folder or a pipe), keeps the factor for the run, and leaves the odd
// file as it was. A plain file keeps the factor for the next run, whatever it held.
void ZoomTest::settingsFilesThatWouldHangAreLeftAlone_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("kept");
    // readsPlayersFactor: the 1.5 written beforehand is found at the start. For the lock shapes
    // the file itself is plain, so it is read even though nothing can be kept.
    QTest::addColumn<bool>("readsPlayersFactor");
    QTest::newRow("a plain file") << "plain" << true << true;
    QTest::newRow("garbage") << "garbage" << true << false;
    QTest::newRow("a pipe") << "pipe" << false << false;
    QTest::newRow("a folder") << "folder" << false << false;
    QTest::newRow("a link to /dev/zero") << "zero" << false << false;
    QTest::newRow("its lock a folder") << "lockfolder" << false << true;
    QTest::newRow("its lock a pipe") << "lockpipe" << false << true;
    // Root reads a file whatever its permissions, so only then is the unreadable file kept and
    // read.
    QTest::newRow("unreadable") << "unreadable" << (::geteuid() == 0) << (::geteuid() == 0);
}

void ZoomTest::settingsFilesThatWouldHangAreLeftAlone()
{
    QFETCH(QString, shape);
    QFETCH(bool, kept);
    QFETCH(bool, readsPlayersFactor);
    const QString file = m_settingsFolder.filePath("tessimo.conf");
    const QByteArray path = QFile::encodeName(file);
    const QByteArray lock = path + ".lock";
    // Written through a plain QSettings, before the file or its lock is given its odd shape.
    const auto writePlayersFactor = [&] { settings()->setValue("affichage/zoom", 1.5); };
    if (shape == "plain" || shape == "lockfolder" || shape == "lockpipe" || shape == "unreadable")
        writePlayersFactor();
    if (shape == "garbage") {
        QFile garbage(file);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // The length is given, so the two null bytes inside the text are written too.
        garbage.write("\x01\xff[[[zoom=\n\0\0affichage/zoom==2\n", 32);
    }
    if (shape == "pipe")
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    if (shape == "folder")
        QVERIFY(QDir().mkpath(file));
    if (shape == "zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    if (shape == "lockfolder")
        QVERIFY(QDir().mkpath(QFile::decodeName(lock)));
    if (shape == "lockpipe")
        QCOMPARE(::mkfifo(lock.constData(), 0600), 0);
    if (shape == "unreadable")
        QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
    struct stat before {};
    ::lstat(path.constData(), &before);

    setZoomFactor(1.0);
    {
        PlayerSettings player(file);
        QCOMPARE(player.kept(), kept);
        // A reason is given exactly when the settings cannot be kept.
        QCOMPARE(player.why().isEmpty(), kept);
        MainWindow window(QDir::tempPath(), m_sound, 1.0);
        window.setZoomSettings(player.settings());
        window.setPlayExtent(GameSession::playExtent());
        // A small window, whose fit stays at the designed size; one step up then goes above 1.0.
        window.resize(800, 600);
        window.startZoom();
        if (readsPlayersFactor)
            QCOMPARE(zoomFactor(), 1.5);
        entry(window, "agrandir")->trigger();
        const double zoomed = zoomFactor();
        QVERIFY(zoomed > 1.0);
        // Even when nothing can be written, the factor is held in the settings for the rest of the
        // run.
        QCOMPARE(player.settings()->value("affichage/zoom").toDouble(), zoomed);
        if (kept) {
            PlayerSettings next(file);
            QCOMPARE(next.settings()->value("affichage/zoom").toDouble(), zoomed);
        }
    }
    struct stat after {};
    ::lstat(path.constData(), &after);
    // Only shapes where the settings file itself was odd are checked; with the lock shapes the
    // file was a plain one.
    if (!kept && shape != "lockfolder" && shape != "lockpipe")
        QCOMPARE(after.st_mode, before.st_mode);   // the odd file is still what it was
    struct stat lockAfter {};
    if (shape == "lockpipe") {
        QCOMPARE(::lstat(lock.constData(), &lockAfter), 0);
        QVERIFY(S_ISFIFO(lockAfter.st_mode));
    }
    // Read permission is given back so removal works. Both unlink and rmdir are tried, because the
    // path may be a file, a pipe or a folder; the one that does not apply fails and is ignored.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ::unlink(lock.constData());
    ::rmdir(lock.constData());
    ::unlink(path.constData());
    ::rmdir(path.constData());
}

void ZoomTest::fitFollowsTheAreaUntilTheFactorIsChosen()
{
    const auto kept = settings();
    MainWindow window(QDir::tempPath(), m_sound, 1.0);
    window.setZoomSettings(kept.get());
    window.setPlayExtent(GameSession::playExtent());
    // At this size the fit is the designed size.
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.startZoom();
    QCOMPARE(zoomFactor(), 1.0);
    window.resize(2200, 1800);
    // The fit follows the resize through the window's events, so the check waits for it.
    QTRY_COMPARE(zoomFactor(), window.fittingZoomNow());
    QVERIFY(zoomFactor() > 2.0);
    QVERIFY(!kept->contains("affichage/zoom"));   // a fit is not the player's choice

    // A step chosen from the menu ends the following and is remembered.
    entry(window, "reduire")->trigger();
    const double chosen = zoomFactor();
    window.resize(1000, 700);
    // Time for the resize to act; the chosen factor must stay.
    QTest::qWait(20);
    QCOMPARE(zoomFactor(), chosen);
    QCOMPARE(settings()->value("affichage/zoom").toDouble(), chosen);
}

void ZoomTest::factorScalesTheGameWindowsAndTheirFonts()
{
    QTemporaryDir folder;
    WordFiles words(folder.path().toStdString());
    testing::QuietPlayers dialogs;
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(1400, 900);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    GameSession session(area, words, dialogs, m_sound, nullptr, testing::FrozenTime);
    session.showOptions();
    // A game for two players, so there are two racks.
    session.optionsWindow()->twoPlayersOption()->click();
    session.optionsWindow()->validateButton()->click();
    QVERIFY(session.game().running());

    BoardWindow* board = session.boardWindow();
    const QSize boardSize = board->size();
    const QRect square = board->squareRect(112);
    const QRect bagFrame = frameGeometry(session, session.bagWindow());
    const QRect rackFrame = frameGeometry(session, session.rackWindow(1));
    const QSize slot = session.rackWindow(0)->slot(3)->size();
    const QSize button = session.bagWindow()->button(0)->size();
    auto* count = session.lettersPanel()->findChild<QLabel*>("lblp");
    const double countPoints = count->font().pointSizeF();
    auto* validate = session.rackWindow(0)->findChild<QPushButton*>("Valid");
    const QSize validateSize = validate->size();
    const double buttonPoints = validate->font().pointSizeF();
    auto* pointsBox = session.rackWindow(0)->findChild<QLabel*>("Text1");   // styled by a style sheet
    const double boxPoints = pointsBox->font().pointSizeF();

    setZoomFactor(2.0);
    QCOMPARE(board->size(), QSize(twips(10640), twips(10700)));
    // Each edge of a square is rounded separately, so the width may differ by up to two pixels
    // from twice the old one.
    QVERIFY(qAbs(board->squareRect(112).width() - 2 * square.width()) <= 2);   // each edge rounded
    QVERIFY(qAbs(board->squareRect(112).left() - 2 * square.left()) <= 1);
    QCOMPARE(frameGeometry(session, session.boardWindow()).topLeft(), twips(QPoint(0, 45)));
    QCOMPARE(frameGeometry(session, session.bagWindow()), twips(QRect(4000, 2500, 5720, 4050)));
    QCOMPARE(frameGeometry(session, session.rackWindow(1)).topLeft(), twips(QPoint(10675, 2350)));
    QCOMPARE(frameGeometry(session, session.bagWindow()).width(), twips(5720));
    QVERIFY(qAbs(frameGeometry(session, session.bagWindow()).width() - 2 * bagFrame.width()) <= 1);
    QVERIFY(qAbs(session.rackWindow(0)->slot(3)->width() - 2 * slot.width()) <= 1);
    QCOMPARE(session.bagWindow()->button(0)->size(), QSize(47, 47));   // 350 twips: 23 pixels, then 47
    QCOMPARE(button, QSize(23, 23));
    QCOMPARE(validate->size(), validateSize * 2);
    QCOMPARE(count->font().pointSizeF(), 2 * countPoints);
    QCOMPARE(validate->font().pointSizeF(), 2 * buttonPoints);
    // The larger font stays bold.
    QVERIFY(validate->font().bold());
    QCOMPARE(pointsBox->font().pointSizeF(), 2 * boxPoints);
    // The title bars keep their size, which a larger font would overflow.
    QCOMPARE(session.frameOf(session.bagWindow())->font().pointSizeF(), unzoomedFont().pointSizeF());
    // Each rack's content still fits in its frame with the larger title bar.
    for (int player = 0; player < 2; ++player) {
        RackWindow* rack = session.rackWindow(player);
        QVERIFY(session.frameOf(rack)->rect().contains(QRect(rack->mapTo(session.frameOf(rack), QPoint()), rack->size())));
    }

    // Back at 1.0, every size and place is exactly what it was before, with no drift from the
    // round trip.
    setZoomFactor(1.0);
    QCOMPARE(board->size(), boardSize);
    QCOMPARE(board->squareRect(112), square);
    QCOMPARE(frameGeometry(session, session.bagWindow()), bagFrame);
    QCOMPARE(frameGeometry(session, session.rackWindow(1)), rackFrame);
    QCOMPARE(count->font().pointSizeF(), countPoints);
}

void ZoomTest::relayoutKeepsTheGameTheTilesAndTheTimers()
{
    QTemporaryDir folder;
    WordFiles words(folder.path().toStdString());
    testing::QuietPlayers dialogs;
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(1400, 900);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    GameSession session(area, words, dialogs, m_sound, nullptr, testing::FrozenTime);
    session.showOptions();
    session.optionsWindow()->validateButton()->click();
    Game& game = session.game();
    // Three tiles drawn: the bag stays open, its letters blinking.
    for (int k = 0; k < 3; ++k)
        game.clickBagButton(k);
    BagWindow* bag = session.bagWindow();
    // The bag's blinking timer, found by its name.
    WindowTimer* blink = testing::windowTimer(bag, "Timer1");
    QVERIFY(blink->isActive());
    // One tick changes the blinking text; relaying out must not set it back.
    blink->fire();
    const QString blinkText = bag->findChild<QLabel*>("Label1")->text();
    for (int k = 3; k < 7; ++k)
        game.clickBagButton(k);
    // After seven draws the bag is no longer shown.
    QVERIFY(!game.bag().visible);
    // Two tiles laid this move, one of them perhaps a joker.
    game.dropTile(0, 0, 112);
    game.dropTile(0, 1, 113);
    const std::string rackBefore(game.rack(0).slots.begin(), game.rack(0).slots.end());
    const char centre = game.squareTag(112);
    const char next = game.squareTag(113);
    QVERIFY(centre != '.' && next != '.');
    const int nextSlot = game.position().nextSlot;
    BoardWindow* board = session.boardWindow();
    RackWindow* rack = session.rackWindow(0);

    // Several factors in a row, ending at the designed size.
    for (double factor : {1.5, 2.0, 3.0, 1.0}) {
        setZoomFactor(factor);
        QCOMPARE(session.boardWindow(), board);   // the same windows, laid out again
        QCOMPARE(session.rackWindow(0), rack);
        QCOMPARE(session.bagWindow(), bag);
        QCOMPARE(game.squareTag(112), centre);
        QCOMPARE(game.squareTag(113), next);
        QCOMPARE(board->squareTagShown(112), centre);
        QCOMPARE(std::string(game.rack(0).slots.begin(), game.rack(0).slots.end()), rackBefore);
        QCOMPARE(game.position().nextSlot, nextSlot);
        QVERIFY(blink->isActive());
        // The timer's interval does not follow the factor.
        QCOMPARE(blink->nominalInterval(), 600);
        QCOMPARE(bag->findChild<QLabel*>("Label1")->text(), blinkText);
        QVERIFY(!session.frameOf(bag)->isVisible());   // hidden it was, hidden it stays
    }
    // The move goes on: ANNULER takes both tiles back to the rack.
    game.takeBack(0);
    // The tile is back off that square after the factor changes, so the move survived them.
    QCOMPARE(game.squareTag(112), '.');
}

void ZoomTest::anOpenWindowGrowsAroundItsCentre()
{
    QWidget parent;
    // A QPointer becomes null when the window deletes itself, which the end of the test waits for.
    QPointer<MisplacedWindow> window = new MisplacedWindow(testing::FrozenTime, &parent);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint centre = window->frameGeometry().center();
    const QSize size = window->size();
    WindowTimer* life = testing::windowTimer(window, "Timer2");
    QVERIFY(life->isActive());

    setZoomFactor(1.5);
    QCOMPARE(window->size(), size * 1.5);
    // Grown around its centre: within two pixels of where it was.
    QVERIFY((window->frameGeometry().center() - centre).manhattanLength() <= 2);
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    QVERIFY(life->isActive());   // its 4.8 seconds still running
    const QStringList faults = layoutFaults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    life->fire();
    // Deletion is deferred, so the test waits until the pointer becomes null.
    QTRY_VERIFY(!window);   // and it closes itself as before
}

void ZoomTest::aWindowPlacedBeyondTheScreenIsBroughtBack()
{
    QWidget window(nullptr, Qt::Dialog);
    window.resize(300, 200);
    const QRect free = window.screen()->availableGeometry();
    // Partly beyond the screen's right and bottom edges.
    window.move(free.right() - 100, free.bottom() - 50);
    keepOnScreen(&window);
    QVERIFY(free.contains(QRect(window.pos(), window.size())));
    window.move(free.left() - 40, free.top() + 10);
    keepOnScreen(&window);
    // Brought back only horizontally, to the left edge; its height on the screen was already
    // inside.
    QCOMPARE(window.pos(), QPoint(free.left(), free.top() + 10));   // only as far as needed
}

void ZoomTest::layoutCheckSeesCutAndOverlappingTexts()
{
    QWidget window;
    window.resize(200, 100);
    // Three faults made on purpose: a label too narrow for its text, a button lying over it, and a
    // label crossing the right and bottom edges of its 200 by 100 parent.
    auto* narrow = new QLabel("Un texte bien trop long", &window);
    narrow->setGeometry(0, 0, 30, 20);
    auto* over = new QPushButton("VALIDER", &window);
    over->setGeometry(10, 5, 150, 30);
    auto* out = new QLabel("x", &window);
    out->setGeometry(190, 90, 40, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString faults = layoutFaults(&window).join("; ");
    QVERIFY2(faults.contains("too small for \"Un texte bien trop long\""), qPrintable(faults));
    QVERIFY2(faults.contains(" over "), qPrintable(faults));
    QVERIFY2(faults.contains("cut by its parent"), qPrintable(faults));
}

using DialogMaker = std::function<QWidget*(QWidget* parent, SoundService& sound)>;
// Declared as a metatype so a std::function can be a column of test data.
Q_DECLARE_METATYPE(DialogMaker)

void ZoomTest::dialogsHoldTheirTextsAtEveryFactor_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<double>("factor");
    // Each maker builds a dialog under the given parent; some also need the sound service.
    const std::vector<std::pair<const char*, DialogMaker>> dialogs = {
        {"joker", [](QWidget* p, SoundService& s) { return new JokerWindow(p, 1, s); }},
        {"unknown word", [](QWidget* p, SoundService& s) { return new UnknownWordDialog(p, "ZYGOMAR", [] {}, s); }},
        {"addition warning", [](QWidget* p, SoundService& s) { return new AdditionWarning(p, s, 1.0, "dans le dossier du jeu"); }},
        {"announcement", [](QWidget* p, SoundService&) { return new AnnouncementWindow(p, "Joueur2,\n\nà toi de\nde jouer."); }},
        {"searching", [](QWidget* p, SoundService&) { return new SearchingWindow(p); }},
        {"pass notice", [](QWidget* p, SoundService&) { return new PassNotice(p, "Tessimo passe son tour."); }},
        {"result", [](QWidget* p, SoundService&) { return new ResultWindow(p, "Fin de la partie.", " 124", " 98"); }},
        {"hint, no move", [](QWidget* p, SoundService&) { return new HintWindow(p, {}); }},
        {"refusal note", [](QWidget* p, SoundService&) { return new RefusalNote(p, "Le premier mot doit passer par le centre.", 1.0); }},
        {"misplaced letter", [](QWidget* p, SoundService&) { return new MisplacedWindow(1.0, p); }},
        {"close game", [](QWidget* p, SoundService&) { return new CloseGameWindow(p); }},
        {"quit refusal", [](QWidget* p, SoundService&) { return new QuitRefusalWindow(p); }},
        {"title", [](QWidget* p, SoundService&) { return new TitleWindow(p); }},
        {"help menu", [](QWidget* p, SoundService&) { return new HelpMenuWindow(QDir::tempPath(), p); }},
        // The help documents lie beside the test programs, as beside the game.
        {"help text", [](QWidget* p, SoundService&) { return new HelpViewer(QCoreApplication::applicationDirPath(), 1, p); }},
    };
    // Fifteen dialogs at four factors: sixty rows.
    for (double factor : {0.75, 1.0, 1.5, 2.0}) {
        for (const auto& [name, make] : dialogs)
            QTest::addRow("%s at %.2f", name, factor) << make << factor;
    }
}

void ZoomTest::dialogsHoldTheirTextsAtEveryFactor()
{
    QFETCH(DialogMaker, make);
    QFETCH(double, factor);
    // The factor is set before the dialog is built, so it is laid out at that factor from the
    // start.
    setZoomFactor(factor);
    QWidget parent;
    // The dialog is declared after its parent, so it is destroyed first and the parent does not
    // delete it a second time.
    std::unique_ptr<QWidget> dialog(make(&parent, m_sound));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QStringList faults = layoutFaults(dialog.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    // Where asked, each window is kept as a picture, to be looked at.
    const QString shots = qEnvironmentVariable("TESSIMO_ZOOM_SHOTS");
    // Pictures are saved only when the variable names a folder.
    if (!shots.isEmpty())
        dialog->grab().save(QString("%1/%2.png").arg(shots, QTest::currentDataTag()).replace(' ', '-'));
}

QTEST_MAIN(ZoomTest)

#include "zoom_test.moc"
