/*
 * Converts text to numbers, makes random letters, reads binary integers and copies folder trees.
 * The three text converters share ParseWhole, and each picks its own fallback and warning when it
 * fails. DirectoryCopy sets both counters before it hands over to RecursiveCopyDirectory, which
 * calls itself for each subfolder and raises the copied count. The counters are shared by all
 * copies in the running engine, so overlapping copies would mix their counts.
 */
#include "core/util/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"


namespace {

// A fixed set, because std::isspace depends on the locale and is undefined for negative char
// values.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Returns a view into the caller's text, so that text must outlive the result.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes no leading '+': drop one that comes before a digit or point.
std::string_view DropPlus(std::string_view text) {
    // "+-5" keeps its plus and so fails in from_chars; without it the text would read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// Parses the whole text (white space around it allowed) as T.
template <typename T>
bool ParseWhole(std::string_view text, T& out) {
    text = DropPlus(Trim(text));
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The pointer test refuses trailing text: "12abc" converts to 12 but stops at the a. Overflow
    // shows up in ec.
    return ec == std::errc() && ptr == end;
}

}  // namespace

int32_t Utils::StringToInt(std::optional<std::string_view> text, int32_t defaultValue) {
    if (!text) return 0;
    // Only a truly empty text is silent; one of white space alone fails in ParseWhole and logs the
    // warning.
    if (text->empty()) return defaultValue;
    int32_t value = 0;
    if (!ParseWhole(*text, value)) {
        engine::Log::Warning("This is not a valid number");
        return defaultValue;
    }
    return value;
}

float Utils::StringToFloat(std::string_view text) {
    float value = 0.0f;
    // "inf" and "nan" read as numbers to from_chars, but name none.
    if (!ParseWhole(text, value) || !std::isfinite(value)) {
        engine::Log::Warning("This is not a valid Float: " + std::string(text));
        return 0.0f;
    }
    return value;
}

int64_t Utils::StringToLong(std::optional<std::string_view> text) {
    if (!text || text->empty() || *text == "0") return 0;
    int64_t value = 0;
    if (!ParseWhole(*text, value)) {
        engine::Log::Warning("This is not a valid Long: " + std::string(*text));
        return 0;
    }
    return value;
}

std::string Utils::RandomString(int32_t length) {
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length), ' ');
    // Range leaves out its upper bound for integers, so the index stays within 0..25.
    for (char& c : text) c = glyphs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(glyphs.size())))];
    return text;
}

int32_t Utils::ReadIntFromBinary(std::istream& reader) {
    unsigned char bytes[4] = {};
    reader.read(reinterpret_cast<char*>(bytes), 4);
    // A short read also leaves the stream in a failed state, so later reads fail until the caller
    // clears it.
    if (reader.gcount() != 4) {
        engine::Log::Error("[Utils] ReadIntFromBinary: fewer than 4 bytes left to read.");
        return 0;
    }
    // Shifting makes the result independent of the host's byte order: 01 02 00 00 gives 1 + 512 =
    // 513. The casts come first because a byte promoted to int could be shifted into the sign bit.
    const uint32_t value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return static_cast<int32_t>(value);
}

namespace {

namespace fs = std::filesystem;

// The entries of a folder that are real folders (not links), sorted by name.
std::vector<fs::path> SubFolders(const fs::path& folder) {
    std::vector<fs::path> folders;
    std::error_code ec;
    // A folder that is missing or cannot be opened sets ec and gives an empty list, which is how
    // the recursive count arrives at 0.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        // symlink_status looks at the link itself, so a link back to a parent folder cannot make
        // the recursion endless.
        if (fs::is_directory(it->symlink_status(statusError))) folders.push_back(it->path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

// Copies one file whole: into a temporary beside the target, then renamed over it.
bool CopyFileWhole(const fs::path& from, const fs::path& to, std::error_code& ec) {
    // Being in the target's folder keeps the rename on one file system, and the target never
    // appears half written.
    const fs::path temp = to.string() + ".tmp";
    fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temp, to, ec);
    if (ec) {
        // A separate code, since remove would overwrite the error that the caller logs.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

// Whether path is folder or lies below it (neither needs to exist).
bool LiesWithin(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    // Resolves links and ".." in the part of the path that exists, so different spellings of one
    // folder compare equal.
    const fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec).lexically_normal();
    const fs::path f = fs::weakly_canonical(fs::absolute(folder, ec), ec).lexically_normal();
    auto pi = p.begin();
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (fi->empty()) continue;  // a trailing separator
        // Whole path elements are compared, not characters: /a/b/c lies within /a/b, but /a/bc
        // does not. Equal paths count as within.
        if (pi == p.end() || *pi != *fi) return false;
    }
    return true;
}

}  // namespace

int32_t Utils::RecursiveCountDirectories(const std::string& folder) {
    int32_t count = 0;
    // Two subfolders, one of them holding a third, give (1 + 1) + (1 + 0) = 3.
    for (const fs::path& sub : SubFolders(folder)) count += 1 + RecursiveCountDirectories(sub.string());
    return count;
}

// The strings are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
engine::Routine Utils::DirectoryCopy(std::string sourceDirName, std::string destDirName, bool copySubDirs) {
    engine::Log::Info("==> Directory Copy Souce:" + sourceDirName + " Dest: " + destDirName);
    DirectoriesCopied = 0;
    DirectoriesToCopy = RecursiveCountDirectories(sourceDirName);
    engine::Log::Info("[DirCopy] Directories to Copy = " + std::to_string(DirectoriesToCopy));
    // Lets a frame pass with the total already set and the copied count still 0.
    co_await engine::NextFrame();
    co_await RecursiveCopyDirectory(sourceDirName, destDirName, copySubDirs);
}

engine::Routine Utils::RecursiveCopyDirectory(std::string sourceDirName, std::string destDirName, bool copySubDirs) {
    const fs::path source(sourceDirName);
    const fs::path dest(destDirName);
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        engine::Log::Error("Source directory does not exist or could not be found: " + sourceDirName);
        co_return;
    }
    // Must come before the destination is created: the new folder would turn up among the source's
    // subfolders and be copied into itself again and again. A flat copy never descends, so it
    // skips the test.
    if (copySubDirs && LiesWithin(dest, source)) {
        engine::Log::Error("[DirCopy] Destination lies inside the source, refusing to copy: " + destDirName);
        co_return;
    }
    fs::create_directories(dest, ec);
    if (ec) {
        engine::Log::Error("Error Attempting Copy: " + ec.message());
        co_return;
    }
    // The list is complete before any copying starts, so files created meanwhile cannot disturb
    // the iteration. Sorting fixes the order, which directory_iterator leaves unspecified.
    std::vector<fs::path> files;
    for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        if (!fs::is_directory(it->symlink_status(statusError))) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // A fresh code for each file, so one failure is logged and the rest still get copied.
        std::error_code copyError;
        if (!CopyFileWhole(file, dest / file.filename(), copyError)) {
            engine::Log::Error("Error Attempting Copy: " + copyError.message());
        }
    }
    // Counts the folder even if some of its files failed.
    ++DirectoriesCopied;
    engine::Log::Info("[DirCopy] Directories Copied: " + std::to_string(DirectoriesCopied));
    if (!copySubDirs) co_return;
    for (const fs::path& sub : SubFolders(source)) {
        // Each subfolder is finished before the next begins, and goes through the same checks as
        // the top folder.
        co_await RecursiveCopyDirectory(sub.string(), (dest / sub.filename()).string(), copySubDirs);
    }
}
