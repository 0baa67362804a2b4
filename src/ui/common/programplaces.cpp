#include "ui/common/programplaces.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>

#include "core/words/wordfolder.h"
#include "core/words/wordlistupdate.h"

namespace tessimo {

namespace {

std::filesystem::path toPath(const QString& folder)
{
    return std::filesystem::path(folder.toStdU16String());
}

QString fromPath(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

QString installedFolder(const QString& programFolder, const QString& fromProgram)
{
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(fromProgram));
}

QString keptIn(const QString& folder)
{
    return QStringLiteral("Vos mots sont gardés dans le dossier\n%1").arg(QDir::toNativeSeparators(folder));
}

QString wordsNote(const WordFolderChoice& choice)
{
    if (!choice.problem.empty())
        return QStringLiteral("Vos mots ne peuvent pas être gardés : %1.")
            .arg(QString::fromStdString(choice.problem));
    return keptIn(fromPath(choice.folder));
}

}  // namespace

ProgramPlaces ProgramPlaces::allIn(const QString& folder)
{
    ProgramPlaces places;
    places.programFolder = places.helpFolder = places.wordFolder = places.editorFolder = folder;
    places.wordsNote = keptIn(folder);
    places.listFolder = QDir(folder).filePath(QStringLiteral("liste"));
    places.keptGameFolder = folder;
    return places;
}

WordFiles ProgramPlaces::wordFiles() const
{
    if (wordsProblem.isEmpty())
        return WordFiles(toPath(wordFolder));
    return WordFiles(toPath(wordFolder), toPath(originalWordFolder), wordsProblem.toStdString());
}

ProgramPlaces findProgramPlaces(const QString& programFolder, const InstalledLayout& layout)
{
    const QString data = installedFolder(programFolder, layout.dataFromProgram);
    const std::filesystem::path playersFolder = playerWordFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    const WordFolderChoice words = chooseWordFolder({toPath(programFolder), toPath(data), playersFolder});
    ProgramPlaces places;
    places.programFolder = programFolder;
    // A build folder holds its help documents; an installed program reads them from share/.
    const bool helpBeside = QFileInfo::exists(QDir(programFolder).filePath(QStringLiteral("0aid1.rtf")));
    places.helpFolder = helpBeside ? programFolder : data;
    // Without a folder of the player's, Vocatrix shows the originals; the game never writes them.
    places.wordFolder = fromPath(words.folder.empty() ? words.originals : words.folder);
    places.originalWordFolder = fromPath(words.originals);
    places.wordsProblem = QString::fromStdString(words.problem);
    places.wordsNote = wordsNote(words);
    // A build keeps the list as made beside the program; an installed game in share/tessimo.
    const QString listBeside = QDir(programFolder).filePath(QStringLiteral("liste"));
    places.listFolder = QFileInfo(listBeside).isDir() ? listBeside : data;
    // Offered at start only to the player's own folder: a build's words are the developer's.
    places.offerListUpdate = words.playersOwn && wordListUpdateToOffer({words.folder, toPath(places.listFolder)});
    // Beside the words the game writes: the program's own folder or the player's.
    places.keptGameFolder = fromPath(words.folder.empty() ? playersFolder : words.folder);
    places.editorFolder = programFolder;
    if (!layout.editorFromProgram.isEmpty()
        && !QFileInfo::exists(QDir(programFolder).filePath(QStringLiteral("Vocatrix"))))
        places.editorFolder = installedFolder(programFolder, layout.editorFromProgram);
    return places;
}

}  // namespace tessimo
