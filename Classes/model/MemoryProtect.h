#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/Counted.h"

inline constexpr const char* kCoinKey = "coin";
inline constexpr const char* kStoneKey = "stone";

/// The value store of one character name: keeps its coins and stones in memory as encoded text.
/// Each type of value has keys of its own, and a value that was never set reads as zero or empty.
class MemoryProtect : public engine::Counted {
public:
    /// A number, or a name that should not be empty.
    using Key = std::variant<int, std::string>;

    static MemoryProtect* create() { return engine::make<MemoryProtect>(); }
    /// The store of a name, made on first use and kept until the process ends.
    static MemoryProtect* getInstanceByKey(const std::string& name);

    int getInt(const Key& key);
    std::string getString(const Key& key);
    bool getBool(const Key& key);
    float getFloat(const Key& key);
    char getChar(const Key& key);

    void setInt(const Key& key, int value);
    void setString(const Key& key, const std::string& value);
    void setBool(const Key& key, bool value);
    void setFloat(const Key& key, float value);
    void setChar(const Key& key, char value);

private:
    using Values = std::map<Key, std::string>;

    static inline std::map<std::string, engine::Ref<MemoryProtect>> _mpString;

    Values ints_;
    Values strings_;
    Values bools_;
    Values floats_;
    Values chars_;
};
