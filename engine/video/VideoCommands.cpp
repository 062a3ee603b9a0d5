// The video module's runner command and state printer.

#include <string>
#include <vector>

#include "engine/console/CommandTable.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/video/VideoPlayer.h"

namespace {

using engine::VideoPlayer;

// Adds one row per player on the object, with the picture size joined into one word such as
// 640x360.
void PrintPlayers(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (VideoPlayer* v : object.GetComponents<VideoPlayer>())
        out.emplace_back()
            .Text("url", v->Url())
            .Flag("prepared", v->isPrepared())
            .Flag("playing", v->isPlaying())
            .Whole("frame", v->frame())
            .Whole("count", v->frameCount())
            .Number("time", v->time())
            .Word("size", std::to_string(v->width()) + "x" + std::to_string(v->height()));
}

// Registered by the initialiser; the value itself is not read here.
const bool kPlayerState = engine::StateTable::Add({"VideoPlayer", PrintPlayers});

// The first active, enabled player in scene order.
VideoPlayer* FirstPlayer() {
    for (VideoPlayer* v : engine::Object::FindObjectsOfType<VideoPlayer>(false))
        if (v->isActiveAndEnabled()) return v;
    return nullptr;
}

// Quotes decide the meaning: video "play" prepares a file called play, while video play starts
// playback. The check accepts exactly the forms the second function can carry out, so the two must
// be changed together.
const bool kVideoCommand = engine::CommandTable::Add({
    "video", "video \"FILE\" | play | pause | stop | seek N",
    "the first active video player: prepares FILE (in the shipped files unless absolute), plays, pauses, stops "
    "or seeks to frame N",
    [](const engine::CommandArgs& args) -> std::string {
        // Refusing an empty name here is what lets the command call file.front() below.
        if (args.size() == 1 && args.quoted(0)) return args[0].empty() ? "video needs a file name" : "";
        if (args.size() == 1 && (args[0] == "play" || args[0] == "pause" || args[0] == "stop")) return "";
        if (!args.empty() && args[0] == "seek" && !args.quoted(0)) {
            long long frame = 0;
            // Both ends are allowed, so 0 and kMaxFrames pass. Whether the video has that many
            // frames is not tested here.
            if (args.size() != 2 || !args.Int(1, frame) || frame < 0 || frame > engine::CommandTable::kMaxFrames)
                return "video seek needs a frame number from 0 to " + std::to_string(engine::CommandTable::kMaxFrames);
            return "";
        }
        return "video needs \"FILE\", play, pause, stop or seek N";
    },
    [](const engine::CommandArgs& args, engine::CommandContext&, std::string& why) {
        VideoPlayer* player = FirstPlayer();
        if (!player) {
            why = "no active video player";
            return false;
        }
        if (args.quoted(0)) {
            const std::string& file = args[0];
            // A leading slash marks an absolute path, used as given; other names are joined to the
            // streaming assets folder. The url is set before Prepare is called.
            player->SetUrl(file.front() == '/' ? file
                                               : engine::Files::Combine(engine::Application::StreamingAssetsPath(), file));
            player->Prepare();
        } else if (args[0] == "play") {
            player->Play();
        } else if (args[0] == "pause") {
            player->Pause();
        } else if (args[0] == "stop") {
            player->Stop();
        } else {
            // Only seek is left at this point, and its number has already passed the check, so the
            // result of Int is not tested again.
            long long frame = 0;
            args.Int(1, frame);
            player->SetFrame(frame);
        }
        return true;
    },
    engine::HelpGroup::Devices});

}  // namespace
