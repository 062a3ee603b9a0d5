#pragma once
// The service locator: one property per manager, each the manager registered under exactly
// that class with the start-up director, or nullptr before registration (or without a
// director). Nothing is cached; every call asks the director.
//
// Every layer may call the properties, so the managers are only declared here. A property
// finds its manager through the lookup wired for its class: the start-up wires all of them
// (core/startup/ManagerWiring.cpp); a test of a lower layer wires those it uses with Wire<T>().
// An unwired property reads nullptr.

#include <functional>
#include <typeindex>
#include <typeinfo>

#include "core/util/RunValue.h"

class ManagerBase;

class StartManager;
class DialogManager;
class AssetManager;
class ArtOrganizer;
class LocationManager;
class PermissionsManager;
class SoundManager;
class MusicManager;
class InputManager;
class KeystrokeManager;
class PetBuilder;
class DataManager;
class OnBoardingManager;
class SaveManager;
class UnlockManager;
class LocalizationManager;
class PetBubbleManager;
class AnalyticsManager;
class SessionManager;
class MiniGameManager;
class SeasonalContentManager;
class OnboardingManager;

class Manager {
public:
    Manager() = delete;

    // Set by a place scene that starts the app on its own: the entry point then skips the
    // splash, the start delay and the title screen. False for every new engine.
    struct EditorAltStartTag;
    static inline RunValue<bool, EditorAltStartTag> EditorAltStart;

    static ::StartManager* StartManager();
    static ::DialogManager* DialogManager();
    static ::AssetManager* AssetManager();
    static ::ArtOrganizer* ArtOrganizer();
    static ::LocationManager* LocationManager();
    static ::PermissionsManager* PermissionsManager();
    static ::SoundManager* SoundManager();
    static ::MusicManager* MusicManager();
    static ::InputManager* InputManager();
    static ::KeystrokeManager* KeystrokeManager();
    static ::PetBuilder* PetBuilder();
    static ::DataManager* DataManager();
    static ::OnBoardingManager* OnBoardingManager();
    static ::SaveManager* SaveManager();
    static ::UnlockManager* UnlockManager();
    static ::LocalizationManager* LocalizationManager();
    static ::PetBubbleManager* PetBubbleManager();
    static ::AnalyticsManager* AnalyticsManager();
    static ::SessionManager* SessionManager();
    static ::MiniGameManager* MiniGameManager();
    static ::SeasonalContentManager* SeasonalContentManager();
    static ::OnboardingManager* OnboardingManager();

    // Wires the property of class T (complete where this is called) to the director's lookup.
    template <class T>
    static void Wire() {
        Lookup<T>() = [] { return dynamic_cast<T*>(Registered(std::type_index(typeid(T)))); };
    }

private:
    // The manager registered with the director under exactly that class, or nullptr.
    static ManagerBase* Registered(std::type_index managerClass);

    template <class T>
    static std::function<T*()>& Lookup() {
        static std::function<T*()> lookup;
        return lookup;
    }

    template <class T>
    static T* Find() {
        const std::function<T*()>& lookup = Lookup<T>();
        return lookup ? lookup() : nullptr;
    }
};
