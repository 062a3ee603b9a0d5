/*
 * Builds and runs a screen for choosing a pet, a skin and an animation, and sends each accepted
 * choice out as a signal. BuildContent lays out the fixed parts and loads the textures; Initialize
 * then copies the data tables and fills the pet and texture lists, while the animation list waits
 * for SetActivePet. A pressed button calls back into a handler here, which moves the highlight
 * before it sends the signal. The tween handle _anim doubles as the lock of the sliding pet list,
 * and _listening records whether the animation-end listener is registered.
 */
#include "collection/viewer/PetViewer_Ctrl.h"

#include <utility>

#include "collection/viewer/PetViewSetUp.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/Easing.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "core/util/EnumUtils.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/PetController.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"
#include "places/widgets/ButtonIcon.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"
#include "places/widgets/StandardColor.h"

namespace {

// Sizes in units of the canvas's 2048 reference.
constexpr float kSideMargin = 30.0f;
constexpr float kTextureColumn = 170.0f;
constexpr float kTextureSize = 130.0f;
// A pitch is the distance between the same points of two neighbours, so it must exceed the
// button's size: 150 - 130 leaves 20 units between textures, 120 - 104 leaves 16 between
// animations.
constexpr float kTexturePitch = 150.0f;
constexpr float kAnimColumn = 340.0f;
constexpr float kAnimHeight = 104.0f;
constexpr float kAnimPitch = 120.0f;
constexpr float kAnimTop = 40.0f;
// Also the part of the pet list that stays in view when the list is slid away.
constexpr float kTabHandle = 120.0f;
constexpr float kPetWidth = 230.0f;
constexpr float kPetHeight = 90.0f;
constexpr float kPetPitchX = 250.0f;
constexpr float kPetPitchY = 106.0f;
constexpr int kPetColumns = 5;
constexpr float kCornerButton = 150.0f;

const engine::Color kInactive(0.93f, 0.93f, 0.95f, 1.0f);
const engine::Color kActive(1.0f, 0.72f, 0.2f, 1.0f);
const engine::Color kDisabled(0.45f, 0.45f, 0.48f, 0.9f);
const engine::Color kInk(0.15f, 0.17f, 0.22f, 1.0f);
const engine::Color kMirrorOff = engine::Color::Gray();
const engine::Color kMirrorOn(0x8C / 255.0f, 0x51 / 255.0f, 0xD5 / 255.0f, 1.0f);

// The test skins, drawn by scripts/make-viewer-textures.py.
constexpr const char* kTexturePaths[] = {"Pets/ViewerTextures/TestSkin_Checker", "Pets/ViewerTextures/TestSkin_Stripes",
                                         "Pets/ViewerTextures/TestSkin_Dots", "Pets/ViewerTextures/TestSkin_Grid"};

// The anchors and pivot stay as Create leaves them; callers that need a screen edge set them
// afterwards.
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, const engine::Vector2& size,
                                const engine::Vector2& position) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// A rectangle filling its parent.
engine::RectTransform* FillRect(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    return rect;
}

// Images ignore raycasts unless asked, so decoration does not take presses meant for the button
// beneath it.
engine::Image* AddImage(engine::RectTransform* rect, const engine::Color& color, bool raycast = false) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Image* Background(const std::string& name, engine::Transform* parent, const engine::Color& color) {
    return AddImage(FillRect(name, parent), color);
}

engine::Text* MakeLabel(engine::Transform* parent, int fontSize) {
    auto* text = FillRect("Label", parent)->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(kInk);
    text->SetRaycastTarget(false);
    // Best fit lets a long label shrink to size 18, while fontSize is the upper limit.
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(18);
    text->SetResizeTextMaxSize(fontSize);
    return text;
}

