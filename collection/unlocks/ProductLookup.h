#pragma once
// The lookup of a product code: the row of the product map whose code equals it (exact text,
// case counts), then the pets it gives through UnlockManager's two GetUnlockResult forms, capped
// at the row's Quantity when that is above 0 (results dropped one at a time at random places).
//
// A mystery row whose theme has no row in the shelf table is answered as not listed, with a
// warning. Without an UnlockManager every listed code gives nothing (outcome ProductScanned).

#include <map>
#include <string>
#include <vector>

#include "collection/unlocks/RevealResult.h"
#include "collection/unlocks/UnlockResult.h"
#include "content/tables/SKUSData.h"

class ProductLookup {
public:
    using ProductMap = std::map<std::string, SKUData>;

    struct Answer {
        bool Listed = false;
        UnlockResult Result = UnlockResult::Success;
        std::vector<RevealResult> Results;
        bool Mystery = false;  // the row lists no pets
        std::string Theme;     // the row's theme
    };

    // Code to row; a repeated code keeps its first row, with a warning.
    static ProductMap BuildMap(const SKUSData& table);
    static Answer Find(const ProductMap& products, const std::string& code);

    // The translated title and description of an answer that gives nothing (not listed,
    // ProductScanned or ThemeScanned); false for an answer with results.
    static bool MessageOf(const Answer& answer, std::string& title, std::string& description);
};
