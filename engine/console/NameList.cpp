/*
 * Joins names for messages and finds the closest one to a misspelt word, scoring each candidate
 * with Distance.
 */
#include "engine/console/NameList.h"

#include <algorithm>

namespace engine {

std::string NameList::Join(const std::vector<std::string>& names) {
    if (names.empty()) return "none";
    std::string out;
    for (const std::string& name : names) {
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

size_t NameList::Distance(const std::string& a, const std::string& b) {
    // Optimal string alignment: insertions, deletions, substitutions and adjacent swaps.
    const size_t n = a.size(), m = b.size();
    // d[i][j] is the number of edits between the first i letters of `a` and the first j of `b`.
    // Row and column 0 stand for an empty word, where each letter costs one edit.
    std::vector<std::vector<size_t>> d(n + 1, std::vector<size_t>(m + 1, 0));
    for (size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= m; ++j) {
            const size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap of neighbours counts as one edit: "tpa" to "tap" is 1, not 2 substitutions.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

std::string NameList::Nearest(const std::string& word, const std::vector<std::string>& names) {
    if (word.size() > 200) return "";  // no misspelling is that long
    std::string best;
    // One more than the edits allowed, as the test below is strict: 4 letters allow 1 edit, 9
    // allow 3. On a tie the earlier name stays.
    size_t bestDistance = std::max<size_t>(1, word.size() / 3) + 1;
    for (const std::string& name : names) {
        if (name.size() > 200) continue;
        const size_t distance = Distance(word, name);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = name;
        }
    }
    return best;
}

}  // namespace engine
