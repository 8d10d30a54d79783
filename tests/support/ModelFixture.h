#pragma once

#include <gmock/gmock.h>

#include <string>

#include "model/Config.h"
#include "support/TempDirectory.h"

/// A test of the model or the rules: a fresh `Config` with empty tables, a temporary data
/// directory and settings store, and the generator at its start. Nothing can be drawn.
class ModelFixture : public testing::Test {
protected:
    ModelFixture();
    ~ModelFixture() override;

    static Config& config() { return *Config::getInstance(); }
    /// Adds a level-1 character without coins or stones, and makes it current.
    static Roles& addRole(const std::string& name = "阿塔");
    /// Puts a piece of gear with that id into the item table, to be filled in further.
    static Equipment& defineItem(int id);

    TempDirectory data;
};
