// The RTF reader on small documents: the text it keeps, the formats it reads and the broken
// files it must survive.
#include <gtest/gtest.h>

#include <string>

#include "core/help/rtfreader.h"

namespace tessimo {
namespace {

// Runs RtfReader over short RTF strings and checks the RtfResult it returns: the problem it
// reports and the RichDocument it builds. readRtf makes a new reader for each call, with default
// limits unless a test passes RtfLimits, so no reader state carries from one read to the next.
// Parameterised tables cover the text kept, list marks and broken input. Plain tests cover
// character and paragraph formats and each size limit, checking both that reading stops and what
// was kept up to that point.
RtfResult readRtf(const std::string& rtf, RtfLimits limits = {})
{
    return RtfReader(limits).read(rtf);
}

// RTF input and the plainText() it must give; each of these inputs must also read with no problem.
struct TextCase {
    const char* name;
    const char* rtf;
    const char* text;   // paragraphs joined by '\n'
};

class RtfReaderText : public testing::TestWithParam<TextCase> {};

TEST_P(RtfReaderText, KeepsOnlyTheShownText)
{
    const RtfResult result = readRtf(GetParam().rtf);
    EXPECT_EQ(result.problem, RtfProblem::None);
    EXPECT_EQ(result.document.plainText(), GetParam().text);
}

const TextCase TextCases[] = {
    {"ParagraphsEndAtPar", R"({\rtf1 Un\par Deux\par})", "Un\nDeux"},
    {"TextAfterTheLastParIsAParagraph", R"({\rtf1 Un\par Deux})", "Un\nDeux"},
    {"EmptyParagraphsStay", R"({\rtf1 Un\par\par Deux\par})", "Un\n\nDeux"},
    {"LineBreakStaysInsideTheParagraph", R"({\rtf1 Un\line Deux\par})", "Un\nDeux"},
    {"TabIsKept", R"({\rtf1 A\tab B\par})", "A\tB"},
    {"SourceLineEndsAreNotText", "{\\rtf1 Bon\r\njour\\par}", "Bonjour"},
    {"BackslashLineEndIsAParagraph", "{\\rtf1 Un\\\nDeux}", "Un\nDeux"},
    {"WordDelimiterBlankIsEaten", R"({\rtf1 \b Gras\b0  normal\par})", "Gras normal"},
    {"EscapedSymbols", R"({\rtf1 a\\b \{c\}\par})", "a\\b {c}"},
    {"HexInWindows1252ByDefault", R"({\rtf1 \'e9t\'e9 \'80 \'9c\par})", "été € œ"},
    {"HexInTheAnnouncedCodePage", R"({\rtf1\ansi\ansicpg1251 \'c4\'e0\par})", "Да"},
    {"UnknownCodePageReadsAs1252", R"({\rtf1\ansicpg999 \'e0\par})", "à"},
    {"FontCharsetChoosesItsCodePage",
     R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset238 Arial CE;}}\f1 \'b3\f0 \'b3\par})", "ł³"},
    {"UnicodeSkipsOneStandIn", R"({\rtf1 \u233?t\u233?\par})", "été"},
    {"UnicodeSkipsHexStandIns", R"({\rtf1\uc2 \u8364\'80\'80 euro\par})", "€ euro"},
    {"UnicodeSkipCountIsPerGroup", R"({\rtf1 {\uc2 \u233xx}\u233y\par})", "éé"},
    {"NegativeUnicode", R"({\rtf1 \u-3913?\par})", "\xEF\x82\xB7"},
    {"SurrogatePair", R"({\rtf1 \u-10179?\u-8704?\par})", "\xF0\x9F\x98\x80"},
    {"LoneSurrogateBecomesReplacement", R"({\rtf1 \u-10179?x\par})", "\xEF\xBF\xBDx"},
    {"NamedCharacters", R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote  c\emdash d\endash e\bullet\par})",
     "‘a’ “b” c—d–e•"},
    {"NonBreakingSpaceAndHyphen", R"({\rtf1 a\~b\_c\-d\par})", "a\u00A0b\u2011cd"},
    {"UnknownWordsAreIgnored", R"({\rtf1 \frobnicate42 a\zz-7 b\par})", "ab"},
    {"UnknownDestinationWithStarIsSkipped", R"({\rtf1 {\*\secret hidden}shown\par})", "shown"},
    {"UnknownDestinationWithoutStarShowsItsText", R"({\rtf1 {\mystery seen}\par})", "seen"},
    {"InfoIsSkipped", R"({\rtf1 {\info{\title Titre}{\author Moi}}Texte\par})", "Texte"},
    {"StylesheetIsSkipped", R"({\rtf1 {\stylesheet{\s0 Normal;}}Texte\par})", "Texte"},
    {"HeadersAndFootersAreSkipped", R"({\rtf1 {\header En-tête}{\footerr Pied}Corps\par})", "Corps"},
    {"HiddenTextIsSkipped", R"({\rtf1 vu{\v cach\'e9}\v  aussi\v0  vu\par})", "vu vu"},
    {"PicturesAreSkipped", R"({\rtf1 {\pict\pngblip 89504e470d0a}Apr\'e8s\par})", "Après"},
    {"BinaryDataIsSkipped", "{\\rtf1 {\\pict\\bin5 }{\\\\}}Fin\\par}", "Fin"},
    {"BinaryDataOutsideAPictureIsSkipped", "{\\rtf1 A\\bin3 x}yB\\par}", "AB"},
    {"FieldShowsItsResultNotItsInstruction",
     R"({\rtf1 {\field{\*\fldinst INCLUDETEXT "C:\\\\secret.txt"}{\fldrslt vu}}\par})", "vu"},
    {"FontAndColourTablesAreNotText",
     R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red255\green0\blue0;}Texte\par})", "Texte"},
    {"LeadingBlanksAndByteOrderMarkAreTolerated", "\xEF\xBB\xBF \r\n{\\rtf1 Ok\\par}", "Ok"},
    {"AnythingAfterTheDocumentIsIgnored", R"({\rtf1 Fin\par}{\rtf1 Encore\par})", "Fin"},
    {"ControlCharactersAreNotText", "{\\rtf1 a\x01\x7f" "b\\par}", "a\x7f" "b"},
};

