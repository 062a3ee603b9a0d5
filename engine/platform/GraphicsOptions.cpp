// The graphics interface's runner option: the name SystemInfo::GraphicsDeviceType reports.

#include <cctype>
#include <string>

#include "engine/console/OptionTable.h"
#include "engine/platform/SystemInfo.h"

namespace {

// Gives an empty text for a usable name, otherwise the reason it is refused: "OpenGLES2" passes,
// "Open GL" stops at the space.
std::string CheckName(const std::string& value) {
    if (value.empty()) return "needs a graphics interface's name (\"Null\", \"OpenGLES2\", \"Metal\"...)";
    // std::isalnum is undefined for negative values, which a plain char can hold for a non-ASCII
    // byte, hence the cast to unsigned char.
    for (char c : value)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return "a graphics interface's name is letters and digits, not '" + value + "'";
    return "";
}

const bool kGraphicsApiOption = engine::OptionTable::Add({
    "--graphics-api", "NAME",
    "the graphics interface the device reports (\"Null\" by default; \"OpenGLES2\", \"OpenGLES3\", \"Metal\", \"Vulkan\"...)",
    CheckName,
    [](const std::string& value) {
        // The check is repeated here so that a refused name never reaches SystemInfo.
        std::string why = CheckName(value);
        if (why.empty()) engine::SystemInfo::SetGraphicsDeviceType(value);
        return why;
    },
    false, engine::HelpGroup::Devices});

}  // namespace