// The module's root: a clear rectangle taking the presses, its button calling `select`.
template <class M>
M* ModuleRoot(const char* name, engine::Transform* parent, const engine::Vector2& size, engine::Button** button) {
    engine::RectTransform* rect = MakeRect(name, parent, size, engine::Vector2(0.0f, 0.0f));
    // Alpha 0 hides the image, but as a raycast target it still gives the button an area to press;
    // the backgrounds and labels above it take no raycasts.
    AddImage(rect, engine::Color(1.0f, 1.0f, 1.0f, 0.0f), true);
    *button = rect->gameObject()->AddComponent<engine::Button>();
    return rect->gameObject()->AddComponent<M>();
}

// Builds the button without content; SetUp later supplies the id, label, handler and key.
engine::GameObject* BuildPetButton(engine::Transform* parent) {
    engine::Button* button = nullptr;
    auto* module = ModuleRoot<PetViewerBtn>(PetViewer_Ctrl::kPetButton, parent, engine::Vector2(kPetWidth, kPetHeight), &button);
    engine::Transform* root = module->transform();
    module->InactiveBg = Background("InactiveBg", root, kInactive);
    module->ActiveBg = Background("ActiveBg", root, kActive);
    // SetActive switches only the two backgrounds above. This one follows the validity, so it can
    // be on together with either of them.
    module->DisabledBg = Background("DisabledBg", root, kDisabled);
    module->Label = MakeLabel(root, 40);
    engine::Ref<PetViewerBtn> self(module);
    button->onClick().AddListener([self] {
        if (self) self->Select();
    });
    return module->gameObject();
}

engine::GameObject* BuildTextureButton(engine::Transform* parent) {
    engine::Button* button = nullptr;
    auto* module = ModuleRoot<TextureViewerBtn>(PetViewer_Ctrl::kTextureButton, parent,
                                                engine::Vector2(kTextureSize, kTextureSize), &button);
    engine::Transform* root = module->transform();
    module->InactiveBg = Background("InactiveBg", root, kInactive);
    module->ActiveBg = Background("ActiveBg", root, kActive);
    engine::RectTransform* picture = FillRect("Image", root);
    // On a stretched rectangle the size delta is added to the parent's size, so the picture is 130
    // - 20 = 110 units wide and the background shows as a frame around it.
    picture->SetSizeDelta(engine::Vector2(-20.0f, -20.0f));
    module->Picture = AddImage(picture, engine::Color::White());
    engine::Ref<TextureViewerBtn> self(module);
    button->onClick().AddListener([self] {
        if (self) self->Select();
    });
    return module->gameObject();
}

engine::GameObject* BuildAnimationButton(engine::Transform* parent) {
    engine::Button* button = nullptr;
    auto* module = ModuleRoot<AnimViewerBtn>(PetViewer_Ctrl::kAnimationButton, parent,
                                             engine::Vector2(kAnimColumn, kAnimHeight), &button);
    engine::Transform* root = module->transform();
    module->InactiveBg = Background("InactiveBg", root, kInactive);
    module->ActiveBg = Background("ActiveBg", root, kActive);
    module->Label = MakeLabel(root, 40);
    // Measured from the button's centre: 340 / 2 - 40 = 130, so the 56-unit icon ends at 158, 12
    // units short of the right edge.
    engine::RectTransform* loop = MakeRect("LoopIcon", root, engine::Vector2(56.0f, 56.0f),
                                           engine::Vector2(kAnimColumn / 2 - 40.0f, 0.0f));
    module->LoopIcon = AddImage(loop, kInk);
    module->LoopIcon->SetSprite(engine::Resources::Load<engine::Sprite>("UI_General/Icon_UndoArrow"));
    engine::Ref<AnimViewerBtn> self(module);
    button->onClick().AddListener([self] {
        if (self) self->Select();
    });
    return module->gameObject();
}

// A column anchored to the top left (side -1) or the top right (side 1) of the screen.
engine::RectTransform* Column(const std::string& name, engine::Transform* parent, float side, float width, float top) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    const float x = side < 0 ? 0.0f : 1.0f;
    rect->SetAnchorMin(engine::Vector2(x, 1.0f));
    rect->SetAnchorMax(engine::Vector2(x, 1.0f));
    // With the pivot on the anchored corner, a column grows downwards and towards the middle of
    // the screen, and scaling it leaves that corner in place.
    rect->SetPivot(engine::Vector2(x, 1.0f));
    rect->SetSizeDelta(engine::Vector2(width, 100.0f));
    // The sign turns the margin inwards: side -1 gives x = 30 and side 1 gives x = -30. The height
    // of 100 above is only a start, replaced through SetHeight.
    rect->SetAnchoredPosition(engine::Vector2(side * -kSideMargin, -top));
    return rect;
}

// Puts a module at (x, y) from its parent's top centre.
void PlaceFromTop(DialogModule* module, float x, float y) {
    engine::RectTransform* rect = engine::RectTransform::Of(module->transform());
    if (rect == nullptr) return;
    rect->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
    rect->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
    // The pivot is left alone, so the position is that of the pivot. Callers subtract half a
    // button's height from y, which counts on a centred pivot.
    rect->SetAnchoredPosition(engine::Vector2(x, y));
}

// A column's height, keeping its top where it is.
void SetHeight(engine::RectTransform* rect, float height) {
    // The top stays put only because the rectangles passed here have their pivot at the top; with
    // a centred pivot both edges would move.
    rect->SetSizeDelta(engine::Vector2(rect->sizeDelta().x, height));
}

// ModuleTemplates is called right here, during static initialisation, so it must not rely on
// anything set up later. BuildContent is only passed as a pointer.
const bool kRegistered = DialogScreenTable::Add<PetViewer_Ctrl>(0, PetViewer_Ctrl::ModuleTemplates(),
                                                                &PetViewer_Ctrl::BuildContent);

}  // namespace

// Pairs each module key with its builder. The list-building methods pass the same keys to
// AddModule, so a new kind of button needs an entry here.
std::vector<DialogController::ModuleTemplate> PetViewer_Ctrl::ModuleTemplates() {
    return {{kPetButton, &BuildPetButton}, {kTextureButton, &BuildTextureButton}, {kAnimationButton, &BuildAnimationButton}};
}

