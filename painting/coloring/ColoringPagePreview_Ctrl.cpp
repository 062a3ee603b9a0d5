/*
 * Runs the full-screen choice between a page's saved drawing and its blank version. BuildPreview
 * creates the widgets and wires the buttons, Initialize puts them out of view, SetData fills both
 * pictures, and Enter and Exit animate them and report when done. The blank picture may arrive
 * late from the asset manager, so a request counter shared by SetData and ReleaseThumb decides
 * whether a finished load still counts. While shown, the dialog borrows the current place's
 * BackOverride, which Exit and Cancel give up. Advance closes the dialog first and passes the
 * choice to ColoringLocation from the removal callback.
 */
#include "painting/coloring/ColoringPagePreview_Ctrl.h"

#include "content/assets/AssetManager.h"
#include "core/managers/Manager.h"
#include "engine/assets/Resources.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "painting/art/ArtOrganizer.h"
#include "painting/coloring/ColoringLocation.h"
#include "painting/coloring/ColoringPagePreviewSetUp.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

using engine::Vector2;

// Leaves the anchors as Create sets them, so the position given is an offset from that anchor.
engine::RectTransform* Box(const char* name, engine::Transform* parent, const Vector2& at, const Vector2& size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// A dimmer over the whole screen and, in the options box, the two pictures with a button
// under each, cancel at the top left and delete at the top right.
void BuildPreview(ColoringPagePreview_Ctrl& screen) {
    engine::RectTransform* root = engine::RectTransform::Of(screen.transform());
    engine::RectTransform* background = engine::RectTransform::Create("Background", root);
    // Anchors on opposite corners of the parent with a zero size delta make the background stretch
    // with the parent, whatever its size.
    background->SetAnchorMin(Vector2(0.0f, 0.0f));
    background->SetAnchorMax(Vector2(1.0f, 1.0f));
    background->SetSizeDelta(Vector2(0.0f, 0.0f));
    screen.Background = background->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform* options = Box("OptionsContainer", root, Vector2(0.0f, 0.0f), Vector2(1400.0f, 900.0f));
    screen.OptionsContainer = options;
    // With centred pivots the pictures span x -640 to -40 and 40 to 640 (centres at 340 either
    // side, width 600). That leaves a gap of 80 between them and 60 to each edge of the 1400 wide
    // box, so change position and width together.
    screen.SaveThumb = Box("SaveThumb", options, Vector2(-340.0f, 60.0f), Vector2(600.0f, 450.0f))
                           ->gameObject()->AddComponent<engine::Image>();
    screen.NewThumb = Box("NewThumb", options, Vector2(340.0f, 60.0f), Vector2(600.0f, 450.0f))
                          ->gameObject()->AddComponent<engine::Image>();
    // The button handlers hold this Ref rather than the screen reference, so a click that comes
    // after the dialog is gone finds null and does nothing.
    engine::Ref<ColoringPagePreview_Ctrl> self(&screen);
    struct Choice {
        const char* name;
        StandardColor color;
        ButtonIcon icon;
        const char* customIcon;  // the picture of a custom icon
        Vector2 at;
        void (ColoringPagePreview_Ctrl::*action)();
    };
    const Choice choices[] = {
        {"SelectSaved", StandardColor::Green, ButtonIcon::Complete, nullptr, Vector2(-340.0f, -280.0f),
         &ColoringPagePreview_Ctrl::SelectSaved},
        {"SelectNew", StandardColor::Blue, ButtonIcon::Custom, "UI_General/Icon_NewPage", Vector2(340.0f, -280.0f),
         &ColoringPagePreview_Ctrl::SelectNew},
        {"Cancel", StandardColor::Red, ButtonIcon::Close, nullptr, Vector2(-620.0f, 380.0f), &ColoringPagePreview_Ctrl::Cancel},
        {"DeleteColoredPage", StandardColor::Red, ButtonIcon::Custom, "UI_General/Icon_Trash", Vector2(620.0f, 380.0f),
         &ColoringPagePreview_Ctrl::DeleteColoredPage},
    };
    for (const Choice& choice : choices) {
        StandardButton* button = StandardButtonTemplate::Build(choice.name, options, choice.color, choice.icon, Vector2(160.0f, 160.0f));
        // Rows with a stock icon have a null customIcon and keep the template's picture; the
        // Custom rows get their sprite here.
        if (choice.customIcon != nullptr && button->IconImg)
            button->IconImg->SetSprite(engine::Resources::Load<engine::Sprite>(choice.customIcon));
        engine::RectTransform::Of(button->transform())->SetAnchoredPosition(choice.at);
        // The action is copied into the handler because choices is a local array that ends with
        // this function, while the listeners live on.
        button->OnClick.AddListener([self, action = choice.action](engine::PointerEventData&) {
            if (ColoringPagePreview_Ctrl* preview = self.Get()) (preview->*action)();
        });
    }
}

// Initialising this constant performs the registration that ties the dialog class to its builder;
// the value itself is not read here.
const bool kRegistered = DialogScreenTable::Add<ColoringPagePreview_Ctrl>(10, {}, &BuildPreview);

}  // namespace

engine::Routine ColoringPagePreview_Ctrl::Initialize() {
    if (engine::Image* background = Background.Get()) background->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Lowers the options by kSlide, the same distance SlideUp covers in Enter, so the slide ends
    // at the position BuildPreview gave them.
    if (OptionsContainer) MoveBy(OptionsContainer->gameObject(), engine::Vector3(0.0f, -kSlide, 0.0f));
    co_return;
}

