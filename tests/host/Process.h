#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDirectory.h"

/// Waits until `condition` holds. It throws, which fails the test, when that takes far longer
/// than even a loaded machine needs; `awaited` then says what never came.
void waitUntil(const std::function<bool()>& condition, const std::function<std::string()>& awaited);

/// Another program, which does not outlive this object or the test's process.
class Process {
public:
    using Command = std::vector<std::string>;

    explicit Process(Command command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Its standard output and then its standard error, so far. They are kept apart, so that
    /// lines written at once to both cannot run into each other.
    std::string output() const;
    /// Its standard output alone, so far.
    std::string standardOutput() const;
    /// How often `text` is in the output.
    int count(const std::string& text) const;
    /// Waits until `text` has been written that many times.
    void waitFor(const std::string& text, int times = 1);

    void signal(int number) const;
    /// Waits for its end. The exit status, or minus the signal that killed it.
    int finish();

private:
    bool ended();

    TempDirectory folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};
