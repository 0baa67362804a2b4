// Vocatrix driven like a player: search, add, filter, remove with its confirmation.
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "core/words/wordfiles.h"
#include "vocatrixwindow.h"
#include "wordlistmodel.h"

using namespace tessimo;

namespace {

// The window with its confirmation answered by the test.
class ScriptedVocatrix : public VocatrixWindow {
public:
    using VocatrixWindow::VocatrixWindow;

    // What the scripted confirmation returns. The removal tests set it to false to see a refusal
    // leave the file untouched, then to true to let the removal go through.
    bool answer = true;
    // The question of the last confirmation asked, kept so a test can compare the count and file
    // it named.
    QString question;
    QString words;

protected:
    // Takes the place of the window's confirmation: no dialog is shown, the question and the word
    // list are stored, and the scripted answer is returned.
    bool confirmRemoval(const QString& asked, const QString& named) override
    {
        question = asked;
        words = named;
        return answer;
    }
};

void writeFile(const QString& path, const std::string& bytes)
{
    // Binary mode writes the bytes exactly as given, so the "\r\n" line ends and a missing last
    // line end stay as the test wrote them.
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

std::string readFile(const QString& path)
{
    // A missing file reads as "<missing>", so it cannot be taken for an empty one: the last
    // removal test expects an empty string from a file that still exists.
    return readWholeFile(path.toStdString()).value_or("<missing>");
}

void selectWord(VocatrixWindow& window, const std::string& word)
{
    // rowOfWord is negative when the word is not among the rows shown; QVERIFY2 then names the
    // word.
    const int row = window.wordModel()->rowOfWord(word);
    QVERIFY2(row >= 0, word.c_str());
    // Select adds to what is already chosen, so calling this twice builds a selection of two
    // words, as the removal test does with CHAT and TIGR.
    window.wordList()->selectionModel()->select(window.wordModel()->index(row),
                                                QItemSelectionModel::Select);
}

}  // namespace

class VocatrixTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Each test gets a new folder; reset deletes the previous test's folder with its files.
        m_folder.reset(new QTemporaryDir);
        // Five lines: CHAT, LOUP and TIGR are words of 4 letters; "chat" in lower case and the
        // shared line "LOUP,ZOUK" are not. That gives "3 mots, 2 lignes à revoir". TIGR has no
        // line end, which later checks rely on.
        writeFile(path("dico4.dbf"), "CHAT\r\nchat\r\nLOUP\r\nLOUP,ZOUK\r\nTIGR");
        // dico6 exists but is empty; dico5 is absent; together they give the "vide" and
        // "introuvable" rows.
        writeFile(path("dico6.dbf"), "");
    }

    void countsTheWordsOfEachFileAndNamesBadOnes()
    {
        // A folder under a word file's name: it exists but cannot be read as a file.
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("dico7.dbf")));   // cannot be read
        // A named pipe must neither block the window's start nor be read.
        QCOMPARE(::mkfifo(QFile::encodeName(path("dico8.dbf")).constData(), 0644), 0);
        ScriptedVocatrix window(m_folder->path());
        // The window reads its files in the background; finishWork is called before each check so
        // that reading is done.
        window.finishWork();
        QCOMPARE(window.lengthRowText(4), QStringLiteral("4 lettres : 3 mots, 2 lignes à revoir"));
        QCOMPARE(window.lengthRowText(7), QStringLiteral("7 lettres : fichier illisible"));
        QCOMPARE(window.lengthRowText(5), QStringLiteral("5 lettres : fichier introuvable"));
        QCOMPARE(window.lengthRowText(6), QStringLiteral("6 lettres : fichier vide"));
        QCOMPARE(window.lengthRowText(8), QStringLiteral("8 lettres : fichier illisible"));
        window.showLength(8);
        window.finishWork();
        QCOMPARE(window.fileStateText(),
                 QStringLiteral("dico8.dbf ne peut pas être lu : ce n'est pas un fichier ordinaire."));
        window.showLength(5);
        window.finishWork();
        QCOMPARE(window.fileStateText(),
                 QStringLiteral("dico5.dbf est introuvable dans le dossier du jeu : le premier mot de 5 "
                                "lettres ajouté le créera."));
    }

    void searchesFoldedWordsAndAddsThemAsTheGameDoes()
    {
        ScriptedVocatrix window(m_folder->path());
        window.finishWork();
        // Spaces are trimmed and the accents folded: " Élève " is looked up as ELEVE, and its 5
        // letters make the window show dico5.
        window.wordEdit()->setText(QStringLiteral(" Élève "));
        window.searchTyped();
        QCOMPARE(window.answerText(),
                 QStringLiteral("« ELEVE » n'est pas dans dico5.dbf. Le bouton « Ajouter » l'y met."));
        QCOMPARE(window.shownLength(), 5u);
        window.addTyped();
        window.finishWork();
        QCOMPARE(window.answerText(), QStringLiteral("« ELEVE » est ajouté à dico5.dbf, ligne 1."));
        // dico5 did not exist; the add creates it with the word on one line ended by "\r\n".
        QCOMPARE(readFile(path("dico5.dbf")), std::string("ELEVE\r\n"));
        QCOMPARE(window.lengthRowText(5), QStringLiteral("5 lettres : 1 mot"));
        // A separate WordFiles on the same folder, as the game would open it, finds the added
        // word.
        QVERIFY(WordFiles(m_folder->path().toStdString()).contains("ELEVE"));

        // Adding the same word again finds it already in the file, on the same line.
        window.addTyped();

        window.finishWork();
        QCOMPARE(window.answerText(), QStringLiteral("« ELEVE » est déjà dans dico5.dbf, ligne 1."));
        window.wordEdit()->setText(QStringLiteral("tigr"));
        window.searchTyped();
        QCOMPARE(window.answerText(), QStringLiteral("« TIGR » est dans dico4.dbf, ligne 5."));
        window.wordEdit()->setText(QStringLiteral("l'île"));
        window.searchTyped();
        // The answer quotes the word as typed, not folded, because the apostrophe stops it before
        // any lookup.
        QCOMPARE(window.answerText(), QStringLiteral("« l'île » contient un signe qui n'est pas une lettre."));
    }

    void showsWordsTheGameAddedWhenItComesBack()
    {
        ScriptedVocatrix window(m_folder->path());
        window.finishWork();
        window.showLength(4);
        window.finishWork();
        QCOMPARE(window.fileStateText(),
                 QStringLiteral("dico4.dbf : 3 mots. 2 lignes en rouge ne sont pas des mots de 4 "
                                "lettres en capitales : corrigez-les à la main."));
        // The game writes to the folder while the window is open: ZOUL goes into dico4, and TABLE
        // creates dico5.
        QVERIFY(WordFiles(m_folder->path().toStdString()).append("ZOUL").ok);
        QVERIFY(WordFiles(m_folder->path().toStdString()).append("TABLE").ok);   // a new file
        QEvent activate(QEvent::WindowActivate);
        // Activating the window makes it read the folder again, which is how the words the game
        // added show up.
        QApplication::sendEvent(&window, &activate);
        window.finishWork();
        QVERIFY(window.wordModel()->rowOfWord("ZOUL") >= 0);
        // The three words read before plus ZOUL; the two lines to revise are unchanged.
        QCOMPARE(window.lengthRowText(4), QStringLiteral("4 lettres : 4 mots, 2 lignes à revoir"));
        QCOMPARE(window.lengthRowText(5), QStringLiteral("5 lettres : 1 mot"));
    }

    void filtersTheListByTheTypedStart()
    {
        ScriptedVocatrix window(m_folder->path());
        window.finishWork();
        window.showLength(4);
        window.finishWork();
        // Every line is a row, including the two to revise.
        QCOMPARE(window.wordModel()->rowCount(), 5);   // three words and two lines to revise
        // Typing alone filters the list, with no search asked; "lo" leaves one row.
        window.wordEdit()->setText(QStringLiteral("lo"));
        QCOMPARE(window.wordModel()->rowCount(), 1);
        QCOMPARE(window.wordModel()->index(0).data().toString(), QStringLiteral("LOUP"));
        window.wordEdit()->clear();
        QCOMPARE(window.wordModel()->rowCount(), 5);
    }

    void removesTheSelectionAfterConfirmationKeepingWordsTheGameAdded()
    {
        ScriptedVocatrix window(m_folder->path());
        window.finishWork();
        window.showLength(4);
        window.finishWork();
        selectWord(window, "CHAT");
        selectWord(window, "TIGR");
        // First the player refuses: the file must stay byte for byte as init wrote it.
        window.answer = false;
        window.removeSelected();
        window.finishWork();
        QCOMPARE(window.question, QStringLiteral("Retirer 2 mots de dico4.dbf ?"));
        QCOMPARE(window.words, QStringLiteral("CHAT\nTIGR"));
        QCOMPARE(window.answerText(), QStringLiteral("Rien n'a été retiré."));
        QCOMPARE(readFile(path("dico4.dbf")), std::string("CHAT\r\nchat\r\nLOUP\r\nLOUP,ZOUK\r\nTIGR"));

        // ZOUL is appended after the selection was made and before the confirmed removal, which
        // must keep it.
        QVERIFY(WordFiles(m_folder->path().toStdString()).append("ZOUL").ok);   // the game adds one
        window.answer = true;
        window.removeSelected();
        window.finishWork();
        QCOMPARE(window.answerText(), QStringLiteral("2 mots retirés de dico4.dbf : CHAT, TIGR."));
        // Only the lines that are exactly CHAT and TIGR go; "chat" and the shared line stay, and
        // the file now ends with ZOUL and its line end.
        QCOMPARE(readFile(path("dico4.dbf")), std::string("chat\r\nLOUP\r\nLOUP,ZOUK\r\nZOUL\r\n"));
        QVERIFY(window.wordModel()->rowOfWord("ZOUL") >= 0);
        // LOUP and ZOUL are left as words; the two lines to revise are still there.
        QCOMPARE(window.lengthRowText(4), QStringLiteral("4 lettres : 2 mots, 2 lignes à revoir"));
    }

    void deleteKeyRemovesAndNothingSelectedSaysWhatToDo()
    {
        ScriptedVocatrix window(m_folder->path());
        window.finishWork();
        window.show();
        QApplication::setActiveWindow(&window);
        // Key presses reach the list only once the window is shown and active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.showLength(4);
        window.finishWork();
        window.wordList()->setFocus();
        // With nothing selected, Delete asks nothing and explains how to choose words instead.
        QTest::keyClick(window.wordList(), Qt::Key_Delete);
        window.finishWork();
        QCOMPARE(window.answerText(),
                 QStringLiteral("Choisissez d'abord dans la liste les mots à retirer "
                                "(Ctrl ou Maj pour en prendre plusieurs)."));
        selectWord(window, "LOUP");
        QTest::keyClick(window.wordList(), Qt::Key_Delete);
        window.finishWork();
        QCOMPARE(window.question, QStringLiteral("Retirer 1 mot de dico4.dbf ?"));
        // LOUP also shares a line with ZOUK: that line stays and is named.
        QCOMPARE(window.answerText(),
                 QStringLiteral("Toujours dans dico4.dbf, sur une ligne partagée avec d'autres mots : "
                                "LOUP. Corrigez ces lignes à la main."));
        // Only the line holding LOUP alone is removed; "LOUP,ZOUK" stays as it was.
        QCOMPARE(readFile(path("dico4.dbf")), std::string("CHAT\r\nchat\r\nLOUP,ZOUK\r\nTIGR"));
        // The window can still be painted after the removal.
        QVERIFY(!window.grab().isNull());
    }

    // Big files are read and rewritten away from the window's thread: the window opens at once,
    // a removal shows its progress and can be cancelled until the new file is in place.
    void bigFilesAreWorkedOnAwayFromTheWindow()
    {
        std::string content;
        // 150000 different words of 8 capitals, sorted.
        for (int i = 0; i < 150000; ++i) {
            std::string word = "AAAAAAAA";
            // Writes i in base 26 from the last letter backwards: i = 0 gives AAAAAAAA, 1 gives
            // AAAAAAAB, 26 gives AAAAAABA.
            for (int n = i, c = 7; n > 0; n /= 26, --c)
                word[std::size_t(c)] = char('A' + n % 26);
            content += word + "\r\n";
        }
        writeFile(path("dico8.dbf"), content);
        ScriptedVocatrix window(m_folder->path());
        // Open before any file is read: the rows fill in as the worker reads them.
        QCOMPARE(window.lengthRowText(8), QStringLiteral("8 lettres : lecture…"));
        QVERIFY(window.progressBar()->isVisibleTo(&window));
        window.finishWork();
        QCOMPARE(window.lengthRowText(8), QStringLiteral("8 lettres : 150000 mots"));
        QVERIFY(!window.progressBar()->isVisibleTo(&window));

        window.showLength(8);
        window.finishWork();
        QSemaphore atReplace, goOn;
        QThread* workThread = nullptr;
        // Runs on the worker thread just before the new file replaces the old: it records that
        // thread, tells the test it got there, then waits until the test lets it go on.
        window.setReplaceHook([&] {
            workThread = QThread::currentThread();
            atReplace.release();
            goOn.acquire();
        });
        // The first pass cancels at the last moment; the second lets the removal finish.
        for (const bool cancel : {true, false}) {
            window.wordList()->selectAll();
            window.removeSelected();
            atReplace.acquire();   // the new file is ready, not yet in place
            // Delivers the progress the worker posted to the window, so the bar reflects where the
            // worker stopped.
            QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
            QVERIFY(workThread != window.thread());
            QVERIFY(window.progressBar()->isVisibleTo(&window));
            QCOMPARE(window.progressBar()->format(),
                     QStringLiteral("Retrait de 150000 mots de dico8.dbf : %p %"));
            // When the new file is ready but not yet in place, progress is at least 50 and below
            // 100.
            QVERIFY2(window.progressBar()->value() >= 50 && window.progressBar()->value() < 100,
                     qPrintable(QString::number(window.progressBar()->value())));
            // Removal stays unavailable while the work runs.
            QVERIFY(!window.removeButton()->isEnabled());
            if (cancel)
                QTest::mouseClick(window.cancelWorkButton(), Qt::LeftButton);
            // The worker is blocked in the hook until this release; finishWork waits for the work
            // to end, so it must come after.
            goOn.release();
            window.finishWork();
            QVERIFY(!window.progressBar()->isVisibleTo(&window));
            if (cancel) {
                QCOMPARE(window.answerText(), QStringLiteral("Retrait annulé : dico8.dbf est inchangé."));
                QVERIFY(readFile(path("dico8.dbf")) == content);
                QCOMPARE(window.lengthRowText(8), QStringLiteral("8 lettres : 150000 mots"));
            }
        }
        // 150000 words removed, and 149975 counted as "others": the answer names the first 25.
        QVERIFY2(window.answerText().startsWith(QStringLiteral("150000 mots retirés de dico8.dbf : AAAAAAAA, "))
                     && window.answerText().endsWith(QStringLiteral(", … et 149975 autres.")),
                 qPrintable(window.answerText().left(200)));
        // The file is still there but empty, not missing.
        QCOMPARE(readFile(path("dico8.dbf")), std::string());
        QCOMPARE(window.lengthRowText(8), QStringLiteral("8 lettres : fichier vide"));
    }

private:
    // A file's path in the test's folder, which init creates anew for each test.
    QString path(const QString& name) const { return m_folder->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_MAIN(VocatrixTest)
#include "vocatrix_test.moc"
