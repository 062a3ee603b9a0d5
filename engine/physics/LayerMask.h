#pragma once
// LayerMask: a set of the 32 object layers (bit i for layer i), and the layer names of the
// running engine. The engine names 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water"
// and 5 "UI"; the app names its own layers at start with SetLayerName.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed one or a number outside 0..31.
    static std::string LayerToName(int layer);
    // Names layer 0..31 ("" clears the name); other numbers are refused with a log line.
    static void SetLayerName(int layer, const std::string& name);
    // The mask of the named layers; an unknown name adds nothing and is logged.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine
