// tessimo-makewords LIST FOLDER: makes the missing word files dico2.dbf .. dico15.dbf of FOLDER
// from the UTF-8 word list LIST. Existing files are kept as they are: players add words to them.
// tessimo-makewords --dropped LIST: prints the entries of LIST left out as abbreviations,
// symbols or units, one a line, shortest first, then their count for each length.
#include <fstream>
#include <iostream>

#include "core/words/wordlistbuilder.h"

using namespace tessimo;

namespace {

int report(const std::vector<WordFileReport>& reports)
{
    int status = 0;
    for (const WordFileReport& made : reports) {
        const std::string name = made.file.filename().string();
        if (!made.error.empty()) {
            std::cerr << "tessimo-makewords : " << made.error << '\n';
            status = 1;
        } else if (made.made) {
            std::cout << name << " : " << made.count << " mots\n";
        } else {
            std::cout << name << " : existe déjà, gardé tel quel\n";
        }
    }
    return status;
}

int listDropped(const std::filesystem::path& list)
{
    std::ifstream in(list);
    if (!in) {
        std::cerr << "tessimo-makewords : la liste de mots " << list.string() << " est introuvable.\n";
        return 1;
    }
    WordLists dropped;
    foldWordList(in, &dropped);
    for (const auto& [length, words] : dropped)
        for (const std::string& word : words)
            std::cout << word << '\n';
    for (const auto& [length, words] : dropped)
        std::cerr << length << " lettres : " << words.size() << " mots écartés\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--dropped")
        return listDropped(argv[2]);
    if (argc != 3) {
        std::cerr << "usage : tessimo-makewords LISTE_DE_MOTS DOSSIER\n"
                     "        tessimo-makewords --dropped LISTE_DE_MOTS\n";
        return 2;
    }
    const std::filesystem::path list = argv[1];
    const std::filesystem::path folder = argv[2];
    if (allWordFilesExist(folder)) {
        std::cout << "Fichiers de mots : dico2.dbf à dico15.dbf déjà présents dans " << folder.string()
                  << ", gardés tels quels.\n";
        return 0;
    }
    std::ifstream in(list);
    if (!in) {
        std::cerr << "tessimo-makewords : la liste de mots " << list.string()
                  << " est introuvable ou illisible. Installez le paquet wfrench"
                     " (scripts/setup), puis relancez la construction.\n";
        return 1;
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return report(writeMissingWordFiles(folder, foldWordList(in)));
}
