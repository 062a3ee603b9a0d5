/*
 * Reaches a field in two steps, record by name and then field by name, and moves typed values in
 * or out of it. Reads go through Existing, which never creates anything; writes go through
 * GetField with the caller's create flag. The pointers handed out lead into the live lists: they
 * survive additions, but not the removal of their record or a clearing of the set.
 */
#include "content/saves/SaveSet.h"

#include "content/saves/Data.h"

bool SaveSet::IsDirty() const {
    // The flag covers records that are gone; the walk below finds changes inside those still here.
    if (mDirty) return true;
    for (const auto& record : mRecords)
        if (record.IsDirty()) return true;
    return false;
}

SaveRecord* SaveSet::GetSaveLoadRecord(const std::string& recordName, bool create) {
    SaveId id(recordName);
    for (auto& record : mRecords)
        if (record.Id() == id) return &record;
    if (!create) return nullptr;
    return &mRecords.emplace_back(recordName);
}

SaveField* SaveSet::GetField(const std::string& recordName, const std::string& fieldName, bool create) {
    SaveRecord* record = GetSaveLoadRecord(recordName, create);
    // With create set, a missing record and a missing field are both made, so the result is not
    // null. Without it, a missing record ends the lookup before any field is searched.
    return record ? record->GetSaveLoadField(fieldName, create) : nullptr;
}

SaveField* SaveSet::Existing(const std::string& recordName, const std::string& fieldName) {
    return GetField(recordName, fieldName, false);
}

// On false the value keeps what the caller put there, so a default can be set beforehand; the
// other typed getters do the same.
bool SaveSet::GetInt(const std::string& recordName, const std::string& fieldName, int32_t& value) {
    SaveField* field = Existing(recordName, fieldName);
    if (!field) return false;
    value = field->Integer();
    return true;
}

bool SaveSet::GetBool(const std::string& recordName, const std::string& fieldName, bool& value) {
    SaveField* field = Existing(recordName, fieldName);
    if (!field) return false;
    value = field->Boolean();
    return true;
}

bool SaveSet::GetFloat(const std::string& recordName, const std::string& fieldName, float& value) {
    SaveField* field = Existing(recordName, fieldName);
    if (!field) return false;
    value = field->Float();
    return true;
}

bool SaveSet::GetLong(const std::string& recordName, const std::string& fieldName, int64_t& value) {
    SaveField* field = Existing(recordName, fieldName);
    if (!field) return false;
    value = field->Int64();
    return true;
}

bool SaveSet::GetString(const std::string& recordName, const std::string& fieldName, std::string& value) {
    SaveField* field = Existing(recordName, fieldName);
    if (!field) return false;
    value = field->String();
    return true;
}

bool SaveSet::GetStream(const std::string& recordName, const std::string& fieldName, std::vector<uint8_t>& bytes) {
    SaveField* field = Existing(recordName, fieldName);
    if (!field) return false;
    auto reader = field->BeginStreamRead();
    // A field can exist without a payload to read; leaving here keeps the caller's bytes as they
    // were.
    if (!reader) return false;
    bytes = Data::ReadStreamFullyToBytes(*reader);
    return true;
}

// With create false this only updates: if the record exists but the field does not, the answer is
// false and the record gains nothing.
bool SaveSet::SetInt(const std::string& recordName, const std::string& fieldName, int32_t value, bool create) {
    SaveField* field = GetField(recordName, fieldName, create);
    if (!field) return false;
    field->SetInteger(value);
    return true;
}

bool SaveSet::SetString(const std::string& recordName, const std::string& fieldName, const std::string& value,
                        bool create) {
    SaveField* field = GetField(recordName, fieldName, create);
    if (!field) return false;
    field->SetString(value);
    return true;
}

bool SaveSet::SetFloat(const std::string& recordName, const std::string& fieldName, float value, bool create) {
    SaveField* field = GetField(recordName, fieldName, create);
    if (!field) return false;
    field->SetFloat(value);
    return true;
}

bool SaveSet::SetLong(const std::string& recordName, const std::string& fieldName, int64_t value, bool create) {
    SaveField* field = GetField(recordName, fieldName, create);
    if (!field) return false;
    field->SetInt64(value);
    return true;
}

bool SaveSet::SetBool(const std::string& recordName, const std::string& fieldName, bool value, bool create) {
    SaveField* field = GetField(recordName, fieldName, create);
    if (!field) return false;
    field->SetBoolean(value);
    return true;
}

bool SaveSet::SetBytes(const std::string& recordName, const std::string& fieldName, const std::vector<uint8_t>& bytes,
                       bool create) {
    SaveField* field = GetField(recordName, fieldName, create);
    if (!field) return false;
    // The writer is handed back to EndStreamWrite, not deleted here. An empty vector still goes
    // through both calls, just with no bytes put in between.
    std::ostream* writer = field->BeginStreamWrite();
    for (uint8_t b : bytes) writer->put(static_cast<char>(b));
    field->EndStreamWrite(writer);
    return true;
}

void SaveSet::RemoveSaveLoadRecord(const std::string& recordName) {
    SaveId id(recordName);
    for (auto it = mRecords.begin(); it != mRecords.end(); ++it) {
        if (it->Id() == id) {
            mRecords.erase(it);
            // Reached only when a record was found: removing an unknown name leaves the flag as it
            // was.
            mDirty = true;
            return;
        }
    }
}

void SaveSet::RemoveAllRecords() { mRecords.clear(); }

void SaveSet::ClearAllRecords() { mRecords = std::list<SaveRecord>(); }
