/*
 * Compares the installed word list with the player's word files, reports the result and, if the
 * player agrees, rewrites the files. run drives every step through modal boxes. It calls
 * compareWordLists under a wait cursor. A problem ends it with a warning, and files that are
 * already up to date end it with a notice. Otherwise it asks a question showing the counts and the
 * player's own additions and removals. Only the answer "Mettre à jour" leads to updateWordFiles,
 * and run returns true only when that update succeeds.
 */
#include "ui/shell/wordlistupdatewindow.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace tessimo {

namespace {

const QString Title = QStringLiteral("Mettre à jour les dictionnaires");

// Numbers as French writes them, whatever the session's locale: 99 081.
QString number(std::size_t n)
{
    return QLocale(QLocale::French, QLocale::France).toString(qulonglong(n));
}

// Singular only for exactly one: n = 1 gives "1 mot", n = 0 gives "0 mots".
QString count(std::size_t n, const char* one, const char* many)
{
    return number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? one : many);
}

// The words themselves when they are few, else the first of them and how many more.
QString wordsList(const std::vector<std::string>& words)
{
    // Example: 32 words show the first 30, then " et 2 autres"; an empty list gives an empty text.
    constexpr std::size_t Shown = 30;
    QStringList shown;
    for (std::size_t i = 0; i < words.size() && i < Shown; ++i)
        shown << QString::fromStdString(words[i]);
    QString text = shown.join(QStringLiteral(", "));
    if (words.size() > Shown)
        text += QStringLiteral(" et %1 autres").arg(number(words.size() - Shown));
    return text;
}

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& text, const char* name)
{
    QMessageBox box(icon, Title, text, QMessageBox::Ok, parent);
    box.setObjectName(QString::fromLatin1(name));
    // Plain text, so word lists and problem texts appear exactly as written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

QString WordListUpdateWindow::question(const WordListChanges& changes, Occasion occasion)
{
    // The intro line appears only when the offer comes at start.
    const QString intro = occasion == Occasion::AtStart
                              ? QStringLiteral("Une nouvelle liste de mots est installée.\n")
                              : QString();
    return intro
           + QStringLiteral("Par rapport à la liste dont viennent vos fichiers, elle ajoute %1 et en retire %2.")
                 .arg(count(changes.added, "mot", "mots"), count(changes.removed, "mot", "mots"));
}

QString WordListUpdateWindow::playersWords(const WordListChanges& changes)
{
    QString text;
    if (changes.playerAdded.empty())
        text = QStringLiteral("Vous n'avez ajouté aucun mot.");
    else
        text = QStringLiteral("Vos mots ajoutés (%1) sont gardés : %2.")
                   .arg(number(changes.playerAdded.size()))
                   .arg(wordsList(changes.playerAdded));
    if (!changes.playerRemoved.empty())
        text += QStringLiteral("\nLes mots que vous avez retirés (%1) restent retirés : %2.")
                    .arg(number(changes.playerRemoved.size()))
                    .arg(wordsList(changes.playerRemoved));
    // This last line is always added; the up-to-date notice in run cuts it off.
    return text + QStringLiteral("\nVos fichiers actuels seront gardés sous le nom dicoN.dbf.ancien.");
}

bool WordListUpdateWindow::run(QWidget* parent, const WordListPlaces& places, Occasion occasion)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const WordListChanges changes = compareWordLists(places);
    QApplication::restoreOverrideCursor();
    if (!changes.problem.empty()) {
        tell(parent, QMessageBox::Warning,
             QStringLiteral("Les listes de mots ne peuvent pas être comparées : %1.")
                 .arg(QString::fromStdString(changes.problem)),
             "majProbleme");
        return false;
    }
    if (changes.upToDate) {
        tell(parent, QMessageBox::Information,
             QStringLiteral("Vos fichiers de mots sont déjà faits de la liste installée.\n")
                 + playersWords(changes).section(QLatin1Char('\n'), 0, -2),
             "majAJour");
        return false;
    }
    // No standard buttons; the two added below carry the accept and reject roles, with Escape
    // mapped to the second.
    QMessageBox box(QMessageBox::Question, Title, question(changes, occasion), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("majDictionnaires"));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(playersWords(changes));
    QPushButton* update = box.addButton(QStringLiteral("Mettre à jour"), QMessageBox::AcceptRole);
    QPushButton* later = box.addButton(occasion == Occasion::AtStart ? QStringLiteral("Plus tard")
                                                                     : QStringLiteral("Annuler"),
                                       QMessageBox::RejectRole);
    update->setObjectName(QStringLiteral("majOui"));
    later->setObjectName(QStringLiteral("majNon"));
    box.setDefaultButton(update);
    box.setEscapeButton(later);
    box.exec();
    // At start the offer is remembered whichever button ended the box.
    if (occasion == Occasion::AtStart)
        rememberWordListOffer(places);
    // Escape and the second button both leave clickedButton different from update.
    if (box.clickedButton() != update)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const WordListUpdateResult result = updateWordFiles(places);
    QApplication::restoreOverrideCursor();
    if (!result.ok) {
        tell(parent, QMessageBox::Warning,
             QStringLiteral("La mise à jour s'est arrêtée : %1.\nLes fichiers qui n'ont pas été réécrits sont inchangés.")
                 .arg(QString::fromStdString(result.problem)),
             "majProbleme");
        return false;
    }
    tell(parent, QMessageBox::Information,
         QStringLiteral("Vos fichiers de mots sont à jour : %1.").arg(count(result.words, "mot", "mots")),
         "majFaite");
    // The only true result, reached after updateWordFiles reports success.
    return true;
}

}  // namespace tessimo
