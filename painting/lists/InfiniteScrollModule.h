#pragma once
// The base of every item panel of an InfiniteScroll. The list creates panels from its owner's
// module templates, binds them with SetData and destroys them through the owner whenever their
// slot wraps, so a panel lives only as long as its slot keeps it.
//
// SetData must store the item in BaseData and its id in _id and name the object after the id;
// Select must mark the panel selected. Select returns false with a message when the selection
// could not be made; the list then unselects the panel and stays usable.

#include <memory>
#include <string>

#include "content/tables/BaseInventoryData.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "places/dialogs/DialogModule.h"

namespace engine {
class GameObject;
}

class InfiniteScrollModule : public DialogModule {
public:
    using Item = std::shared_ptr<BaseInventoryData>;

    // The group divider graphic of the panel (optional).
    engine::Ref<engine::GameObject> Divider;
    Item BaseData;

    const std::string& Id() const { return _id; }
    bool InstantReturnOnRelease() const { return _returnOnRelease; }
    void SetInstantReturnOnRelease(bool instant) { _returnOnRelease = instant; }
    bool IsSelected() const { return _selected; }
    bool HasDivider() const;

    virtual void SetData(const Item& item) = 0;
    // Clears the selected mark.
    virtual void Reset();
    virtual void SetDivider(bool active, bool top);
    virtual bool Select(std::string& failure) = 0;
    virtual void Unselect() = 0;
    virtual void MarkSelected() = 0;
    virtual void Focus() {}
    virtual void Unfocus() {}
    virtual void Touch() {}
    // The panel left the list; selects it by default.
    virtual void DragOut();
    virtual void OnDrag(const engine::Vector3& pos, const engine::Vector3& delta) {
        (void)pos;
        (void)delta;
    }
    virtual void ReleaseDragOut(const engine::Vector2& pos) { (void)pos; }
    virtual void ReturnToDrawer() {}

    // The shared selection bounce (tag "bounce"): 0.8 then 1, marks the panel selected and plays
    // the press sound.
    void DefaultSelectAnim();
    // Plays the release sound.
    void DefaultUnselectAnim();

protected:
    // The item as a T, bound to this panel (BaseData, _id, the object's name); null, with `error`
    // logged and nothing bound, when it is not a T.
    template <typename T>
    std::shared_ptr<T> BindAs(const Item& item, const char* error) {
        auto data = std::dynamic_pointer_cast<T>(item);
        if (data)
            Bind(item);
        else
            LogBindError(error);
        return data;
    }

    bool _selected = false;
    std::string _id;
    bool _soloDragging = false;
    bool _returnOnRelease = true;

private:
    void Bind(const Item& item);
    static void LogBindError(const char* error);
};
