// The help menu and the help viewer: each topic opens its own file from the given folder
// whatever the working folder, bad files give a message naming the file, and the rich text
// lands in the viewer with its formats and never as markup.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "core/help/rtfreader.h"
#include "ui/help/helpmenuwindow.h"
#include "ui/help/helpviewer.h"
#include "ui/help/richtextrenderer.h"
#include "support/modalplayer.h"
#include "support/windowtimers.h"

using tessimo::HelpMenuWindow;
using tessimo::HelpViewer;

namespace {

// Writes the bytes in one go; the QFile closes when it goes out of scope, so the file is complete
// before any viewer opens it. A failed QVERIFY here records the failure and returns from this
// helper only, and the calling test carries on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs `inspect` on the next modal window once it is up, then closes it; `trigger` opens it.
// False when no such window came up.
template <typename Window>
bool whileModal(const std::function<void()>& trigger, const std::function<void(Window*)>& inspect)
{
    // Set only when the modal window that came up has the expected type, so a different modal
    // window makes the result false.
    bool seen = false;
    tessimo::testing::ModalPlayer modals;
    modals.once(tessimo::testing::AnyWindow, [&](QWidget* modal) {
        if (auto* window = qobject_cast<Window*>(modal)) {
            seen = true;
            inspect(window);
        }
        // The window is closed whether or not it matched, so a modal loop started by `trigger` can
        // end and `trigger` returns.
        modal->close();
    });
    trigger();
    // False in three cases: no window came, it was of another type, or the modal player still
    // reports a window stuck.
    return seen && !modals.stuck();
}

// What one viewer showed while it was open: caption, plain text and its problem message; openTopic
// also puts its own note in `problem` when no viewer came up.
struct Shown {
    QString title;
    QString text;
    QString problem;
};

Shown openTopic(HelpMenuWindow& menu, const char* button)
{
    Shown shown;
    // The click opens the viewer modally, so its state is read inside the handler, before
    // whileModal closes it.
    const bool opened = whileModal<HelpViewer>(
        [&] { menu.findChild<QToolButton*>(button)->click(); },
        [&](HelpViewer* viewer) {
            shown = {viewer->windowTitle(), viewer->textBox()->toPlainText(), viewer->problem()};
        });
    if (!opened)
        shown.problem = QStringLiteral("no viewer opened");
    return shown;
}

QByteArray rtf(const char* body)
{
    // Wraps a body in the smallest header the tests use, with code page 1252; escapes such as \'e8
    // are read in that page, so "Deuxi\'e8me" shows as "Deuxième".
    return QByteArray("{\\rtf1\\ansi\\ansicpg1252 ") + body + "}";
}

}  // namespace

// Each slot builds its own folders and windows, so one test leaves nothing behind for the next.
class HelpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void topicsOpenTheirFilesWhateverTheWorkingFolder_data();
    void topicsOpenTheirFilesWhateverTheWorkingFolder();
    void badFilesGiveAMessageNamingTheFile_data();
    void badFilesGiveAMessageNamingTheFile();
    void truncatedFileShowsWhatCouldBeRead();
    void documentBeyondTheLimitsShowsItsStart();
    void oneRunBeyondTheTextCapShowsItsStart();
    void longDocumentOpensAtItsStart();
    void menuCaptionsLabelsAndTooltips();
    void viewerCaptionButtonAndPlace();
    void sentenceBlinksAndQuestionMarkSteps();
    void modalAndModelessOpenings();
    void formatsReachTheTextDocument();
    void markupInAFileIsShownAsText();
    void deliveredDocumentsShowWithTheirFormats();
};

void HelpTest::topicsOpenTheirFilesWhateverTheWorkingFolder_data()
{
    // One row per menu button: the topic number the menu should report afterwards and the only
    // text its file holds.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("text");
    QTest::newRow("cmd1 opens 0aid1.rtf") << "cmd1" << 1 << "Comment jouer";
    QTest::newRow("cmd2 opens 0info.rtf") << "cmd2" << 2 << "Les fichiers dico";
    QTest::newRow("cmd3 opens 0plus.rtf") << "cmd3" << 3 << "Astuces";
}

