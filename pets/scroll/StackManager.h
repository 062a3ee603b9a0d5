#pragma once
// The stacks of one scroll scene: creates them (ids count up from 0 and are never reused),
// grows them, judges a snowman at its finished size, snaps a carried item over a stack's top
// and takes items out, pushing the ones above off. Stacks are not saved.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "pets/scroll/SceneStack.h"

class LumoTweenSet;
class SceneMovable;
class SceneStackable;
class ScrollScene;

class StackManager {
public:
    void Initialize(ScrollScene* scene);
    // A stack with the item as its base; its id.
    std::string CreateStack(SceneStackable* baseItem);
    // An unknown id does nothing.
    void AddItemToStack(const std::string& id, SceneStackable* item);
    // Starts moving the carried item over the stack's top; false (and callBack(false)) for an
    // unknown id.
    bool SnapToStack(const std::string& id, SceneStackable* item, std::function<void(bool)> callBack = {});
    // Takes the item out; the items above it are pushed off first.
    void RemoveObjectFromStack(SceneStackable* item);
    // An item let go while its snap runs: the snap stops.
    void HandleDrop(SceneMovable* movable);
    void Terminate();

    SceneStack* Find(const std::string& id);
    const std::map<std::string, SceneStack>& Stacks() const { return _stacks; }
    // The stack being taken apart, or empty; landings never join it.
    const std::string& Dismantling() const { return _dismantling; }
    const std::shared_ptr<LumoTweenSet>& DragAnim() const { return _dragAnim; }
    // The stack the running snap heads for (empty when none runs).
    std::string SnapTarget() const { return _dragAnim ? _snapTarget : std::string(); }

private:
    // One removal from the top; true when it is done (the stack emptied or the item itself left).
    bool RemoveTop(const std::string& id, const SceneStackable* item);
    void PushOff(SceneStackable* top);

    engine::Ref<ScrollScene> _scene;
    int _idCount = 0;
    std::shared_ptr<LumoTweenSet> _dragAnim;
    std::map<std::string, SceneStack> _stacks;
    std::string _dismantling;
    std::string _snapTarget;
    std::shared_ptr<int> _life = std::make_shared<int>(0);  // end actions check it is still there
};
