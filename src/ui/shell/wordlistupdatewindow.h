// "Mettre à jour les dictionnaires…": tells what the installed word list changes against the one
// the player's files were made from, and the player's own words that are kept; confirmed, it
// rewrites the files (core/words/wordlistupdate.h). Offered once at start after a new list is
// installed.
#pragma once

#include <QString>

#include "core/words/wordlistupdate.h"

class QWidget;

namespace tessimo {

class WordListUpdateWindow {
public:
    enum class Occasion { Asked, AtStart };

    // Modal. True when the files were rewritten.
    static bool run(QWidget* parent, const WordListPlaces& places, Occasion occasion);

    // The texts of the question, for the window and its tests.
    static QString question(const WordListChanges& changes, Occasion occasion);
    static QString playersWords(const WordListChanges& changes);
};

}  // namespace tessimo
