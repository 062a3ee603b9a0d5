#pragma once
// Material: a shader and the values of its properties, shared by renderers through
// std::shared_ptr like textures. Values are set and read by name or by id; "_Color" and
// "_MainTex" stand behind color() and mainTexture(). A value never set reads as the global
// value of that name when there is one, else the shader's default (zero for undeclared names).
// HasProperty is true only for the shader's declared properties. A material without a known
// shader draws as its main texture times its colour.

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

class Material {
public:
    explicit Material(const Shader* shader, std::string name = "");
    // A copy with the same shader and values.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;
    static std::shared_ptr<Material> Create(const Shader* shader, const std::string& name = "");
    static std::shared_ptr<Material> Copy(const Material& other);

    const std::string& name() const { return _name; }
    void SetName(const std::string& name) { _name = name; }
    const Shader* shader() const { return _shader; }
    void SetShader(const Shader* shader) { _shader = shader; }

    bool HasProperty(const std::string& name) const;
    bool HasProperty(int id) const;

    void SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetColor(const std::string& name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetColor(int id, const Color& value);
    Color GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    void SetVector(const std::string& name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
    void SetVector(int id, const Vector4& value);
    Vector4 GetVector(const std::string& name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) { SetTexture(Shader::PropertyToID(name), std::move(texture)); }
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const { return GetTexture(Shader::PropertyToID(name)); }
    std::shared_ptr<Texture> GetTexture(int id) const;
    // Scale and offset of a texture's coordinates. Default (1, 1) and (0, 0).
    void SetTextureScale(const std::string& name, const Vector2& scale) { SetTextureScale(Shader::PropertyToID(name), scale); }
    void SetTextureScale(int id, const Vector2& scale);
    Vector2 GetTextureScale(const std::string& name) const { return GetTextureScale(Shader::PropertyToID(name)); }
    Vector2 GetTextureScale(int id) const;
    void SetTextureOffset(const std::string& name, const Vector2& offset) { SetTextureOffset(Shader::PropertyToID(name), offset); }
    void SetTextureOffset(int id, const Vector2& offset);
    Vector2 GetTextureOffset(const std::string& name) const { return GetTextureOffset(Shader::PropertyToID(name)); }
    Vector2 GetTextureOffset(int id) const;

    Color color() const { return GetColor(kColor()); }
    void SetColor(const Color& value) { SetColor(kColor(), value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex()); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTex(), std::move(texture)); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }

    // Declared properties with their values, then values set for undeclared names, one a line:
    // "_Color = RGBA(1.000, 0.000, 0.000, 1.000)".
    std::string DescribeValues(const std::string& indent) const;

    static int kColor();
    static int kMainTex();

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        bool set = false;
        Vector2 scale = Vector2(1, 1);
        Vector2 offset;
    };

    std::string _name;
    const Shader* _shader = nullptr;
    std::map<int, Vector4> _values;
    std::map<int, TextureSlot> _textures;
};

}  // namespace engine