void HelpTest::topicsOpenTheirFilesWhateverTheWorkingFolder()
{
    QFETCH(QString, button);
    QFETCH(int, topic);
    QFETCH(QString, text);
    QTemporaryDir programFolder;
    QTemporaryDir elsewhere;
    writeFile(programFolder.filePath("0aid1.rtf"), rtf("\\b Comment jouer\\b0\\par"));
    writeFile(programFolder.filePath("0info.rtf"), rtf("Les fichiers dico\\par"));
    writeFile(programFolder.filePath("0plus.rtf"), rtf("Astuces\\par"));
    // The same three file names in a second folder, made the working folder below: a viewer that
    // resolved names against the working folder would show "Mauvais dossier" instead of the
    // expected text.
    writeFile(elsewhere.filePath("0aid1.rtf"), rtf("Mauvais dossier\\par"));
    writeFile(elsewhere.filePath("0info.rtf"), rtf("Mauvais dossier\\par"));
    writeFile(elsewhere.filePath("0plus.rtf"), rtf("Mauvais dossier\\par"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());

    HelpMenuWindow menu(programFolder.path());
    menu.show();
    // No topic is chosen before a button is clicked.
    QCOMPARE(menu.helpTopic(), 0);
    const Shown shown = openTopic(menu, button.toLatin1().constData());
    // Restored before any check, since a failed check returns at once and would leave the process
    // in `elsewhere`, which is removed when this function ends.
    QDir::setCurrent(before);

    QCOMPARE(shown.problem, QString());
    QCOMPARE(shown.text, text);
    // The caption is the same for all three topics, only the text differs.
    QCOMPARE(shown.title, QStringLiteral(" Fonctionnement du jeu de Tessimo."));
    QCOMPARE(menu.helpTopic(), topic);
    QVERIFY2(menu.isVisible(), "the menu stays open after the viewer closes");
    // The question-mark timer keeps running after the viewer has closed.
    QVERIFY(tessimo::testing::windowTimer(&menu, "Timer2")->isActive());
}

void HelpTest::badFilesGiveAMessageNamingTheFile_data()
{
    // `kind` says how 0info.rtf is prepared; `message` is the exact French text expected as both
    // the problem and the whole shown text.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing" << "Le fichier d'aide « 0info.rtf » est introuvable.";
    QTest::newRow("empty") << "empty" << "Le fichier d'aide « 0info.rtf » est vide.";
    QTest::newRow("not rtf") << "text" << "Le fichier d'aide « 0info.rtf » n'est pas un document RTF lisible.";
    QTest::newRow("a folder") << "folder" << "Le fichier d'aide « 0info.rtf » ne peut pas être lu.";
    QTest::newRow("no text") << "notext" << "Le fichier d'aide « 0info.rtf » ne contient aucun texte.";
    QTest::newRow("too big") << "huge" << "Le fichier d'aide « 0info.rtf » est trop volumineux pour être affiché.";
    QTest::newRow("broken at once") << "broken" << "Le fichier d'aide « 0info.rtf » est abîmé : rien n'a pu être lu.";
}

void HelpTest::badFilesGiveAMessageNamingTheFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath("0info.rtf");
    // "missing" matches no branch, so no file is written; "huge" appends 9 << 20 = 9,437,184 bytes
    // after an empty header; "broken" opens groups it never closes and holds no text.
    if (kind == "empty")
        writeFile(path, {});
    else if (kind == "text")
        writeFile(path, "Ceci n'est pas du RTF.");
    else if (kind == "folder")
        QVERIFY(QDir(folder.path()).mkdir("0info.rtf"));
    else if (kind == "notext")
        writeFile(path, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\par}");
    else if (kind == "huge")
        writeFile(path, rtf("") + QByteArray(9 << 20, 'x'));
    else if (kind == "broken")
        writeFile(path, "{\\rtf1{{{{{\\b");

    // Topic 2 reads 0info.rtf, the name every message carries.
    HelpViewer viewer(folder.path(), 2);
    QCOMPARE(viewer.problem(), message);
    QCOMPARE(viewer.textBox()->toPlainText(), message);
}

