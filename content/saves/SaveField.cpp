/*
 * Converts typed values to and from one byte payload. Getters go through Fit, which may replace
 * the payload, so they are not const. Setters compare with the current value first and call Store
 * only on a difference, and Store is the one place that raises the dirty flag. Raw writes collect
 * in a separate stream and reach the payload only when that stream is ended.
 */
#include "content/saves/SaveField.h"

#include <cstring>
#include <utility>

SaveField::SaveField(const std::string& name) : mId(name) {}

SaveField::SaveField(SaveId id) : mId(std::move(id)) {}

// A copy takes the value, not a raw write in progress.
SaveField::SaveField(const SaveField& other) : mDirty(other.mDirty), mId(other.mId), mData(other.mData) {}

// The target's own unfinished raw write is dropped, and mWriter is cleared with it because it
// points into that stream.
SaveField& SaveField::operator=(const SaveField& other) {
    if (this != &other) {
        mDirty = other.mDirty;
        mId = other.mId;
        mData = other.mData;
        mMemoryStream.reset();
        mWriter = nullptr;
    }
    return *this;
}

// The reference is into mData and lasts only until the payload is next replaced. Fitting does not
// touch the dirty flag.
std::vector<uint8_t>& SaveField::Fit(size_t width) {
    if (!mData || mData->size() != width) mData = std::vector<uint8_t>(width, 0);
    return *mData;
}

void SaveField::Store(std::vector<uint8_t> bytes) {
    mData = std::move(bytes);
    mDirty = true;
}

int32_t SaveField::Integer() {
    const auto& d = Fit(4);
    // Widened to unsigned before shifting, so a top byte of 128 or more cannot overflow a signed
    // int. Bytes 0, 0, 1, 2 read as 258.
    uint32_t v = (uint32_t(d[0]) << 24) | (uint32_t(d[1]) << 16) | (uint32_t(d[2]) << 8) | uint32_t(d[3]);
    return static_cast<int32_t>(v);
}

// On a field without payload, setting 0 leaves four zero bytes from the read and stores nothing
// more.
void SaveField::SetInteger(int32_t value) {
    if (Integer() == value) return;
    uint32_t v = static_cast<uint32_t>(value);
    Store({uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

int64_t SaveField::Int64() {
    const auto& d = Fit(8);
    uint64_t v = 0;
    // Runs from the last byte down because the lowest byte is stored first: 258 is kept as 2, 1
    // and six zeros.
    for (int i = 7; i >= 0; --i) v = (v << 8) | d[i];
    return static_cast<int64_t>(v);
}

void SaveField::SetInt64(int64_t value) {
    if (Int64() == value) return;
    uint64_t v = static_cast<uint64_t>(value);
    std::vector<uint8_t> bytes(8);
    for (int i = 0; i < 8; ++i) bytes[i] = uint8_t(v >> (8 * i));
    Store(std::move(bytes));
}

float SaveField::Float() {
    const auto& d = Fit(4);
    uint32_t bits = uint32_t(d[0]) | (uint32_t(d[1]) << 8) | (uint32_t(d[2]) << 16) | (uint32_t(d[3]) << 24);
    float value;
    // The bits are copied, not converted: 1.0 is 0x3F800000, stored as 00 00 80 3F.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void SaveField::SetFloat(float value) {
    // NaN equals nothing, itself included, so setting NaN stores every time.
    if (Float() == value) return;
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Store({uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)});
}

bool SaveField::Boolean() { return Fit(1)[0] == 1; }

void SaveField::SetBoolean(bool value) {
    if (Boolean() == value) return;
    Store({uint8_t(value ? 1 : 0)});
}

std::string SaveField::String() {
    if (!mData) mData = std::vector<uint8_t>(1, 0);
    return std::string(mData->begin(), mData->end());
}

void SaveField::SetString(const std::string& value) {
    // Compares the payload directly, since String() would create a zero byte where there is none.
    // An empty text on a field without payload is therefore stored as an empty payload.
    if (mData && std::string(mData->begin(), mData->end()) == value) return;
    Store(std::vector<uint8_t>(value.begin(), value.end()));
}

// The old payload stays readable until the end call. Beginning again destroys the unfinished
// stream, and the pointer returned for it is no longer valid.
std::ostream* SaveField::BeginStreamWrite() {
    mMemoryStream = std::make_unique<std::ostringstream>(std::ios::out | std::ios::binary);
    mWriter = mMemoryStream.get();
    return mWriter;
}

void SaveField::EndStreamWrite(std::ostream* writer) {
    // The null test is needed because mWriter is null too when no write is open.
    if (writer == nullptr || writer != mWriter) return;
    mWriter->flush();
    // The bytes are taken before the stream is destroyed. They are stored without comparison, so
    // an ended raw write marks the field dirty even when nothing changed.
    std::string bytes = mMemoryStream->str();
    mMemoryStream.reset();
    mWriter = nullptr;
    Store(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::unique_ptr<std::istream> SaveField::BeginStreamRead() const {
    if (!mData) return nullptr;
    return std::make_unique<std::istringstream>(std::string(mData->begin(), mData->end()),
                                                std::ios::in | std::ios::binary);
}