// Case names go straight into test names, so each must already hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, RtfReaderText, testing::ValuesIn(TextCases),
                         [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// Each change of format starts a new run, and a to f each differ from their neighbour, giving six
// runs. The bold group's closing brace turns bold off before d.
TEST(RtfReaderFormat, CharacterFormatsOpenAndCloseRuns)
{
    const RichDocument doc = readRtf(
        R"({\rtf1 a{\b b{\i c}}\ul d\ulnone\strike e\striked0 f\par})").document;
    // ASSERT stops the test before runs[...] could index past the end.
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].format.bold);
    EXPECT_TRUE(runs[1].format.bold);
    EXPECT_FALSE(runs[1].format.italic);
    EXPECT_TRUE(runs[2].format.bold && runs[2].format.italic);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_TRUE(runs[3].format.underline);
    EXPECT_FALSE(runs[3].format.bold) << "the group's end restores the format";
    EXPECT_TRUE(runs[4].format.strike);
    EXPECT_FALSE(runs[4].format.underline);
    EXPECT_FALSE(runs[5].format.strike);
}

TEST(RtfReaderFormat, SameFormatMakesOneRun)
{
    // Neither the {deux} group nor \b0 followed at once by \b leaves bold off while text is read,
    // so all the text merges into one bold run.
    const RichDocument doc = readRtf(R"({\rtf1 \b un {deux} \b0\b trois\par})").document;
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].text, "un deux trois");
}

TEST(RtfReaderFormat, PlainResetsTheCharacterFormat)
{
    const RichDocument doc = readRtf(R"({\rtf1 \b\i\fs40 a\plain b\par})").document;
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].format.halfPoints, 40);
    // Comparing with a value-initialised RichCharFormat checks every field at once: \plain dropped
    // the 40 half-points as well as bold and italic.
    EXPECT_EQ(runs[1].format, RichCharFormat{});
}

