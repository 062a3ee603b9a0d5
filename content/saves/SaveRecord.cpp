/*
 * Finds, creates and removes the named fields of a record. The setters go through GetSaveLoadField
 * with create set, so they never get null and a first write adds the field. Field pointers stay
 * valid while other fields are added or removed, because the fields live in a std::list.
 */
#include "content/saves/SaveRecord.h"

SaveRecord::SaveRecord(const std::string& name) : mId(name) {}

bool SaveRecord::IsDirty() const {
    if (mDirty) return true;
    for (const auto& field : mFields)
        if (field.IsDirty()) return true;
    return false;
}

SaveField* SaveRecord::GetSaveLoadField(const std::string& name, bool create) {
    SaveId id(name);
    for (auto& field : mFields)
        if (field.Id() == id) return &field;
    if (!create) return nullptr;
    return &mFields.emplace_back(std::move(id));
}

void SaveRecord::RemoveSaveLoadField(const std::string& name) {
    SaveId id(name);
    for (auto it = mFields.begin(); it != mFields.end(); ++it) {
        if (it->Id() == id) {
            mFields.erase(it);
            // The erased field can no longer report itself dirty, so the record has to remember
            // the change.
            mDirty = true;
            return;
        }
    }
}

bool SaveRecord::ContainsField(const std::string& name) const {
    for (const auto& field : mFields)
        if (field.Id().IDString() == name) return true;
    return false;
}

// The field is made even when nothing is written: -5 for a missing name leaves a new field that
// reads 0.
void SaveRecord::SetFieldIfGreater(const std::string& name, int32_t value) {
    SaveField* field = GetSaveLoadField(name, true);
    if (value > field->Integer()) field->SetInteger(value);
}

void SaveRecord::SetFieldIfGreater(const std::string& name, float value) {
    SaveField* field = GetSaveLoadField(name, true);
    if (value > field->Float()) field->SetFloat(value);
}

void SaveRecord::SetField(const std::string& name, float value) { GetSaveLoadField(name, true)->SetFloat(value); }

void SaveRecord::SetField(const std::string& name, int32_t value) { GetSaveLoadField(name, true)->SetInteger(value); }

void SaveRecord::SetField(const std::string& name, const std::string& value) {
    GetSaveLoadField(name, true)->SetString(value);
}

void SaveRecord::SetField(const std::string& name, bool value) { GetSaveLoadField(name, true)->SetBoolean(value); }
