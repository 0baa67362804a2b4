// Reads an RTF file into a RichDocument: paragraphs with their alignment, indents, spacing and
// list marks, and runs of text with their character format. Only what the text itself says is
// kept; pictures, fields' instructions, headers and other hidden parts are skipped, and nothing
// outside the given bytes is ever opened.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/help/richdocument.h"

namespace tessimo {

enum class RtfProblem {
    None,
    NotRtf,      // the bytes do not start with "{\rtf": nothing was read
    Truncated,   // the file ends inside a group: the document holds what came before
    TooLarge,    // a limit was reached: the document holds the text up to it
};

struct RtfLimits {
    std::size_t maxDepth = 100;              // deeper groups are skipped whole
    std::size_t maxTextBytes = 16u << 20;    // UTF-8 bytes of text in the document; cut there
    std::size_t maxParagraphs = 500000;
    std::size_t maxParagraphBytes = 1u << 20;   // a longer paragraph goes on in a new one
    std::size_t maxRuns = 1u << 20;             // beyond, text keeps the format of its paragraph's last run
};

struct RtfResult {
    RichDocument document;
    RtfProblem problem = RtfProblem::None;
};

class RtfReader {
public:
    explicit RtfReader(RtfLimits limits = {});

    // Never throws on bad input and always ends: every byte is looked at a bounded number of times.
    RtfResult read(std::string_view rtf) const;

private:
    RtfLimits m_limits;
};

}  // namespace tessimo
