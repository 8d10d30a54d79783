#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/Config.h"
#include "play/Session.h"
#include "support/TempDirectory.h"

/// A test of screens: the whole game in the play driver, with its state within reach. The game
/// starts at the first use, so `options` and `useTable` come before that.
///
///     play("skip-tutorials; hero 阿塔; give coins 500; open shop");
///     play("tap btn_buyN.png 2; expect msgbox_bg.png");
///     EXPECT_EQ(currentRole().iCoin, 500);
class GameFixture : public testing::Test {
protected:
    GameFixture();

    /// Has `text` stand in for the packaged table of that name.
    void useTable(const std::string& name, const std::string& text) const;

    play::Session& session();
    /// Runs driver commands, separated by line feeds or by "; ". A failed one ends the test.
    void play(std::string commands);
    /// The texts on screen and in its lists, in drawing order.
    static std::vector<std::string> texts();
    static Config& config() { return *Config::getInstance(); }

    TempDirectory data;
    play::Options options;
    std::ostringstream output;

private:
    TempDirectory tables_;
    std::optional<play::Session> session_;
};
