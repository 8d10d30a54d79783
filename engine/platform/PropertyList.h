#pragma once

#include <map>
#include <string>

namespace engine {

/// A packaged XML property list that holds one flat dictionary.
class PropertyList {
public:
    /// A file that is missing or broken is reported and holds nothing.
    explicit PropertyList(const std::string& name);

    /// Empty for a key that is not there.
    std::string text(const std::string& key) const;
    float number(const std::string& key, float fallback = 0) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace engine