// Fills the containers, the mirror button and Textures, which the other methods read. It has to
// run before Initialize, because the list builders return early without their containers.
void PetViewer_Ctrl::BuildContent(PetViewer_Ctrl& screen) {
    engine::Transform* root = screen.transform();
    engine::Ref<PetViewer_Ctrl> self(&screen);

    // The left column: close and mirror buttons, then the textures.
    StandardButton* close = StandardButtonTemplate::Build("CloseBtn", root, StandardColor::Red, ButtonIcon::Close,
                                                          engine::Vector2(kCornerButton, kCornerButton));
    engine::RectTransform* closeRect = engine::RectTransform::Of(close->transform());
    closeRect->SetAnchorMin(engine::Vector2(0.0f, 1.0f));
    closeRect->SetAnchorMax(engine::Vector2(0.0f, 1.0f));
    // Centres the button in the left column: x is 30 + 170 / 2 = 115 and y is -30 - 150 / 2 =
    // -105, so it ends 180 units below the top.
    closeRect->SetAnchoredPosition(engine::Vector2(kSideMargin + kTextureColumn / 2, -kSideMargin - kCornerButton / 2));
    close->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->CloseWindow();
    });

    // The top is 2 * 30 + 150 = 210, one margin below the close button.
    engine::RectTransform* mirror = Column("MirrorBtn", root, -1.0f, kTextureColumn, 2 * kSideMargin + kCornerButton);
    SetHeight(mirror, kTextureColumn);
    // A raycast target, since this image is itself the area that the button added below responds
    // to.
    screen.MirrorBtn = AddImage(mirror, kMirrorOff, true);
    screen.MirrorBtn->SetSprite(engine::Resources::Load<engine::Sprite>(StandardButtonTemplate::kBackgroundPath));
    mirror->gameObject()->AddComponent<engine::Button>()->onClick().AddListener([self] {
        if (self) self->HandleToggleMirror();
    });
    engine::RectTransform* check = MakeRect("MirrorCheckmark", mirror, engine::Vector2(100.0f, 100.0f),
                                            engine::Vector2(0.0f, 0.0f));
    screen.MirrorCheckmark = AddImage(check, engine::Color::White());
    screen.MirrorCheckmark->SetSprite(engine::Resources::Load<engine::Sprite>("UI_General/Icon_CheckMarkLarge"));

    // The top is 3 * 30 + 150 + 170 = 410, one margin below the mirror button, which ends at 380.
    screen.TextureButtonsContainer =
        Column("TextureButtonsContainer", root, -1.0f, kTextureColumn, 3 * kSideMargin + kCornerButton + kTextureColumn);
    // Starts at the very top of the screen; BuildAnimationList leaves kAnimTop free above the
    // first button instead.
    screen.AnimationButtonsContainer = Column("AnimationButtonsContainer", root, 1.0f, kAnimColumn, 0.0f);

    // The pet list between the columns; its top strip is the handle that slides it.
    engine::RectTransform* tab = FillRect("PetsTab", root);
    // The space kept for each side column with a margin on both sides of it: 230 on the left and
    // 400 on the right.
    const float left = 2 * kSideMargin + kTextureColumn, right = 2 * kSideMargin + kAnimColumn;
    tab->SetSizeDelta(engine::Vector2(-(left + right), 0.0f));
    // The columns differ in width, so the tab moves off centre by (230 - 400) / 2 = -85. On a
    // parent 2048 wide it is 2048 - 630 = 1418 wide and runs from 230 to 1648.
    tab->SetAnchoredPosition(engine::Vector2((left - right) / 2, 0.0f));
    AddImage(tab, engine::Color(0.12f, 0.1f, 0.2f, 0.55f));
    screen.PetsTab = tab;
    // A child of the tab, so it travels with the list and is still there to bring it back.
    engine::RectTransform* handle = engine::RectTransform::Create("PetsTabBtn", tab);
    handle->SetAnchorMin(engine::Vector2(0.0f, 1.0f));
    handle->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    handle->SetPivot(engine::Vector2(0.5f, 1.0f));
    handle->SetSizeDelta(engine::Vector2(0.0f, kTabHandle));
    handle->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    AddImage(handle, engine::Color(0.55f, 0.32f, 0.84f, 1.0f), true);
    handle->gameObject()->AddComponent<engine::Button>()->onClick().AddListener([self] {
        if (self) self->ShowHidePets();
    });
    engine::RectTransform* paw = MakeRect("Icon", handle, engine::Vector2(90.0f, 90.0f), engine::Vector2(0.0f, 0.0f));
    AddImage(paw, engine::Color::White())->SetSprite(engine::Resources::Load<engine::Sprite>("UI_General/Icon_Paw"));
    engine::RectTransform* pets = engine::RectTransform::Create("PetButtonsContainer", tab);
    pets->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
    pets->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
    pets->SetPivot(engine::Vector2(0.5f, 1.0f));
    pets->SetSizeDelta(engine::Vector2(kPetColumns * kPetPitchX, 100.0f));
    // The buttons begin 30 units below the handle.
    pets->SetAnchoredPosition(engine::Vector2(0.0f, -kTabHandle - 30.0f));
    screen.PetButtonsContainer = pets;

    // A texture that does not load is left out, so Textures can be shorter than the path list, and
    // the ids made from its indices count loaded textures only.
    for (const char* path : kTexturePaths)
        if (auto texture = engine::Resources::Load<engine::Texture2D>(path)) screen.Textures.push_back(std::move(texture));
}

