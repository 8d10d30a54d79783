#include "services/FileIO.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "model/Config.h"
#include "services/DataDirectory.h"
#include "services/SaveFormat.h"
#include "services/WriteWatch.h"

namespace {

namespace files = engine::files;

constexpr const char* kSaveName = "data.db";

FileIO gameSave() {
    dataDirectory::ensure(kSaveName);
    engine::log::debug("路径%s", dataDirectory::path(kSaveName));
    FileIO file;
    file.setFileName(dataDirectory::path(kSaveName));
    return file;
}

}  // namespace

std::optional<std::string> loadGame() {
    FileIO file = gameSave();
    const FileIO::Outcome outcome = file.readFile();
    if (!outcome.refusal.empty()) return outcome.refusal;
    if (!outcome.found) file.writeFile();
    return std::nullopt;
}

void saveGame() {
    gameSave().writeFile();
}

FileIO* FileIO::shareFileIO() {
    static FileIO shared;
    return &shared;
}

bool FileIO::ifExist() {
    return files::read(shareFileIO()->path_).has_value();
}

FileIO::Outcome FileIO::readFile() {
    if (untouchable_ == path_) untouchable_.clear();
    // What an earlier load kept aside is no news about this one.
    damaged_.reset();
    files::Contents contents = files::readRegular(path_, kLargestSave);
    switch (contents.found) {
        case files::Found::Nothing:
            return {};
        case files::Found::NotAFile:
        case files::Found::Unreadable:
            // Its bytes may be sound, and are the player's: neither damage nor ours to replace.
            untouchable_ = path_;
            return {.found = true, .refusal = files::refusal(path_, contents)};
        case files::Found::Bytes:
        case files::Found::TooLarge:
            break;
    }
    setBytes(std::move(contents.bytes));
    readSave(*this);

    if (contents.found == files::Found::TooLarge) {
        // The copy must be the whole file, which only the file itself is.
        keepDamagedFile(false);
        writeFile();
        return {.found = true};
    }
    // A sound save is one that would be written back just as it is.
    FileIO rewritten;
    writeSave(rewritten);
    if (!bytes_.empty() && rewritten.bytes_ != bytes_) keepDamagedFile(true);
    return {.found = true};
}

void FileIO::keepDamagedFile(bool copyBytes) {
    std::optional<std::string> aside;
    if (copyBytes) {
        const std::string copy = files::freeDamagedName(path_);
        if (files::replace(copy, bytes_)) aside = copy;
    } else {
        aside = files::setAside(path_);
    }
    if (aside) {
        engine::log::error("the save is damaged; it is kept as %s", *aside);
        damaged_ = DamagedSave{
            .keptAs = std::filesystem::path(*aside).filename().string(),
            .charactersRead = static_cast<int>(Config::getInstance()->listRoles.size())};
    } else {
        engine::log::error("%s is damaged and no copy can be kept; it will be left alone", path_);
        untouchable_ = path_;
    }
}

bool FileIO::writeFile() {
    setBytes({});
    writeSave(*this);
    // A save that would not be read back whole is never written: the last one that would stays.
    if (bytes_.size() > kLargestSave) {
        engine::log::error(
            "the save would take %lu bytes, more than a load reads; the last one "
            "is kept",
            bytes_.size());
        writeWatch::record(writeWatch::Store::Save, writeWatch::Outcome::TooLarge);
        return false;
    }
    // A damaged file that could not be kept aside stays; what is played meanwhile is not saved.
    const bool written = path_ != untouchable_ && files::replace(path_, bytes_);
    if (!written) engine::log::error("cannot write the save to %s", path_);
    writeWatch::record(writeWatch::Store::Save, written);
    return written;
}

void FileIO::setBytes(std::string bytes) {
    bytes_ = std::move(bytes);
    position_ = 0;
    cutShort_ = false;
}

void FileIO::readChars(char* buffer, std::size_t length) {
    cutShort_ = cutShort_ || length > bytes_.size() - position_;
    if (cutShort_) {
        std::fill_n(buffer, length, 0);
    } else {
        position_ += bytes_.copy(buffer, length, position_);
    }
}

char FileIO::readChar() {
    char value = 0;
    readChars(&value, 1);
    return value;
}

std::uint32_t FileIO::readUInt() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        value |= std::uint32_t{static_cast<unsigned char>(readChar())} << shift;
    }
    return cutShort_ ? 0 : value;
}

void FileIO::writeUInt(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) writeChar(static_cast<char>(value >> shift));
}
