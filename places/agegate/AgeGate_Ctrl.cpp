/*
 * Builds a dialog that asks for a birth date on a number pad and passes it when the date lies at
 * least MinAge years back. BuildContent creates the fixed layout, Initialize sets the texts, and
 * Load adds the digit keys and the date cells. A pressed digit goes into _enteredNums, from which
 * the cells' texts, the outline and the date checks are all derived. Either result runs through
 * AnimateResult, whose tween ends in ResultEnded: a failure empties the entry for another try, a
 * pass calls the callback and stores the time. While _animating is set, digits and deletes are
 * ignored.
 */
#include "places/agegate/AgeGate_Ctrl.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "content/localization/LocalizationManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "places/agegate/AgeGateNumButton_Module.h"
#include "places/agegate/AgeGateNum_Module.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/messages/MessagePanel.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

// ModuleTemplates lists the builders under these names and Load asks AddModule for the same ones,
// so the constants keep the two in step.
constexpr const char* kKeyModule = "AgeGateNumButton_Module";
constexpr const char* kCellModule = "AgeGateNum_Module";

// Sizes in units of the canvas's 2048-high reference.
constexpr float kPanelWidth = 1500.0f;
constexpr float kPanelHeight = 1850.0f;
constexpr float kKeySize = 230.0f;
constexpr float kKeyGap = 30.0f;
constexpr int kPadColumns = 3;
constexpr float kCellWidth = 140.0f;
constexpr float kCellHeight = 180.0f;
constexpr float kSpacerWidth = 70.0f;
constexpr float kCellGap = 12.0f;
constexpr float kOutline = 8.0f;
constexpr float kPanelBorder = 72.0f;  // pixels of the card's image kept unstretched

// The shipped clips, decoded once per engine.
struct AgeGateClips : engine::Service {
    bool loaded = false;
    std::shared_ptr<engine::AudioClip> button;
    std::shared_ptr<engine::AudioClip> incorrect;
};

// Gives null after a warning when the file cannot be read, which PlayClip takes as silence. The
// clip is named after the file up to its first dot: "Click.ogg" becomes "Click".
std::shared_ptr<engine::AudioClip> LoadClip(const std::string& file) {
    std::string error;
    auto clip = engine::AudioClip::Load(engine::Application::StreamingAssetsPath() + "/Audio/Clips/" + file,
                                        file.substr(0, file.find('.')), error);
    if (!clip) engine::Log::Warning("[AgeGate] The clip " + file + " could not be read: " + error);
    return clip;
}

AgeGateClips& Clips() {
    auto& clips = engine::Services::Get<AgeGateClips>();
    if (!clips.loaded) {
        // Set before the loading, so a clip that failed stays null and is not read again, with
        // another warning, for the next gate.
        clips.loaded = true;
        clips.button = LoadClip("Click.ogg");
        clips.incorrect = LoadClip("Incorrect.ogg");
    }
    return clips;
}

// The card of the message screens, sliced to the gate's size.
std::shared_ptr<engine::Sprite> PanelSprite() {
    std::shared_ptr<engine::Texture2D> texture = engine::Resources::Load<engine::Texture2D>(MessagePanel::kPanelPath);
    if (!texture) return nullptr;
    auto sprite = engine::Sprite::Create(
        texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.5f, 0.5f), 100.0f, "AgeGate_Panel");
    // Two borders of 72 pixels need more than 144 pixels each way; a smaller texture gets none, as
    // its borders would overlap.
    if (sprite && texture->width() > 2 * kPanelBorder && texture->height() > 2 * kPanelBorder)
        sprite->SetBorder(engine::Vector4(kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder));
    return sprite;
}

engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, const engine::Vector2& size,
                                const engine::Vector2& position) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Raycasts are off unless asked for, so decoration does not take touches from the keys.
engine::Image* AddImage(engine::RectTransform* rect, const engine::Color& color, bool raycast = false) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