engine::Routine PetViewer_Ctrl::Initialize() {
    // Both tables are copied, because the animation table is read again each time
    // BuildAnimationList runs, long after this routine. A missing table costs only its own list.
    if (DataManager* data = Manager::DataManager()) {
        if (const auto* table = data->GetData<CharacterAnimationData>())
            _animationData = std::make_shared<const CharacterAnimationData>(*table);
        if (const auto* table = data->GetData<PetsData>()) _petsData = std::make_shared<const PetsData>(*table);
    }
    if (!_animationData) engine::Log::Warning("[PetsViewer] No animation table: the pets get no animation buttons.");
    if (!_petsData) engine::Log::Warning("[PetsViewer] No pets table: the pet list stays empty.");
    BuildPetList();
    BuildTextureList();
    // The tab stands where BuildContent placed it, so the first slide must move it away. The
    // routine never suspends, so both lists are complete when it finishes.
    _petsShowing = true;
    co_return;
}

void PetViewer_Ctrl::BuildPetList() {
    if (!_petsData || !PetButtonsContainer) return;
    int index = 0;
    for (const PetData& row : _petsData->Pets) {
        // A repeated id is skipped before index advances, so it leaves no hole in the grid.
        if (_petBtns.count(row.Id)) {
            engine::Log::Warning("[PetsViewer] The pet " + row.Id + " is listed twice; the first button stays.");
            continue;
        }
        // Columns are centred on x = 0: with five of them, index 0 is at -500 and index 4 at 500.
        // Index 7 is column 2 of row 1, so x = 0 and y = -106 - 45 = -151.
        const float x = (index % kPetColumns - (kPetColumns - 1) / 2.0f) * kPetPitchX;
        const float y = -(index / kPetColumns) * kPetPitchY - kPetHeight / 2;
        auto* button = AddModule<PetViewerBtn>(kPetButton, PetButtonsContainer.Get(), engine::Vector3(x, y, 0.0f));
        if (button == nullptr) continue;
        // Sets the position again, because an anchored position is relative to the anchors and
        // those change here.
        PlaceFromTop(button, x, y);
        button->gameObject()->SetName("PetBtn_" + row.Id);
        engine::Ref<PetViewer_Ctrl> self(this);
        // The id doubles as the label, and the asset key decides whether the button can be
        // pressed.
        button->SetUp(row.Id, row.Id, false,
                      [self](const std::string& id) {
                          if (self) self->HandleSelectPet(id);
                      },
                      row.Asset);
        _petBtns[row.Id] = button;
        ++index;
    }
    // Rounds up to whole rows: 11 buttons give (11 + 4) / 5 = 3 rows and a height of 318; none
    // give 0.
    const int rows = (index + kPetColumns - 1) / kPetColumns;
    SetHeight(PetButtonsContainer.Get(), rows * kPetPitchY);
}

void PetViewer_Ctrl::BuildTextureList() {
    if (!TextureButtonsContainer) return;
    // The extra 50 is room at the two ends: four textures need 4 * 150 + 50 = 650 units.
    SetHeight(TextureButtonsContainer.Get(), static_cast<float>(Textures.size()) * kTexturePitch + 50.0f);
    for (size_t i = 0; i < Textures.size(); ++i) {
        const std::string id = "tex_" + std::to_string(i);
        // The centre of button i: -25 - 65 = -90 for the first and -240 for the second.
        const float y = -25.0f - kTexturePitch * static_cast<float>(i) - kTextureSize / 2;
        auto* button = AddModule<TextureViewerBtn>(kTextureButton, TextureButtonsContainer.Get(),
                                                   engine::Vector3(0.0f, y, 0.0f));
        if (button == nullptr) continue;
        PlaceFromTop(button, 0.0f, y);
        button->gameObject()->SetName("TexBtn_" + std::to_string(i));
        engine::Ref<PetViewer_Ctrl> self(this);
        button->SetUp(id, Textures[i], false, [self](const std::string& textureId) {
            if (self) self->HandleSelectTexture(textureId);
        });
        _textureBtns[id] = button;
    }
}

