// Where the game and Vocatrix find their files, from the folder of their executable. In a build
// folder (or a folder copied to a USB key) everything lies beside the program. Installed, the
// help documents and the original word files are in share/tessimo/, Vocatrix in
// libexec/tessimo/, and the player's words in their own folder (see core/words/wordfolder.h).
#pragma once

#include <QString>

#include "core/words/wordfiles.h"

namespace tessimo {

// Paths from an executable's folder to the installed folders, fixed when the program is built.
struct InstalledLayout {
    QString dataFromProgram;     // e.g. "../share/tessimo"
    QString editorFromProgram;   // e.g. "../libexec/tessimo"; empty for Vocatrix itself
};

struct ProgramPlaces {
    QString programFolder;
    QString helpFolder;     // holds 0aid1.rtf, 0info.rtf and 0plus.rtf
    QString wordFolder;     // look-ups and additions
    QString originalWordFolder;   // with wordsProblem: read for each file wordFolder lacks
    QString wordsProblem;   // French: why some of the player's copies could not be made
    QString editorFolder;   // holds Vocatrix
    QString wordsNote;      // French, for the players: where their words are kept
    QString listFolder;     // the installed word list (share/tessimo, or liste/ in a build)
    bool offerListUpdate = false;   // the player's folder was made from an older list
    QString keptGameFolder; // holds the game in progress (partie-en-cours.tessimo)

    // The game's word files: wordFolder's, and the originals, never written, for what it lacks.
    WordFiles wordFiles() const;

    // Everything in one folder, as in a build folder.
    static ProgramPlaces allIn(const QString& folder);
};

// Copies the word files to the player's folder on first use when that is the rule's choice.
ProgramPlaces findProgramPlaces(const QString& programFolder, const InstalledLayout& layout);

}  // namespace tessimo