TEST(RtfReaderFormat, FontsSizesAndColours)
{
    // The colour table starts with an empty entry, so \cf1 is red, \cf2 black and \highlight3
    // yellow, and index 0 means no colour. \cf9 lies past the table and also gives none, so d and
    // e share a run. The panose group inside font 0 is not part of its name.
    const RichDocument doc = readRtf(
        R"({\rtf1\deff0{\fonttbl{\f0\froman{\*\panose 02020603050405020304}Times New Roman;}{\f1\fswiss Arial;}})"
        R"({\colortbl ;\red255\green0\blue0;\red0\green0\blue0;\red255\green255\blue0;})"
        R"(a\f1\fs36\cf1\highlight3 b\cf2\f0 c\cf0\highlight0\f7 d\cf9 e\par})").document;
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 4u);   // d and e look alike: an unknown colour is the default one
    EXPECT_EQ(runs[0].format.fontName, "Times New Roman") << "\\deff gives the default font";
    EXPECT_EQ(runs[0].format.halfPoints, 24);
    EXPECT_FALSE(runs[0].format.colour.has_value());
    EXPECT_EQ(runs[1].format.fontName, "Arial");
    EXPECT_EQ(runs[1].format.halfPoints, 36);
    EXPECT_EQ(runs[1].format.colour, (RichColour{255, 0, 0}));
    EXPECT_EQ(runs[1].format.highlight, (RichColour{255, 255, 0}));
    EXPECT_EQ(runs[2].format.colour, (RichColour{0, 0, 0})) << "an explicit black is not the default";
    EXPECT_EQ(runs[3].text, "de");
    EXPECT_EQ(runs[3].format.fontName, "") << "a font missing from the table has no name";
    EXPECT_FALSE(runs[3].format.colour.has_value());
    EXPECT_FALSE(runs[3].format.highlight.has_value());
}

TEST(RtfReaderFormat, FontTableWithoutInnerGroups)
{
    // Entries here have no braces of their own; each one ends at its semicolon.
    const RichDocument doc = readRtf(R"({\rtf1{\fonttbl\f0\fswiss Helvetica;\f1\fmodern Courier;}\f1 x\par})").document;
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.fontName, "Courier");
}

TEST(RtfReaderFormat, SuperscriptAndSubscript)
{
    const RichDocument doc = readRtf(R"({\rtf1 a{\super b}{\sub c}\par})").document;
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].format.shift, RichShift::Superscript);
    EXPECT_EQ(runs[2].format.shift, RichShift::Subscript);
}

TEST(RtfReaderParagraph, AlignmentIndentsAndSpacingAtTheEndOfTheParagraph)
{
    // Paragraph settings are read when \par ends the paragraph and last until \pard, so the second
    // paragraph keeps the 720 left indent and changes only its alignment.
    const RichDocument doc = readRtf(
        R"({\rtf1 \pard\qc\li720\ri360\fi-360\sb120\sa240 Titre\par)"
        R"(\qr droite\par\qj justifié\par\pard gauche\ql\par})").document;
    ASSERT_EQ(doc.paragraphs.size(), 4u);
    const RichParagraph& title = doc.paragraphs[0];
    EXPECT_EQ(title.alignment, RichAlignment::Centre);
    EXPECT_EQ(title.leftIndent, 720);
    EXPECT_EQ(title.rightIndent, 360);
    EXPECT_EQ(title.firstIndent, -360);
    EXPECT_EQ(title.spaceBefore, 120);
    EXPECT_EQ(title.spaceAfter, 240);
    EXPECT_EQ(doc.paragraphs[1].alignment, RichAlignment::Right);
    EXPECT_EQ(doc.paragraphs[1].leftIndent, 720) << "paragraph format lasts until \\pard";
    EXPECT_EQ(doc.paragraphs[2].alignment, RichAlignment::Justify);
    EXPECT_EQ(doc.paragraphs[3].alignment, RichAlignment::Left);
    EXPECT_EQ(doc.paragraphs[3].leftIndent, 0);
}

struct BulletCase {
    const char* name;
    const char* rtf;
    const char* firstMark;
    const char* secondMark;
    const char* secondText;
};

