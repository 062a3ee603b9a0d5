#pragma once
// File helpers for everything the app keeps on disk. Writes are whole and atomic: the data goes to
// a temporary file in the target's folder, which is flushed to disk and then renamed over the
// target, so a reader sees either the old file or the new one, never a part of it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.h"

namespace engine {

class Files {
public:
    // Write the whole file atomically, creating missing parent folders. On failure the old file
    // (if any) is left as it was, an error is logged and false is returned.
    static bool WriteAllBytes(const std::string& path, const std::vector<uint8_t>& data);
    static bool WriteAllText(const std::string& path, std::string_view text);

    // The most a whole-file read takes.
    static constexpr size_t kMaxReadBytes = size_t{256} << 20;

    // The whole file, or nothing when it does not exist or is not a regular file. A file that
    // exists but cannot be read, or is longer than kMaxReadBytes, logs an error.
    static std::optional<std::string> ReadAllText(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
    // The same read with the same checks (a regular file, at most maxBytes, which never waits on
    // a pipe or device), for any thread: nothing is logged, a failure gives nothing and its
    // reason in `why`.
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path, size_t maxBytes, std::string& why);

    // True for an existing regular file (not a folder).
    static bool Exists(const std::string& path);
    static bool DirectoryExists(const std::string& path);

    // Creates the folder and its missing parents. True when the folder exists afterwards.
    static bool CreateDirectory(const std::string& path);

    // Deletes a regular file. True when no file is left at the path (a missing file counts);
    // false, with an error logged, when it could not be removed or the path is a folder.
    static bool Delete(const std::string& path);

    // Full paths of the regular files directly inside `dir`, sorted by name. `extension` filters
    // by the name's ending ("json" and ".json" are the same); empty lists every file. A missing
    // folder gives an empty list.
    static std::vector<std::string> ListFiles(const std::string& dir, std::string_view extension = {});

    // A file's last write time as a UTC date-time (to the tick, 100 ns), or nothing when no
    // regular file is at the path.
    static std::optional<DateTime> GetLastWriteTimeUtc(const std::string& path);
    // Sets a regular file's last write (and access) time; a Local or Unspecified value is taken
    // as UTC. False, with the reason logged, when there is no such file or it cannot be changed.
    static bool SetLastWriteTimeUtc(const std::string& path, const DateTime& utc);

    // Moves a broken file aside to path + ".bad" (replacing an older one) so the next write can
    // start clean while the broken data stays for inspection. Returns the new path, or an empty
    // text (with an error logged) when the file could not be moved.
    static std::string KeepBad(const std::string& path);

    // A kind of file the app writes under its data folder, by its path relative to the data
    // folder: the last part is the exact name ("Save/PlayerSave.txt") or "*" and an ending
    // ("UserCreatedPages/*.jpg"). Each writer adds the files it writes beside its code, at
    // start-up (before the data folder is opened); adding one twice changes nothing. Returns true.
    static bool AddWrittenFile(std::string_view path);
    static const std::vector<std::string>& WrittenFiles();

    // Removes the temporary files of writes that were killed between writing and renaming
    // ("<name>.<pid>.<n>.tmp" of a process that is gone), only of the written files added above
    // and only directly in their folders under `dir`. The temporary files of a write that may be
    // in progress (of a live process, or this one's) stay, and so does every other file. Returns
    // how many were removed; each is logged.
    static int RemoveLeftoverTemporaries(const std::string& dir);

    // Joins two path parts with one separator. `b` always lands under a non-empty `a` (a leading
    // separator of `b` is dropped; an empty `a` gives `b`). ".." is not resolved, so names read
    // from files must be checked first.
    static std::string Combine(std::string_view a, std::string_view b);
    // Whether a path read from outside stays under the folder it is combined with: relative, no
    // ".." part. With plainParts, no empty or "." part either.
    static bool StaysInside(std::string_view path, bool plainParts = false);
    // The file name without its folders and its last extension ("a/b.json" gives "b"; a name
    // that starts with its only dot keeps it).
    static std::string StemOf(std::string_view path);
};

}  // namespace engine