// A text filling its rectangle, centred.
engine::Text* MakeText(const std::string& name, engine::Transform* parent, const engine::Vector2& size,
                       const engine::Vector2& position, int fontSize, const engine::Color& color) {
    engine::RectTransform* rect = MakeRect(name, parent, size, position);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(color);
    // A touch on a label has to reach the key's fill behind it.
    text->SetRaycastTarget(false);
    return text;
}

// Best fit from the text's size down to `minSize`.
void BestFit(engine::Text* text, int minSize) {
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(minSize);
    // The upper limit is the font size the text has now, so the size must be set before this call.
    text->SetResizeTextMaxSize(text->fontSize());
}

// A key: its fill takes the presses, its label sits on it.
engine::Button* MakeKey(const std::string& name, engine::Transform* parent, const engine::Vector2& size,
                        const engine::Color& fill, const std::string& label, engine::Image** image,
                        engine::Text** text) {
    engine::RectTransform* rect = MakeRect(name, parent, size, engine::Vector2(0.0f, 0.0f));
    engine::Image* background = AddImage(rect, fill, true);
    background->SetSprite(engine::Resources::Load<engine::Sprite>(StandardButtonTemplate::kBackgroundPath));
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    engine::Text* caption = MakeText("NumText", rect, size, engine::Vector2(0.0f, 0.0f), 110, engine::Color::White());
    caption->SetText(label);
    // A caller that does not need the parts passes null, as the delete key does.
    if (image != nullptr) *image = background;
    if (text != nullptr) *text = caption;
    return button;
}

engine::GameObject* BuildKeyModule(engine::Transform* parent) {
    engine::Image* fill = nullptr;
    engine::Text* text = nullptr;
    engine::Button* button =
        MakeKey(kKeyModule, parent, engine::Vector2(kKeySize, kKeySize), engine::Color::Gray(), "0", &fill, &text);
    auto* module = button->gameObject()->AddComponent<AgeGateNumButton_Module>();
    module->ButtonFill = fill;
    module->NumText = text;
    // The listener holds a Ref instead of the bare pointer, so a press after the module is gone
    // does nothing.
    engine::Ref<AgeGateNumButton_Module> key(module);
    button->onClick().AddListener([key] {
        if (key) key->OnClickButton();
    });
    return button->gameObject();
}

// The root's image is the outline. Fill covers it except for a rim of kOutline on each side (124
// by 164 inside 140 by 180), and that rim is what ToggleSelect colours.
engine::GameObject* BuildCellModule(engine::Transform* parent) {
    const engine::Vector2 size(kCellWidth, kCellHeight);
    engine::RectTransform* rect = MakeRect(kCellModule, parent, size, engine::Vector2(0.0f, 0.0f));
    auto* module = rect->gameObject()->AddComponent<AgeGateNum_Module>();
    module->NormalColor = engine::Color(0.62f, 0.66f, 0.72f, 1.0f);
    module->SelectedColor = engine::Color(1.0f, 0.6f, 0.1f, 1.0f);
    module->Outline = AddImage(rect, module->NormalColor);
    engine::RectTransform* fill =
        MakeRect("Fill", rect, engine::Vector2(kCellWidth - 2 * kOutline, kCellHeight - 2 * kOutline),
                 engine::Vector2(0.0f, 0.0f));
    module->Fill = AddImage(fill, engine::Color::White());
    module->NumText =
        MakeText("NumText", rect, size, engine::Vector2(0.0f, 0.0f), 110, engine::Color(0.15f, 0.17f, 0.22f, 1.0f));
    module->NumText->SetText("0");
    return rect->gameObject();
}

// std::to_chars writes the shortest text that reads back as the same number, with a point in every
// locale. It adds no terminating null, so the end comes from result.ptr.
std::string DaysText(double days) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), days);
    return std::string(buffer, result.ptr);
}

const bool kRegistered = DialogScreenTable::Add<AgeGate_Ctrl>(90, AgeGate_Ctrl::ModuleTemplates(),
                                                              &AgeGate_Ctrl::BuildContent);

}  // namespace

std::vector<DialogController::ModuleTemplate> AgeGate_Ctrl::ModuleTemplates() {
    return {{kKeyModule, &BuildKeyModule}, {kCellModule, &BuildCellModule}};
}

