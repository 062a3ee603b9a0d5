#pragma once
// The event kinds of the signal bus and the fixed argument shape of each kind.
//
// Argument types that belong to other subsystems are only declared here; the bus
// forwards them and never looks inside. Components travel as raw pointers, records
// as const references, texts as std::string. Enumerations are declared opaque with
// an int underlying type: their defining headers must use `enum class X : int`.
//
// Contract (value kind: listener parameters; "none" = no argument):
//   0 ScreenOrientationChanged: OrientationType (Portrait when height >= width)
//   1 GameStartUpComplete: none
//   2 LocationLeaving: LocationController* (the place being left)
//   3 LocationEnterFinishing: std::string from, std::string to (place names)
//   4 LocationEnterComplete: none
//   5 LocationInitialized: LocationController* (the new place)
//   6 FiveFingerTouch: none
//   7 EnvObjectDrop: SceneMovable* (the dropped object)
//   8 TriggerReaction: const ReactInfo&
//   9 TriggerInvestigate: const InvestigateInfo&
//  10 SelectColoringTool: ToolType
//  11 RefreshColoringPage: none
//  12 PlacedSticker: Sticker*
//  13 Undo: none
//  14 Redo: none
//  15 TransformStickerEnd: Sticker*
//  16 DrawSticker: Sticker*
//  17 ColoringToolsOpened: none
//  18 SelectBrush: std::string (brush id)
//  19 SelectColor: const SwatchData&
//  20 SelectStampColor: const SwatchData&
//  21 UndoItemAdded: none
//  22 SelectPattern: std::string (pattern id)
//  23 SelectStamp: const StampItem&
//  24 SelectSticker: const StickerItem&, const engine::Vector2& (position, zero from some senders)
//  25 TracingRedrawComplete: no shape (never sent or heard)
//  26 TransformStickerStart: Sticker*
//  27 RemoveActiveSticker: none
//  28 RemovedSticker: Sticker*
//  29 DragSticker: const StickerItem&
//  30 ColoringStrokeSaved: none
//  31 ColoringDrawerClosed: ColorDrawer
//  32 SelectEffect: const EffectItem&
//  33 SelectAdvance: std::string ("" to go on, "Habitat" or "Wash")
//  34 PetWashReset: none
//  35 SelectPet: std::string (pet id)
//  36 SelectPetAnimation: AnimType, bool loop
//  37 SelectTexture: engine::Texture2D* (the skin to show)
//  38 AppliedPetTexture: std::string (sent empty)
//  39 TreatRemoved: PetTreat* (the treat eaten)
//  40 NewEnvObject: SceneObject*
//  41 PetAnimationEnter: AnimType
//  42 PetAnimationEnd: AnimType
//  43 ScrubPet: bool (true when scrubbing starts, false when it stops)
//  44 PermissionAskGranted: PermissionType
//  45 PermissionAskDenied: PermissionType
//  46 PermissionGranted: PermissionType
//  47 PermissionDenied: PermissionType
//  48 StartSlideRace: none
//  49 SnowballThrown: none
//  50 RewardEarned: InvType
//  51 MeterReachedFillTarget: float (the fill target reached)
//  52 DialogManagerInitialized: none
//  53 PetReactTrigger: PetReactTrigger, const PetReaction& (reaction template)
//  54 AddPetOpened: none
//  55 ControlARPet: no shape (never sent or heard)
//  56 ScanDialogOpened: none
//  57 LockedColorSelect: ToolType

#include <cstdint>
#include <string>

#include "core/util/EnumUtils.h"
#include "engine/math/Vector2.h"

namespace engine {
class Texture2D;
}  // namespace engine

// Components.
class LocationController;
class SceneMovable;
class SceneObject;
class Sticker;
class PetTreat;

// Records.
struct ReactInfo;
struct InvestigateInfo;
class SwatchData;
class StampItem;
class StickerItem;
class EffectItem;
struct PetReaction;

// Enumerations.
enum class OrientationType : int;
enum class ToolType : int;
enum class ColorDrawer : int;
enum class AnimType : int;
enum class PermissionType : int;
enum class InvType : int;
enum class PetReactTrigger : int;

