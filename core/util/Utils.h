#pragma once
// Text-to-number conversion, random letters, a binary integer reader and a
// directory copier.
//
// Numbers are read in the invariant format ("1.5" is one and a half everywhere),
// never by the device's locale.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/RunValue.h"
#include "engine/core/Routine.h"

class Utils {
public:
    static constexpr std::string_view glyphs = "abcdefghijklmnopqrstuvwxyz";

    // Counters of the directory copier, per running engine.
    struct DirectoriesToCopyTag;
    struct DirectoriesCopiedTag;
    static inline RunValue<int32_t, DirectoriesToCopyTag> DirectoriesToCopy;
    static inline RunValue<int32_t, DirectoriesCopiedTag> DirectoriesCopied;

    // A decimal 32-bit integer (optional sign, surrounding white space allowed). The
    // empty text gives defaultValue, a missing text (nullopt) 0; a text that does not
    // convert or overflows logs "This is not a valid number" and gives defaultValue.
    static int32_t StringToInt(std::optional<std::string_view> text, int32_t defaultValue);
    // A floating-point number ("1.5", "-2", "3e2", "+.5"); no group separators, no "inf"
    // or "nan", nothing beyond the range of a float. On failure logs
    // "This is not a valid Float: " + text and gives 0.
    static float StringToFloat(std::string_view text);
    // A 64-bit integer (surrounding white space allowed). A missing or empty text or
    // "0" gives 0 silently; on failure logs "This is not a valid Long: " + text and gives 0.
    static int64_t StringToLong(std::optional<std::string_view> text);

    // length random lower-case letters from glyphs; empty for a length of 0 or less.
    static std::string RandomString(int32_t length);

    // The next 4 bytes as a little-endian signed 32-bit integer; 0 with an error log
    // when fewer than 4 bytes remain.
    static int32_t ReadIntFromBinary(std::istream& reader);

    // Copies a folder: logs, resets DirectoriesCopied, sets DirectoriesToCopy to the number
    // of folders below the source, waits one frame, then runs RecursiveCopyDirectory.
    static engine::Routine DirectoryCopy(std::string sourceDirName, std::string destDirName, bool copySubDirs);
    // Copies the folder's files into the destination (created if missing, existing files
    // overwritten; each file written whole through a temporary beside it), counts the
    // folder in DirectoriesCopied, then, when copySubDirs, each subfolder in turn. A
    // missing source ends it with an error; a file that fails to copy is logged and
    // skipped. Symbolic links to folders are not followed.
    static engine::Routine RecursiveCopyDirectory(std::string sourceDirName, std::string destDirName,
                                                  bool copySubDirs);
    // The number of folders below the folder, at all depths; 0 for a missing folder.
    static int32_t RecursiveCountDirectories(const std::string& folder);
};