class RtfReaderBullets : public testing::TestWithParam<BulletCase> {};

// Needs three paragraphs: two list items, then one after \pard.
TEST_P(RtfReaderBullets, ListMarksBelongToTheirParagraph)
{
    const RichDocument doc = readRtf(GetParam().rtf).document;
    ASSERT_GE(doc.paragraphs.size(), 3u);
    EXPECT_EQ(doc.paragraphs[0].bulletText, GetParam().firstMark);
    EXPECT_EQ(doc.paragraphs[1].bulletText, GetParam().secondMark);
    EXPECT_EQ(doc.paragraphs[1].plainText(), GetParam().secondText);
    EXPECT_EQ(doc.paragraphs[2].bulletText, "") << "\\pard ends the list";
}

// \pntext and \listtext groups give the mark of the paragraph they open, without the trailing tab.
// A \pn definition with \pntxtb alone marks each paragraph until \pard. \bullet puts the character
// into the paragraph's text and sets no mark. The Symbol font's \'b7 is expected to read as
// U+2022.
const BulletCase BulletCases[] = {
    {"WordPadSymbolBullets",
     R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fnil\fcharset2 Symbol;}})"
     R"(\pard{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'b7}}\fi-360\li720 un\par)"
     R"({\pntext\f1\'b7\tab}deux\par\pard fin\par})",
     "\u2022", "\u2022", "deux"},
    {"ListDefinitionWithoutListText",
     R"({\rtf1\pard{\*\pn\pnlvlblt{\pntxtb\'b7}}un\par deux\par\pard fin\par})", "\u2022", "\u2022", "deux"},
    {"NumberedListText",
     R"({\rtf1\pard{\pntext 1.\tab}un\par{\pntext 2.\tab}deux\par\pard fin\par})", "1.", "2.", "deux"},
    {"WordListTextWithUnicode",
     R"({\rtf1\pard\ls1{\listtext\pard\plain \u8226\'95\tab}un\par{\listtext\pard\plain \u8226\'95\tab}deux\par\pard fin\par})",
     "\u2022", "\u2022", "deux"},
    {"TextEditListTextWithTabs", "{\\rtf1\\pard\\ls1{\\listtext\t\\uc0\\u8226 \t}un\\par{\\listtext\t\\uc0\\u8226 \t}deux\\par\\pard fin\\par}",
     "\u2022", "\u2022", "deux"},
    {"BulletWordIsTextNotAMark", R"({\rtf1\pard\bullet  un\par\bullet  deux\par\pard fin\par})", "", "",
     "\u2022 deux"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RtfReaderBullets, testing::ValuesIn(BulletCases),
                         [](const testing::TestParamInfo<BulletCase>& info) { return info.param.name; });

// rtf is a std::string here, unlike in the other tables, so a case can build its input with an
// expression.
struct BrokenCase {
    const char* name;
    std::string rtf;
    RtfProblem problem;
    const char* text;
};

class RtfReaderBroken : public testing::TestWithParam<BrokenCase> {};

// Even a failed read must give back the text read before the problem.
TEST_P(RtfReaderBroken, GivesWhatCouldBeRead)
{
    const RtfResult result = readRtf(GetParam().rtf);
    EXPECT_EQ(result.problem, GetParam().problem);
    EXPECT_EQ(result.document.plainText(), GetParam().text);
}

