#pragma once
// A named list of fields of the place record store. Lookups walk the list from the
// front and the first field of a name wins; writes always look up first, so a name
// never appears twice.

#include <cstdint>
#include <list>
#include <string>

#include "content/saves/SaveField.h"
#include "content/saves/SaveId.h"

class SaveRecord {
public:
    explicit SaveRecord(const std::string& name);

    const SaveId& Id() const { return mId; }
    // True when a field was removed or any field is dirty.
    bool IsDirty() const;

    // The field of that name; when there is none, null, or with create a new empty
    // (dirty) field of that name added at the end.
    SaveField* GetSaveLoadField(const std::string& name, bool create);
    void RemoveSaveLoadField(const std::string& name);
    bool ContainsField(const std::string& name) const;

    // Writes the value only when it is greater than the field's current value (a new
    // field reads 0).
    void SetFieldIfGreater(const std::string& name, int32_t value);
    void SetFieldIfGreater(const std::string& name, float value);

    void SetField(const std::string& name, float value);
    void SetField(const std::string& name, int32_t value);
    void SetField(const std::string& name, const std::string& value);
    void SetField(const std::string& name, const char* value) { SetField(name, std::string(value)); }
    void SetField(const std::string& name, bool value);

    const std::list<SaveField>& Fields() const { return mFields; }

private:
    SaveId mId;
    std::list<SaveField> mFields;
    bool mDirty = false;
};
