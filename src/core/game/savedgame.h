// A game kept in a file: its position and its record as UTF-8 text, one item a line, that a
// person can read and another program can use. Written whole or not at all (a temporary file
// beside it, fsync, rename), read back with every problem refused by a French reason.
//
//     tessimo-partie 1
//     date 2026-12-13 20:41
//     regles tessimo
//     joueur 1 personne Alice
//     joueur 2 ordinateur 3 Tessimo          (level 0 "Débutant" to 4 "Maître")
//     tirage 1 CHATEAU                        (the record, in the order played)
//     coup 1 CHATEAU 24 24                    (player, rack before, points, total)
//     pose H5 C 0                             (square, letter, rack slot; a joker in lower case)
//     mot CHAT H5 24                          (word, where it starts or "-", points)
//     passe 2 EILNRSU 0                       (player, rack, total)
//     position                                (the position at the write)
//     phase pose                              (tirage-initial, pose, recharge or finie)
//     trait 1                                 (whose turn)
//     tour 2
//     score 1 24 / score 2 -                  ("-": no commit yet)
//     chevalet 1 ....EAU ____...              (slots; then "_" for an emptied slot's picture)
//     plateau + 15 lines                      ("." free, a letter, a joker in lower case)
//     direction H
//     dernier-coup double H5 H6 H7 H8         (centre "Mot compte double" or "simple")
//     en-cours H9 E 4                         (a tile of the move being laid)
//     sac ooo...                              (102 buttons: "o" still in the bag, "." drawn)
//     reste A8 B2 ...                         (the tiles still in the bag, as counts)
//     fin
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/gamerecord.h"
#include "core/model/position.h"

namespace tessimo {

// The first line's name and the version this program writes and reads.
inline constexpr std::string_view SavedGameFormat = "tessimo-partie";
inline constexpr int SavedGameVersion = 1;
// The file's extension, as the file dialogs offer it.
inline constexpr std::string_view SavedGameExtension = ".tessimo";
// A game of a whole match takes a few kilobytes; anything far bigger is not one.
inline constexpr std::uintmax_t MaxSavedGameBytes = 1u << 20;

struct SavedGame {
    Position position;
    GameRecord record;
    std::string written;   // when it was written, "2026-12-13 20:41" (local time)
};

// The file's text. The bag's tiles are written as counts, not by button.
std::string savedGameText(const SavedGame& game);

struct SavedGameRead {
    std::optional<SavedGame> game;
    std::string problem;   // French, when there is no game: why
};

// A game from a file's text. The bag's tiles lie on the buttons still in the bag, in
// letter-table order: the caller shuffles them (Game::resumeGame).
SavedGameRead parseSavedGame(std::string_view text);

// A game from a file: only a regular file of at most MaxSavedGameBytes, opened without
// blocking. The problem names the file: "Impossible d'ouvrir « partie.tessimo » : ...".
SavedGameRead readSavedGame(const std::filesystem::path& path);

// Writes the text in place of the file at once: a temporary file in the same folder, fsync,
// rename, fsync of the folder. A crash at any instant leaves the old file or the new one, whole.
// Nothing, or the French reason it could not.
std::optional<std::string> writeSavedGame(const std::filesystem::path& path, std::string_view text);

// The local time as the file's "date" line shows it.
std::string savedGameDateNow();

}  // namespace tessimo