const BrokenCase BrokenCases[] = {
    {"Empty", "", RtfProblem::NotRtf, ""},
    {"PlainText", "Bonjour", RtfProblem::NotRtf, ""},
    {"HtmlIsNotRtf", "<html><b>x</b></html>", RtfProblem::NotRtf, ""},
    {"OnlyTheOpening", "{\\rtf", RtfProblem::Truncated, ""},
    {"CutInsideAParagraph", "{\\rtf1 Un\\par Deu", RtfProblem::Truncated, "Un\nDeu"},
    {"CutInsideAGroup", "{\\rtf1 {\\b Gras", RtfProblem::Truncated, "Gras"},
    {"CutInsideAControlWord", "{\\rtf1 Un\\pa", RtfProblem::Truncated, "Un"},
    {"CutAfterABackslash", "{\\rtf1 Un\\", RtfProblem::Truncated, "Un"},
    {"CutInsideAHexCharacter", "{\\rtf1 Un\\'e", RtfProblem::Truncated, "Un"},
    {"CutInsideTheFontTable", "{\\rtf1{\\fonttbl{\\f0 Ari", RtfProblem::Truncated, ""},
    {"CutInsideBinaryData", "{\\rtf1 a\\bin1000 xyz", RtfProblem::Truncated, "a"},
    {"BadHexIsDropped", "{\\rtf1 a\\'zzb\\par}", RtfProblem::None, "azzb"},
    {"HugeNumbersAreHeld", "{\\rtf1\\fs99999999999999999999 a\\u99999999999999 b\\par}", RtfProblem::None, "a\xEF\xBF\xBF"},
    {"HugeUnicodeSkip", "{\\rtf1\\uc99999 \\u233 abc\\par}", RtfProblem::None, "é"},
    {"OverlongControlWord", "{\\rtf1 " + std::string(5000, 'x').insert(0, "\\") + " ok\\par}", RtfProblem::None, "ok"},
    {"ExtraClosingBracesEndTheDocument", "{\\rtf1 a}}}} b", RtfProblem::None, "a"},
    {"StarOutsideAGroupStart", "{\\rtf1 a\\*\\b b\\par}", RtfProblem::None, "ab"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RtfReaderBroken, testing::ValuesIn(BrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST(RtfReaderLimits, GroupsBeyondTheDepthLimitAreSkippedWhole)
{
    // Fifty nested groups with a depth limit of 20. The groups past the limit are dropped with all
    // the text in them, while a and b on the outer level stay, and no problem is reported.
    const std::string deep = "{\\rtf1 a" + std::string(50, '{') + "cache" + std::string(50, '}') + "b\\par}";
    const RtfResult result = readRtf(deep, RtfLimits{.maxDepth = 20});
    EXPECT_EQ(result.problem, RtfProblem::None);
    EXPECT_EQ(result.document.plainText(), "ab");
}

TEST(RtfReaderLimits, MillionsOfOpenGroupsEndAsTruncated)
{
    // With default limits, b lies inside two million unclosed groups and is not kept. The missing
    // closing braces make the read Truncated.
    const std::string deep = "{\\rtf1 a" + std::string(2'000'000, '{') + "b";
    const RtfResult result = readRtf(deep);
    EXPECT_EQ(result.problem, RtfProblem::Truncated);
    EXPECT_EQ(result.document.plainText(), "a");
}

TEST(RtfReaderLimits, TextStopsAtTheSizeLimit)
{
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 100; ++i)
        rtf += "abcdefghij\\par ";
    rtf += "}";
    // The cap of 55 counts text bytes, not paragraph ends. Five paragraphs of ten letters make 50
    // bytes, and the sixth is cut after five letters, ending in "abcde".
    const RtfResult result = readRtf(rtf, RtfLimits{.maxTextBytes = 55});
    EXPECT_EQ(result.problem, RtfProblem::TooLarge);
    ASSERT_EQ(result.document.paragraphs.size(), 6u);
    EXPECT_EQ(result.document.paragraphs.back().plainText(), "abcde");
    // A paragraph cap of 7 stops at seven paragraphs and also reports TooLarge.
    const RtfResult fewer = readRtf(rtf, RtfLimits{.maxParagraphs = 7});
    EXPECT_EQ(fewer.problem, RtfProblem::TooLarge);
    EXPECT_EQ(fewer.document.paragraphs.size(), 7u);
}

// A run that crosses the cap keeps its start, cut before a character that would not fit whole.
TEST(RtfReaderLimits, ARunCrossingTheTextCapIsCutThere)
{
    struct Case { const char* name; std::string body; std::size_t cap; std::string kept; };
    // In the two-byte case, nine letters use 9 bytes and é needs 2 more, making 11 against a cap
    // of 10. So é is dropped whole, and the z after it too. The formatted case counts across runs:
    // 4 bold bytes plus 6 plain ones reach 10.
    const Case cases[] = {
        {"one byte over", std::string(11, 'a'), 10, std::string(10, 'a')},
        {"far over", std::string(100000, 'a'), 10, std::string(10, 'a')},
        {"a letter of two bytes at the cap", "abcdefghi\\'e9z", 10, "abcdefghi"},
        {"after a formatted run", "{\\b abcd}efghijkl", 10, "abcdefghij"},
    };
    for (const Case& c : cases) {
        // All cases run inside one test, so this labels any failure with the case it came from.
        SCOPED_TRACE(c.name);
        const RtfResult result = readRtf("{\\rtf1 " + c.body + "\\par}", RtfLimits{.maxTextBytes = c.cap});
        EXPECT_EQ(result.problem, RtfProblem::TooLarge);
        EXPECT_EQ(result.document.plainText(), c.kept);
    }
    // Exactly at the cap is not over it: ten bytes with a cap of 10 read with no problem.
    const RtfResult exact = readRtf("{\\rtf1 " + std::string(10, 'a') + "\\par}", RtfLimits{.maxTextBytes = 10});
    EXPECT_EQ(exact.problem, RtfProblem::None);
}

// Past the cap on runs, text keeps coming in the last run's format; a new paragraph still
// starts in its own.
TEST(RtfReaderLimits, PastTheRunCapTextKeepsTheLastFormat)
{
    // With two runs allowed, a and bold b take both, and c and d join the bold run. The run cap is
    // not reported as a problem. The second paragraph's e still gets a run of its own.
    const RtfResult result = readRtf("{\\rtf1 a{\\b b}{\\i c}d\\par {\\b e}\\par}", RtfLimits{.maxRuns = 2});
    EXPECT_EQ(result.problem, RtfProblem::None);
    EXPECT_EQ(result.document.plainText(), "abcd\ne");
    ASSERT_EQ(result.document.paragraphs.size(), 2u);
    ASSERT_EQ(result.document.paragraphs[0].runs.size(), 2u);
    EXPECT_EQ(result.document.paragraphs[0].runs[1].text, "bcd");
    EXPECT_TRUE(result.document.paragraphs[0].runs[1].format.bold);
    ASSERT_EQ(result.document.paragraphs[1].runs.size(), 1u);
    EXPECT_TRUE(result.document.paragraphs[1].runs[0].format.bold);
}

// A paragraph longer than its cap goes on in new paragraphs of the same format: nothing is lost.
TEST(RtfReaderLimits, AParagraphOverItsCapGoesOnInTheNextOne)
{
    // With 8 bytes per paragraph, abcdefg plus a bold h fill the first paragraph and a bold
    // ijklmnop fills the second. A bold q, then rs and é (2 bytes), make 5 bytes in the third,
    // which \par ends. The split paragraphs keep \qc and bold, and since nothing is lost the
    // problem is None.
    const RtfResult result = readRtf("{\\rtf1\\qc abcdefg{\\b hijklmnopq}rs\\'e9\\par z\\par}",
                                     RtfLimits{.maxParagraphBytes = 8});
    EXPECT_EQ(result.problem, RtfProblem::None);
    EXPECT_EQ(result.document.plainText(), "abcdefgh\nijklmnop\nqrs\xC3\xA9\nz");
    ASSERT_EQ(result.document.paragraphs.size(), 4u);
    EXPECT_EQ(result.document.paragraphs[1].alignment, RichAlignment::Centre);
    EXPECT_TRUE(result.document.paragraphs[1].runs.front().format.bold);
    // With three paragraphs of 8 bytes, 24 of the 50 letters fit and the rest is lost, which is
    // reported as TooLarge. The input has no \par, yet its text still fills paragraphs.
    const RtfResult capped = readRtf("{\\rtf1 " + std::string(50, 'a') + "}",
                                     RtfLimits{.maxParagraphs = 3, .maxParagraphBytes = 8});
    EXPECT_EQ(capped.problem, RtfProblem::TooLarge);
    EXPECT_EQ(capped.document.plainText(), std::string(8, 'a') + "\n" + std::string(8, 'a') + "\n" + std::string(8, 'a'));
}

}  // namespace
}  // namespace tessimo
