#pragma once
// One unlocked pet of the player save file.

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "content/saves/UnlockMethod.h"
#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}
class SaveFileReader;

class PetUnlockRecord {
public:
    // The form a record is read into: no id, time 0.
    PetUnlockRecord() = default;
    // A new unlock of a pet, stamped with the current UTC time.
    PetUnlockRecord(std::string id, UnlockMethod method, std::string code);

    std::string Id;
    int64_t Timestamp = 0;  // UTC ticks of the latest unlock
    bool Favorite = false;
    UnlockMethod UnlockType = UnlockMethod::Debug;
    std::string UnlockCode;
    engine::Color PrimaryColor = engine::Color::White();
    engine::Color SecondaryColor = engine::Color::White();
    bool HasBeenColored = false;
    // The freshly drawn skin while the salon holds it; never read from the file.
    std::shared_ptr<engine::Texture2D> petTexture;
    bool RecentlyUnlocked = false;
    bool FirstTimeUnlock = true;
    int32_t tier = 0;

    // The saved fields in file order; SaveFileWriter::Write and SaveFileReader::ReadRecord both
    // walk this list.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v("Id", self.Id);
        v("Timestamp", self.Timestamp);
        v("Favorite", self.Favorite);
        v("UnlockType", self.UnlockType);
        v("UnlockCode", self.UnlockCode);
        v("PrimaryColor", self.PrimaryColor);
        v("SecondaryColor", self.SecondaryColor);
        v("HasBeenColored", self.HasBeenColored);
        v.WrittenOnly("petTexture", self.petTexture);
        v("RecentlyUnlocked", self.RecentlyUnlocked);
        v("FirstTimeUnlock", self.FirstTimeUnlock);
        v("tier", self.tier);
    }

    // Field by field; the skins compare as the same image or none.
    bool operator==(const PetUnlockRecord&) const = default;

    nlohmann::ordered_json ToJson() const;
    static PetUnlockRecord FromJson(const nlohmann::json& json, SaveFileReader& reader);
};