// Takes the base type, so AgeGateSkB_Ctrl can be built by the same code. It makes only the fixed
// parts; the digit keys and date cells come from Load.
void AgeGate_Ctrl::BuildContent(AgeGate_Ctrl& gate) {
    engine::Transform* root = gate.transform();
    // The dimmed backdrop takes the touches meant for what lies below.
    engine::RectTransform* backdrop = engine::RectTransform::Create("Backdrop", root);
    // Anchors in opposite corners with a zero size delta make the backdrop as large as the root,
    // whatever the root's size.
    backdrop->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    backdrop->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    backdrop->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    AddImage(backdrop, engine::Color(0.1f, 0.05f, 0.2f, 0.45f), true);

    engine::RectTransform* panel =
        MakeRect("Panel", root, engine::Vector2(kPanelWidth, kPanelHeight), engine::Vector2(0.0f, 0.0f));
    engine::Image* card = AddImage(panel, engine::Color::White(), true);
    card->SetSprite(PanelSprite());
    card->SetType(engine::Image::Type::Sliced);
    // The group sits on the panel, not on the root: locking or hiding it leaves the backdrop in
    // place, still taking touches, until the gate is removed.
    gate.DialogGrp = panel->gameObject()->AddComponent<engine::CanvasGroup>();

    const engine::Color ink(0.15f, 0.17f, 0.22f, 1.0f);
    // The title clear of the close button; the instruction, in one or two lines, between the title
    // and the cells' labels (whose boxes end at 605), both the largest size that fits.
    gate.ForParentsText = MakeText("ForParentsText", panel, engine::Vector2(1060.0f, 130.0f),
                                   engine::Vector2(0.0f, 800.0f), 96, ink);
    BestFit(gate.ForParentsText.Get(), 64);
    gate.InsertText = MakeText("InsertText", panel, engine::Vector2(1300.0f, 120.0f), engine::Vector2(0.0f, 675.0f),
                               56, ink);
    BestFit(gate.InsertText.Get(), 36);
    gate.DateText = MakeText("DateText", panel, engine::Vector2(600.0f, 80.0f), engine::Vector2(0.0f, -870.0f), 40, ink);

    // The cells' row: month (2), spacer, day (2), spacer, year (2).
    const float rowWidth = 6 * kCellWidth + 2 * kSpacerWidth + 7 * kCellGap;
    const float rowY = 420.0f;
    // Six cells, two spacers and the seven gaps between them: 840 + 140 + 84 = 1064 units.
    gate.Entries = MakeRect("Entries", panel, engine::Vector2(rowWidth, kCellHeight), engine::Vector2(0.0f, rowY));
    const float pairWidth = 2 * kCellWidth + kCellGap;
    // Distance from the middle of one pair to the next: 292 + 70 + 24 = 386. The month and year
    // labels at -386 and 386 thus stand over the places ArrangePad gives their cells.
    const float pairStep = pairWidth + kSpacerWidth + 2 * kCellGap;
    // 420 + 90 + 55 = 565, so the labels' boxes, 80 high, reach from 525 to 605, just above the
    // cells' top edge at 510.
    const float labelY = rowY + kCellHeight / 2 + 55.0f;
    gate.MonthText = MakeText("MonthText", panel, engine::Vector2(pairWidth + 60.0f, 80.0f),
                              engine::Vector2(-pairStep, labelY), 48, ink);
    gate.DayText = MakeText("DayText", panel, engine::Vector2(pairWidth + 60.0f, 80.0f), engine::Vector2(0.0f, labelY),
                            48, ink);
    gate.YearText = MakeText("YearText", panel, engine::Vector2(pairWidth + 60.0f, 80.0f),
                             engine::Vector2(pairStep, labelY), 48, ink);
    // The spacers are made before any cell, so they start as the row's first two children; Load
    // counts on this when it moves them.
    for (int i = 0; i < 2; ++i) {
        engine::RectTransform* spacer = MakeRect("DateSpacer" + std::to_string(i + 1), gate.Entries.Get(),
                                                 engine::Vector2(kSpacerWidth, kCellHeight), engine::Vector2(0.0f, 0.0f));
        engine::RectTransform* dash =
            MakeRect("Dash", spacer, engine::Vector2(kSpacerWidth * 0.6f, 14.0f), engine::Vector2(0.0f, 0.0f));
        AddImage(dash, ink);
        gate.DateSpacers.emplace_back(spacer);
    }

    // The pad: three columns of keys, four rows.
    const float padWidth = kPadColumns * kKeySize + (kPadColumns - 1) * kKeyGap;
    const float padHeight = 4 * kKeySize + 3 * kKeyGap;
    // The pad is 750 wide and 1010 high. Centred at -280 it reaches from 225 down to -785, clear
    // of the cells, which end at 330.
    gate.Grid = MakeRect("Grid", panel, engine::Vector2(padWidth, padHeight), engine::Vector2(0.0f, -280.0f));
    // This key is the grid's first child until Load moves it behind the digits.
    engine::Button* deleteKey = MakeKey("DeleteButton", gate.Grid.Get(), engine::Vector2(kKeySize, kKeySize),
                                        engine::Color(0.45f, 0.48f, 0.55f, 1.0f), "", nullptr, nullptr);
    gate.DeleteButton = engine::RectTransform::Of(deleteKey->transform());
    engine::RectTransform* arrow =
        MakeRect("Icon", gate.DeleteButton.Get(), engine::Vector2(kKeySize * 0.55f, kKeySize * 0.55f), engine::Vector2(0.0f, 0.0f));
    AddImage(arrow, engine::Color::White())->SetSprite(engine::Resources::Load<engine::Sprite>("UI_General/Icon_BackArrow"));
    engine::Ref<AgeGate_Ctrl> self(&gate);
    deleteKey->onClick().AddListener([self] {
        if (self) self->DeleteLastEntry();
    });

    StandardButton* close = StandardButtonTemplate::Build("CloseButton", panel, StandardColor::Red, ButtonIcon::Close,
                                                          engine::Vector2(170.0f, 170.0f));
    // This puts the centre at (640, 815). With a width of 170 the button begins at 555, past the
    // title's right edge at 530.
    engine::RectTransform::Of(close->transform())
        ->SetAnchoredPosition(engine::Vector2(kPanelWidth / 2 - 110.0f, kPanelHeight / 2 - 110.0f));
    close->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->OnPressCloseButton();
    });

    // Indexed by digit, from 0 to 9; a digit without an entry keeps the gray of its template.
    gate.Colors = {
        engine::Color(0.93f, 0.33f, 0.36f), engine::Color(0.98f, 0.55f, 0.24f), engine::Color(0.96f, 0.74f, 0.18f),
        engine::Color(0.55f, 0.78f, 0.29f), engine::Color(0.22f, 0.72f, 0.55f), engine::Color(0.2f, 0.66f, 0.84f),
        engine::Color(0.3f, 0.5f, 0.88f),   engine::Color(0.52f, 0.4f, 0.85f),  engine::Color(0.78f, 0.38f, 0.78f),
        engine::Color(0.9f, 0.4f, 0.6f),
    };
    gate.IncorrectColor = engine::Color(0.95f, 0.25f, 0.25f, 1.0f);
    gate.CorrectColor = engine::Color(0.3f, 0.85f, 0.4f, 1.0f);
    AgeGateClips& clips = Clips();
    gate.ButtonSound = clips.button;
    gate.IncorrectSound = clips.incorrect;
}

