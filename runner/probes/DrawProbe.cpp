// "DrawProbe": off-screen drawing and the two list controls. A 200 x 150 render texture with a
// depth plane fills the screen's left half through a raw image; its orthographic camera (one
// unit a texel, depth 0 at z 0 and 1 at z 1) sees only the probe layer and clears Nothing. At
// start the texture's top half gets depth 0; in frame n (from 0) two quads as wide as the
// slider's value, in the drop-down's colour, are queued at depth 0.5 tested LessEqual, centred at
// (2 + 4n, 37) and (2 + 4n, 112) in texels (x wrapping at 200): the upper one never shows. The
// right half holds the slider "ProbeSlider" (0 to 10, whole, 6 at start) and the drop-down
// "ProbeDropdown" ("Red", "Green", "Blue"), whose changes are logged.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// The camera's culling mask and the DrawMesh calls must agree on this layer, or the quads would
// not reach the texture.
constexpr int kProbeLayer = 30;
constexpr int kWidth = 200, kHeight = 150;

const bool kProbeShaders = [] {
    Shader::Declaration flat;
    flat.name = "DrawProbe/Flat";
    flat.properties = {Shader::MakeProperty("_Color", ShaderPropertyType::Color, Vector4(1, 1, 1, 1))};
    ShaderPass over;
    over.pixel = [](const PixelInput& in) { return in.material->GetColor("_Color"); };
    over.blend = PassBlend::SourceOver;
    over.depthTest = DepthTest::LessEqual;
    flat.passes = {over};
    Shader::Declaration depth;
    depth.name = "DrawProbe/DepthOnly";
    ShaderPass keep;
    // Returning the colour already in the target leaves the picture as it was, so this pass
    // changes depth alone.
    keep.pixel = [](const PixelInput& in) { return in.destination; };
    keep.depthWrite = true;
    depth.passes = {keep};
    return Shader::Register(flat) && Shader::Register(depth);
}();

// The cases follow the order of the drop-down's options; 0 and any index outside the list give
// red.
Color OptionColour(int index) {
    switch (index) {
        case 1: return Color(0, 1, 0, 1);
        case 2: return Color(0, 0, 1, 1);
        default: return Color(1, 0, 0, 1);
    }
}

class DrawProbe : public Component {
public:
    Ref<Camera> camera;
    Ref<Slider> slider;
    Ref<Dropdown> dropdown;

    void Start() override {
        _quad = Mesh::Quad(1, 1);
        _paint = Material::Create(Shader::Find("DrawProbe/Flat"), "DrawProbePaint");
        auto depthOnly = Material::Create(Shader::Find("DrawProbe/DepthOnly"), "DrawProbeDepth");
        // Logged once here; Update repeats the camera and paint tests silently in each frame.
        if (!camera || !_paint->shader() || !depthOnly->shader()) {
            Log::Error("[DrawProbe] the probe's camera or shaders are missing");
            return;
        }
        // Scales the unit quad to 200 x 75 and centres it at (100, 112.5), which covers y from 75
        // to 150.
        const Matrix4x4 topHalf =
            Matrix4x4::TRS(Vector3(kWidth * 0.5f, kHeight * 0.75f, 0.0f), Quaternion(), Vector3(kWidth, kHeight * 0.5f, 1));
        // Drawn a single time: the camera clears nothing, so this depth stays in the texture for
        // the later frames.
        Graphics::DrawMesh(_quad, topHalf, depthOnly, kProbeLayer, camera.Get());
    }

    void Update() override {
        if (!camera || !slider || !dropdown || !_paint || !_paint->shader()) return;
        _paint->SetColor("_Color", OptionColour(dropdown->value()));
        const float side = slider->value();
        // Frame 0 gives x = 2, frame 49 gives 198 and frame 50 wraps from 202 back to 2, so the
        // pattern repeats every 50 frames.
        const float x = static_cast<float>((2 + 4 * _frame) % kWidth);
        // With a side of at most 10, the quads span y 32 to 42 and 107 to 117, each well inside
        // its own half. In the upper half, 0.5 is compared with the stored 0 and fails LessEqual.
        for (float y : {37.0f, 112.0f}) {
            const Matrix4x4 m = Matrix4x4::TRS(Vector3(x, y, 0.5f), Quaternion(), Vector3(side, side, 1));
            Graphics::DrawMesh(_quad, m, _paint, kProbeLayer, camera.Get());
        }
        ++_frame;
    }

private:
    std::shared_ptr<Mesh> _quad;
    std::shared_ptr<Material> _paint;
    long long _frame = 0;
};

