// The save crash test: starts the game headless again and again, makes it save without pause,
// and kills it (SIGKILL) at a random moment; after every kill each save file and backup in the
// data folder must load, and the next start must find none of its temporary files left. ctest
// runs it 200 times; by hand: save_crash_test XIUXIAN [--kills N] [--seed S] [--keep DIR].
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "game/config/SaveFile.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string game;
    long kills = 200;
    unsigned seed = std::random_device{}();
    fs::path folder;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--kills" && hasValue)
            options.kills = std::stol(argv[++i]);
        else if (arg == "--seed" && hasValue)
            options.seed = static_cast<unsigned>(std::stoul(argv[++i]));
        else if (arg == "--keep" && hasValue)
            options.folder = argv[++i];
        else if (options.game.empty())
            options.game = arg;
        else
            throw std::invalid_argument("unknown argument " + arg);
    }
    if (options.game.empty())
        throw std::invalid_argument("usage: save_crash_test XIUXIAN [--kills N] [--seed S] [--keep DIR]");
    return options;
}

// The driver's commands for a game that saves all the time: every pause and resume saves, and
// the waits change the gold between saves.
std::string SavingCommands() {
    std::string commands = "tap StartPanel/start_Btn\n";
    for (int i = 0; i < 20000; ++i) commands += "pause\nresume\nwait 2\n";
    return commands;
}

// Starts the game headless on `data`, its commands on a pipe and its output discarded.
pid_t StartGame(const Options& options, const fs::path& data, const fs::path& settings, int& commandsFd) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t game = ::fork();
    if (game < 0) throw std::runtime_error("cannot fork");
    if (game == 0) {
        ::dup2(pipeFds[0], STDIN_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execl(options.game.c_str(), options.game.c_str(), "--headless", "--data-dir", data.c_str(), "--settings",
                settings.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[0]);
    commandsFd = pipeFds[1];
    return game;
}

// Writes as much of `commands` as the pipe takes without waiting; the game reads on while it runs.
void Feed(int fd, const std::string& commands) {
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    const ssize_t written = ::write(fd, commands.data(), commands.size());
    (void)written;
}

// Every file of the data folder that the game may start from: the save (0) and its backups.
fs::path SaveOrBackup(const fs::path& data, int n) {
    const fs::path save = data / "one.txt";
    return n == 0 ? save : SaveFile::BackupPath(save, n);
}

std::vector<std::string> CheckFiles(const fs::path& data) {
    std::vector<std::string> faults;
    for (int n = 0; n <= SaveFile::kBackups; ++n) {
        const fs::path file = SaveOrBackup(data, n);
        if (!fs::exists(fs::symlink_status(file))) continue;
        try {
            SaveFile::Load(file);
        } catch (const std::exception& error) {
            faults.push_back(error.what());
        }
    }
    return faults;
}

// The temporary files of the save and of its backups in the data folder.
int CountTemporaries(const fs::path& data) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(data)) {
        const fs::path candidate = data / entry.path().filename();
        for (int n = 0; n <= SaveFile::kBackups; ++n)
            if (engine::AtomicFile::IsTemporaryOf(SaveOrBackup(data, n), candidate)) ++count;
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = ParseOptions(argc, argv);
        engine::Debug::SetConsoleLevel(2);
        const bool keep = !options.folder.empty();
        const fs::path root =
            keep ? options.folder : fs::temp_directory_path() / ("save-crash-" + std::to_string(::getpid()));
        const fs::path data = root / "data";
        const fs::path settings = root / "settings.json";
        fs::remove_all(root);
        fs::create_directories(data);
        std::ofstream(settings) << R"({"date_server_url":"http://127.0.0.1:9/"})" << '\n';

        std::mt19937 random(options.seed);
        // A kill between 20 and 300 ms after the start: after the boot, while the saves follow each other.
        std::uniform_int_distribution<int> delayMs(20, 300);
        const std::string commands = SavingCommands();
        long faults = 0, leftovers = 0, saved = 0, startsFailed = 0;
        for (long kill = 0; kill < options.kills; ++kill) {
            int fd = -1;
            const pid_t game = StartGame(options, data, settings, fd);
            Feed(fd, commands);
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
            ::kill(game, SIGKILL);
            int status = 0;
            ::waitpid(game, &status, 0);
            ::close(fd);
            if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) ++startsFailed;
            leftovers += CountTemporaries(data);
            if (fs::exists(data / "one.txt")) ++saved;
            for (const std::string& fault : CheckFiles(data)) {
                ++faults;
                std::cerr << "save_crash_test: after kill " << kill + 1 << ": " << fault << '\n';
            }
            if (faults > 0) break;
        }
        // A last start with nothing to do: it removes what the kills left.
        int fd = -1;
        const pid_t last = StartGame(options, data, settings, fd);
        const std::string quit = "quit\n";
        Feed(fd, quit);
        ::close(fd);
        int status = 0;
        ::waitpid(last, &status, 0);
        const int remaining = CountTemporaries(data);

        std::cout << "save_crash_test: seed " << options.seed << ", " << options.kills << " kills, " << saved
                  << " with a save on disk, " << leftovers << " temporary files left by kills, " << remaining
                  << " after the next start, " << startsFailed << " runs that ended before their kill, " << faults
                  << " save files that do not load\n";
        if (!keep) fs::remove_all(root);
        return faults == 0 && remaining == 0 && startsFailed == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "save_crash_test: " << error.what() << '\n';
        return 2;
    }
}