// Gives the latest year with these two digits that is not after `last`. If `last` is 2049, 49
// gives 2049, while 50 is greater than 49 and gives 1950. The result can still lie after
// currentYear, which CheckFullDate rejects.
int AgeGate_Ctrl::ToFourDigitYear(int twoDigitYear, int currentYear) {
    const int last = std::max(kTwoDigitYearMax, currentYear);
    const int year = last / 100 * 100 + twoDigitYear;
    return twoDigitYear > last % 100 ? year - 100 : year;
}

engine::Routine AgeGate_Ctrl::Initialize() {
    // Without an audio source the gate works on in silence.
    _audioSource = engine::Object::FindObjectOfType<engine::AudioSource>();
    // Without a localization manager the labels keep the texts they have, and the pad is still
    // loaded.
    if (LocalizationManager* texts = Manager::LocalizationManager()) {
        if (ForParentsText) ForParentsText->SetText(texts->GetTranslation("AgeGate_Title"));
        if (InsertText) InsertText->SetText(texts->GetTranslation("AgeGate_Instructions"));
        if (MonthText) MonthText->SetText(texts->GetTranslation("AgeGate_MonthTitle"));
        if (DayText) DayText->SetText(texts->GetTranslation("AgeGate_DayTitle"));
        if (YearText) YearText->SetText(texts->GetTranslation("AgeGate_YearTitle"));
    }
    Load();
    co_return;
}

