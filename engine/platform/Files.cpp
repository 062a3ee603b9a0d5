/*
 * Reads, writes, lists and time-stamps files through POSIX calls and std::filesystem, giving
 * failures back as return values and logging many of them. Both write calls put the full content
 * into a temporary file beside the target, flush it and rename it over the target, so a failure
 * before the rename leaves the old file as it was. Reads share ReadWhole, which accepts regular
 * files up to a size limit. RemoveLeftoverTemporaries recognises the names that writes give their
 * temporaries, and removes only those made for targets listed through AddWrittenFile, so the
 * listing has to happen before it runs.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Has to be called straight after the failing call, before another one changes errno.
std::string ErrnoText() { return std::strerror(errno); }

void LogWriteError(const std::string& path, const std::string& reason) {
    Log::Error("[Files] Could not write " + path + ": " + reason);
}

// Numbers the temporary files of this process.
std::atomic<unsigned>& TempCounter() {
    // Atomic, so writes on two threads never get the same number.
    static std::atomic<unsigned> counter{0};
    return counter;
}

// A name beside the target that no other writer uses at the same time:
// "<name>.<pid>.<n>.tmp".
std::string TempPathFor(const fs::path& target) {
    // Shortened so a long target name still leaves room for the suffix within the name limit.
    std::string name = target.filename().string().substr(0, 200) + "." + std::to_string(::getpid()) + "." +
                       std::to_string(TempCounter()++) + ".tmp";
    // Staying in the target's folder keeps the later rename within one directory. For process
    // 4321, a first write of "data/save.json" goes to "data/save.json.4321.0.tmp".
    return (target.parent_path() / name).string();
}

// The decimal number of at most 10 digits that the text is, or -1.
long long DecimalOf(std::string_view text) {
    // Ten digits fit a long long with room to spare, so the sum below cannot overflow. Signs and
    // spaces are refused like any other non-digit.
    if (text.empty() || text.size() > 10) return -1;
    long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The name a temporary file of TempPathFor was made for, when `name` is one ("" otherwise),
// and whether no write can still be using it: its process is gone, or it is this process's and
// has a number this process has not given out yet (an earlier process of the same id left it).
std::string TemporaryTarget(const std::string& name, bool& leftover) {
    constexpr std::string_view kSuffix = ".tmp";
    leftover = false;
    std::string_view rest(name);
    if (rest.size() <= kSuffix.size() || rest.substr(rest.size() - kSuffix.size()) != kSuffix) return "";
    rest.remove_suffix(kSuffix.size());
    // Parsed from the back, because the target's own name may contain dots: "save.json.4321.7.tmp"
    // gives number 7, process 4321 and target "save.json".
    auto dot = rest.rfind('.');
    if (dot == std::string_view::npos) return "";
    const long long number = DecimalOf(rest.substr(dot + 1));
    rest = rest.substr(0, dot);
    dot = rest.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || number < 0) return "";
    const long long pid = DecimalOf(rest.substr(dot + 1));
    if (pid < 0) return "";
    // With the counter at 3, this process's file number 2 may still be in use, while number 7 must
    // be older. For other ids, signal 0 only probes. ESRCH alone proves the process gone; a
    // refusal for lack of permission means it is alive.
    if (pid == ::getpid()) leftover = number >= TempCounter().load();
    else if (pid == 0 || pid > std::numeric_limits<pid_t>::max()) leftover = true;  // no process has that id
    else leftover = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    return std::string(rest.substr(0, dot));
}

// Whether a target name of TempPathFor (cut to 200 characters) is named by the pattern.
bool NameMatches(const std::string& target, const std::string& pattern) {
    // A leading star needs at least one character in its place: "*.json" fits "a.json" but not
    // ".json".
    if (!pattern.empty() && pattern.front() == '*') {
        const std::string_view ending = std::string_view(pattern).substr(1);
        return target.size() > ending.size() && target.compare(target.size() - ending.size(), ending.size(), ending) == 0;
    }
    // Cut like the name inside the temporary, or a longer target would never match.
    return target == pattern.substr(0, 200);
}

std::vector<std::string>& WrittenFileList() {
    static std::vector<std::string> files;
    return files;
}

bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        // One call may take only part of the data, so the loop goes on from where it stopped. An
        // interrupted call wrote nothing and is simply repeated.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; failure here does not undo the write.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty folder part, which means the working directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteAtomically(const std::string& path, const char* data, size_t size) {
    if (path.empty()) {
        LogWriteError(path, "empty path");
        return false;
    }
    fs::path target(path);
    fs::path folder = target.parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec || !fs::is_directory(folder)) {
            LogWriteError(path, "cannot create folder " + folder.string() + (ec ? ": " + ec.message() : ""));
            return false;
        }
    }
    if (fs::is_directory(target, ec)) {
        LogWriteError(path, "a folder is in the way");
        return false;
    }

    std::string temp = TempPathFor(target);
    // O_EXCL makes the call fail on an existing name instead of opening that file, and O_CLOEXEC
    // keeps the descriptor out of programs started meanwhile.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogWriteError(path, "cannot create temporary file: " + ErrnoText());
        return false;
    }
    bool ok = WriteFully(fd, data, size);
    // The text is taken now, since the close below may change errno.
    std::string reason = ok ? "" : "write failed: " + ErrnoText();
    // Has to succeed before the rename; otherwise a power loss could leave the target's name on
    // data that never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        reason = "flush failed: " + ErrnoText();
    }
    // Closes whatever happened before, so the descriptor is not leaked. Its own failure counts
    // only when nothing failed earlier, which keeps the first reason for the log.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = "close failed: " + ErrnoText();
    }
    // Replaces an existing target in one step: another process opening the path gets the old
    // content or the new, not a mixture.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = "cannot replace the file: " + ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        LogWriteError(path, reason);
        return false;
    }
    SyncFolder(folder);
    return true;
}

// Reads a whole regular file of at most maxBytes. Opened without waiting (a pipe or device is
// then refused by its type, never read), so nothing here can block for good or read forever.
// Nothing is logged; `missing` tells a path that is not there (or not a regular file) from one
// that failed.
template <typename Container>
std::optional<Container> ReadWhole(const std::string& path, size_t maxBytes, std::string& why, bool& missing) {
    missing = false;
    // O_NOCTTY keeps a terminal's path from becoming the controlling terminal of the process.
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // The empty path is tested first, because open was not called for it and errno means
        // nothing then. ENOTDIR says that a part of the path is a file, so nothing can be there.
        missing = path.empty() || errno == ENOENT || errno == ENOTDIR;
        why = path.empty() ? "empty path" : ErrnoText();
        return std::nullopt;
    }
    struct stat info {};
    std::optional<Container> out;
    // Asks about the open descriptor rather than the path, so the file that is checked is the one
    // read, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        why = ErrnoText();
    } else if (!S_ISREG(info.st_mode)) {
        missing = true;
        why = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        why = "it is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        // One byte more than the file holds, to see its end; a file that has grown since fstat
        // is read on to its end, never past maxBytes.
        Container data(static_cast<size_t>(info.st_size) + 1, 0);
        size_t got = 0;
        bool failed = false;
        while (true) {
            // A full buffer means the end has not been seen. With 10 bytes expected it holds 11;
            // if those fill up, it grows to max(22, 4107) = 4107. Growth stops at maxBytes + 1,
            // the one extra byte being enough to prove the file too large.
            if (got == data.size()) {
                if (got > maxBytes) break;
                data.resize(std::min(maxBytes + 1, std::max<size_t>(got * 2, got + 4096)));
            }
            const ssize_t n = ::read(fd, &data[got], data.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                failed = true;
                why = ErrnoText();
                break;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        if (!failed && got > maxBytes) {
            why = "it is larger than " + std::to_string(maxBytes) + " bytes";
        } else if (!failed) {
            // Cuts off the unused tail. An empty file thus gives an empty container, distinct from
            // the nullopt of a failure.
            data.resize(got);
            out = std::move(data);
        }
    }
    ::close(fd);
    return out;
}

template <typename Container>
std::optional<Container> ReadWholeLogged(const std::string& path) {
    std::string why;
    bool missing = false;
    std::optional<Container> out = ReadWhole<Container>(path, Files::kMaxReadBytes, why, missing);
    // A file that is not there is an ordinary answer and stays silent; other failures are logged.
    // The caller gets nullopt for both.
    if (!out && !missing) Log::Error("[Files] Could not read " + path + ": " + why);
    return out;
}

}  // namespace

bool Files::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& data) {
    // An empty vector makes an empty file: with size 0 the write loop never touches the pointer,
    // which may then be null.
    return WriteAtomically(path, reinterpret_cast<const char*>(data.data()), data.size());
}

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    return WriteAtomically(path, text.data(), text.size());
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    return ReadWholeLogged<std::string>(path);
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path) {
    return ReadWholeLogged<std::vector<uint8_t>>(path);
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path, size_t maxBytes, std::string& why) {
    bool missing = false;
    // Nothing is logged here, and `missing` is dropped; the caller learns the cause from `why`
    // alone.
    return ReadWhole<std::vector<uint8_t>>(path, maxBytes, why, missing);
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    // Follows symbolic links, so a link to a regular file counts. With ec given, an error such as
    // a denied folder yields false instead of an exception.
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool Files::CreateDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    // An existing folder is a success, so calling again is quiet.
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path)) {
        Log::Error("[Files] Could not create folder " + path + (ec ? ": " + ec.message() : ""));
        return false;
    }
    return true;
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    // Looks at the link itself, not at what it points to: a dangling link can be deleted, and a
    // link to a folder is not refused as a folder.
    auto status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) return true;
    if (fs::is_directory(status)) {
        Log::Error("[Files] Could not delete " + path + ": it is a folder");
        return false;
    }
    if (!fs::remove(path, ec) || ec) {
        Log::Error("[Files] Could not delete " + path + (ec ? ": " + ec.message() : ""));
        return false;
    }
    return true;
}

std::vector<std::string> Files::ListFiles(const std::string& dir, std::string_view extension) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    std::string ending;
    if (!extension.empty()) {
        // "json" and ".json" select the same files; the dot keeps "json" from matching a name like
        // "myjson".
        ending = extension.front() == '.' ? std::string(extension) : "." + std::string(extension);
    }
    // An error while listing ends the loop, and the files found so far are still returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        std::string name = it->path().filename().string();
        if (!ending.empty() &&
            (name.size() < ending.size() || name.compare(name.size() - ending.size(), ending.size(), ending) != 0))
            continue;
        out.push_back(it->path().string());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<DateTime> Files::GetLastWriteTimeUtc(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // Nanoseconds are cut to whole 100 ns ticks, so the last two digits are lost.
    const int64_t ticks = DateTime::UnixEpochTicks + static_cast<int64_t>(st.st_mtim.tv_sec) * DateTime::TicksPerSecond +
                          static_cast<int64_t>(st.st_mtim.tv_nsec) / 100;
    return DateTime(ticks, DateTimeKind::Utc);
}

bool Files::SetLastWriteTimeUtc(const std::string& path, const DateTime& utc) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        Log::Error("[Files] Could not set the write time of " + path + ": no such file");
        return false;
    }
    // Takes the ticks as UTC without looking at the kind.
    const int64_t sinceEpoch = utc.Ticks() - DateTime::UnixEpochTicks;
    int64_t seconds = sinceEpoch / DateTime::TicksPerSecond;
    int64_t rest = sinceEpoch % DateTime::TicksPerSecond;
    // Division rounds toward zero, but tv_nsec must not be negative. Half a second before 1970
    // gives 0 seconds and -5,000,000 ticks, which becomes -1 second and 5,000,000 ticks.
    if (rest < 0) {
        rest += DateTime::TicksPerSecond;
        --seconds;
    }
    struct timespec times[2];
    times[0].tv_sec = static_cast<time_t>(seconds);
    times[0].tv_nsec = static_cast<long>(rest * 100);
    // The access time is set to the same instant as the write time.
    times[1] = times[0];
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        Log::Error("[Files] Could not set the write time of " + path + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

std::string Files::KeepBad(const std::string& path) {
    std::string bad = path + ".bad";
    std::error_code ec;
    // Checks the link itself, as rename moves a link and not its target.
    if (!fs::exists(fs::symlink_status(path, ec))) {
        Log::Error("[Files] Could not keep " + path + " aside: it does not exist");
        return {};
    }
    fs::remove(bad, ec);  // an older copy; a folder in the way makes the rename below fail
    if (::rename(path.c_str(), bad.c_str()) != 0) {
        Log::Error("[Files] Could not move " + path + " to " + bad + ": " + ErrnoText());
        return {};
    }
    return bad;
}

// Paths are relative to the folder later given to RemoveLeftoverTemporaries, and the last part may
// be a pattern with a leading star. A repeated path is not added twice, yet the result is still
// true.
bool Files::AddWrittenFile(std::string_view path) {
    auto& files = WrittenFileList();
    if (std::find(files.begin(), files.end(), path) == files.end()) files.emplace_back(path);
    return true;
}

const std::vector<std::string>& Files::WrittenFiles() { return WrittenFileList(); }

int Files::RemoveLeftoverTemporaries(const std::string& dir) {
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec)) return 0;
    // The names to look for in each folder.
    std::map<std::string, std::vector<std::string>> folders;
    for (const std::string& file : WrittenFileList()) {
        // Entries that would climb out of `dir` are skipped. Requiring plain parts also gives each
        // folder a single spelling as a map key.
        if (!StaysInside(file, true)) continue;
        const size_t slash = file.rfind('/');
        if (slash == std::string::npos) folders[""].push_back(file);
        else folders[file.substr(0, slash)].push_back(file.substr(slash + 1));
    }
    // Collected first and removed after the scan, since it is unspecified whether a running
    // directory iterator notices removals.
    std::vector<fs::path> leftovers;
    for (const auto& [folder, names] : folders) {
        const fs::path path = folder.empty() ? fs::path(dir) : fs::path(dir) / folder;
        for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeEc;
            if (!it->is_regular_file(typeEc)) continue;
            bool leftover = false;
            const std::string target = TemporaryTarget(it->path().filename().string(), leftover);
            if (leftover && std::any_of(names.begin(), names.end(),
                                        [&](const std::string& name) { return NameMatches(target, name); }))
                leftovers.push_back(it->path());
        }
        // A listed folder that does not exist yet sets ec and skips its loop; that is no failure,
        // and the next folder is tried.
        ec.clear();
    }
    int removed = 0;
    for (const fs::path& path : leftovers) {
        std::error_code removeEc;
        // False without an error means the file was already gone, so it is neither counted nor
        // logged.
        if (fs::remove(path, removeEc)) {
            ++removed;
            Log::Info("[Files] Removed " + path.string() + ", left by a write of an earlier run");
        } else if (removeEc) {
            Log::Error("[Files] Could not remove the leftover " + path.string() + ": " + removeEc.message());
        }
    }
    return removed;
}

std::string Files::Combine(std::string_view a, std::string_view b) {
    // Only here does b keep a leading slash. Otherwise its slashes are dropped, so "data" and
    // "/x/y" give "data/x/y" and the result stays below a.
    if (a.empty()) return std::string(b);
    while (!b.empty() && b.front() == '/') b.remove_prefix(1);
    std::string out(a);
    // An empty b adds no trailing slash.
    if (b.empty()) return out;
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

bool Files::StaysInside(std::string_view path, bool plainParts) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    size_t start = 0;
    // The bound includes size(), so a path ending in a separator yields a last empty part: "a/"
    // passes in general but not with plainParts. Only a whole part of ".." is refused; "a..b" is
    // an ordinary name.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") return false;
        if (plainParts && (part.empty() || part == ".")) return false;
        start = end + 1;
    }
    return true;
}

std::string Files::StemOf(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Searched in the last part only, so a dot in a folder's name does not count.
    // "x/archive.tar.gz" gives "archive.tar", and ".bad" stays whole because its dot comes first.
    const size_t dot = name.rfind('.');
    return std::string((dot == std::string_view::npos || dot == 0) ? name : name.substr(0, dot));
}

}  // namespace engine
