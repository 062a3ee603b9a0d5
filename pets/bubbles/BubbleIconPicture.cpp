/*
 * Loads the picture at each state entry, as a Sprite or a Texture2D depending on the renderer
 * found. The sprite branch returns early, so an object with both renderers keeps its mesh texture,
 * and one with neither shows no change.
 */
#include "pets/bubbles/BubbleIconPicture.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

void BubbleIconPicture::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    const std::string path = "UI_General/Bubble_" + Icon;
    if (auto* sprite = animator.GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSprite(engine::Resources::Load<engine::Sprite>(path));
        return;
    }
    if (auto* mesh = animator.GetComponent<engine::MeshRenderer>())
        if (auto material = mesh->material()) material->SetTexture("_MainTex", engine::Resources::Load<engine::Texture2D>(path));
}
