/*
 * Turns a scanned product code into the pets it gives, or into the message that explains why it
 * gives none. BuildMap prepares the map once from the table, Find searches it and asks the
 * UnlockManager for results, and MessageOf words the answer. Listed must be read before Result,
 * because an unlisted answer still carries the default Success.
 */
#include "collection/unlocks/ProductLookup.h"

#include "collection/unlocks/UnlockManager.h"
#include "content/localization/LocalizationManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/PetsInventoryData.h"
#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"

namespace {

std::string Translate(const std::string& key) {
    LocalizationManager* texts = Manager::LocalizationManager();
    return texts != nullptr ? texts->GetTranslation(key) : std::string();
}

// Compares names exactly. A missing data manager or table counts as no row, and Find then treats
// mystery packs as not listed.
bool ThemeHasRow(const std::string& theme) {
    DataManager* data = Manager::DataManager();
    const PetsInventoryData* themes = data != nullptr ? data->GetData<PetsInventoryData>() : nullptr;
    if (themes == nullptr) return false;
    for (const PetInventoryData& row : themes->Themes)
        if (row.Name == theme) return true;
    return false;
}

}  // namespace

ProductLookup::ProductMap ProductLookup::BuildMap(const SKUSData& table) {
    ProductMap products;
    for (const SKUData& row : table.SKUS)
        if (!products.emplace(row.SKU, row).second)
            engine::Log::Warning("[Scan] The product code " + row.SKU + " is listed twice; its first row stands.");
    return products;
}

ProductLookup::Answer ProductLookup::Find(const ProductMap& products, const std::string& code) {
    Answer answer;
    const auto row = products.find(code);
    if (row == products.end()) return answer;
    const SKUData& product = row->second;
    answer.Mystery = product.PetIds.empty();
    answer.Theme = product.Theme;
    // Mystery and Theme are already filled in when this returns, but Listed stays false, and
    // MessageOf goes by that.
    if (answer.Mystery && !ThemeHasRow(product.Theme)) {
        engine::Log::Warning("[Scan] The mystery pack " + code + " names the theme \"" + product.Theme +
                             "\", which has no row: taken as not listed.");
        return answer;
    }
    answer.Listed = true;
    UnlockManager* unlocks = Manager::UnlockManager();
    if (unlocks == nullptr) {
        // Without a manager Results stays empty, so Result must not keep its default Success: a
        // mystery pack reports its theme as scanned, another row its product.
        answer.Result = answer.Mystery ? UnlockResult::ThemeScanned : UnlockResult::ProductScanned;
        return answer;
    }
    // The overload follows the argument, a theme name or a list of pets; both write the outcome
    // into answer.Result and return the pets.
    answer.Results = answer.Mystery ? unlocks->GetUnlockResult(product.Theme, answer.Result)
                                    : unlocks->GetUnlockResult(product.PetIds, answer.Result);
    // With Quantity 3 and five results, two are dropped, the index range shrinking from 5 to 4
    // between them. Those left keep their order, and a Quantity of 0 or less sets no cap.
    if (product.Quantity > 0)
        while (answer.Results.size() > static_cast<size_t>(product.Quantity))
            answer.Results.erase(answer.Results.begin() +
                                 engine::Random::Range(0, static_cast<int>(answer.Results.size())));
    return answer;
}

// On false, title and description are left as they were.
bool ProductLookup::MessageOf(const Answer& answer, std::string& title, std::string& description) {
    if (!answer.Listed) {
        title = Translate("MyPets_ScanErrorDialogInvalidTitle");
        description = Translate("MyPets_ScanErrorDialogInvalidDescription");
        return true;
    }
    switch (answer.Result) {
        case UnlockResult::Success:
            return false;
        case UnlockResult::ProductScanned:
            title = Translate("MyPets_ScanErrorDialogAllPetsScannedTitle");
            description = Translate("MyPets_ScanErrorDialogAllPetsScannedDescription");
            return true;
        case UnlockResult::ThemeScanned:
            title = Translate("MyPets_ScanErrorDialogAllPetsThemeScannedTitle");
            // The sentence is joined from two translated halves with the theme's translated name
            // between them, so any spacing must come from the texts.
            description = Translate("MyPets_ScanErrorDialogAllPetsThemeScannedDescriptionPartOne") +
                          Translate("General_" + answer.Theme) +
                          Translate("MyPets_ScanErrorDialogAllPetsThemeScannedDescriptionPartTwo");
            return true;
    }
    return false;
}