enum class SignalType : int32_t {
    ScreenOrientationChanged = 0,
    GameStartUpComplete = 1,
    LocationLeaving = 2,
    LocationEnterFinishing = 3,
    LocationEnterComplete = 4,
    LocationInitialized = 5,
    FiveFingerTouch = 6,
    EnvObjectDrop = 7,
    TriggerReaction = 8,
    TriggerInvestigate = 9,
    SelectColoringTool = 10,
    RefreshColoringPage = 11,
    PlacedSticker = 12,
    Undo = 13,
    Redo = 14,
    TransformStickerEnd = 15,
    DrawSticker = 16,
    ColoringToolsOpened = 17,
    SelectBrush = 18,
    SelectColor = 19,
    SelectStampColor = 20,
    UndoItemAdded = 21,
    SelectPattern = 22,
    SelectStamp = 23,
    SelectSticker = 24,
    TracingRedrawComplete = 25,
    TransformStickerStart = 26,
    RemoveActiveSticker = 27,
    RemovedSticker = 28,
    DragSticker = 29,
    ColoringStrokeSaved = 30,
    ColoringDrawerClosed = 31,
    SelectEffect = 32,
    SelectAdvance = 33,
    PetWashReset = 34,
    SelectPet = 35,
    SelectPetAnimation = 36,
    SelectTexture = 37,
    AppliedPetTexture = 38,
    TreatRemoved = 39,
    NewEnvObject = 40,
    PetAnimationEnter = 41,
    PetAnimationEnd = 42,
    ScrubPet = 43,
    PermissionAskGranted = 44,
    PermissionAskDenied = 45,
    PermissionGranted = 46,
    PermissionDenied = 47,
    StartSlideRace = 48,
    SnowballThrown = 49,
    RewardEarned = 50,
    MeterReachedFillTarget = 51,
    DialogManagerInitialized = 52,
    PetReactTrigger = 53,
    AddPetOpened = 54,
    ControlARPet = 55,
    ScanDialogOpened = 56,
    LockedColorSelect = 57,
};

inline constexpr int SignalTypeCount = 58;

ENUM_NAMES(SignalType, ScreenOrientationChanged, GameStartUpComplete, LocationLeaving, LocationEnterFinishing,
           LocationEnterComplete, LocationInitialized, FiveFingerTouch, EnvObjectDrop, TriggerReaction,
           TriggerInvestigate, SelectColoringTool, RefreshColoringPage, PlacedSticker, Undo, Redo,
           TransformStickerEnd, DrawSticker, ColoringToolsOpened, SelectBrush, SelectColor, SelectStampColor,
           UndoItemAdded, SelectPattern, SelectStamp, SelectSticker, TracingRedrawComplete, TransformStickerStart,
           RemoveActiveSticker, RemovedSticker, DragSticker, ColoringStrokeSaved, ColoringDrawerClosed,
           SelectEffect, SelectAdvance, PetWashReset, SelectPet, SelectPetAnimation, SelectTexture,
           AppliedPetTexture, TreatRemoved, NewEnvObject, PetAnimationEnter, PetAnimationEnd, ScrubPet,
           PermissionAskGranted, PermissionAskDenied, PermissionGranted, PermissionDenied, StartSlideRace,
           SnowballThrown, RewardEarned, MeterReachedFillTarget, DialogManagerInitialized, PetReactTrigger,
           AddPetOpened, ControlARPet, ScanDialogOpened, LockedColorSelect)

// The member name, or the decimal value for a value outside the enumeration.
inline std::string SignalTypeName(SignalType kind) { return EnumUtils::ToString(kind); }

// The listener parameter types of a kind, in order (zero, one or two).
template <typename... Params>
struct SignalArgs {
    static constexpr int Arity = static_cast<int>(sizeof...(Params));
};

// The shape of a kind that is never sent or heard; the typed bus calls refuse it.
struct NoSignalShape {};

// SignalShape<K>::Args is the kind's SignalArgs (or NoSignalShape).
template <SignalType Kind>
struct SignalShape;

#define SIGNAL_SHAPE(kind, ...)                \
    template <>                                \
    struct SignalShape<SignalType::kind> {     \
        using Args = SignalArgs<__VA_ARGS__>;  \
    }

