// The probe scene "VideoProbe": the player "ProbeVideo" drawing into a 640 x 360 render texture
// that a raw image shows over the whole screen, its sound routed to an audio source at volume
// 0.5 beside a listener. The player starts with no file (`video "FILE"` prepares one) and logs
// "[VideoProbe] prepared frames=C", "[VideoProbe] seek complete F", "[VideoProbe] end" and
// "[VideoProbe] error REASON".

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"

namespace {

using namespace engine;

void BuildVideoProbe(Scene&) {
    GameObject::Create("Listener")->AddComponent<AudioListener>();
    auto target = RenderTexture::Create(640, 360, 0, "ProbeVideoTarget");
    target->Create();

    Canvas* canvas = Canvas::Create("ProbeCanvas");
    RectTransform* screen = RectTransform::Create("ProbeScreen", canvas->transform());
    screen->SetAnchorMin(Vector2(0, 0));
    screen->SetAnchorMax(Vector2(1, 1));
    screen->SetOffsetMin(Vector2(0, 0));
    screen->SetOffsetMax(Vector2(0, 0));
    screen->gameObject()->AddComponent<RawImage>()->SetTexture(target);

    GameObject* object = GameObject::Create("ProbeVideo");
    auto* sound = object->AddComponent<AudioSource>();
    sound->SetVolume(0.5f);
    auto* player = object->AddComponent<VideoPlayer>();
    player->PlayOnAwake = false;
    player->targetTexture = target;
    player->SetControlledAudioTrackCount(1);
    player->EnableAudioTrack(0, true);
    player->SetTargetAudioSource(0, sound);
    player->AddPrepareCompletedListener(
        [](VideoPlayer* v) { Log::Info("[VideoProbe] prepared frames=" + std::to_string(v->frameCount())); });
    player->AddSeekCompletedListener(
        [](VideoPlayer* v) { Log::Info("[VideoProbe] seek complete " + std::to_string(v->frame())); });
    player->AddEndReachedListener([](VideoPlayer*) { Log::Info("[VideoProbe] end"); });
    player->AddErrorListener([](VideoPlayer*, const std::string& reason) { Log::Info("[VideoProbe] error " + reason); });
}

const bool kRegistered = [] {
    SceneManager::Register("VideoProbe", BuildVideoProbe);
    return true;
}();

}  // namespace