void HelpTest::truncatedFileShowsWhatCouldBeRead()
{
    QTemporaryDir folder;
    // The file stops inside an open group, mid-word: what was read is kept, one paragraph per
    // line, and the problem follows after the last newline.
    writeFile(folder.filePath("0plus.rtf"), "{\\rtf1 Premier paragraphe\\par {\\b Deuxi\\'e8me, coup");
    HelpViewer viewer(folder.path(), 3);
    QCOMPARE(viewer.problem(), QStringLiteral("Le fichier d'aide « 0plus.rtf » est incomplet : la suite manque."));
    QCOMPARE(viewer.textBox()->toPlainText(),
             QStringLiteral("Premier paragraphe\nDeuxième, coup\n") + viewer.problem());
}

void HelpTest::documentBeyondTheLimitsShowsItsStart()
{
    QTemporaryDir folder;
    // One word followed by 30000 empty paragraphs; only the start and the closing note are
    // checked, not where the cut falls.
    QByteArray body = "D\\'e9but\\par ";
    for (int i = 0; i < 30000; ++i)
        body += "\\par ";
    writeFile(folder.filePath("0plus.rtf"), rtf(body.constData()));
    HelpViewer viewer(folder.path(), 3);
    QCOMPARE(viewer.problem(), QStringLiteral("Le fichier d'aide « 0plus.rtf » est trop long : la fin n'est pas affichée."));
    QVERIFY(viewer.textBox()->toPlainText().startsWith(QStringLiteral("Début\n")));
    QVERIFY(viewer.textBox()->toPlainText().endsWith(viewer.problem()));
}

// Plain text of 4 MiB and one byte, in one run: its start shows, with the note that it is cut.
void HelpTest::oneRunBeyondTheTextCapShowsItsStart()
{
    QTemporaryDir folder;
    // (4 << 20) + 1 = 4,194,305 letters with no paragraph break; only the first 1000 are checked,
    // so the exact cut point does not matter.
    const QByteArray text((4 << 20) + 1, 'a');
    writeFile(folder.filePath("0info.rtf"), rtf(text.constData()));
    HelpViewer viewer(folder.path(), 2);
    QCOMPARE(viewer.problem(), QStringLiteral("Le fichier d'aide « 0info.rtf » est trop long : la fin n'est pas affichée."));
    const QString shown = viewer.textBox()->toPlainText();
    QVERIFY(shown.startsWith(QString(1000, QLatin1Char('a'))));
    QVERIFY(shown.endsWith(viewer.problem()));
}

void HelpTest::longDocumentOpensAtItsStart()
{
    QTemporaryDir folder;
    // Two hundred lines make the text taller than the box, so a scroll bar exists and its position
    // can be checked.
    QByteArray body;
    for (int i = 1; i <= 200; ++i)
        body += "Ligne " + QByteArray::number(i) + "\\par ";
    writeFile(folder.filePath("0aid1.rtf"), rtf(body.constData()));
    HelpViewer viewer(folder.path(), 1);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(viewer.textBox()->verticalScrollBar()->maximum() > 0);
    // Both the scroll position and the cursor start at the top.
    QCOMPARE(viewer.textBox()->verticalScrollBar()->value(), 0);
    QCOMPARE(viewer.textBox()->textCursor().position(), 0);
}

