#pragma once
// Shader: a declaration in engine code of how the renderer draws a material: a name, typed
// properties with their defaults, how it blends and whether lights reach it. Shaders are code:
// Find looks them up among the built-in ones, then among those the app registers (Register, from
// static initialisers, with one or more passes, see ShaderPass). Property names map to ids (PropertyToID, the same
// id for the same name for the whole process). Global values apply to every material whose own
// value is unset.
//
// Built in: "Unlit/Texture", "Unlit/Color", "Sprites/Default", "UI/Default", "UI/Dissolve" (a UI
// graphic shown where a fixed noise lies below "_FadeAmount": none at 0 or less, all from 1),
// "Particles/Alpha Blended" and "Particles/Additive" (tint "_TintColor"), "Particles/Emissive"
// (emission "_EmisColor") and the lit "Pets/Surface" with the pet properties (rim light from
// "_RimColor" to "_EmissionPower", overlay "_OverlayTex" / "_OverlayFade", wet feet
// "_BottomUpTex" / "_BottomUpTexFade" / "_BottomUpWorldPos").

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/ShaderPass.h"

namespace engine {

class Texture;

enum class ShaderPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4 };

class Shader {
public:
    enum class Blend { Opaque, Alpha, Additive };

    struct Property {
        std::string name;
        int id = 0;
        ShaderPropertyType type = ShaderPropertyType::Float;
        Vector4 defaultValue;         // colours as (r, g, b, a), floats in x
        std::string defaultTexture;   // "white", "black", "grey" or "" (none)
    };

    // An app shader: its properties (ids are filled from the names) and passes.
    struct Declaration {
        std::string name;
        std::vector<Property> properties;
        std::vector<ShaderPass> passes;
        bool supported = true;
    };
    // False (and a message on stderr) for an empty name, a built-in's or a registered one's, or
    // no pass.
    static bool Register(Declaration declaration);
    // A property for a declaration.
    static Property MakeProperty(const std::string& name, ShaderPropertyType type, const Vector4& defaultValue = Vector4(),
                                 const std::string& defaultTexture = "");

    // A built-in or registered shader, or null for an unknown name.
    static const Shader* Find(const std::string& name);
    static int PropertyToID(const std::string& name);
    // The name of an id from PropertyToID ("" for an unknown id).
    static std::string IDToName(int id);

    // Values for every material that has no value of its own (per engine).
    static void SetGlobalFloat(const std::string& name, float value);
    static void SetGlobalColor(const std::string& name, const Color& value);
    static void SetGlobalVector(const std::string& name, const Vector4& value);
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> texture);
    static float GetGlobalFloat(const std::string& name);
    static Color GetGlobalColor(const std::string& name);
    static Vector4 GetGlobalVector(const std::string& name);
    static std::shared_ptr<Texture> GetGlobalTexture(const std::string& name);
    // True when a global value of that id was set (of any kind).
    static bool HasGlobal(int id);

    const std::string& name() const { return _name; }
    const std::vector<Property>& properties() const { return _properties; }
    // The declared property of an id, or null.
    const Property* FindProperty(int id) const;
    Blend blend() const { return _blend; }
    // True unless the declaration says the device cannot run it.
    bool isSupported() const { return _supported; }
    // A registered shader's passes (none for the built-in ones).
    const std::vector<ShaderPass>& passes() const { return _passes; }
    int passCount() const { return static_cast<int>(_passes.size()); }
    bool lit() const { return _lit; }
    // 2000 opaque, 3000 transparent.
    int renderQueue() const { return _blend == Blend::Opaque ? 2000 : 3000; }

    Shader(std::string name, std::vector<Property> properties, Blend blend, bool lit);

private:
    std::string _name;
    std::vector<Property> _properties;
    Blend _blend = Blend::Opaque;
    bool _lit = false;
    bool _supported = true;
    std::vector<ShaderPass> _passes;
};

}  // namespace engine
