// A small rich-text document: what the help viewer needs from an RTF file, and nothing the
// window toolkit has to interpret as markup. Text is UTF-8; '\n' is a line break inside a
// paragraph and '\t' a tab. Lengths are in twips, as RTF writes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessimo {

struct RichColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const RichColour&) const = default;
};

enum class RichAlignment { Left, Centre, Right, Justify };
enum class RichShift { None, Superscript, Subscript };

struct RichCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    RichShift shift = RichShift::None;
    int halfPoints = 24;                    // RTF's \fs: 24 is 12 points
    std::string fontName;                   // empty: the viewer's own font
    std::optional<RichColour> colour;       // empty: the viewer's text colour
    std::optional<RichColour> highlight;    // empty: no background
    bool operator==(const RichCharFormat&) const = default;
};

struct RichRun {
    RichCharFormat format;
    std::string text;
};

struct RichParagraph {
    RichAlignment alignment = RichAlignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;      // relative to leftIndent; negative for a hanging indent
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::string bulletText;   // the list mark as the file gives it ("•", "1."); empty: no list
    std::vector<RichRun> runs;

    std::string plainText() const;
};

struct RichDocument {
    std::vector<RichParagraph> paragraphs;

    std::string plainText() const;   // paragraphs joined by '\n', for tests and searching
    bool hasText() const;
};

inline std::string RichParagraph::plainText() const
{
    std::string text;
    for (const RichRun& run : runs)
        text += run.text;
    return text;
}

inline std::string RichDocument::plainText() const
{
    std::string text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += paragraphs[i].plainText();
    }
    return text;
}

inline bool RichDocument::hasText() const
{
    for (const RichParagraph& paragraph : paragraphs)
        for (const RichRun& run : paragraph.runs)
            if (!run.text.empty())
                return true;
    return false;
}

}  // namespace tessimo