// Builds keys and cells only while their lists are empty, so a repeated call adds no second set,
// and one after Unload builds them anew. The entry itself starts over on every call.
void AgeGate_Ctrl::Load() {
    if (_buttons.empty() && Grid) {
        for (int digit = 0; digit < _numCount; ++digit) {
            auto* key = AddModule<AgeGateNumButton_Module>(kKeyModule, Grid.Get(), engine::Vector3(0.0f, 0.0f, 0.0f));
            if (key == nullptr) continue;
            key->transform()->SetParent(Grid.Get(), false);
            if (key->ButtonFill && digit < static_cast<int>(Colors.size())) key->ButtonFill->SetColor(Colors[digit]);
            if (key->NumText) key->NumText->SetText(std::to_string(digit));
            key->Num = digit;
            engine::Ref<AgeGate_Ctrl> self(this);
            // Pushed together with the key below, so both lists share one index and Unload can
            // pair each listener with its key.
            _buttonListeners.push_back(key->OnClick.AddListener([self](int num) {
                if (self) self->OnPressNum(num);
            }));
            _buttons.emplace_back(key);
        }
    }
    // The pad reads 1 to 9, 0, delete.
    if (!_buttons.empty() && _buttons.front()) _buttons.front()->transform()->SetAsLastSibling();
    // Must follow the move of digit 0: each call puts its key at the very end, and the delete key
    // has to come after the 0.
    if (DeleteButton) DeleteButton->SetAsLastSibling();

    if (_entries.empty() && Entries) {
        for (int i = 0; i < _dateNumCount; ++i) {
            auto* cell = AddModule<AgeGateNum_Module>(kCellModule, Entries.Get(), engine::Vector3(0.0f, 0.0f, 0.0f));
            if (cell == nullptr) continue;
            cell->transform()->SetParent(Entries.Get(), false);
            if (cell->NumText) cell->NumText->SetText("0");
            _entries.emplace_back(cell);
        }
    }
    // Month cells, spacer, day cells, spacer, year cells.
    if (DateSpacers.size() >= 1 && DateSpacers[0]) DateSpacers[0]->SetSiblingIndex(3);
    // The first spacer goes to 3, not 2, because the second one still stands in front: that gives
    // spacer 2, two cells, spacer 1, four cells. Moving the second to 5 then gives two cells,
    // spacer, two cells, spacer, two cells. Both steps count on the spacers standing ahead of the
    // cells.
    if (DateSpacers.size() >= 2 && DateSpacers[1]) DateSpacers[1]->SetSiblingIndex(5);
    // Positions follow child order, so this has to wait until the reordering is finished.
    ArrangePad();

    _enteredNums.clear();
    SelectEntry(0);
}