void HelpTest::menuCaptionsLabelsAndTooltips()
{
    // The folder is only needed for topics; none is opened here.
    HelpMenuWindow menu(QDir::tempPath());
    QCOMPARE(menu.windowTitle(), QStringLiteral("       AIDE & INFOS"));
    QVERIFY(!(menu.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(menu.windowFlags() & Qt::WindowCloseButtonHint);
    // Each button is checked for its tooltip and the label beside it for its text; cmd4 pairs with
    // Label1, not lbl4.
    const struct {
        const char* button;
        const char* label;
        const char* text;
        const char* tooltip;
    } expected[] = {
        {"cmd1", "lbl1", "Fonctionement du jeu", "On va voir comment ça marche ce machin."},
        {"cmd2", "lbl2", "Informations diverses", "Non, ce ne sont pas les infos de la télé."},
        {"cmd3", "lbl3", "Plus", "Plus de + + + +"},
        {"cmd4", "Label1", "fermer l'aide", "Au revoir !"},
    };
    for (const auto& row : expected) {
        QCOMPARE(menu.findChild<QToolButton*>(row.button)->toolTip(), QString::fromUtf8(row.tooltip));
        QCOMPARE(menu.findChild<QLabel*>(row.label)->text(), QString::fromUtf8(row.text));
    }
    QCOMPARE(menu.findChild<QLabel*>("lblk")->text(), QStringLiteral("?"));
    QCOMPARE(menu.findChild<QLabel*>("lblk")->toolTip(), QStringLiteral("?????????"));
    QCOMPARE(menu.findChild<QLabel*>("lblx")->text(), QStringLiteral("AIDES, REQUETES, DIVERSES INFOS."));
    QCOMPARE(menu.findChild<QLabel*>("lblz")->text(),
             QStringLiteral("Jeu de lettres, émulateur de Carrelot qui n'a pas sa réputation mais lui "
                            "ressemble par son fonctionement."));
    QVERIFY(menu.height() < 525);

    menu.show();
    QVERIFY(menu.isVisible());
    // cmd4 hides the menu directly, with no confirmation window.
    menu.findChild<QToolButton*>("cmd4")->click();
    QVERIFY2(!menu.isVisible(), "cmd4 closes the menu");
}

void HelpTest::viewerCaptionButtonAndPlace()
{
    QTemporaryDir folder;
    HelpViewer viewer(folder.path(), 1);
    QCOMPARE(viewer.windowTitle(), QStringLiteral(" Fonctionnement du jeu de Tessimo."));
    auto* close = viewer.findChild<QPushButton*>("cmd1");
    QCOMPARE(close->text(), QStringLiteral("Fermer"));
    QCOMPARE(close->toolTip(), QStringLiteral("Là, tu peut fermer ce message."));
    // Exact pixel geometry of the close button and the text box, and the viewer's position, are
    // part of what is checked.
    QCOMPARE(close->geometry(), QRect(0, 0, 660, 17));
    QCOMPARE(viewer.findChild<QTextEdit*>("rtxt1")->geometry(), QRect(0, 17, 667, 553));
    QVERIFY(viewer.textBox()->isReadOnly());
    QCOMPARE(viewer.pos(), QPoint(167, 167));

    // Topic 0 names no file: empty text and no problem, not a "missing file" message.
    HelpViewer none(folder.path(), 0);
    QCOMPARE(none.textBox()->toPlainText(), QString());
    QCOMPARE(none.problem(), QString());

    viewer.show();
    close->click();
    QVERIFY(!viewer.isVisible());
}

void HelpTest::sentenceBlinksAndQuestionMarkSteps()
{
    HelpMenuWindow menu(QDir::tempPath());
    // The third argument is a time scale: 0.5 halves the blink interval from 2000 to 1000 ms.
    HelpMenuWindow menuFast(QDir::tempPath(), nullptr, 0.5);   // the one time scale applies here too
    QCOMPARE(tessimo::testing::windowTimer(&menuFast, "Timer1")->interval(), 1000);
    auto* blink = tessimo::testing::windowTimer(&menu, "Timer1");
    auto* step = tessimo::testing::windowTimer(&menu, "Timer2");
    QCOMPARE(blink->interval(), 2000);
    QCOMPARE(step->interval(), 250);
    QVERIFY(blink->isActive() && step->isActive());

    // The sentence starts hidden and each blink tick toggles it.
    auto* sentence = menu.findChild<QLabel*>("lblz");
    QVERIFY(sentence->isHidden());
    blink->fire();
    QVERIFY(!sentence->isHidden());
    blink->fire();
    QVERIFY(sentence->isHidden());

    auto* mark = menu.findChild<QLabel*>("lblk");
    // Each step moves the mark down 525 pixels: after 525 … 3150 the seventh tick brings it back
    // to 0 and the eighth to 525 again, a cycle of seven positions.
    QCOMPARE(mark->y(), 0);
    QList<int> tops;
    for (int tick = 0; tick < 8; ++tick) {
        step->fire();
        tops << mark->y();
    }
    QCOMPARE(tops, (QList<int>{525, 1050, 1575, 2100, 2625, 3150, 0, 525}));
}

void HelpTest::modalAndModelessOpenings()
{
    // A shown owner for both openings; openModal blocks until the whileModal handler closes the
    // menu.
    QWidget owner;
    owner.show();
    bool wasModal = false;
    // Inside the handler the menu must be modal and still on topic 0.
    const bool opened = whileModal<HelpMenuWindow>(
        [&] { HelpMenuWindow::openModal(QDir::tempPath(), &owner); },
        [&](HelpMenuWindow* menu) { wasModal = menu->isModal() && menu->helpTopic() == 0; });
    QVERIFY(opened);
    QVERIFY(wasModal);

    // QPointer turns null once the window is deleted; the test expects that after close, and
    // QTRY_VERIFY turns the event loop until deferred deletion has happened.
    QPointer<HelpMenuWindow> modeless = HelpMenuWindow::openModeless(QDir::tempPath(), &owner);
    QVERIFY(modeless->isVisible());
    QVERIFY(!modeless->isModal());
    // A modeless opening leaves no window blocking input.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    modeless->close();
    QTRY_VERIFY(modeless.isNull());
}

void HelpTest::formatsReachTheTextDocument()
{
    // Colour table index 1 is (200,0,0), index 2 is (255,255,0); \fs counts half-points and \sa,
    // \li and \fi count twips, giving the values checked below.
    const char* source =
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}{\\colortbl;\\red200\\green0\\blue0;\\red255\\green255\\blue0;}"
        "\\pard\\qc\\sa120\\f0\\b\\fs36\\cf1 Titre\\par"
        "\\pard\\plain\\li720\\fi-360{\\pntext\\f1\\'b7\\tab}un \\i deux\\i0  {\\ul trois} {\\strike quatre} {\\highlight2 cinq}\\par"
        "{\\pntext\\f1\\'b7\\tab}second\\par"
        "\\pard\\li1440\\fi-360\\qj Retrait\\line suite\\par}";
    const tessimo::RtfResult result = tessimo::RtfReader().read(source);
    QTextDocument document;
    tessimo::RichTextRenderer::render(result.document, document);
    // Four blocks: the title, two list items marked by their \pntext groups, and the indented
    // paragraph, whose \line stays inside its block.
    QCOMPARE(document.blockCount(), 4);

    const QTextBlock title = document.firstBlock();
    QCOMPARE(title.text(), QStringLiteral("Titre"));
    QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // \sa120 is 120 twips = 6 pt = 8 pixels at 96 per inch.
    QCOMPARE(title.blockFormat().bottomMargin(), 8.0);
    const QTextCharFormat titleFormat = title.begin().fragment().charFormat();
    QCOMPARE(titleFormat.fontWeight(), int(QFont::Bold));
    // \fs36 is 36 half-points = 18 pt.
    QCOMPARE(titleFormat.fontPointSize(), 18.0);
    QCOMPARE(titleFormat.foreground().color(), QColor(200, 0, 0));
    QCOMPARE(titleFormat.fontFamilies().toStringList(), QStringList{"Arial"});

    const QTextBlock item = title.next();
    QVERIFY(item.textList() != nullptr);
    // The \pntext groups become one disc list of two items, and their own text does not reach the
    // item text.
    QCOMPARE(item.textList()->format().style(), QTextListFormat::ListDisc);
    QCOMPARE(item.textList(), item.next().textList());
    QCOMPARE(item.textList()->count(), 2);
    QCOMPARE(item.text(), QStringLiteral("un deux trois quatre cinq"));
    // Collects each styled run as "style:text" so one comparison checks both the style and where
    // it starts and stops.
    QStringList styled;
    for (auto it = item.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat f = fragment.charFormat();
        if (f.fontItalic())
            styled << "italic:" + fragment.text();
        if (f.fontUnderline())
            styled << "underline:" + fragment.text();
        if (f.fontStrikeOut())
            styled << "strike:" + fragment.text();
        if (f.background().color() == QColor(255, 255, 0))
            styled << "highlight:" + fragment.text();
    }
    QCOMPARE(styled, (QStringList{"italic:deux", "underline:trois", "strike:quatre", "highlight:cinq"}));

    // Title, first item, second item, then this block: the \pard ends the list.
    const QTextBlock indented = item.next().next();
    QVERIFY(indented.textList() == nullptr);
    // \li1440 = 1440 twips = one inch = 96 pixels; \fi-360 = -0.25 inch = -24 pixels.
    QCOMPARE(indented.blockFormat().leftMargin(), 96.0);
    QCOMPARE(indented.blockFormat().textIndent(), -24.0);
    QCOMPARE(indented.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    // \line gives a line separator inside the block, not a new paragraph.
    QCOMPARE(indented.text(), QStringLiteral("Retrait") + QChar::LineSeparator + QStringLiteral("suite"));
}

void HelpTest::markupInAFileIsShownAsText()
{
    QTemporaryDir folder;
    // Tags and an entity in the RTF body must come through as literal characters, not be read as
    // rich-text markup.
    writeFile(folder.filePath("0aid1.rtf"), rtf("<b>pas gras</b> <img src=\"file:///etc/passwd\"> &amp;\\par"));
    HelpViewer viewer(folder.path(), 1);
    QCOMPARE(viewer.textBox()->toPlainText(), QStringLiteral("<b>pas gras</b> <img src=\"file:///etc/passwd\"> &amp;"));
    const QTextBlock block = viewer.textBox()->document()->firstBlock();
    // The "<b>" text is not bold and no image is made from the tag.
    QCOMPARE(block.begin().fragment().charFormat().fontWeight(), int(QFont::Normal));
    QVERIFY(!block.begin().fragment().charFormat().isImageFormat());
}

// The three documents of assets/help, as the build copies them beside the program.
void HelpTest::deliveredDocumentsShowWithTheirFormats()
{
    // Cleaned as text: tests/data need not exist.
    const QString folder = QDir::cleanPath(QStringLiteral(TESSIMO_TEST_DATA "/../../assets/help"));
    // Titles in topic order 1 to 3; each document must open centred and bold and hold at least
    // five list items.
    const QStringList titles = {"Fonctionnement du jeu", "Informations diverses", "Plus"};
    for (int topic = 1; topic <= 3; ++topic) {
        HelpViewer viewer(folder, topic);
        QCOMPARE(viewer.problem(), QString());
        const QTextDocument* document = viewer.textBox()->document();
        const QTextBlock title = document->firstBlock();
        QCOMPARE(title.text(), titles[topic - 1]);
        QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(title.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
        int listItems = 0;
        // Counts list items from the title to the last block of the document.
        for (QTextBlock block = title; block.isValid(); block = block.next())
            listItems += block.textList() != nullptr;
        QVERIFY2(listItems >= 5, qPrintable(titles[topic - 1]));
    }
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