// Data of another type leaves the screen as it was. Otherwise the saved picture is set at once,
// while the blank one comes either straight from a file (user pages, where Thumb is a file) or
// through an asynchronous load (other pages, where Thumb is an asset key).
void ColoringPagePreview_Ctrl::SetData(std::shared_ptr<DialogSetUpData> data) {
    auto setup = std::dynamic_pointer_cast<ColoringPagePreviewSetUp>(data);
    if (!setup) return;
    _page = setup->page;
    if (engine::Image* saved = SaveThumb.Get()) saved->SetSprite(_page.SaveThumb);
    engine::Image* blank = NewThumb.Get();
    if (blank == nullptr) return;
    // Comes before the branch so that a load still running for an earlier page turns stale in both
    // cases and cannot replace the new picture.
    ReleaseThumb();
    if (_page.UserGenerated) {
        blank->SetSprite(ArtOrganizer::CreateSpriteFromFile(_page.Thumb));
        return;
    }
    blank->SetSprite(nullptr);
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) return;
    engine::Ref<ColoringPagePreview_Ctrl> self(this);
    const int request = ++_thumbRequest;
    assets->LoadAsset<engine::Texture2D>(_page.Thumb, [self, request](AsyncResult, std::shared_ptr<engine::Texture2D> texture) {
        ColoringPagePreview_Ctrl* preview = self.Get();
        // A texture that arrives after the dialog is gone, or after a newer request, has no owner,
        // so it is handed back here instead of being stored.
        if (preview == nullptr || preview->_thumbRequest != request) {
            if (AssetManager* owner = Manager::AssetManager()) owner->Unload(texture);
            return;
        }
        if (!texture) return;
        // Keeping the texture makes this dialog responsible for it until ReleaseThumb unloads it.
        preview->_thumbTexture = texture;
        if (engine::Image* image = preview->NewThumb.Get())
            image->SetSprite(engine::Sprite::Create(
                texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                engine::Vector2(0.5f, 0.5f), 100.0f, texture->name()));
    });
}

void ColoringPagePreview_Ctrl::Enter() {
    FadeContents(Background ? Background->gameObject() : nullptr, 0.0f, 0.95f, 0.5f, {}, 0.0f, EaseType::EaseOutQuart);
    engine::Ref<ColoringPagePreview_Ctrl> self(this);
    // Entered hangs on the slide because at 0.6 s it outlasts the 0.5 s fade; both animations are
    // over when it is reported.
    SlideUp(OptionsContainer ? OptionsContainer->gameObject() : nullptr, kSlide, 0.6f,
            [self] {
                if (self) self->Entered();
            },
            0.0f, EaseType::EaseOutQuint);
    if (LocationManager* places = Manager::LocationManager())
        if (LocationController* place = places->GetCurrentLocationController())
            place->BackOverride = [self] {
                if (self) self->Cancel();
            };
}

void ColoringPagePreview_Ctrl::Exit() {
    engine::Ref<ColoringPagePreview_Ctrl> self(this);
    // Here the fade is the longer one (0.4 s against 0.25 s for the slide), so it carries the
    // Exited call.
    FadeContents(Background ? Background->gameObject() : nullptr, 0.95f, 0.0f, 0.4f,
                 [self] {
                     if (self) self->Exited();
                 },
                 0.0f, EaseType::EaseOutQuart);
    SlideDown(OptionsContainer ? OptionsContainer->gameObject() : nullptr, kSlide, 0.25f, {}, 0.0f, EaseType::EaseInQuad);
    ClearBackOverride();
}

void ColoringPagePreview_Ctrl::Terminate() { ReleaseThumb(); }

// Raising the counter first disowns a load in flight, whose callback then unloads its own texture;
// a texture already stored is unloaded here. Calling it twice is harmless, as the pointer is
// cleared.
void ColoringPagePreview_Ctrl::ReleaseThumb() {
    ++_thumbRequest;
    if (_thumbTexture)
        if (AssetManager* assets = Manager::AssetManager()) assets->Unload(_thumbTexture);
    _thumbTexture = nullptr;
}

void ColoringPagePreview_Ctrl::ClearBackOverride() {
    if (LocationManager* places = Manager::LocationManager())
        if (LocationController* place = places->GetCurrentLocationController()) place->BackOverride = nullptr;
}

void ColoringPagePreview_Ctrl::Advance(bool loadSave) {
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) return;
    // The callback captures just the choice, not the dialog, which may no longer exist by then.
    // The place is looked up at that moment too, so nothing happens if the player is no longer in
    // the colouring place.
    dialogs->Remove<ColoringPagePreview_Ctrl>([loadSave](AsyncResult) {
        LocationManager* places = Manager::LocationManager();
        if (places == nullptr) return;
        if (ColoringLocation* coloring = places->GetCurrentLocation<ColoringLocation>())
            coloring->HandleAdvanceToColoring(loadSave);
    });
}

void ColoringPagePreview_Ctrl::Cancel() {
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<ColoringPagePreview_Ctrl>();
    // Must precede GoBack: with the override still set, the back step would lead into Cancel
    // again.
    ClearBackOverride();
    if (LocationManager* places = Manager::LocationManager()) places->GoBack();
}

void ColoringPagePreview_Ctrl::DeleteColoredPage() {
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<ColoringPagePreview_Ctrl>();
}
