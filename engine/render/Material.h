#pragma once
// Material: a named bag of shader values (floats, colours, vectors, textures with their scale
// and offset), shared like textures through std::shared_ptr. A copy owns its values, so
// changing it leaves the original alone (the per-instance copies of renderers and screens).
// "_Color" and "_MainTex" stand behind color() and mainTexture(). A value never set reads as
// its default: 0, clear... except the "_Color" default white and a texture scale of (1, 1).

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName, std::string name = "");
    static std::shared_ptr<Material> Copy(const Material& source);

    std::string name;
    std::string shaderName;

    void SetFloat(const std::string& property, float value);
    float GetFloat(const std::string& property) const;
    void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    void SetColor(const std::string& property, const Color& value);
    Color GetColor(const std::string& property) const;
    void SetVector(const std::string& property, const Vector4& value);
    Vector4 GetVector(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;
    void SetTextureOffset(const std::string& property, const Vector2& offset);
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureScale(const std::string& property, const Vector2& scale);
    Vector2 GetTextureScale(const std::string& property) const;

    // True once the property holds a value of any kind.
    bool HasProperty(const std::string& property) const;

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

    // Every value as "name=value" lines in name order, for the runner and tests.
    std::string Describe() const;

private:
    struct TextureSlot {
        std::shared_ptr<Texture2D> texture;
        Vector2 offset = Vector2(0, 0);
        Vector2 scale = Vector2(1, 1);
    };
    std::map<std::string, float> _floats;
    std::map<std::string, Color> _colors;
    std::map<std::string, Vector4> _vectors;
    std::map<std::string, TextureSlot> _textures;
};

}  // namespace engine
