// RTF lengths are twips; the viewer lays out in pixels, through the one conversion of the look.
#include "ui/help/richtextrenderer.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <array>

#include "core/help/richdocument.h"
#include "ui/common/look.h"

namespace tessimo {

namespace {

// Turns a RichDocument into the content of a QTextDocument: render walks the paragraphs in order,
// giving each a block whose alignment and margins come from blockFormat, then inserts its runs
// with charFormat. Every RTF length passes through lengthFromTwips, which bounds it by MaxMargin
// scaled by the zoom, so at a zoom of 1.5 no margin goes beyond 600 pixels either way. ListTracker
// carries the current list from one paragraph to the next, so paragraphs must be handled in
// document order, each after its block exists.
constexpr double MaxMargin = 400.0;   // pixels at 100 %; a wild indent in a file must not push the text away
constexpr int ListIndentWidth = 24;   // pixels per list level at 100 %

double lengthFromTwips(int twipsValue)
{
    // The bound scales with the zoom so a file keeps its shape at any zoom; negative lengths are
    // bounded too, for first lines that hang to the left.
    const double most = MaxMargin * zoomFactor();
    return std::clamp(pixelsFromTwips(twipsValue), -most, most);
}

Qt::Alignment alignmentOf(RichAlignment alignment)
{
    static const std::array<Qt::Alignment, 4> table = {
        Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    // The table follows the order of RichAlignment, whose value indexes it directly.
    return table[static_cast<std::size_t>(alignment)];
}

QColor colourOf(const RichColour& colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QTextCharFormat charFormat(const RichCharFormat& format)
{
    QTextCharFormat result;
    result.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    result.setFontItalic(format.italic);
    result.setFontUnderline(format.underline);
    result.setFontStrikeOut(format.strike);
    // Half-points become points, held between 4 and 96 before points() applies: 24 half-points
    // give 12, 0 gives 4, and 500 gives 96.
    result.setFontPointSize(points(std::clamp(format.halfPoints / 2.0, 4.0, 96.0)));
    // An empty font name keeps the document's default family.
    if (!format.fontName.empty())
        result.setFontFamilies({QString::fromStdString(format.fontName)});
    if (format.colour)
        result.setForeground(colourOf(*format.colour));
    if (format.highlight)
        result.setBackground(colourOf(*format.highlight));
    if (format.shift == RichShift::Superscript)
        result.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (format.shift == RichShift::Subscript)
        result.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return result;
}

// A list paragraph takes its indent from the list; its own indents describe the mark's room.
QTextBlockFormat blockFormat(const RichParagraph& paragraph)
{
    QTextBlockFormat result;
    result.setAlignment(alignmentOf(paragraph.alignment));
    // Space before, space after and the right indent never go negative; a negative length from the
    // file becomes 0.
    result.setTopMargin(std::max(0.0, lengthFromTwips(paragraph.spaceBefore)));
    result.setBottomMargin(std::max(0.0, lengthFromTwips(paragraph.spaceAfter)));
    result.setRightMargin(std::max(0.0, lengthFromTwips(paragraph.rightIndent)));
    if (paragraph.bulletText.empty()) {
        const double left = std::max(0.0, lengthFromTwips(paragraph.leftIndent));
        result.setLeftMargin(left);
        // A hanging first line may reach back at most to the block's edge: with a 30-pixel left
        // margin and a first indent of -50, the indent becomes -30.
        result.setTextIndent(std::max(-left, lengthFromTwips(paragraph.firstIndent)));
    }
    return result;
}

QTextListFormat::Style listStyle(const std::string& mark)
{
    const QString text = QString::fromStdString(mark);
    // Any mark starting with a digit numbers the list, whatever follows it.
    if (!text.isEmpty() && text.front().isDigit())
        return QTextListFormat::ListDecimal;
    if (text == QLatin1String("o") || text == QStringLiteral("\u25E6"))
        return QTextListFormat::ListCircle;
    if (text == QStringLiteral("\u25AA") || text == QStringLiteral("\u25A0") || text == QLatin1String("\u00A7"))
        return QTextListFormat::ListSquare;
    // Any other mark, an empty one included, falls back to a disc.
    return QTextListFormat::ListDisc;
}

int listLevel(const RichParagraph& paragraph)
{
    const double left = std::max(0.0, lengthFromTwips(paragraph.leftIndent));
    // The left indent counted in list widths and rounded to the nearest: 2.6 widths give level 3,
    // and an indent of 0 still gives level 1.
    return std::max(1, static_cast<int>(left / pixels(ListIndentWidth) + 0.5));
}

QString shownText(const std::string& text)
{
    QString result = QString::fromStdString(text);
    // insertText would start a new block at each newline; a line separator keeps the break inside
    // one paragraph and one list item.
    result.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return result;
}

// Consecutive list paragraphs of the same style and level make one list, numbered in turn.
class ListTracker {
public:
    // Must run after the paragraph's block exists, since it puts the cursor's current block into a
    // list. A paragraph without a mark ends the current list, so the next marked paragraph starts
    // numbering again.
    void place(QTextCursor& cursor, const RichParagraph& paragraph)
    {
        if (paragraph.bulletText.empty()) {
            m_list = nullptr;
            return;
        }
        QTextListFormat format;
        format.setStyle(listStyle(paragraph.bulletText));
        format.setIndent(listLevel(paragraph));
        // Only the last list is remembered: levels 1, 2, 1 make three lists, and the third numbers
        // from the start again.
        if (m_list && m_list->format().style() == format.style() && m_list->format().indent() == format.indent())
            m_list->add(cursor.block());
        else
            m_list = cursor.createList(format);
    }

private:
    // Points into the target document, which owns the list; it is only used during one render
    // call.
    QTextList* m_list = nullptr;
};

}  // namespace

void RichTextRenderer::render(const RichDocument& document, QTextDocument& target)
{
    target.clear();
    // List levels are counted in this width, so the level set in ListTracker lands on multiples of
    // it.
    target.setIndentWidth(pixels(ListIndentWidth));
    QTextCursor cursor(&target);
    // One edit block: the document is laid out once at its end, not after every run.
    cursor.beginEditBlock();
    ListTracker lists;
    bool first = true;
    for (const RichParagraph& paragraph : document.paragraphs) {
        // A paragraph without runs takes a default RichCharFormat.
        const QTextCharFormat startFormat =
            charFormat(paragraph.runs.empty() ? RichCharFormat{} : paragraph.runs.front().format);
        // clear() leaves one empty block; the first paragraph reuses it rather than leaving an
        // empty block before the text.
        if (first)
            cursor.setBlockFormat(blockFormat(paragraph));
        else
            cursor.insertBlock(blockFormat(paragraph), startFormat);
        // The block gets the first run's format too, so a paragraph with no text keeps that run's
        // height.
        cursor.setBlockCharFormat(startFormat);
        first = false;
        lists.place(cursor, paragraph);
        for (const RichRun& run : paragraph.runs)
            cursor.insertText(shownText(run.text), charFormat(run.format));
    }
    cursor.endEditBlock();
}

}  // namespace tessimo
