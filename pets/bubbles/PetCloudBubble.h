#pragma once
// An emotion cloud: an animated icon on a mesh (the icon state machine's trigger names the
// emotion: "Happy1", "Love", "Dizzy1" ...) tinted through its material's "_Color". It hides
// itself 2 to 2.5 s after ShowBubble, its delay included. Its slot directions lean outwards
// (left-side clouds half a unit further out than right-side ones), and in the place "PetFeed" it
// sits one unit higher. The icon pops 0.4 s after the body.

#include <string>

#include "engine/core/Ref.h"
#include "pets/bubbles/PetBubble.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

class PetCloudBubble : public PetBubble {
public:
    static constexpr float kMinLife = 2.0f;
    static constexpr float kMaxLife = 2.5f;

    // Scene data of the template.
    engine::Ref<engine::MeshRenderer> _iconMeshRenderer;
    engine::Ref<engine::Animator> _iconAnimator;

    void SetIconScale(float scale) override;
    void SetPosition(PetBubblePosition position) override;
    void ShowBubble(float delay) override;
    void SetIcon(const std::string& iconName, const engine::Color& iconColor, float iconScale) override;

    float LifeTime() const { return _lifeTime; }
    const std::string& IconTrigger() const { return _iconTrigger; }

protected:
    void Update() override;
    void AnimateIn(float delay) override;
    void AnimateOut(float delay) override;
    engine::GameObject* IconObject() const override;
    engine::Vector3 Lift() const override;

private:
    float _lifeTime = 1.0f;
    std::string _iconTrigger;
};
