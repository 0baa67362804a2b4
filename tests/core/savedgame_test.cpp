// A kept game: saved and opened again it is the same game, a damaged or hostile file is refused
// with a French reason naming it, and a write killed at any instant leaves a whole file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "core/game/computerplayer.h"
#include "core/game/savedgame.h"
#include "core/words/wordgraph.h"
#include "support/fakeplayers.h"
#include "support/frenchwords.h"
#include "support/gamedeal.h"
#include "support/quietplayers.h"
#include "support/wordfolder.h"

namespace tessimo {
namespace {

using testing::TempWordFolder;

// Each call of the returned source draws a double in [0, 1) from its own Mersenne Twister,
// captured by value and mutable so that the engine advances between calls; two sources made with
// the same seed yield the same draws, which is how two games are made to shuffle alike.
UnitRandom seeded(unsigned seed)
{
    return [random = std::mt19937(seed)]() mutable {
        return std::uniform_real_distribution<double>(0, 1)(random);
    };
}

// The bag's tiles on the buttons still in the bag, lowest first: how a test fixes the reshuffle.
std::string bagOrderOf(const Position& position)
{
    // Appends, in button order, the tile of each button whose inBag flag is set: if only buttons 2
    // and 5 are still in the bag, holding E and S, the result is "ES". Given to resumeGame, this
    // string asks for the same order instead of a fresh shuffle.
    std::string tiles;
    for (int button = 0; button < BagSize; ++button)
        if (position.inBag[button])
            tiles += position.bagTiles[button];
    return tiles;
}

// The time stamp is fixed, so two saves of equal games give equal texts, and the tests compare
// those texts byte for byte.
SavedGame keep(const Game& game) { return SavedGame{game.position(), game.record(), "2026-12-13 20:41"}; }

// Shared by the tests: a word list small enough to build quickly, and its graph.
struct Words {
    // Members are built in the order they are declared, so the folder exists before files reads
    // its path.
    TempWordFolder folder;
    WordFiles files{folder.path()};
    WordGraph graph;
    Words()
    {
        // The graph is built from the folder only after the words are in it.
        folder.add(testing::sampledFrenchWords(8, 4));
        graph = WordGraph::fromFolder(folder.path());
    }
};

const Words& words()
{
    // A function-local static is built once, on first use, and then shared by every test in the
    // process, so the word list and its graph are made only once.
    static const Words shared;
    return shared;
}

// Plays on with two computers seeded alike until the game ends; the log of what the game said.
std::vector<std::string> playOn(Game& game, testing::RecordingPlayers& players, unsigned seed)
{
    // The levels come from seed % 5 and (seed + 2) % 5, so seed 7 gives levels 2 and 4. Both
    // play-ons in a comparison pass the same seed and so get identical computers.
    std::array<ComputerPlayer, 2> computers{
        {{ComputerLevels[seed % 5], seed, 0}, {ComputerLevels[(seed + 2) % 5], seed + 1, 1}}};
    // Only what is said from here on is returned, not what the resume said.
    players.clearLog();
    int passesInARow = 0;
    // The loop stops at the end of the game, after four passes in a row, or after 5000 steps as a
    // guard against a game that never ends.
    for (int step = 0; game.running() && step < 5000 && passesInARow < 4; ++step) {
        const int player = game.activePlayer().value();
        const ComputerAction action = computers[std::size_t(player)].nextAction(game, words().graph);
        // A lone player has no one to hand the turn to, so a pass ends the play.
        if (action.kind == ComputerAction::Kind::Pass && game.position().playerCount == 1)
            break;
        ComputerPlayer::perform(game, action, player);
        // A pass adds one, a validation resets the count, and any other action, such as laying a
        // tile, leaves it as it is: pass, pass, lay, pass gives 3.
        passesInARow = action.kind == ComputerAction::Kind::Pass ? passesInARow + 1
                       : action.kind == ComputerAction::Kind::Validate ? 0 : passesInARow;
    }
    return players.log;
}

// Thousands of positions reached by random play (one and two players, every level, passes,
// jokers, moves half laid, the end): saved and opened, the position and the record are equal;
// and from one position of each game with a rack to play, playing on from the opened game
// says exactly what playing on from the original says.
TEST(SavedGame, EveryPositionOfRandomGamesOpensAsItWasSavedAndPlaysOnAlike)
{
    // The three counters are checked at the end, so that random play is shown to have covered
    // enough ground: positions round-tripped, positions with a move partly laid, and play-ons that
    // said something.
    int compared = 0;
    int playedOn = 0;
    int halfLaid = 0;
    for (unsigned seed = 0; seed < 40; ++seed) {
        testing::QuietPlayers quiet;
        Game game(quiet, quiet, words().files);
        // The deal and every shuffle of this game repeat for a given seed.
        game.setRandomSource(seeded(seed));
        // Seeds 3, 7, 11 and so on play alone; the others play two.
        const int playerCount = seed % 4 == 3 ? 1 : 2;
        game.startGame(playerCount, "Élodie « la reine »", "Tessimo",
                       playerCount == 2 ? std::optional<int>(seed % 5) : std::nullopt);
        // The second level comes from (seed / 5) % 5, so over the 40 seeds the pairs of levels
        // vary: seed 12 gives levels 2 and 2.
        std::array<ComputerPlayer, 2> computers{
            {{ComputerLevels[seed % 5], seed, 0}, {ComputerLevels[(seed / 5) % 5], seed + 7, 1}}};
        // A separate engine makes the test's own choices, when to keep a play-on point and when to
        // pass, so they draw nothing from the game's source.
        std::mt19937 random(seed);
        std::optional<SavedGame> playOnFrom;
        int passesInARow = 0;
        for (int step = 0; game.running() && step < 5000 && passesInARow < 4; ++step) {
            // Every step, the current game goes through text and back before anything is played.
            const SavedGameRead read = parseSavedGame(savedGameText(keep(game)));
            ASSERT_TRUE(read.game) << read.problem << "\n" << savedGameText(keep(game));
            ASSERT_EQ(read.game->record, game.record());
            testing::QuietPlayers otherQuiet;
            Game opened(otherQuiet, otherQuiet, words().files);
            // The opened game is given the bag order of the running one, so the two positions can
            // be compared whole, bag included.
            ASSERT_TRUE(opened.resumeGame(read.game->position, read.game->record,
                                          bagOrderOf(game.position())));
            ASSERT_EQ(opened.position(), game.position()) << "seed " << seed << " step " << step;
            ++compared;
            // A next slot above 1 means part of a move is already laid; the bool counts as 0 or 1.
            halfLaid += game.position().nextSlot > 1;
            const int player = game.activePlayer().value();
            // A move start is a turn with the bag not shown and nothing laid yet.
            const bool moveStart = !game.bag().visible && game.position().nextSlot == 1;
            // About one move start in eight is chosen, and only the first choice in a game is
            // kept.
            if (moveStart && !playOnFrom && random() % 8 == 0)
                playOnFrom = keep(game);
            // In two-player games, about one move start in ten becomes a pass made through the
            // pass dialog, and the step then skips the computer's action.
            if (playerCount == 2 && moveStart && random() % 10 == 0) {
                ASSERT_TRUE(game.requestPassDialog(player));
                ASSERT_TRUE(game.passTurn());
                ++passesInARow;
                continue;
            }
            const ComputerAction action = computers[std::size_t(player)].nextAction(game, words().graph);
            if (action.kind == ComputerAction::Kind::Pass && playerCount == 1)
                break;
            ComputerPlayer::perform(game, action, player);
            passesInARow = action.kind == ComputerAction::Kind::Pass ? passesInARow + 1
                           : action.kind == ComputerAction::Kind::Validate ? 0 : passesInARow;
        }
        // A finished game must still save and parse, but resumeGame must refuse it.
        if (!game.running()) {
            const SavedGameRead ended = parseSavedGame(savedGameText(keep(game)));
            ASSERT_TRUE(ended.game) << ended.problem;
            EXPECT_EQ(ended.game->position, game.position());
            testing::QuietPlayers otherQuiet;
            Game opened(otherQuiet, otherQuiet, words().files);
            EXPECT_FALSE(opened.resumeGame(ended.game->position, ended.game->record))
                << "a finished game is not resumed";
        }
        if (!playOnFrom)
            continue;
        testing::RecordingPlayers originalPlayers, openedPlayers;
        Game original(originalPlayers, originalPlayers, words().files);
        Game opened(openedPlayers, openedPlayers, words().files);
        // Both games are resumed with the bag order of the kept position, so only the text round
        // trip can make them differ.
        const std::string order = bagOrderOf(playOnFrom->position);
        // The original is resumed straight from the kept position, while the opened one is resumed
        // from the parsed text.
        ASSERT_TRUE(original.resumeGame(playOnFrom->position, playOnFrom->record, order));
        const SavedGameRead read = parseSavedGame(savedGameText(*playOnFrom));
        ASSERT_TRUE(read.game);
        ASSERT_TRUE(opened.resumeGame(read.game->position, read.game->record, order));
        // Both games get the same new source, so any later draw matches.
        original.setRandomSource(seeded(seed + 100));
        opened.setRandomSource(seeded(seed + 100));
        const std::vector<std::string> originalLog = playOn(original, originalPlayers, seed);
        ASSERT_EQ(playOn(opened, openedPlayers, seed), originalLog) << "seed " << seed;
        ASSERT_EQ(opened.record(), original.record());
        // Only play-ons that said something count toward the floor of 20.
        playedOn += !originalLog.empty();
    }
    EXPECT_GE(compared, 3000);
    EXPECT_GE(halfLaid, 300);
    EXPECT_GE(playedOn, 20);
}

TEST(SavedGame, ResumingShufflesTheBagAgainOverTheSameButtonsAndRefusesWrongLetters)
{
    TempWordFolder folder;
    const WordFiles files(folder.path());
    testing::RecordingPlayers players;
    Game game(players, players, files);
    testing::startDealt(game, 2, "CHATEAUSSAIENT");
    const SavedGame kept = keep(game);
    const std::string order = bagOrderOf(kept.position);

    Game wrong(players, players, files);
    // The first tile is dropped and a Z is appended, so the length stays the same but the letters
    // change: refused. The next line gives one letter too few: refused too.
    EXPECT_FALSE(wrong.resumeGame(kept.position, kept.record, order.substr(1) + "Z"));
    EXPECT_FALSE(wrong.resumeGame(kept.position, kept.record, order.substr(1)));
    // Neither refused resume leaves a game running.
    EXPECT_FALSE(wrong.running());

    Game shuffled(players, players, files);
    shuffled.setRandomSource(seeded(3));
    players.clearLog();
    // With no order given, the bag is drawn again from the seeded source.
    ASSERT_TRUE(shuffled.resumeGame(kept.position, kept.record));
    EXPECT_EQ(players.log, (std::vector<std::string>{"active 0", "bag hidden"}));
    // The same buttons stay in the bag, the order changes, and the sorted letters match: the bag
    // holds the same tiles in another order.
    EXPECT_EQ(shuffled.position().inBag, kept.position.inBag);
    EXPECT_NE(bagOrderOf(shuffled.position()), order) << "the bag's order is drawn again";
    std::string before = order, after = bagOrderOf(shuffled.position());
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    // Resuming over a game that already runs is refused.
    EXPECT_FALSE(shuffled.resumeGame(kept.position, kept.record)) << "a game already runs";
}

// ---- Files ----

class SavedGameFiles : public ::testing::Test {
protected:
    TempWordFolder folder;

