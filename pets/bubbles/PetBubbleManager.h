#pragma once
// The pets' bubble maker, reached through Manager::PetBubbleManager: it makes a bubble of a
// PetBubbleType from one of three object templates (speech, button, cloud; the scene data, see
// PetBubbleTemplates) and gives it the icon of its row in the table below. Its start-up ends
// after one frame.
//
//   kind       class   icon                                        scale  colour
//   Wash       button  "Wash"                                      0.33   Pink
//   Feed       button  "Feed"                                      0.33   (0.0703, 0.4375, 0.9336, 1)
//   Color      button  "Color"                                     0.33   Pink
//   Groom      button  "Groom"                                     0.33   Pink
//   Checkup    button  "Checkup"                                   0.33   Pink
//   Soap 0.35, Rinse 0.32, Flavor 0.35, Treat 0.42: speech, no named icon, colour clear (Treat's
//   touch box halved); Clipper, Brush, Buffer, HairDryer, Perfume: speech without set-up.
//   Happy "Happy1", Joy "Happy2", Smile "Happy3" 0.9; Love "Love", Surprised "Surprise",
//   Sleepy "Sleep", Dizzy "Dizzy1", Confused "Dizzy2", Disgust "Yuck", Bored "Bored" 1: cloud, Pink;
//   None, Angry, Sad, Excited, Random and any other value: cloud without set-up.
// A bubble without set-up comes back active with its body hidden; the others come back inactive.

#include <memory>
#include <string>

#include "core/managers/ManagerBase.h"
#include "engine/math/Color.h"
#include "pets/bubbles/PetBubbleClassType.h"
#include "pets/bubbles/PetBubbleType.h"

namespace engine {
class ObjectTemplate;
}
class PetBubble;

class PetBubbleManager : public ManagerBase {
public:
    // Scene data.
    std::shared_ptr<engine::ObjectTemplate> SpeechBubbleTemplate;
    std::shared_ptr<engine::ObjectTemplate> ButtonBubbleTemplate;
    std::shared_ptr<engine::ObjectTemplate> CloudBubbleTemplate;
    engine::Color Pink = engine::Color(0.789f, 0.03125f, 0.65625f, 1.0f);

    engine::Routine Initialize() override;

    // A new bubble of the type, not parented (none, with a log line, without its template).
    PetBubble* CreateBubble(PetBubbleType type);
    void SetupBubble(PetBubble* bubble, const std::string& iconName, float iconScale, const engine::Color& iconColor);
    static PetBubbleClassType ClassOf(PetBubbleType type);
};
