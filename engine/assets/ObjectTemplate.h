#pragma once
// ObjectTemplate: the loaded asset of a catalogue "template" entry. It builds copies of its
// object at once, as often as asked, for as long as the load that gave it is held; the
// catalogue counts its loads like any other asset's (ContentCatalog::LoadAssetAsync).
//
// A template can also be made directly from a builder (effect pieces a template carries).

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/ContentCatalog.h"

namespace engine {

class GameObject;
class Transform;

class ObjectTemplate {
public:
    ObjectTemplate(std::string name, ContentCatalog::TemplateBuilder builder);
    static std::shared_ptr<ObjectTemplate> Create(std::string name, ContentCatalog::TemplateBuilder builder);

    const std::string& Name() const { return _name; }
    // A new copy under the parent (null: at the root of the active scene), or null when the
    // builder made nothing.
    GameObject* Instantiate(Transform* parent) const;

    // The builder, and its replacement: every holder of this template builds with the new one.
    const ContentCatalog::TemplateBuilder& Builder() const { return _builder; }
    void SetBuilder(ContentCatalog::TemplateBuilder builder) { _builder = std::move(builder); }

private:
    std::string _name;
    ContentCatalog::TemplateBuilder _builder;
};

}  // namespace engine