// Rebuilds the list from nothing. The old buttons go before the table is checked, so a missing
// table leaves an empty list and not a stale one.
void PetViewer_Ctrl::BuildAnimationList() {
    for (auto& [type, button] : _animationBtns)
        if (button) DestroyModule(button.Get());
    _animationBtns.clear();
    // The active button was one of those just destroyed, so the reference must go with them.
    _activeAnimationBtn.Reset();
    if (!_animationData || !AnimationButtonsContainer) return;
    const auto& states = _animationData->States;
    const float height = static_cast<float>(states.size()) * kAnimPitch + kAnimTop;
    SetHeight(AnimationButtonsContainer.Get(), height);
    // A list taller than the screen is shrunk to fit it.
    const float room = MainPanel() != nullptr ? MainPanel()->rect().height - kSideMargin : height;
    // With 16 states the list is 16 * 120 + 40 = 1960 units high; a panel of 1536 leaves 1506, so
    // the scale is about 0.77. A panel without a height yet gives no positive room, and the scale
    // stays 1.
    const float scale = room > 0.0f && height > room ? room / height : 1.0f;
    AnimationButtonsContainer->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
    for (size_t i = 0; i < states.size(); ++i) {
        const CharacterAnimatorState& state = states[i];
        // The first state of a kind wins. Positions come from i, so a skipped state leaves its
        // slot empty, unlike in the pet list.
        if (_animationBtns.count(state.Type)) continue;
        const float y = -kAnimTop - kAnimPitch * static_cast<float>(i) - kAnimHeight / 2;
        auto* button = AddModule<AnimViewerBtn>(kAnimationButton, AnimationButtonsContainer.Get(),
                                                engine::Vector3(0.0f, y, 0.0f));
        if (button == nullptr) continue;
        PlaceFromTop(button, 0.0f, y);
        button->gameObject()->SetName("AnimBtn_" + EnumUtils::ToString(state.Type));
        // Looping is decided here by kind and not read from the table; the flag comes back through
        // the press handler and is sent on with the selection.
        const bool loop = state.Type == AnimType::Idle || state.Type == AnimType::Moving ||
                          state.Type == AnimType::Walk || state.Type == AnimType::Run;
        engine::Ref<PetViewer_Ctrl> self(this);
        button->SetUp(state.Type, state.Label, loop, false, [self](AnimType type, bool looping) {
            if (self) self->HandleSelectAnimation(type, looping);
        });
        _animationBtns[state.Type] = button;
    }
}

// Ends what could still call back into the screen: the signal listener and a slide under way.
void PetViewer_Ctrl::Terminate() {
    StopListening();
    if (_anim) _anim->Kill();
    _anim.reset();
}

void PetViewer_Ctrl::OnDestroy() {
    // Repeated here for a screen destroyed without Terminate; after Terminate it does nothing. The
    // listener was registered with this object's pointer, so it must not outlast the object.
    StopListening();
    DialogController::OnDestroy();
}

void PetViewer_Ctrl::Enter() {
    // Sets the mirror button's state before the screen reports that it has entered; with no active
    // pet the button is hidden.
    UpdateMirrorButton();
    Entered();
}

void PetViewer_Ctrl::Exit() { Exited(); }

void PetViewer_Ctrl::SetData(std::shared_ptr<DialogSetUpData> data) {
    // Null data, or data of another type, fails the cast and leaves the stored renderer as it was.
    if (auto* setUp = dynamic_cast<PetViewSetUp*>(data.get())) _petMesh = setUp->PetMesh;
}

void PetViewer_Ctrl::CloseWindow() {
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) {
        engine::Log::Error("[PetsViewer] No dialog manager: the viewer cannot close.");
        return;
    }
    // The move to the lobby waits for the removal to call back. The callback captures nothing, so
    // it does not touch the removed screen.
    dialogs->Remove<PetViewer_Ctrl>([](AsyncResult) {
        if (LocationManager* places = Manager::LocationManager()) places->GoTo("Lobby");
    });
}

