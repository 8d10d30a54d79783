#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace play {

/// A command that is malformed or did not get what it expected.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The words of a command, taken from the front. Whatever is not as asked for throws `Failure`.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) { skipBlanks(); }

    bool empty() const { return rest_.empty(); }
    bool startsWithNumber() const;

    std::string word();
    int integer();
    std::uint64_t hexadecimal();
    double number();
    double seconds();
    engine::Vec2 point();
    /// A picture's name, or a text in double quotes in which \n is a line feed.
    engine::Appearance target();
    /// Everything that is left, as it stands.
    std::string rest();

private:
    void skipBlanks();

    std::string_view rest_;
};

}  // namespace play
