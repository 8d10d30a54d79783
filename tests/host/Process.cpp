/*
 * Runs a child program with its output streams appended to two files in a temporary folder, and
 * lets a test poll those files and the child's end. Once ended() has reaped the child, status_
 * holds the result and stops all later signals and waits.
 */
#include "Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/platform/Files.h"

using namespace std::chrono_literals;

void waitUntil(const std::function<bool()>& condition,
               const std::function<std::string()>& awaited) {
    const auto limit = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            throw std::runtime_error("waited in vain for " + awaited());
        std::this_thread::sleep_for(5ms);
    }
}

Process::Process(Command command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    const auto openLog = [this](const std::string& name) {
        return open(folder_.path(name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    };
    const int output = openLog("output");
    const int errors = openLog("errors");

    id_ = fork();
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Tests that a shell runs in the background inherit a deaf ear for Ctrl-C.
        std::signal(SIGINT, SIG_DFL);
        dup2(output, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execvp(words[0], words.data());
        // Reached only when execvp fails. _exit skips the exit handlers and unflushed buffers that
        // fork copied from the test, and finish() then returns 127.
        _exit(127);
    }
    close(output);
    close(errors);
    if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    // Asked first, so that an X server takes its socket away.
    signal(SIGTERM);
    // Allows about five seconds, 1000 times 5 ms. If ended() reaps the child here, the SIGKILL and
    // the blocking wait below are both skipped.
    for (int i = 0; i < 1000 && !ended(); ++i) std::this_thread::sleep_for(5ms);
    signal(SIGKILL);
    if (!status_) waitpid(id_, nullptr, 0);
}

std::string Process::output() const {
    return standardOutput() + engine::files::read(folder_.path("errors")).value_or("");
}

std::string Process::standardOutput() const {
    return engine::files::read(folder_.path("output")).value_or("");
}

int Process::count(const std::string& text) const {
    const std::string all = output();
    int found = 0;
    for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++found;
    return found;
}

void Process::waitFor(const std::string& text, int times) {
    const auto awaited = [&] { return '"' + text + "\" in:\n" + output(); };
    // The count covers all output since the start, so a caller who wants a new line asks for the
    // old count plus one. The child's end also stops the wait, and the text is then counted again,
    // since it may have come just before.
    waitUntil([&] { return ended() || count(text) >= times; }, awaited);
    if (count(text) < times) throw std::runtime_error("it ended without " + awaited());
}

void Process::signal(int number) const {
    // A reaped id may already belong to another process.
    if (!status_) kill(id_, number);
}

int Process::finish() {
    waitUntil([this] { return ended(); }, [this] { return "an end to:\n" + output(); });
    return *status_;
}

bool Process::ended() {
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return status_.has_value();
}