    // Writes the bytes unchanged to a file in the folder and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = folder.path() / name;
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // A real save: a two-player game after a move of each.
    std::string realSave()
    {
        folder.add({"CHAT", "ETES"});
        const WordFiles files(folder.path());
        testing::RecordingPlayers players;
        Game game(players, players, files);
        testing::startDealt(game, 2, "CHATEAUSSAIENT");
        // Player 0 drags rack slots 0 to 3 onto squares 109 to 112, validates, and then clicks bag
        // buttons 14 to 17; after that the turn number must be 2.
        for (const auto& [slot, square] : std::vector<std::pair<int, int>>{{0, 109}, {1, 110}, {2, 111}, {3, 112}}) {
            game.beginDrag(0, slot);
            game.dropTile(0, slot, square);
        }
        game.validate(0);
        for (int button = 14; button < 18; ++button)
            game.clickBagButton(button);
        EXPECT_EQ(game.position().turnNumber, 2);
        return savedGameText(keep(game));
    }
};

TEST_F(SavedGameFiles, AWrittenFileOpensAndNoTemporaryFileStays)
{
    const std::string text = realSave();
    const std::filesystem::path path = folder.path() / "partie.tessimo";
    // writeSavedGame returns an empty optional on success and a value when it fails, as the write
    // into a missing folder below shows.
    ASSERT_FALSE(writeSavedGame(path, text));
    ASSERT_FALSE(writeSavedGame(path, text)) << "a second write replaces the first";
    const SavedGameRead read = readSavedGame(path);
    ASSERT_TRUE(read.game) << read.problem;
    EXPECT_EQ(savedGameText(*read.game), text);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files += entry.path().extension() != ".dbf";
    EXPECT_EQ(files, 1);
    EXPECT_TRUE(writeSavedGame(folder.path() / "missing" / "partie.tessimo", text).has_value());
}

TEST_F(SavedGameFiles, DamagedAndHostileFilesAreRefusedWithTheirReason)
{
    const std::string text = realSave();
    // Copies the real save and replaces the first occurrence of from. The check flags a case whose
    // pattern is not in the real save.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string changed = text;
        const std::size_t at = changed.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return changed.replace(at, from.size(), to);
    };
    struct Case {
        std::string name;
        std::string bytes;
        std::string reason;
    };
    // Each case is a file name, its bytes, and a fragment the reason must contain. The message
    // must also name the file after the fixed French prefix.
    const std::vector<Case> cases{
        {"newer.tessimo", replaced("tessimo-partie 1", "tessimo-partie 2"), "version plus récente"},
        {"picture.tessimo", "\x89PNG\r\n\x1a\n" + std::string(200, '\0'), "pas une partie de Tessimo"},
        {"notes.tessimo", "Courses : pain, lait.\nfin\n", "pas une partie de Tessimo"},
        {"empty.tessimo", "", "pas une partie de Tessimo"},
        {"cut.tessimo", text.substr(0, text.size() / 2), "coupé"},
        {"latin1.tessimo", replaced("joueur 1 personne Alice", "joueur 1 personne \xC9lodie"), "UTF-8"},
        {"extra-tile.tessimo", replaced("\nplateau\n...............", "\nplateau\nE.............."),
         "sac complet"},
        {"score.tessimo", replaced("score 1 24", "score 1 240"), "ne mènent pas à la position"},
        {"unknown-line.tessimo", replaced("position\n", "bonus 1 100\nposition\n"), "élément inconnu"},
        {"bad-square.tessimo", replaced("pose H5 C 0", "pose Z5 C 0"), "ligne"},
        {"bad-rack.tessimo", replaced("chevalet 2 SSAIENT", "chevalet 2 SSAIEN?"), "ligne"},
        {"third-player.tessimo", replaced("trait 2", "trait 3"), "ligne"},
        {"after-end.tessimo", text + "encore\n", "après « fin »"},
    };
    for (const Case& c : cases) {
        const SavedGameRead read = readSavedGame(write(c.name, c.bytes));
        EXPECT_FALSE(read.game) << c.name;
        EXPECT_NE(read.problem.find("Impossible d'ouvrir « " + c.name + " » : "), std::string::npos)
            << read.problem;
        EXPECT_NE(read.problem.find(c.reason), std::string::npos) << c.name << ": " << read.problem;
    }
}

TEST_F(SavedGameFiles, EveryCutOfARealSaveIsRefused)
{
    const std::string text = realSave();
    for (int point = 0; point < 50; ++point) {
        // The cuts are at 0/50 up to 49/50 of the length: a 1000-byte save is cut at 0, 20, and so
        // on up to 980. The whole text is never tried, so every prefix must be refused with a
        // reason that is not empty.
        const std::size_t length = text.size() * std::size_t(point) / 50;
        const SavedGameRead read = parseSavedGame(text.substr(0, length));
        EXPECT_FALSE(read.game) << "cut at " << length;
        EXPECT_FALSE(read.problem.empty());
    }
}

TEST_F(SavedGameFiles, WhatIsNoFileIsRefusedWithoutWaiting)
{
    const std::filesystem::path fifo = folder.path() / "tube.tessimo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The big file is the header followed by 3 << 20 = 3,145,728 bytes.
    const std::filesystem::path big = write("big.tessimo", "tessimo-partie 1\n" + std::string(3 << 20, 'x'));
    std::filesystem::create_directory(folder.path() / "dossier.tessimo");
    const std::vector<std::pair<std::filesystem::path, std::string>> cases{
        {fifo, "pas un fichier ordinaire"},
        {big, "trop gros"},
        {folder.path() / "dossier.tessimo", "dossier"},
        {folder.path() / "absent.tessimo", "introuvable"},
    };
    for (const auto& [path, reason] : cases) {
        const SavedGameRead read = readSavedGame(path);   // a FIFO opened blocking would hang here
        EXPECT_FALSE(read.game);
        EXPECT_NE(read.problem.find(path.filename().string()), std::string::npos) << read.problem;
        EXPECT_NE(read.problem.find(reason), std::string::npos) << read.problem;
    }
}

// ---- Crashes ----

// A child writes the saves in turn and tells the parent through a pipe after each write that
// returned; the parent kills it with SIGKILL after a random delay. The file left must open and
// be the last save reported or the next one (written, then killed before it could say so).
struct WriteCounts {
    // Writes reported back as having succeeded.
    int written = 0;
    int failed = 0;   // for want of room
};

// beforeEachKill, when given, changes the file system's room before each child starts.
WriteCounts killWritesAtRandom(const std::filesystem::path& path, const std::vector<std::string>& saves,
                               int kills, unsigned seed,
                               const std::function<void(int kill)>& beforeEachKill = {})
{
    WriteCounts counts;
    std::mt19937 random(seed);
    // The file holds saves[0] before the first kill, so there is a known save to compare against.
    EXPECT_FALSE(writeSavedGame(path, saves[0]));
    // Index of the save the file is known to hold.
    std::size_t current = 0;
    for (int kill = 0; kill < kills; ++kill) {
        if (beforeEachKill)
            beforeEachKill(kill);
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            ADD_FAILURE() << "no pipe";
            return counts;
        }
        // The child starts with the save after the current one, wrapping around: with 40 saves and
        // current 39, it starts at 0.
        const std::size_t first = (current + 1) % saves.size();
        const pid_t child = ::fork();
        if (child < 0) {
            ADD_FAILURE() << "no fork";
            return counts;
        }
        if (child == 0) {
            ::close(pipeEnds[0]);
            for (std::size_t k = first;; k = (k + 1) % saves.size()) {
                const bool written = !writeSavedGame(path, saves[k]);
                // The index goes in the low 31 bits, and the top bit is set when the write
                // succeeded: save 5 written gives 0x80000005, and save 5 failed gives 5.
                const std::uint32_t report = std::uint32_t(k) | (written ? 0x80000000u : 0);
                // The child leaves through _exit, so none of the parent's exit handlers or test
                // teardown run in it.
                if (::write(pipeEnds[1], &report, sizeof report) != sizeof report)
                    ::_exit(1);
            }
        }
        ::close(pipeEnds[1]);
        std::size_t lastWritten = current;
        std::size_t lastTried = current;
        std::uint32_t report = 0;
        // Each report moves lastTried, and a successful write also moves lastWritten.
        const auto take = [&] {
            lastTried = report & 0x7fffffffu;
            if (report & 0x80000000u) {
                lastWritten = lastTried;
                ++counts.written;
            } else {
                ++counts.failed;
            }
        };
        // One write finished first, however slow the disk: the kill then falls anywhere in the
        // writes that follow.
        if (::read(pipeEnds[0], &report, sizeof report) == sizeof report)
            take();
        // A delay of 0 to 2999 microseconds puts the kill at a random point in the writes that
        // follow.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Drains the reports the dead child sent, up to end of file.
        while (::read(pipeEnds[0], &report, sizeof report) == sizeof report)
            take();
        ::close(pipeEnds[0]);
        const SavedGameRead read = readSavedGame(path);
        if (!read.game) {
            ADD_FAILURE() << "kill " << kill << ": " << read.problem;
            return counts;
        }
        const std::string left = savedGameText(*read.game);
        // next is the write that was running when the child was killed. For example, if save 3 was
        // written, save 4 failed, and the kill came during save 5, the file must hold save 3 or
        // save 5.
        const std::size_t next = (lastTried + 1) % saves.size();
        if (left != saves[lastWritten] && left != saves[next]) {
            ADD_FAILURE() << "kill " << kill << ": neither save " << lastWritten << " nor " << next;
            return counts;
        }
        // The current save is found again by its text, so the next child starts after whichever
        // save the file holds.
        for (std::size_t k = 0; k < saves.size(); ++k)
            if (left == saves[k])
                current = k;
        for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
            if (entry.path().filename().string().ends_with(".tmp"))
                std::filesystem::remove(entry.path());   // what a killed write leaves beside
    }
    return counts;
}

