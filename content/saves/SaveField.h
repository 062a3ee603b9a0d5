#pragma once
// One named value of the place record store, kept as a byte payload with typed
// accessors:
//
//   Integer  int32, 4 bytes, most significant byte first
//   Int64    int64, 8 bytes, least significant byte first
//   Float    IEEE 754 single, 4 bytes, least significant byte first
//   Boolean  1 byte, 1 for true and 0 for false; reads true only for the byte 1
//   String   the text's UTF-8 bytes, no length and no terminator
//
// A typed read first fits the payload to the type's width: an absent payload or
// one of another length is replaced by that many zero bytes (the earlier content
// is gone), so the value reads 0 or false. Reading a String with no payload makes
// one zero byte the payload. Writes change the payload, and mark the field dirty,
// only when the value differs from the stored one.

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "content/saves/SaveId.h"

class SaveField {
public:
    // A field made from a name starts dirty, with no payload.
    explicit SaveField(const std::string& name);
    explicit SaveField(SaveId id);

    SaveField(const SaveField& other);
    SaveField& operator=(const SaveField& other);
    SaveField(SaveField&&) = default;
    SaveField& operator=(SaveField&&) = default;

    const SaveId& Id() const { return mId; }
    bool IsDirty() const { return mDirty; }

    int32_t Integer();
    void SetInteger(int32_t value);
    int64_t Int64();
    void SetInt64(int64_t value);
    float Float();
    void SetFloat(float value);
    bool Boolean();
    void SetBoolean(bool value);
    std::string String();
    void SetString(const std::string& value);

    // Raw bytes: write into the returned stream, then hand it back to EndStreamWrite,
    // which makes what was written the payload. A stream of another field, or one
    // already ended, is ignored.
    std::ostream* BeginStreamWrite();
    void EndStreamWrite(std::ostream* writer);
    // A reader over a copy of the payload; none when there is no payload.
    std::unique_ptr<std::istream> BeginStreamRead() const;

    // The payload as it is, or null when none was ever set.
    const std::vector<uint8_t>* Payload() const { return mData ? &*mData : nullptr; }

private:
    std::vector<uint8_t>& Fit(size_t width);
    void Store(std::vector<uint8_t> bytes);

    bool mDirty = true;
    SaveId mId;
    std::optional<std::vector<uint8_t>> mData;
    std::unique_ptr<std::ostringstream> mMemoryStream;
    std::ostream* mWriter = nullptr;
};