void PetViewer_Ctrl::HandleToggleMirror() {
    PetBuilder* builder = Manager::PetBuilder();
    if (builder == nullptr) return;
    builder->SetDisableMirror(!builder->DisableMirror());
    // Runs after the flag has flipped, so the active pet's skin is set again under the new value.
    if (_activePet) builder->SetPetSkinType(_activePet.Get());
    UpdateMirrorButton();
}

void PetViewer_Ctrl::UpdateMirrorButton() {
    if (!MirrorBtn) return;
    PetBuilder* builder = Manager::PetBuilder();
    // The order of the tests matters: the pet and the builder are checked before either is used.
    // The button is shown only for a pet whose data has an initialised UV mapping.
    const bool mapped = _activePet && builder != nullptr && builder->GetPetData(_activePet->Id).UVMapping.Initialized();
    MirrorBtn->gameObject()->SetActive(mapped);
    if (!mapped) return;
    const bool disabled = builder->DisableMirror();
    // The builder's flag is the negative one: when mirroring is disabled the button is grey and
    // has no checkmark.
    MirrorBtn->SetColor(disabled ? kMirrorOff : kMirrorOn);
    if (MirrorCheckmark) MirrorCheckmark->gameObject()->SetActive(!disabled);
}

void PetViewer_Ctrl::ShowHidePets() {
    // A slide under way blocks another. The move is relative, so one started halfway would leave
    // the tab displaced from both of its resting places.
    if (_anim || !PetsTab) return;
    const float height = MainPanel() != nullptr ? MainPanel()->rect().height : 0.0f;
    // Leaves the handle in view: on a panel 1536 high the tab moves 1416 units, and its top 120
    // stay on screen.
    const float distance = height - kTabHandle;
    const engine::Vector3 offset(0.0f, _petsShowing ? -distance : distance, 0.0f);
    engine::Ref<PetViewer_Ctrl> self(this);
    _anim = LumoTween::UIMoveBy(
        PetsTab.Get(), offset, kSlideTime, EaseType::EaseOutQuad,
        [self] {
            if (!self) return;
            // Flipped only when the slide ends, so until then it names the side the slide started
            // from. Resetting _anim afterwards is what allows the next slide.
            self->_petsShowing = !self->_petsShowing;
            self->_anim.reset();
        },
        0.0f, kSlideTag);
}

void PetViewer_Ctrl::HandleSelectPet(const std::string& id) {
    engine::Log::Info("Selected Pet Button: " + id);
    auto found = _petBtns.find(id);
    if (found == _petBtns.end() || !found->second) return;
    // The old button is switched off before the new one is switched on, so choosing the same pet
    // again still leaves it lit.
    if (_activePetBtn) _activePetBtn->SetActive(false);
    _activePetBtn = found->second;
    _activePetBtn->SetActive(true);
    // This is a toggle: the list is out when one of its buttons is pressed, so the call slides it
    // away. During a slide it does nothing, but the signal is still sent.
    ShowHidePets();
    Signal::Send<SignalType::SelectPet>(id);
}

void PetViewer_Ctrl::HandleSelectTexture(const std::string& id) {
    engine::Log::Info("Selected Texture Button: " + id);
    auto found = _textureBtns.find(id);
    if (found == _textureBtns.end() || !found->second) {
        engine::Log::Warning("Could not select Texture button " + id + ". It is not in the dictionary");
        return;
    }
    if (_activeTextureBtn) _activeTextureBtn->SetActive(false);
    _activeTextureBtn = found->second;
    _activeTextureBtn->SetActive(true);
    // Sends a plain pointer; FindTexture turns such a pointer back into the shared one held in
    // Textures.
    Signal::Send<SignalType::SelectTexture>(_activeTextureBtn->Tex.get());
}

