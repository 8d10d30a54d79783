#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, read and written in one step. Only regular files are read: whatever else is at a
/// path (a FIFO, a device, a folder) is refused without waiting for it. Nor is anything written
/// through what is at a path: a write puts a new regular file in its place, be that a file, a link,
/// a FIFO or a device node, and only a folder there refuses it.
namespace engine::files {

/// What a read found at a path.
enum class Found { Bytes, Nothing, NotAFile, Unreadable, TooLarge };

struct Contents {
    Found found = Found::Nothing;
    /// With TooLarge, the first of them, as many as were allowed.
    std::string bytes{};
    /// The system's reason, with Unreadable.
    int error = 0;
};

/// Whether anything at all is at that path.
bool exists(const std::string& path);

/// Reads a regular file of at most `largest` bytes.
Contents readRegular(const std::string& path,
                     std::size_t largest = std::numeric_limits<std::size_t>::max());

/// Nothing when the file cannot be read.
std::optional<std::string> read(const std::string& path);

/// For a file that is there and whole but cannot be used (NotAFile or Unreadable), one sentence
/// that tells the player what is wrong and what to do.
std::string refusal(const std::string& path, const Contents& contents);

/// Puts a file at the path: it is written afresh beside it, under the path with ".tmp" added, then
/// renamed over whatever was there, so that no other name of that ever changes. A link there,
/// symbolic or hard, is replaced, never written through. On failure nothing changes, and nothing
/// is left behind. For copies that can be made again.
bool write(const std::string& path, std::string_view bytes);

/// Replaces a file in the same way, and on disk, so that a crash or a full disk leaves either all
/// of the old or all of the new. A symbolic link is followed, and the file that it leads to is
/// replaced, so that the link stays a link; a hard link is split off, and keeps the old bytes.
bool replace(const std::string& path, std::string_view bytes);

/// Where a path leads once every link on the way is followed, whether or not anything is there.
std::string linkTarget(const std::string& path);

/// The first of "PATH.damaged", "PATH.damaged.1", ... that is not taken.
std::string freeDamagedName(const std::string& path);

/// Moves the file that a path leads to aside, under the first free damaged name beside it. The
/// name that it took, or nothing when it could not be moved.
std::optional<std::string> setAside(const std::string& path);

/// Makes a directory with its parents; true when it is there afterwards.
bool makeDirectory(const std::string& path);

}  // namespace engine::files