// The size is added to the span of the anchors: anchors from 0 to 0.5 with size 0 fill half the
// parent's width, while equal anchors make the size absolute.
RectTransform* Place(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(Vector2(0, 0));
    return rt;
}

Text* Label(const std::string& name, Transform* parent, int fontSize) {
    RectTransform* rt = Place(name, parent, Vector2(0, 0), Vector2(1, 1), Vector2(0, 0));
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color(0.1f, 0.1f, 0.1f, 1));
    // Keeps the text from taking the pointer hits meant for the control behind it.
    text->SetRaycastTarget(false);
    return text;
}

void BuildDrawProbe(Scene&) {
    // The slider and the drop-down need an event system for their input; one that already exists
    // is used instead of adding a second.
    if (!EventSystem::current()) {
        GameObject* events = GameObject::Create("EventSystem");
        events->AddComponent<EventSystem>();
        events->AddComponent<StandaloneInputModule>();
    }
    auto texture = RenderTexture::Create(kWidth, kHeight, 24, "DrawProbeTexture");

    GameObject* cameraObject = GameObject::Create("DrawProbeCamera");
    cameraObject->SetLayer(kProbeLayer);
    // Centred on the texture, with half the height (75) as orthographic size and the texture's
    // 200:150 aspect, the view spans 0 to 200 by 0 to 150, so positions can be given in texels.
    cameraObject->transform()->SetPosition(Vector3(kWidth * 0.5f, kHeight * 0.5f, 0));
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kHeight * 0.5f);
    camera->SetNearClipPlane(0);
    camera->SetFarClipPlane(1);
    // The quads of earlier frames stay visible as a trail, and the depth laid down by Start
    // survives; any other clear mode would wipe one or both.
    camera->SetClearFlags(CameraClearFlags::Nothing);
    camera->SetCullingMask(1 << kProbeLayer);
    camera->SetTargetTexture(texture);

    Canvas* canvas = Canvas::Create("DrawProbeCanvas");
    Transform* root = canvas->transform();
    auto* shown = Place("ProbeTexture", root, Vector2(0, 0), Vector2(0.5f, 1), Vector2(0, 0))->gameObject()->AddComponent<RawImage>();
    shown->SetTexture(texture);
    shown->SetRaycastTarget(false);

    RectTransform* track = Place("ProbeSlider", root, Vector2(0.6f, 0.65f), Vector2(0.9f, 0.65f), Vector2(0, 30));
    track->gameObject()->AddComponent<Image>()->SetColor(Color(0.6f, 0.6f, 0.6f, 1));
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* handle = Place("Handle", track, Vector2(0, 0), Vector2(0, 1), Vector2(30, 30));
    handle->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 1));
    slider->SetHandleRect(handle);
    // The range and the whole-number mode are set before the value, so that 6 is judged by them
    // and not by the slider's defaults. Setting it without notification keeps the starting value
    // out of the log.
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValueWithoutNotify(6);
    slider->onValueChanged().AddListener([](float v) { Log::Info("[DrawProbe] slider " + std::to_string(static_cast<int>(v))); });

    RectTransform* box = Place("ProbeDropdown", root, Vector2(0.65f, 0.45f), Vector2(0.85f, 0.45f), Vector2(0, 60));
    box->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 1));
    auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
    dropdown->SetCaptionText(Label("Caption", box, 32));
    // OptionColour depends on this order: index 1 must stay green and index 2 blue.
    dropdown->AddOptions({"Red", "Green", "Blue"});
    dropdown->onValueChanged().AddListener([](int v) { Log::Info("[DrawProbe] dropdown " + std::to_string(v)); });

    auto* probe = GameObject::Create("DrawProbe")->AddComponent<DrawProbe>();
    // The references are filled in after the component has been added, and they are tested before
    // use in Start and Update.
    probe->camera = Ref<Camera>(camera);
    probe->slider = Ref<Slider>(slider);
    probe->dropdown = Ref<Dropdown>(dropdown);
}

const bool kRegistered = [] {
    SceneManager::Register("DrawProbe", BuildDrawProbe);
    // The scene is registered even if a shader was refused. kProbeShaders stands earlier in the
    // same file, so it has its value by the time this runs.
    return kProbeShaders;
}();

}  // namespace
