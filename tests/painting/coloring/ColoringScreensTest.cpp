// The colouring place's screens: the finish panel and its promotion, the brush test controls, and
// the habitat's colouring station.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/analytics/AnalyticsServiceClient.h"
#include "content/localization/LocalizationManager.h"
#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/SpriteRenderer.h"
#include "painting/art/ColoringSerialization.h"
#include "painting/coloring/ColoringControls_Ctrl.h"
#include "painting/coloring/ColoringLocation.h"
#include "painting/coloring/ColoringStation.h"
#include "painting/skb/SkBColoring_Ctrl.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/UndoManager.h"
#include "places/agegate/AgeGateSkB_Ctrl.h"
#include "places/dialogs/DialogManager.h"
#include "tests/painting/coloring/ColoringTestKit.h"

namespace {

using engine::Color;

// The place is entered through the real location manager, and both screens are then looked up
// among the dialogs by type. The event log is read back from the file on disk rather than from the
// analytics client, so these tests cover the whole way from the panel to the written line.
class ColoringScreensTest : public ColoringTestKit {
protected:
    // Gives null when the place is not ready within UntilReady's 900 frames, so callers assert on
    // the result before they use it.
    ColoringLocation* Visit() {
        places->GoTo("Coloring");
        if (!UntilReady()) return nullptr;
        Step(60);  // the screens are up
        return places->GetCurrentLocation<ColoringLocation>();
    }
    DialogManager* Dialogs() const { return Get<DialogManager>("DialogManager"); }
    // Reads the whole file anew at each call. If the file cannot be opened, nothing is copied and
    // the result is an empty string, which CountOf turns into zero events.
    std::string Events() const {
        std::ifstream file(engine::Files::Combine(engine::Application::PersistentDataPath(), AnalyticsServiceClient::EventsFile));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The search goes on one character after each match, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    static int CountOf(const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

// Each way out of the promotion logs "SKB_Promo" once, with what the child did.
TEST_F(ColoringScreensTest, ThePromotionLogsOneEventForEachWayOut) {
    enum class Way { Close, FailedGateThenClose, PassedGate };
    struct Case {
        const char* name;
        Way way;
        const char* logged;
    };
    const Case cases[] = {
        {"close", Way::Close, "[Analytics] SKB Promo - Clicked: False - AgeGate: False"},
        {"failed gate", Way::FailedGateThenClose, "[Analytics] SKB Promo - Clicked: True - AgeGate: False"},
        {"passed gate", Way::PassedGate, "[Analytics] SKB Promo - Clicked: True - AgeGate: True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file keeps the events of the earlier cases, so each case compares with the count
        // taken before it rather than with a fixed number.
        const int before = CountOf(Events(), "\"event\":\"SKB_Promo\"");
        SurfaceManager::DeleteColoringSave("page_01");  // the last case's save would bring the preview
        ColoringLocation* coloring = Visit();
        ASSERT_NE(coloring, nullptr);
        auto* panel = Dialogs()->GetActiveDialog<SkBColoring_Ctrl>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->PageId(), "page_01");
        // A capture made inside the loop holds this case's lines only, which lets the counts below
        // be exact.
        engine::LogCapture log;
        panel->SelectAdvance();
        // The ways out belong to the promotion, which follows the finish button; the 2.5 seconds
        // let it take over before one of them is used.
        StepSeconds(2.5f);
        if (c.way != Way::Close) {
            panel->OnSelectSkB();
            Step(30);
            EXPECT_TRUE(log.Contains("Launch SkB"));
            // The gate's answer is handed to the panel directly, so nobody has to fill in an age
            // gate: true for the passed gate, false for the failed one.
            panel->OnAgeGateComplete(c.way == Way::PassedGate);
        }
        if (c.way == Way::FailedGateThenClose) {
            EXPECT_TRUE(log.Contains("Age gate Fail."));
        }
        // A passed gate gets no close call, yet the loop below still expects the habitat, so the
        // panel has to leave by itself in that case.
        if (c.way != Way::PassedGate) panel->OnSelectClose();
        // Both conditions are needed. The colouring place is itself ready until the change begins,
        // so waiting for Ready alone could end the loop before the child has left.
        for (int i = 0; i < 900 && (places->CurrentLocationName() != "Habitat" || !Ready()); ++i) Step();
        EXPECT_EQ(places->CurrentLocationName(), "Habitat");
        EXPECT_EQ(log.Count("[Analytics] SKB Promo - Clicked: "), 1);
        EXPECT_TRUE(log.Contains(c.logged));
        // The link may open only after a passed gate; a click that ends at a failed gate must not
        // open it.
        EXPECT_EQ(log.Count("[Application] OpenURL: "), c.way == Way::PassedGate ? 1 : 0);
        const std::string events = Events();
        EXPECT_EQ(CountOf(events, "\"event\":\"SKB_Promo\""), before + 1);
        EXPECT_NE(events.find("\"value\":\"page_01\""), std::string::npos);
    }
}

// A press before the panel is active must be ignored, and a second press after the first must do
// no harm.
TEST_F(ColoringScreensTest, TheFinishButtonWorksOnceAndOnlyWhileActive) {
    engine::LogCapture log;
    places->GoTo("Coloring");
    UntilReady();
    auto* panel = Dialogs()->GetDialog<SkBColoring_Ctrl>();
    ASSERT_NE(panel, nullptr);
    // The early press can be tried only if the place became ready before the panel did. Otherwise
    // this part is skipped, and the test goes on with the active panel.
    if (!panel->IsActive()) {
        panel->SelectAdvance();  // still sliding in
        EXPECT_FALSE(panel->HasClicked());
    }
    Step(60);
    ASSERT_TRUE(panel->IsActive());
    panel->SelectAdvance();
    panel->SelectAdvance();
    EXPECT_TRUE(panel->HasClicked());
    // Three seconds after the double press the panel must still be up with no promotion event,
    // because the event belongs to a way out and none was taken.
    StepSeconds(3.0f);
    EXPECT_TRUE(panel->Panel->gameObject()->activeSelf());
    EXPECT_EQ(log.Count("Log Event: SKB_Promo"), 0);
}

// A size of 30 reaches the live brush and the label; a colour past the list changes nothing;
// clear empties the canvas and the history.
TEST_F(ColoringScreensTest, TheBrushControlsActOnTheColouringSurface) {
    ColoringLocation* coloring = Visit();
    ASSERT_NE(coloring, nullptr);
    auto* controls = Dialogs()->GetActiveDialog<ColoringControls_Ctrl>();
    ASSERT_NE(controls, nullptr);
    ColoringSurface* surface = coloring->Surface->Coloring.Get();
    // The controls must hold the very surface the location shows; otherwise the checks below would
    // watch one canvas while the controls change another.
    ASSERT_EQ(controls->Surface(), surface);
    ASSERT_FALSE(controls->BrushItems().empty());
    // A dropdown index is used as an index into BrushItems, so the two lists have to be equally
    // long.
    EXPECT_EQ(controls->_brushDropdown->options().size(), controls->BrushItems().size());

    engine::LogCapture log;
    // The value is set on the slider and not passed to a handler, so the link from the slider to
    // the log line and the label is tested as well.
    controls->_sizeSlider->SetValue(30.0f);
    EXPECT_TRUE(log.Contains("[TEST] Setting Brush Size to: 30"));
    EXPECT_EQ(controls->SizeText->text(), "Size: 30");

    struct Case {
        int value;
        bool changes;
    };
    // Index 1 is in the list, the list's size is the first index past its end, and -1 lies before
    // its start.
    for (const Case c : {Case{1, true}, Case{static_cast<int>(controls->_brushColors.size()), false}, Case{-1, false}}) {
        SCOPED_TRACE(c.value);
        // Each case starts again from colour 0. Without this, a colour left by the case before
        // could hide a change or look like one.
        controls->OnColorDropdownChanged(0);
        const Color before = surface->LiveBrushContext()->Color;
        controls->OnColorDropdownChanged(c.value);
        EXPECT_EQ(surface->LiveBrushContext()->Color != before, c.changes);
    }

    // Choosing a brush must move the slider to that brush's own size, in place of the 30 set
    // above.
    const int last = static_cast<int>(controls->BrushItems().size()) - 1;
    controls->_brushDropdown->SetValue(last);
    EXPECT_EQ(controls->_sizeSlider->value(), controls->BrushItems()[static_cast<size_t>(last)]->Size);

    surface->StartStroke(engine::Vector3(-50.0f, 0.0f, 0.0f));
    surface->EndingStroke(engine::Vector3(50.0f, 0.0f, 0.0f));
    Step(3);
    // There must be a stroke and an undo step before the clear; otherwise the checks after it
    // would pass on a canvas that was empty all along.
    ASSERT_FALSE(surface->Strokes().empty());
    ASSERT_TRUE(coloring->Surface->UndoAvailable());
    controls->OnClearButtonClicked();
    EXPECT_TRUE(surface->Strokes().empty());
    EXPECT_FALSE(coloring->Surface->UndoAvailable());
}

// The station in the four countries: the lid follows today's save, with the page's box art;
// elsewhere it is switched off with a log line.
class ColoringStationTest : public ColoringTestKit {
protected:
    // The station depends on the selected country, so the language is set first and the country is
    // asserted to be "US", one of the four supported.
    void SetUp() override {
        ColoringTestKit::SetUp();
        auto* texts = Get<LocalizationManager>("LocalizationManager");
        ASSERT_TRUE(Run(texts, texts->SetNewLanguage(Language::English, "", false)));
        ASSERT_EQ(texts->SelectedCountry(), "US");
    }
    // The lids and the page sprite are assigned before the next Step, so they are in place when
    // the station gets its first frame. The caller does the stepping.
    ColoringStation* Station() {
        engine::GameObject* object = engine::GameObject::Create("ColoringStation");
        auto* station = object->AddComponent<ColoringStation>();
        station->_closedLid = engine::GameObject::Create("ClosedLid", object->transform());
        station->_openLid = engine::GameObject::Create("OpenLid", object->transform());
        station->_pageSprite = engine::GameObject::Create("Page", object->transform())->AddComponent<engine::SpriteRenderer>();
        return station;
    }
};

TEST_F(ColoringStationTest, TheCountryAndTodaysSaveDecideTheBox) {
    EXPECT_TRUE(ColoringStation::IsSupportedCountry("US"));
    for (const char* country : {"GB", "CA", "AU"}) EXPECT_TRUE(ColoringStation::IsSupportedCountry(country));
    // Country codes are matched exactly: lower case, an empty string and a longer code are all
    // refused.
    for (const char* country : {"FR", "us", "", "USA"}) EXPECT_FALSE(ColoringStation::IsSupportedCountry(country));

    ColoringStation* closed = Station();
    Step(5);
    ASSERT_TRUE(closed->StationActive());
    EXPECT_FALSE(closed->LidOpen());
    EXPECT_TRUE(closed->_closedLid->activeSelf());
    EXPECT_FALSE(closed->_openLid->activeSelf());
    EXPECT_EQ(closed->ArtKey(), "");

    const std::string save = ColoringSerialization::GetColoringSavePath("page_01");
    const std::string thumb = ColoringSerialization::GetThumbnailPath("page_01");
    // The folder is the save path up to its last slash, and it is made before the files are
    // written into it.
    ASSERT_TRUE(engine::Files::CreateDirectory(save.substr(0, save.rfind('/'))));
    ASSERT_TRUE(engine::Files::WriteAllText(save, "save"));
    ASSERT_TRUE(engine::Files::WriteAllText(thumb, "thumb"));
    art->AddToArtWorkSaveHistory("page_01", save, thumb);
    ASSERT_TRUE(art->GetPage("page_01")->HasSave());
    // This station is built with the save already in place, so its open lid comes from its own
    // start. The first station is not looked at again.
    ColoringStation* open = Station();
    Step(5);
    EXPECT_TRUE(open->LidOpen());
    EXPECT_FALSE(open->_closedLid->activeSelf());
    EXPECT_TRUE(open->_openLid->activeSelf());
    // The art key is the page's id followed by "_Box"; without a save it was empty above.
    EXPECT_EQ(open->ArtKey(), "page_01_Box");
    EXPECT_NE(open->_pageSprite->sprite(), nullptr);

    engine::LogCapture log;
    open->HandleSelect();
    EXPECT_TRUE(log.Contains("Clicked on ColoringStation."));
    UntilReady();
    EXPECT_EQ(places->CurrentLocationName(), "Coloring");
}

// Three colours over five slices: the pattern repeats every three steps and blends within one.
TEST_F(ColoringStationTest, TheRainbowCrawlsOneSliceAStep) {
    auto* station = engine::GameObject::Create("Rainbow")->AddComponent<ColoringStation>();
    station->SetEnabled(false);  // stepped by hand
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    station->Colors = {red, green, blue};
    // At a rate of 1 the number given to StepRainbow is the share of a step: 0.5 is half way to
    // the next colour and 1.0 a full step.
    station->RainbowRefreshRate = 1.0f;
    for (int i = 0; i < 5; ++i)
        station->RainbowSlices.emplace_back(
            engine::GameObject::Create("Slice", station->transform())->AddComponent<engine::SpriteRenderer>());
    auto colors = [&] {
        std::vector<Color> out;
        for (const auto& slice : station->RainbowSlices) out.push_back(slice->color());
        return out;
    };
    // A step of zero paints the slices without moving them. Slice i takes colour i modulo 3, which
    // gives red, green, blue, red, green.
    station->StepRainbow(0.0f);
    const std::vector<Color> start = colors();
    EXPECT_EQ(start, (std::vector<Color>{red, green, blue, red, green}));
    // Half way, each slice is mixed evenly with the next colour in the list. Slice 2 shows the
    // wrap: after blue, the last colour, comes red.
    station->StepRainbow(0.5f);
    EXPECT_EQ(station->RainbowSlices[0]->color(), Color::Lerp(red, green, 0.5f));
    EXPECT_EQ(station->RainbowSlices[2]->color(), Color::Lerp(blue, red, 0.5f));
    station->StepRainbow(0.5f);
    EXPECT_EQ(station->Shift(), 1);
    EXPECT_FLOAT_EQ(station->Val(), 0.0f);  // no jump: the new step starts where the last one ended
    EXPECT_EQ(colors(), (std::vector<Color>{green, blue, red, green, blue}));
    // Two more full steps bring the shift to 3. The shift is not wrapped at the colour count, but
    // slice i then shows colour (i + 3) modulo 3, its first colour again.
    station->StepRainbow(1.0f);
    station->StepRainbow(1.0f);
    EXPECT_EQ(station->Shift(), 3);
    EXPECT_EQ(colors(), start);
}

}  // namespace
