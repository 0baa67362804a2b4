// tessimo-makewords --dictionary AFF DIC DROP ADD FOLDER: makes the missing word files
// dico2.dbf .. dico15.dbf of FOLDER from the Hunspell dictionary (AFF, DIC): every form its
// affix rules give, kept by the dictionary's own tags, without the words of the reviewed list
// DROP and with those of ADD. When it makes them all, FOLDER gets the list's fingerprint too.
// tessimo-makewords LIST FOLDER: the same from a plain UTF-8 word list, one word a line.
// tessimo-makewords --copy FROM FOLDER: copies the word files of FROM that FOLDER lacks, and
// the list's fingerprint when they were all missing.
// tessimo-makewords --dropped LIST: prints the entries of LIST left out as abbreviations,
// symbols or units, one a line, shortest first, then their count for each length.
// Existing files are kept as they are: players add words to them.
#include <algorithm>
#include <fstream>
#include <iostream>

#include "core/words/wordfolder.h"
#include "core/words/wordlistbuilder.h"
#include "core/words/wordlistupdate.h"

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

bool alreadyMade(const std::filesystem::path& folder)
{
    if (!allWordFilesExist(folder))
        return false;
    std::cout << "Fichiers de mots : dico2.dbf à dico15.dbf déjà présents dans " << folder.string()
              << ", gardés tels quels.\n";
    return true;
}

// The fingerprint goes with a complete list only: files kept from before may hold other words.
int writeFiles(const std::filesystem::path& folder, const WordLists& lists)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const auto reports = writeMissingWordFiles(folder, lists);
    const int status = report(reports);
    const bool allMade = std::all_of(reports.begin(), reports.end(),
                                     [](const WordFileReport& made) { return made.made; });
    if (status == 0 && allMade && !writeListFingerprint(folder)) {
        std::cerr << "tessimo-makewords : impossible d'écrire l'empreinte de la liste dans "
                  << folder.string() << '\n';
        return 1;
    }
    return status;
}

std::vector<std::string> reviewedList(const std::filesystem::path& path, bool& ok)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "tessimo-makewords : la liste revue " << path.string() << " est introuvable.\n";
        ok = false;
        return {};
    }
    std::vector<std::string> problems;
    auto words = readReviewedList(in, &problems);
    for (const std::string& problem : problems)
        std::cerr << "tessimo-makewords : " << path.string() << ", " << problem << '\n';
    ok = ok && problems.empty();
    return words;
}

int fromDictionary(char** args)
{
    const std::filesystem::path aff = args[0], dic = args[1], folder = args[4];
    if (alreadyMade(folder))
        return 0;
    std::ifstream affIn(aff), dicIn(dic);
    if (!affIn || !dicIn) {
        std::cerr << "tessimo-makewords : le dictionnaire " << dic.string()
                  << " est introuvable ou illisible. Lancez scripts/setup (il prend le paquet"
                     " hunspell-fr-comprehensive), puis relancez la construction.\n";
        return 1;
    }
    std::string problem;
    const auto dictionary = HunspellDictionary::read(affIn, dicIn, problem);
    if (!dictionary) {
        std::cerr << "tessimo-makewords : " << dic.string() << " : " << problem << '\n';
        return 1;
    }
    bool ok = true;
    const auto dropped = reviewedList(args[2], ok);
    const auto added = reviewedList(args[3], ok);
    if (!ok)
        return 1;
    return writeFiles(folder, foldDictionary(*dictionary, dropped, added));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--dropped")
        return listDropped(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "--copy") {
        const CopyReport copy = copyMissingWordFiles(argv[2], argv[3]);
        for (const std::string& name : copy.copied)
            std::cout << name << " : copié de " << argv[2] << '\n';
        if (!copy.error.empty())
            std::cerr << "tessimo-makewords : " << copy.error << '\n';
        return copy.error.empty() ? 0 : 1;
    }
    if (argc == 7 && std::string(argv[1]) == "--dictionary")
        return fromDictionary(argv + 2);
    if (argc != 3) {
        std::cerr << "usage : tessimo-makewords --dictionary AFF DIC A_RETIRER A_AJOUTER DOSSIER\n"
                     "        tessimo-makewords LISTE_DE_MOTS DOSSIER\n"
                     "        tessimo-makewords --copy DE DOSSIER\n"
                     "        tessimo-makewords --dropped LISTE_DE_MOTS\n";
        return 2;
    }
    const std::filesystem::path list = argv[1];
    const std::filesystem::path folder = argv[2];
    if (alreadyMade(folder))
        return 0;
    std::ifstream in(list);
    if (!in) {
        std::cerr << "tessimo-makewords : la liste de mots " << list.string()
                  << " est introuvable ou illisible. Installez le paquet wfrench"
                     " (scripts/setup), puis relancez la construction.\n";
        return 1;
    }
    return writeFiles(folder, foldWordList(in));
}
