#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string ErrnoText() { return std::strerror(errno); }

void LogWriteError(const std::string& path, const std::string& reason) {
    Log::Error("[Files] Could not write " + path + ": " + reason);
}

// A name beside the target that no other writer uses at the same time.
std::string TempPathFor(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    // Shortened so a long target name still leaves room for the suffix within the name limit.
    std::string name = target.filename().string().substr(0, 200) + "." + std::to_string(::getpid()) + "." +
                       std::to_string(counter++) + ".tmp";
    return (target.parent_path() / name).string();
}

bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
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
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogWriteError(path, "cannot create temporary file: " + ErrnoText());
        return false;
    }
    bool ok = WriteFully(fd, data, size);
    std::string reason = ok ? "" : "write failed: " + ErrnoText();
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        reason = "flush failed: " + ErrnoText();
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = "close failed: " + ErrnoText();
    }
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

template <typename Container>
std::optional<Container> ReadWhole(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[Files] Could not read " + path + ": " + ErrnoText());
        return std::nullopt;
    }
    Container out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Error("[Files] Could not read " + path);
        return std::nullopt;
    }
    return out;
}

}  // namespace

bool Files::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& data) {
    return WriteAtomically(path, reinterpret_cast<const char*>(data.data()), data.size());
}

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    return WriteAtomically(path, text.data(), text.size());
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    return ReadWhole<std::string>(path);
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path) {
    return ReadWhole<std::vector<uint8_t>>(path);
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool Files::CreateDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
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
        ending = extension.front() == '.' ? std::string(extension) : "." + std::string(extension);
    }
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        std::string name = it->path().filename().string();
        if (!ending.empty() &&
            (name.size() < ending.size() || name.compare(name.size() - ending.size(), ending.size(), ending) != 0))
            continue;
        out.push_back(it->path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Files::KeepBad(const std::string& path) {
    std::string bad = path + ".bad";
    std::error_code ec;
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

std::string Files::Combine(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    while (!b.empty() && b.front() == '/') b.remove_prefix(1);
    std::string out(a);
    if (b.empty()) return out;
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

}  // namespace engine
