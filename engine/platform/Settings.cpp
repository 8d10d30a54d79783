/*
 * Keeps named integers in a map and mirrors them to settings.xml in the directory given to open.
 * Each change goes through flush, which rewrites the whole file when something is unsaved. An
 * empty path_ means that there is no file to write, so values live in memory alone. After a failed
 * write unsaved_ stays set, and the next change or flush tries again.
 */
#include "engine/platform/Settings.h"

#include <pugixml.hpp>

#include <charconv>
#include <filesystem>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

/// XML cannot carry every byte, so all but plain ASCII is written as %XX.
std::string escape(const std::string& key) {
    std::string text;
    for (const char byte : key) {
        // Without the cast, a byte above 0x7F could be negative and would print as more than two
        // digits.
        const auto code = static_cast<unsigned char>(byte);
        // The percent sign is escaped as well, or unescape would take it for the start of a code:
        // "a b%" becomes "a%20b%25".
        const bool plain = code > ' ' && code < 0x7F && byte != '%';
        text += plain ? std::string(1, byte) : format("%%%02X", code);
    }
    return text;
}

// The whole text has to be one number: empty text, trailing characters and values beyond an int
// give nothing.
std::optional<int> parseNumber(std::string_view text, int base) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string key;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            key += text[i];
            continue;
        }
        // A percent sign at the very end leaves an empty piece, which parseNumber refuses, and the
        // whole key with it.
        const std::optional<int> code = parseNumber(text.substr(i + 1, 2), 16);
        if (!code) return std::nullopt;
        key += static_cast<char>(*code);
        i += 2;
    }
    return key;
}

}  // namespace

Settings& Settings::shared() {
    static Settings settings;
    return settings;
}

std::optional<std::string> Settings::open(const std::string& directory) {
    values_.clear();
    unsaved_ = false;
    kept_ = true;
    damagedCopy_.reset();
    path_ = directory + (directory.ends_with('/') ? "" : "/") + "settings.xml";
    const files::Contents contents = files::readRegular(path_, kLargestFile);
    switch (contents.found) {
        case files::Found::Nothing:
            // The path is kept, so the first change creates the file.
            return std::nullopt;
        case files::Found::NotAFile:
        case files::Found::Unreadable: {
            std::string sentence = files::refusal(path_, contents);
            // Without a path flush cannot write over what is there. Since kept_ stays true, the
            // listener is not told of later changes either; the returned sentence is the only
            // notice.
            path_.clear();
            return sentence;
        }
        case files::Found::Bytes:
            if (parse(contents.bytes)) return std::nullopt;
            break;
        case files::Found::TooLarge:
            break;
    }

    // The parser may have stored some entries before it met a bad one.
    values_.clear();
    // Once the old file is out of the way, path_ still stands and the next change starts a new
    // one.
    if (const std::optional<std::string> aside = files::setAside(path_)) {
        log::error("the settings cannot be read; the file is kept as %s", *aside);
        damagedCopy_ = std::filesystem::path(*aside).filename().string();
    } else {
        // Never written over, since it may still be mended by hand; each change says it is lost.
        log::error("%s can be neither read nor set aside; settings will not be kept", path_);
        path_.clear();
        kept_ = false;
    }
    return std::nullopt;
}

// One bad key or value refuses the whole file, rather than dropping an entry that the next write
// would then lose.
bool Settings::parse(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return false;
    const pugi::xml_node root = document.child("settings");
    for (const pugi::xml_node entry : root.children()) {
        const std::optional<std::string> key = unescape(entry.attribute("key").value());
        const std::optional<int> value = parseNumber(entry.attribute("value").value(), 10);
        if (!key || !value) return false;
        values_[*key] = *value;
    }
    // In pugixml empty() asks whether the node exists, not whether it has children, so a settings
    // element without entries is a valid store.
    return !root.empty();
}

int Settings::getInt(const std::string& key, int fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    return getInt(key, fallback ? 1 : 0) != 0;
}

void Settings::setInt(const std::string& key, int value) {
    // An existing entry is left as it was, so its old value can still be compared. Setting the
    // same value again marks nothing as unsaved.
    const auto [entry, added] = values_.try_emplace(key, value);
    unsaved_ = unsaved_ || added || entry->second != value;
    entry->second = value;
    flush();
}

void Settings::remove(const std::vector<std::string>& keys) {
    // The erase stands first, since || would skip it once unsaved_ is true.
    for (const std::string& key : keys) unsaved_ = values_.erase(key) > 0 || unsaved_;
    flush();
}

void Settings::flush() {
    if (!unsaved_) return;
    if (!kept_ && writeListener_) writeListener_(false);
    if (path_.empty()) return;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = escape(key).c_str();
        entry.append_attribute("value") = value;
    }
    std::ostringstream text;
    document.save(text, "  ");
    // What would be set aside at the next start is not written; the last file that would not stays.
    if (text.view().size() > kLargestFile) {
        log::error("the settings would take %lu bytes, more than are read; the last file is kept",
                   text.view().size());
    } else {
        unsaved_ = !files::replace(path_, text.view());
    }
    // This also covers text that was too large: unsaved_ is then still true, so the listener hears
    // of a failed write.
    if (unsaved_) log::error("cannot write the settings to %s", path_);
    if (writeListener_) writeListener_(!unsaved_);
}

}  // namespace engine
