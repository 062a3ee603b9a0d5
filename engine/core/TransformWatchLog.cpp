#include "engine/core/TransformWatchLog.h"

#include <algorithm>

namespace engine {
namespace {

constexpr uint64_t kClosed = ~uint64_t(0);
// Entries kept for a reader that does not read; beyond it the log drops what it holds.
constexpr size_t kLimit = size_t(1) << 18;

struct Log {
    std::vector<int> ids;
    uint64_t base = 0;              // position of ids[0] since the process began
    std::vector<uint64_t> cursors;  // per reader: the position it has read up to, or kClosed
    std::vector<bool> lost;         // per reader: changes were dropped since its last read

    uint64_t end() const { return base + ids.size(); }

    // Drops what every open reader has read.
    void Trim() {
        uint64_t low = end();
        for (uint64_t c : cursors)
            if (c != kClosed) low = std::min(low, c);
        if (low <= base) return;
        if (low == end()) {
            ids.clear();
        } else {
            ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(low - base));
        }
        base = low;
    }
};

Log g_log;

}  // namespace

int TransformWatchLog::s_open = 0;

int TransformWatchLog::Open() {
    ++s_open;
    for (size_t i = 0; i < g_log.cursors.size(); ++i) {
        if (g_log.cursors[i] == kClosed) {
            g_log.cursors[i] = g_log.end();
            g_log.lost[i] = false;
            return static_cast<int>(i);
        }
    }
    g_log.cursors.push_back(g_log.end());
    g_log.lost.push_back(false);
    return static_cast<int>(g_log.cursors.size() - 1);
}

void TransformWatchLog::Close(int reader) {
    if (reader < 0 || reader >= static_cast<int>(g_log.cursors.size()) || g_log.cursors[reader] == kClosed) return;
    g_log.cursors[reader] = kClosed;
    --s_open;
    if (s_open == 0) {
        g_log.base = g_log.end();
        g_log.ids.clear();
    } else {
        g_log.Trim();
    }
}

bool TransformWatchLog::Read(int reader, std::vector<int>& objectIds) {
    if (reader < 0 || reader >= static_cast<int>(g_log.cursors.size()) || g_log.cursors[reader] == kClosed) return false;
    uint64_t& cursor = g_log.cursors[reader];
    const bool whole = !g_log.lost[reader];
    g_log.lost[reader] = false;
    objectIds.insert(objectIds.end(), g_log.ids.begin() + static_cast<std::ptrdiff_t>(cursor - g_log.base),
                     g_log.ids.end());
    cursor = g_log.end();
    g_log.Trim();
    return whole;
}

void TransformWatchLog::Append(int objectId) {
    if (g_log.ids.size() >= kLimit) {
        // The readers far behind are told to start afresh; the others keep what they have not read.
        for (size_t i = 0; i < g_log.cursors.size(); ++i) {
            if (g_log.cursors[i] != kClosed && g_log.end() - g_log.cursors[i] > kLimit / 2) {
                g_log.cursors[i] = g_log.end();
                g_log.lost[i] = true;
            }
        }
        g_log.Trim();
    }
    g_log.ids.push_back(objectId);
}

}  // namespace engine
