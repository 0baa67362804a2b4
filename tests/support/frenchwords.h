// Word lists for the computer's tests: the game's own list, as the build makes it from the
// French dictionary (bin/liste/).
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "core/words/wordfiles.h"
#include "core/words/wordlistbuilder.h"

namespace tessimo::testing {

inline const WordLists& frenchWordLists()
{
    static const WordLists lists = [] {
        WordLists read;
        const WordFiles files(TESSIMO_WORD_LIST_DIR);
        for (std::size_t length = 2; length <= 15; ++length) {
            std::ifstream file(files.fileFor(length));
            for (std::string line; std::getline(file, line);) {
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                if (!line.empty())
                    read[length].push_back(line);
            }
        }
        return read;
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
