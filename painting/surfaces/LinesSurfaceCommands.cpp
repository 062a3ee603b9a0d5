// The state printer of the page lines surface.

#include <string>
#include <vector>

#include "core/util/EnumUtils.h"
#include "engine/console/StateFields.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "painting/surfaces/ColoringPageLinesSurface.h"

namespace {

// Gives an empty asset name a visible word in the printed state.
std::string NameOrNone(const std::string& name) { return name.empty() ? "none" : name; }

// Adds one record for each lines surface on the object, so an object without one adds nothing.
void PrintLines(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (ColoringPageLinesSurface* lines : object.GetComponents<ColoringPageLinesSurface>()) {
        const ColoringLinesData& data = lines->LinesData();
        out.emplace_back()
            .Word("lines", NameOrNone(data.ColoringLinesAsset))
            .Whole("vector", data.IsVector ? 1 : 0)
            .Word("regions", NameOrNone(data.ColoringRegionsAsset))
            .Whole("regionsvector", data.RegionsIsVector ? 1 : 0)
            .Whole("objects", static_cast<long long>(lines->CurrentLinesObjects().size()))
            .Word("type", EnumUtils::ToString(data.LinesType));
    }
}

// Registers the printer during static initialisation, under the component's name. The constant
// gives the Add call a place to run, so no other code has to call PrintLines by name.
const bool kLinesState = engine::StateTable::Add({"ColoringPageLinesSurface", PrintLines});

}  // namespace