void AgeGate_Ctrl::ArrangePad() {
    // The keys fill the grid's rows left to right in child order.
    if (Grid) {
        // With ten digits and the delete key there are 11 children, hence (11 + 2) / 3 = 4 rows
        // and a step of 260. Child 0 lands at (-260, 390); child 10, the delete key, has column 1
        // and row 3 and lands at (0, -390).
        const float step = kKeySize + kKeyGap;
        const int rows = (Grid->childCount() + kPadColumns - 1) / kPadColumns;
        for (int i = 0; i < Grid->childCount(); ++i) {
            engine::RectTransform* key = engine::RectTransform::Of(Grid->GetChild(i));
            if (key == nullptr) continue;
            const int column = i % kPadColumns, row = i / kPadColumns;
            key->SetAnchoredPosition(
                engine::Vector2((column - (kPadColumns - 1) / 2.0f) * step, ((rows - 1) / 2.0f - row) * step));
        }
    }
    // The cells and spacers stand side by side in child order.
    if (Entries) {
        // The first pass only measures, since the row can be centred only once its whole width is
        // known. Children without a RectTransform are skipped in both passes.
        float width = 0.0f;
        for (int i = 0; i < Entries->childCount(); ++i)
            if (engine::RectTransform* item = engine::RectTransform::Of(Entries->GetChild(i)))
                width += item->sizeDelta().x + (i > 0 ? kCellGap : 0.0f);
        // x is the left edge of the next item. At a width of 1064 it starts at -532, so the first
        // cell, 140 wide, is centred at -462 and the next edge is at -532 + 140 + 12 = -380.
        float x = -width / 2;
        for (int i = 0; i < Entries->childCount(); ++i) {
            engine::RectTransform* item = engine::RectTransform::Of(Entries->GetChild(i));
            if (item == nullptr) continue;
            item->SetAnchoredPosition(engine::Vector2(x + item->sizeDelta().x / 2, 0.0f));
            x += item->sizeDelta().x + kCellGap;
        }
    }
}

// Gives null for an index outside the row; SelectEntry relies on this to select nothing.
AgeGateNum_Module* AgeGate_Ctrl::Cell(int index) const {
    return index >= 0 && index < static_cast<int>(_entries.size()) ? _entries[index].Get() : nullptr;
}

// Also shows and unlocks the panel again, undoing what Close or a passed result did to the group.
void AgeGate_Ctrl::SetCallback(std::function<void(bool)> callback) {
    _callback = std::move(callback);
    if (DialogGrp) {
        DialogGrp->SetInteractable(true);
        DialogGrp->SetBlocksRaycasts(true);
        DialogGrp->SetAlpha(1.0f);
    }
}

// Clears every outline first, so at most one cell is marked. An index past the last cell leaves
// none marked, as after the last digit.
void AgeGate_Ctrl::SelectEntry(int index) {
    for (const auto& cell : _entries)
        if (cell) cell->ToggleSelect(false);
    if (AgeGateNum_Module* cell = Cell(index)) cell->ToggleSelect(true);
}

void AgeGate_Ctrl::RefreshEntries() {
    for (size_t i = 0; i < _entries.size(); ++i) {
        AgeGateNum_Module* cell = _entries[i].Get();
        if (cell == nullptr || !cell->NumText) continue;
        // A cell not yet filled shows "0" just like an entered zero: 1, 2, 0 reads as 1 2 0 0 0 0,
        // and only the outline shows where the entry stands.
        cell->NumText->SetText(i < _enteredNums.size() ? std::to_string(_enteredNums[i]) : "0");
    }
}

void AgeGate_Ctrl::OnPressNum(int digit) {
    // The panel stays interactable during a failed result, so this test is what keeps new digits
    // out until the entry has been cleared.
    if (_animating || static_cast<int>(_enteredNums.size()) >= _dateNumCount) return;
    _enteredNums.push_back(digit);
    PlayClip(ButtonSound);
    RefreshEntries();
    // The number of digits entered is also the index of the next cell to fill.
    SelectEntry(static_cast<int>(_enteredNums.size()));
    // Comes last because a result takes the outline away and starts the tween; selecting a cell
    // after it would bring the outline back.
    CheckDate();
}

// No check is needed here: digits beyond a pair could be entered only once that pair had passed
// its own check.
void AgeGate_Ctrl::DeleteLastEntry() {
    if (_animating || _enteredNums.empty()) return;
    _enteredNums.pop_back();
    PlayClip(ButtonSound);
    RefreshEntries();
    SelectEntry(static_cast<int>(_enteredNums.size()));
}

