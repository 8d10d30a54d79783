#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "play/Session.h"

namespace play {

/// Plays at random, mostly on live controls, and throws `Failure` when the game's state stops
/// making sense. It has a generator of its own.
class Monkey {
public:
    Monkey(Session& session, std::uint32_t seed)
        : session_(session), hasNetwork_(session.online()), random_(seed) {}

    void play(int inputs);
    /// One input and a short pause, with nothing checked.
    void step();
    /// Gets to the hub from wherever the game is, by closing what is open as a player would.
    void findHub();

    /// The pictures that were on screen after any of the inputs so far.
    const std::set<std::string>& picturesSeen() const { return picturesSeen_; }

private:
    int below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
    engine::Vec2 anywhere();
    engine::Vec2 onControl();
    void act();
    void drag();

    Session& session_;
    bool hasNetwork_;  ///< Only a time server that was there at the start comes and goes.
    std::mt19937 random_;
    std::set<std::string> picturesSeen_;
};

}  // namespace play
