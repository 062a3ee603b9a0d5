/*
 * Compares both ways ignoring case, so a tie shows as neither less nor greater and falls to the
 * plain text; only identical Ids then rank as equal.
 */
#include "painting/surfaces/StickerComparer.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "content/inventory/StickerItem.h"

bool StickerComparer::operator()(const StickerItem& a, const StickerItem& b) const {
    // std::tolower is undefined for most negative values, hence the unsigned char.
    auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    const bool less = std::lexicographical_compare(a.Id.begin(), a.Id.end(), b.Id.begin(), b.Id.end(),
                                                   [&](char x, char y) { return lower(x) < lower(y); });
    const bool greater = std::lexicographical_compare(b.Id.begin(), b.Id.end(), a.Id.begin(), a.Id.end(),
                                                      [&](char x, char y) { return lower(x) < lower(y); });
    if (less || greater) return less;
    return a.Id < b.Id;
}
