// Word lists for the computer's tests, taken from Debian's French list (package wfrench), the
// list the game's own word files are made from.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "core/words/wordlistbuilder.h"

namespace tessimo::testing {

inline const WordLists& frenchWordLists()
{
    static const WordLists lists = [] {
        std::ifstream list("/usr/share/dict/french");
        return foldWordList(list);
    }();
    return lists;
}

// Every two- and three-letter word, and one word in `oneIn` of the longer ones up to
// maxLength letters: a smaller dictionary that still leaves moves everywhere.
inline std::vector<std::string> sampledFrenchWords(std::size_t maxLength, std::size_t oneIn)
{
    std::vector<std::string> words;
    for (const auto& [length, list] : frenchWordLists()) {
        if (length > maxLength)
            continue;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (length <= 3 || i % oneIn == 0)
                words.push_back(list[i]);
    }
    return words;
}

}  // namespace tessimo::testing
