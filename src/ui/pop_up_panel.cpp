/*
 * Lets pop-ups take turns through one shared slot, popUpOpened. Enabling finds the panel, shrinks
 * it and starts a wait; when the slot is empty the wait starts OpenPanel, which claims it, and
 * then calls OnCustomEnable. Close deactivates the object, and the resulting onDisable releases
 * the slot for the next waiter. The panel is looked up again after a wait, since it may be
 * destroyed in between.
 */
#include "ui/pop_up_panel.h"

#include "platform/core/log.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/image.h"

namespace clay {
namespace {
// A panel being destroyed counts as gone already.
SceneObject* live(const Handle<SceneObject>& panel) {
    SceneObject* o = panel.get();
    return o && !o->isDestroying() ? o : nullptr;
}
}  // namespace

Handle<SceneObject> PopUpPanel::popUpOpened;

ui::Image* PopUpPanel::ownPicture() const {
    return object().getComponent<ui::Image>();
}

void PopUpPanel::onEnable() {
    BackTaker::onEnable();
    if (!_background)
        if (SceneObject* panel = object().findChild("Panel"))
            _background = Handle<SceneObject>(panel);
    SceneObject* panel = live(_background);
    if (!panel) {
        log::warning("The pop-up '" + object().name() + "' has no panel and cannot open");
        return;
    }
    panel->transform().setLocalScale(Vec3(0.0f));
    if (ui::Image* own = ownPicture()) own->setEnabled(false);
    startSequence(WaitToAllPopUpAreClosed());
}

void PopUpPanel::onDisable() {
    BackTaker::onDisable();
    // A pop-up hidden while still waiting does not own the slot and must leave it to the one that
    // does.
    if (popUpOpened.get() == &object()) popUpOpened.reset();
}

bool PopUpPanel::holdsBack() const {
    return popUpOpened.get() == &object();
}

Sequence PopUpPanel::WaitToAllPopUpAreClosed() {
    while (popUpOpened) co_await nextFrame();
    if (!live(_background)) {  // gone while waiting
        log::warning("The pop-up '" + object().name() + "' has no panel to open");
        co_return;
    }
    if (ui::Image* own = ownPicture()) own->setEnabled(true);
    // OpenPanel fills the slot before its first co_await, so the slot is already held when
    // OnCustomEnable runs and when another waiter checks it.
    startSequence(OpenPanel(_background));
    OnCustomEnable();
}

Sequence PopUpPanel::OpenPanel(Handle<SceneObject> panel) {
    SceneObject* shown = live(panel);
    if (!shown) {
        log::warning("The pop-up '" + object().name() + "' has no panel to open");
        co_return;
    }
    popUpOpened = Handle<SceneObject>(&object());
    image = panel;
    object().setActive(true);
    shown->setActive(true);
    shown->transform().setLocalScale(Vec3(1.0f));
    co_await nextFrame();
}

Sequence PopUpPanel::ClosePanel(Handle<SceneObject> panel, bool closeAll) {
    image = panel;
    co_await nextFrame();
    // The panel itself stays inactive after this, so OpenPanel has to activate it as well as
    // restore its scale on the next showing.
    if (SceneObject* hidden = panel.get()) hidden->setActive(false);
    if (closeAll) object().setActive(false);
}

void PopUpPanel::Close() {
    if (object().activeInHierarchy()) startSequence(ClosePanel(_background, true));
}

// --- cloning ------------------------------------------------------------------------

void PopUpPanel::copyPopUpTo(PopUpPanel& copy) const {
    copy._background = _background;
    copy.image = image;
}

void PopUpPanel::remapPopUp(const CloneMap& map) {
    _background = map.remap(_background);
    image = map.remap(image);
}

// A derived pop-up has to add its own type in its override, so the handle copying sits in
// copyPopUpTo for it to reuse.
Component* PopUpPanel::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<PopUpPanel>();
    copyPopUpTo(made);
    return &made;
}

void PopUpPanel::remapClonedReferences(const CloneMap& map) {
    remapPopUp(map);
}

}  // namespace clay