void PetViewer_Ctrl::HandleSelectAnimation(AnimType type, bool loop) {
    const std::string name = EnumUtils::ToString(type);
    engine::Log::Info("Selected Animation Button: " + name);
    auto found = _animationBtns.find(type);
    if (found == _animationBtns.end() || !found->second) {
        engine::Log::Warning("Could not select Animation button " + name + ". It is not in the dictionary");
        return;
    }
    if (_activeAnimationBtn) _activeAnimationBtn->SetActive(false);
    _activeAnimationBtn = found->second;
    _activeAnimationBtn->SetActive(true);
    // Registered before the selection is sent, so an end reported while that signal is being
    // handled is not missed.
    Signal::AddListener<SignalType::PetAnimationEnd, &PetViewer_Ctrl::ReturnToIdle>(this, true);
    _listening = true;
    Signal::Send<SignalType::SelectPetAnimation>(type, loop);
}

void PetViewer_Ctrl::ReturnToIdle(AnimType type) {
    // The state left for the chosen one reports its end too; only the chosen kind's end counts.
    if (_activeAnimationBtn && _activeAnimationBtn->Type() != type) return;
    // One end is enough: the listener stays off until the next animation is chosen.
    StopListening();
    auto ended = _animationBtns.find(type);
    // With an active button this is the same one as below; the lookup matters when none is active,
    // since the test above then lets any kind through.
    if (ended != _animationBtns.end() && ended->second) ended->second->SetActive(false);
    if (_activeAnimationBtn) _activeAnimationBtn->SetActive(false);
    _activeAnimationBtn.Reset();
    // Only the highlight returns to Idle; no selection signal is sent. Without an Idle button no
    // animation stays marked.
    auto idle = _animationBtns.find(AnimType::Idle);
    if (idle == _animationBtns.end() || !idle->second) return;
    _activeAnimationBtn = idle->second;
    _activeAnimationBtn->SetActive(true);
}

void PetViewer_Ctrl::StopListening() {
    // The flag makes repeated calls harmless, which Terminate followed by OnDestroy relies on.
    if (!_listening) return;
    _listening = false;
    Signal::RemoveListener<SignalType::PetAnimationEnd, &PetViewer_Ctrl::ReturnToIdle>(this);
}

void PetViewer_Ctrl::SetActivePet(PetController* pet) {
    _activePet = pet;
    // With no pet, or a pet without an animation controller, the current animation buttons stay.
    // The pet is stored first because UpdateMirrorButton reads it.
    if (pet != nullptr && pet->AnimationController) BuildAnimationList();
    UpdateMirrorButton();
}

// Recovers shared ownership from a plain pointer. It compares addresses, not pictures, so a
// texture that is not in Textures gives null.
std::shared_ptr<engine::Texture2D> PetViewer_Ctrl::FindTexture(const engine::Texture2D* texture) const {
    if (texture == nullptr) return nullptr;
    for (const auto& candidate : Textures)
        if (candidate.get() == texture) return candidate;
    return nullptr;
}

// Null for an id without a button. Using find avoids adding an empty entry, which BuildPetList
// would take for a duplicate.
PetViewerBtn* PetViewer_Ctrl::PetButton(const std::string& id) const {
    auto found = _petBtns.find(id);
    return found != _petBtns.end() ? found->second.Get() : nullptr;
}

TextureViewerBtn* PetViewer_Ctrl::TextureButton(const std::string& id) const {
    auto found = _textureBtns.find(id);
    return found != _textureBtns.end() ? found->second.Get() : nullptr;
}

// Null for kinds without a button, and for every kind until BuildAnimationList has run. A rebuild
// destroys the buttons, so a pointer from here must not be kept across SetActivePet.
AnimViewerBtn* PetViewer_Ctrl::AnimationButton(AnimType type) const {
    auto found = _animationBtns.find(type);
    return found != _animationBtns.end() ? found->second.Get() : nullptr;
}
