#pragma once
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// `xiuxian-gift serve` (the executable named) started as a process of its own on a settings file,
// at a free port it reports on its first line; stopped with SIGTERM when it goes out of scope. The
// tests of several service processes on one database use two, the attack benchmark one.
class GiftServiceProcess {
public:
    GiftServiceProcess(const char* executable, const std::string& config, const std::string& database) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(executable, executable, "serve", "--config", config.c_str(), "--db", database.c_str(), "--listen",
                  "127.0.0.1:0", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        std::FILE* lines = fdopen(out[0], "r");
        char line[256] = {};
        if (std::fgets(line, sizeof line, lines)) {
            const std::string text = line;
            const size_t colon = text.rfind(':');
            port_ = std::atoi(text.c_str() + colon + 1);
        }
        std::fclose(lines);
        if (port_ <= 0) throw std::runtime_error("xiuxian-gift did not start: " + std::string(line));
    }

    ~GiftServiceProcess() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }

    GiftServiceProcess(const GiftServiceProcess&) = delete;
    GiftServiceProcess& operator=(const GiftServiceProcess&) = delete;

    int port() const { return port_; }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};