// Runs after each digit but judges only completed pairs, so a wrong month or day is refused at
// once and not after the sixth digit. Digits 1 and 3 make month 13, which fails.
void AgeGate_Ctrl::CheckDate() {
    const auto number = [this](size_t first) { return _enteredNums[first] * 10 + _enteredNums[first + 1]; };
    switch (_enteredNums.size()) {
        case 2: {
            const int month = number(0);
            if (month < 1 || month > 12) AnimateResult(false);
            break;
        }
        case 4: {
            const int day = number(2);
            // The month's length is not considered yet, since 29 February depends on the year. 02
            // and 30 pass here and fail in CheckFullDate.
            if (day < 1 || day > 31) AnimateResult(false);
            break;
        }
        case 6: CheckFullDate(); break;
        default: break;
    }
}

void AgeGate_Ctrl::CheckFullDate() {
    const auto number = [this](size_t first) { return _enteredNums[first] * 10 + _enteredNums[first + 1]; };
    const int month = number(0), day = number(2);
    const engine::DateTime now = engine::Clock::Now();
    const int year = ToFourDigitYear(number(4), now.Year());
    // IsValid catches days the month does not have, such as 31 April or 29 February outside a leap
    // year. The year test refuses years to come, which ToFourDigitYear can return.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year > now.Year() || !engine::DateTime::IsValid(year, month, day)) {
        AnimateResult(false);
        return;
    }
    engine::Log::Info(std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year));
    const engine::DateTime birth(year, month, day);
    // Moves today back by MinAge years and measures from the birth date to that moment, in days.
    // If the birth date lies half a day before it, the result is 0.5 and passes; half a day after
    // it gives -0.5 and fails.
    const double days = now.AddYears(-MinAge).SecondsSince(birth) / 86400.0;
    engine::Log::Info("Age diff in days: " + DaysText(days));
    // Too young looks the same as an invalid date: red cells, then an empty entry.
    AnimateResult(days >= 0.0);
}

// Tints the filled cells from white to the result's colour and back, then hands over to
// ResultEnded. An earlier run is killed first, so two tweens never colour the same cells.
void AgeGate_Ctrl::AnimateResult(bool pass) {
    KillAnimations();
    _animating = false;
    // A pass locks the panel for good, until SetCallback unlocks it; a failure leaves it open for
    // the next try.
    if (DialogGrp) DialogGrp->SetInteractable(!pass);
    SelectEntry(_dateNumCount);  // every outline back to normal
    _animating = true;

    std::vector<engine::Ref<engine::Image>> fills;
    // Only cells with an entered digit are tinted: a wrong month colours two cells, a wrong day
    // four.
    for (size_t i = 0; i < _entries.size() && i < _enteredNums.size(); ++i)
        if (_entries[i] && _entries[i]->Fill) fills.push_back(_entries[i]->Fill);
    const engine::Color result = pass ? CorrectColor : IncorrectColor;
    // The returned step function owns its copy of the list, because it runs long after this method
    // has returned; each Ref is tested in case its cell is gone by then.
    const auto blend = [fills](engine::Color from, engine::Color to) {
        // Clamped, so the back easings' overshoot does not show.
        return [fills, from, to](float value) {
            const engine::Color color = engine::Color::Lerp(from, to, value);
            for (const auto& fill : fills)
                if (fill) fill->SetColor(color);
        };
    };
    engine::Ref<AgeGate_Ctrl> self(this);
    // The end action reaches the gate through a Ref, as the gate may be destroyed before the tween
    // ends.
    auto set = LumoTween::CreateSet(kAnimationTag, [self, pass] {
        if (self) self->ResultEnded(pass);
    });
    LumoTweenTrack* track = set->Track(0);
    track->AddStepFunction(blend(engine::Color::White(), result), kBlendTime, EaseType::EaseInBack);
    // A wait of no length, there for its action: the sound comes when the cells are fully red,
    // between the two blends.
    track->AddWait(0.0f, [self, pass] {
        if (self && !pass) self->PlayClip(self->IncorrectSound);
    });
    track->AddStepFunction(blend(result, engine::Color::White()), kBlendTime, EaseType::EaseOutBack);
    // Kept in the list so that KillAnimations can stop it when the gate unloads or a new result
    // starts.
    _animations.push_back(set);
    set->Play();
}

