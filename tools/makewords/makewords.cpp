// tessimo-makewords LIST FOLDER: makes the missing word files dico2.dbf .. dico15.dbf of FOLDER
// from the UTF-8 word list LIST. Existing files are kept as they are: players add words to them.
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage : tessimo-makewords LISTE_DE_MOTS DOSSIER\n";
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
