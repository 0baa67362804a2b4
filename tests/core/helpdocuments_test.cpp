// The help documents delivered beside the program read cleanly and carry what players look for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/help/rtfreader.h"

namespace tessimo {
namespace {

// A document's file name under assets/help, the exact plain text expected in its first paragraph,
// and phrases that must appear somewhere in its plain text.
struct HelpDocument {
    const char* file;
    const char* title;
    std::vector<const char*> mustSay;
};

class HelpDocuments : public testing::TestWithParam<HelpDocument> {};

// A file that cannot be opened yields an empty string, which the test's first assertion reports
// with the file name.
std::string readAsset(const std::string& name)
{
    // tests/data and assets/ are both at the top of the source tree.
    const auto root = std::filesystem::path(TESSIMO_TEST_DATA).parent_path().parent_path();
    // Binary mode keeps the RTF bytes exactly as stored, with no newline translation.
    std::ifstream in(root / "assets" / "help" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_P(HelpDocuments, ReadWithoutProblemAndSayWhatMatters)
{
    const std::string rtf = readAsset(GetParam().file);
    ASSERT_FALSE(rtf.empty()) << GetParam().file;
    const RtfResult result = RtfReader().read(rtf);
    EXPECT_EQ(result.problem, RtfProblem::None);
    ASSERT_FALSE(result.document.paragraphs.empty());
    EXPECT_EQ(result.document.paragraphs.front().plainText(), GetParam().title);
    const std::string text = result.document.plainText();
    for (const char* phrase : GetParam().mustSay)
        EXPECT_NE(text.find(phrase), std::string::npos) << GetParam().file << " lacks: " << phrase;
    // A backslash left in the plain text means an RTF control word passed through the reader
    // unread.
    EXPECT_EQ(text.find('\\'), std::string::npos) << "no RTF left in the text";
}

// Phrases with accents, × or ~ are searched byte for byte as this source spells them, so the
// reader's text must use the same encoding.
const HelpDocument Documents[] = {
    {"0aid1.rtf", "Fonctionnement du jeu",
     {"Nouvelle partie", "102 lettres", "de gauche à droite", "une seule case", "Commencez ici.",
      "deux jokers", "VALIDER", "ANNULER", "Absent du dictionnaire", "Ajouter", "50 points",
      "(3 × 2 + 4 + 1 + 1) × 2 = 24 points", "Passez votre tour.", "Terminer la partie.",
      "~/.local/share/tessimo", "Jouer au clavier", "Retour arrière", "Échap", "Tab", "Espace",
      "Ctrl+P", "Ctrl+Maj+M", "Mélanger", "Contre l'ordinateur.", "Maître", "Tessimo passe son tour.",
      "A à O, de haut en bas", "1 à 15, de gauche à droite", "H8", "Ctrl+H", "Placer",
      "Aucun coup possible.", "Ctrl+M encore", "Maj+Tab", "Page suivante", "Quitter le jeu"}},
    {"0info.rtf", "Informations diverses",
     {"A (9), E (15), I (8), L (5), N (6), O (6), R (6), S (6), T (6), U (6)", "D (3), G (2), M (3)",
      "B (2), C (2), P (2)", "F (2), H (2), V (2)", "J (1), Q (1)", "K (1), W (1), X (1), Y (1), Z (1)",
      "Ctrl+N", "Ctrl+F", "Ctrl+H", "Ctrl+Q", "F1", "F3", "dico2.dbf", "dico15.dbf", "CR LF", "Vocatrix",
      "Où sont gardés vos mots", "~/.local/share/tessimo", "$XDG_DATA_HOME/tessimo", "/usr/share/tessimo",
      "n'est jamais remplacé", "Feuille de match"}},
    {"0plus.rtf", "Plus", {"50 points", "Vocatrix", "ANNULER"}},
};

// Test names must be letters, digits or underscores, so the ".rtf" is cut off; the first five
// characters ("0aid1", "0info", "0plus") are still distinct.
INSTANTIATE_TEST_SUITE_P(Delivered, HelpDocuments, testing::ValuesIn(Documents),
                         [](const testing::TestParamInfo<HelpDocument>& info) {
                             return std::string(info.param.file).substr(0, 5);
                         });

}  // namespace
}  // namespace tessimo
