#pragma once
// Orders sticker items by Id, ignoring case.

class StickerItem;

class StickerComparer {
public:
    // True when a's Id comes before b's; case-insensitive, then the plain text to break ties.
    bool operator()(const StickerItem& a, const StickerItem& b) const;
};