void AgeGate_Ctrl::ResultEnded(bool pass) {
    // Cleared first, so that the pad takes digits again after a failure.
    _animating = false;
    _animations.erase(std::remove_if(_animations.begin(), _animations.end(),
                                     [](const std::shared_ptr<LumoTweenSet>& set) { return !set || !set->Active(); }),
                      _animations.end());
    if (!pass) {
        ClearEntries();
        return;
    }
    engine::Log::Info("Passed Age gate.");
    // The time is taken before the callback, so whatever the callback does cannot delay it.
    const std::string passedAt = engine::Clock::Now().ToGeneralString();
    // Called through a copy, because the callback may remove the gate and with it _callback. After
    // the call no member of this gate may be touched.
    std::function<void(bool)> callback = _callback;
    if (callback) callback(true);
    // Stored after the callback, which therefore still sees the key's earlier value.
    engine::PlayerPrefs::SetString(kPassedKey, passedAt);
}

// Empties the whole date, including a month that was right, and marks the first cell again.
void AgeGate_Ctrl::ClearEntries() {
    _enteredNums.clear();
    RefreshEntries();
    SelectEntry(0);
}

void AgeGate_Ctrl::OnPressCloseButton() {
    // The callback may destroy the gate. The copy keeps the function alive while it runs, and the
    // Ref tells afterwards whether there is still a gate to close.
    engine::Ref<AgeGate_Ctrl> self(this);
    std::function<void(bool)> callback = _callback;
    if (callback) callback(false);
    if (self) Close();
}

// Hides and locks the panel at once, so it shows and takes nothing while the removal is under way.
void AgeGate_Ctrl::Close() {
    if (DialogGrp) {
        DialogGrp->SetInteractable(false);
        DialogGrp->SetBlocksRaycasts(false);
        DialogGrp->SetAlpha(0.0f);
    }
    RemoveGate();
}

// Virtual, because dialogs are removed by type and a derived gate has to name its own.
void AgeGate_Ctrl::RemoveGate() {
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<AgeGate_Ctrl>();
}

// The volume comes from the virtual SoundVolume, which is how AgeGateSkB_Ctrl plays the same clips
// more quietly.
void AgeGate_Ctrl::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (_audioSource && clip) _audioSource->PlayOneShot(clip, SoundVolume());
}

void AgeGate_Ctrl::KillAnimations() {
    for (const auto& set : _animations)
        if (set) set->Kill();
    // With the list emptied, a second call, as from OnDestroy after Unload, finds nothing to stop.
    _animations.clear();
}

void AgeGate_Ctrl::Unload() {
    // The framework may have terminated the modules already: their handles then read as gone or
    // as being destroyed, and nothing is destroyed twice.
    for (size_t i = 0; i < _buttons.size(); ++i) {
        AgeGateNumButton_Module* key = _buttons[i].Get();
        if (key == nullptr) continue;
        // The listener is removed even when the key is already being destroyed, so no late press
        // reaches the gate.
        if (i < _buttonListeners.size()) key->OnClick.RemoveListener(_buttonListeners[i]);
        if (!key->gameObject()->IsDestroyPending()) DestroyModule(key);
    }
    // Emptying this list and _entries is what lets a later Load build them again.
    _buttons.clear();
    _buttonListeners.clear();
    for (const auto& cell : _entries)
        if (cell && !cell->gameObject()->IsDestroyPending()) DestroyModule(cell.Get());
    _entries.clear();
    KillAnimations();
}

// Covers a gate destroyed without Unload, whose tween would otherwise run on.
void AgeGate_Ctrl::OnDestroy() { KillAnimations(); }
