#pragma once
// The name of a record or field of the place record store. Ids compare by a hash
// of the text first, then by the text itself (case-sensitive).

#include <cstdint>
#include <string>

class SaveId {
public:
    SaveId() : SaveId(std::string()) {}
    explicit SaveId(std::string name);

    const std::string& IDString() const { return mIdString; }
    int32_t GetHashCode() const { return mIdHash; }

    friend bool operator==(const SaveId& a, const SaveId& b) {
        return a.mIdHash == b.mIdHash && a.mIdString == b.mIdString;
    }
    friend bool operator!=(const SaveId& a, const SaveId& b) { return !(a == b); }

    // The hash every id of this text carries (32-bit FNV-1a of the text's bytes).
    static int32_t HashOf(const std::string& text);

private:
    int32_t mIdHash = 0;
    std::string mIdString;
};