// The saves of one game, move after move: each differs from the one before.
std::vector<std::string> savesOfAGame()
{
    testing::QuietPlayers quiet;
    Game game(quiet, quiet, words().files);
    game.setRandomSource(seeded(11));
    // Two experts with seeds 1 and 2 play; a save is taken after each validation, up to 40 saves,
    // with 3000 steps as a guard.
    game.startGame(2, "Un", "Deux", 2);
    std::array<ComputerPlayer, 2> computers{{{ComputerLevel::Expert, 1, 0}, {ComputerLevel::Expert, 2, 1}}};
    std::vector<std::string> saves;
    for (int step = 0; game.running() && saves.size() < 40 && step < 3000; ++step) {
        const int player = game.activePlayer().value();
        const ComputerAction action = computers[std::size_t(player)].nextAction(game, words().graph);
        ComputerPlayer::perform(game, action, player);
        if (action.kind == ComputerAction::Kind::Validate)
            saves.push_back(savedGameText(SavedGame{game.position(), game.record(), "2026-12-13 20:41"}));
    }
    return saves;
}

TEST(SavedGameCrash, AWriteKilledAtAnyInstantLeavesTheLastSaveOrTheNext)
{
    TempWordFolder folder;
    const WriteCounts counts = killWritesAtRandom(folder.path() / "partie.tessimo", savesOfAGame(), 300, 1);
    // On an ordinary folder no write may fail. As the parent waits for a first report before each
    // kill, 300 kills then give at least 300 writes.
    EXPECT_EQ(counts.failed, 0);
    EXPECT_GE(counts.written, 300);
}

