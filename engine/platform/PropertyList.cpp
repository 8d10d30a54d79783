/*
 * Reads a packaged XML property list into a map of strings at construction, and turns them into
 * numbers on request.
 */
#include "engine/platform/PropertyList.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>

#include "engine/platform/Assets.h"

namespace engine {

PropertyList::PropertyList(const std::string& name) {
    const std::string bytes = assets::read(name);
    pugi::xml_document document;
    if (document.load_buffer(bytes.data(), bytes.size())) {
        for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
            // The value is the node right after its key; an element without text is stored as an
            // empty string.
            values_[key.child_value()] = key.next_sibling().child_value();
        }
    }
    if (values_.empty()) assets::reportFailure(name);
}

std::string PropertyList::text(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

float PropertyList::number(const std::string& key, float fallback) const {
    const std::string digits = text(key);
    float value = fallback;
    // Leaves the fallback in place when no number is found, and stops at the first character that
    // does not fit: "12px" gives 12. It also accepts "inf" and "nan", hence the check below.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return std::isfinite(value) ? value : fallback;
}

}  // namespace engine
