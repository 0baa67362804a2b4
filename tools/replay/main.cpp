// tessimo-replay SCRIPT: plays a scripted game through the rules core and prints its transcript.
// Exit status 0 when the whole script ran, 1 after an error line, 2 when the script cannot be read.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "scriptrunner.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage : tessimo-replay SCRIPT\n";
        return 2;
    }
    const std::filesystem::path script(argv[1]);
    std::ifstream in(script, std::ios::binary);
    std::error_code problem;
    if (!in || std::filesystem::is_directory(script, problem)) {
        std::cerr << "tessimo-replay : impossible de lire le script « " << script.string() << " »\n";
        return 2;
    }
    tessimo::ScriptRunner runner(std::cout, std::filesystem::absolute(script).parent_path());
    const int status = runner.run(in);
    std::cout.flush();
    return status;
}