// The same on a small file system that the saves nearly fill: some writes fail for want of
// room, and the file left is still whole. Needs root to mount it.
TEST(SavedGameCrash, OnANearlyFullFileSystemTheFileStaysWhole)
{
    TempWordFolder folder;
    const std::filesystem::path mountPoint = folder.path() / "petit";
    std::filesystem::create_directory(mountPoint);
    // The test skips unless it runs as root and the 64 KiB tmpfs mounts.
    if (::geteuid() != 0 || ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small file system needs root to be mounted";
    const std::vector<std::string> saves = savesOfAGame();
    // Filled up, then two pages given back: room for the file and one temporary copy. Every
    // other kill, a plug takes one of them, and the writes meanwhile fail for want of room.
    const std::filesystem::path filler = mountPoint / "rempli";
    {
        // The filler grows one page at a time until a write falls short.
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string page(4096, 'x');
        while (::write(fd, page.data(), page.size()) == ssize_t(page.size())) {
        }
        ::close(fd);
    }
    // The size is rounded down to whole pages and two pages are given back: from 61,500 bytes, 15
    // pages make 61,440, less 8,192, which leaves 53,248.
    std::filesystem::resize_file(filler, std::filesystem::file_size(filler) / 4096 * 4096 - 2 * 4096);
    const std::filesystem::path plug = mountPoint / "bouchon";
    // Odd kills write a one-page plug and even kills remove it, so the room alternates between
    // tight and too small.
    const WriteCounts counts = killWritesAtRandom(mountPoint / "partie.tessimo", saves, 150, 2, [&](int kill) {
        if (kill % 2 == 1)
            std::ofstream(plug, std::ios::binary) << std::string(4096, 'x');
        else
            std::filesystem::remove(plug);
    });
    // At least one write must have failed for want of room, and at least one must have succeeded.
    EXPECT_GT(counts.failed, 0) << "the file system never ran out of room";
    EXPECT_GT(counts.written, 0);
    // The mounted file system is emptied before it is unmounted.
    std::filesystem::remove_all(mountPoint / "rempli");
    ::umount(mountPoint.c_str());
}

}  // namespace
}  // namespace tessimo
