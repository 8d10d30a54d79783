#include "services/FileIO.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "services/DataDirectory.h"
#include "services/SaveFormat.h"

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

void loadGame() {
    FileIO file = gameSave();
    if (!file.readFile()) file.writeFile();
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

bool FileIO::readFile() {
    if (untouchable_ == path_) untouchable_.clear();
    const std::optional<std::string> content = files::read(path_);
    if (!content) {
        if (files::exists(path_)) keepDamagedFile(false);
        return false;
    }
    setBytes(*content);
    readSave(*this);

    // A sound save is one that would be written back just as it is.
    FileIO rewritten;
    writeSave(rewritten);
    if (!bytes_.empty() && rewritten.bytes_ != bytes_) keepDamagedFile(true);
    return true;
}

void FileIO::keepDamagedFile(bool readable) {
    const std::string aside = files::freeDamagedName(path_);
    if (readable ? files::replace(aside, bytes_) : std::rename(path_.c_str(), aside.c_str()) == 0) {
        engine::log::error("the save is damaged; it is kept as %s", aside);
    } else {
        engine::log::error("%s is damaged and no copy can be kept; it will be left alone", path_);
        untouchable_ = path_;
    }
}

bool FileIO::writeFile() {
    setBytes({});
    writeSave(*this);
    if (path_ != untouchable_ && files::replace(path_, bytes_)) return true;
    engine::log::error("cannot write the save to %s", path_);
    return false;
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
