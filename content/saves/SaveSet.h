#pragma once
// A small in-memory store of named records, each a list of named typed fields (see
// SaveField for the payload encodings). The place manager keeps one per place and
// hands values to the next place in the record "Destination". Nothing is written to
// disk.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "content/saves/SaveField.h"
#include "content/saves/SaveRecord.h"

class SaveSet {
public:
    // In the order they were made; the first record of a name wins.
    std::list<SaveRecord> mRecords;

    // True when a record was removed or any record is dirty.
    bool IsDirty() const;

    // The record of that name; when there is none, null, or with create a new empty
    // record added at the end.
    SaveRecord* GetSaveLoadRecord(const std::string& recordName, bool create);
    // The record (made when create), then its field (made when create).
    SaveField* GetField(const std::string& recordName, const std::string& fieldName, bool create);

    // False, making nothing, when the record or the field does not exist; otherwise
    // the typed read (which may refit the payload, see SaveField) and true.
    bool GetInt(const std::string& recordName, const std::string& fieldName, int32_t& value);
    bool GetBool(const std::string& recordName, const std::string& fieldName, bool& value);
    bool GetFloat(const std::string& recordName, const std::string& fieldName, float& value);
    bool GetLong(const std::string& recordName, const std::string& fieldName, int64_t& value);
    bool GetString(const std::string& recordName, const std::string& fieldName, std::string& value);
    // A copy of the payload; false also when the field has no payload.
    bool GetStream(const std::string& recordName, const std::string& fieldName, std::vector<uint8_t>& bytes);

    // False when no field results (it does not exist and create is false).
    bool SetInt(const std::string& recordName, const std::string& fieldName, int32_t value, bool create);
    bool SetString(const std::string& recordName, const std::string& fieldName, const std::string& value,
                   bool create);
    bool SetFloat(const std::string& recordName, const std::string& fieldName, float value, bool create);
    bool SetLong(const std::string& recordName, const std::string& fieldName, int64_t value, bool create);
    bool SetBool(const std::string& recordName, const std::string& fieldName, bool value, bool create);
    // The payload becomes a copy of the bytes.
    bool SetBytes(const std::string& recordName, const std::string& fieldName, const std::vector<uint8_t>& bytes,
                  bool create);

    void RemoveSaveLoadRecord(const std::string& recordName);
    void RemoveAllRecords();
    void ClearAllRecords();

private:
    SaveField* Existing(const std::string& recordName, const std::string& fieldName);

    bool mDirty = false;
};