SIGNAL_SHAPE(ScreenOrientationChanged, OrientationType);
SIGNAL_SHAPE(GameStartUpComplete);
SIGNAL_SHAPE(LocationLeaving, LocationController*);
SIGNAL_SHAPE(LocationEnterFinishing, std::string, std::string);
SIGNAL_SHAPE(LocationEnterComplete);
SIGNAL_SHAPE(LocationInitialized, LocationController*);
SIGNAL_SHAPE(FiveFingerTouch);
SIGNAL_SHAPE(EnvObjectDrop, SceneMovable*);
SIGNAL_SHAPE(TriggerReaction, const ReactInfo&);
SIGNAL_SHAPE(TriggerInvestigate, const InvestigateInfo&);
SIGNAL_SHAPE(SelectColoringTool, ToolType);
SIGNAL_SHAPE(RefreshColoringPage);
SIGNAL_SHAPE(PlacedSticker, Sticker*);
SIGNAL_SHAPE(Undo);
SIGNAL_SHAPE(Redo);
SIGNAL_SHAPE(TransformStickerEnd, Sticker*);
SIGNAL_SHAPE(DrawSticker, Sticker*);
SIGNAL_SHAPE(ColoringToolsOpened);
SIGNAL_SHAPE(SelectBrush, std::string);
SIGNAL_SHAPE(SelectColor, const SwatchData&);
SIGNAL_SHAPE(SelectStampColor, const SwatchData&);
SIGNAL_SHAPE(UndoItemAdded);
SIGNAL_SHAPE(SelectPattern, std::string);
SIGNAL_SHAPE(SelectStamp, const StampItem&);
SIGNAL_SHAPE(SelectSticker, const StickerItem&, const engine::Vector2&);
SIGNAL_SHAPE(TransformStickerStart, Sticker*);
SIGNAL_SHAPE(RemoveActiveSticker);
SIGNAL_SHAPE(RemovedSticker, Sticker*);
SIGNAL_SHAPE(DragSticker, const StickerItem&);
SIGNAL_SHAPE(ColoringStrokeSaved);
SIGNAL_SHAPE(ColoringDrawerClosed, ColorDrawer);
SIGNAL_SHAPE(SelectEffect, const EffectItem&);
SIGNAL_SHAPE(SelectAdvance, std::string);
SIGNAL_SHAPE(PetWashReset);
SIGNAL_SHAPE(SelectPet, std::string);
SIGNAL_SHAPE(SelectPetAnimation, AnimType, bool);
SIGNAL_SHAPE(SelectTexture, engine::Texture2D*);
SIGNAL_SHAPE(AppliedPetTexture, std::string);
SIGNAL_SHAPE(TreatRemoved, PetTreat*);
SIGNAL_SHAPE(NewEnvObject, SceneObject*);
SIGNAL_SHAPE(PetAnimationEnter, AnimType);
SIGNAL_SHAPE(PetAnimationEnd, AnimType);
SIGNAL_SHAPE(ScrubPet, bool);
SIGNAL_SHAPE(PermissionAskGranted, PermissionType);
SIGNAL_SHAPE(PermissionAskDenied, PermissionType);
SIGNAL_SHAPE(PermissionGranted, PermissionType);
SIGNAL_SHAPE(PermissionDenied, PermissionType);
SIGNAL_SHAPE(StartSlideRace);
SIGNAL_SHAPE(SnowballThrown);
SIGNAL_SHAPE(RewardEarned, InvType);
SIGNAL_SHAPE(MeterReachedFillTarget, float);
SIGNAL_SHAPE(DialogManagerInitialized);
SIGNAL_SHAPE(PetReactTrigger, PetReactTrigger, const PetReaction&);
SIGNAL_SHAPE(AddPetOpened);
SIGNAL_SHAPE(ScanDialogOpened);
SIGNAL_SHAPE(LockedColorSelect, ToolType);

#undef SIGNAL_SHAPE

template <>
struct SignalShape<SignalType::TracingRedrawComplete> {
    using Args = NoSignalShape;
};
template <>
struct SignalShape<SignalType::ControlARPet> {
    using Args = NoSignalShape;
};
