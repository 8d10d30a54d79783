#pragma once

#include <string>
#include <variant>
#include <vector>

/// The program around the game, which holds the payment and sharing services and decides about
/// quitting. Its methods return nothing; it answers, if at all, through the game's entry points.
class Host {
public:
    using Argument = std::variant<int, std::string>;
    using Arguments = std::vector<Argument>;

    virtual ~Host() = default;

    /// Makes `host` the one that is called; null for none. The caller keeps it alive.
    static void install(Host* host) { installed_ = host; }

    /// Calls the host's method of that name that takes such arguments. False when there is none,
    /// or when the call failed.
    static bool call(const std::string& method, const Arguments& arguments = {}) {
        return installed_ != nullptr && installed_->invoke(method, arguments);
    }

protected:
    virtual bool invoke(const std::string& method, const Arguments& arguments) = 0;

private:
    static inline Host* installed_ = nullptr;
};
