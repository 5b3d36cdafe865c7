// PopUpPanel: the base of pop-ups that queue behind each other; at most one
// of them is open at a time. Showing a pop-up's object opens it: its panel
// (_background, or the child named "Panel") shrinks to nothing and the
// object's own picture (a shade, when it has one) goes off while another
// pop-up holds the class-level slot popUpOpened; as soon as the slot is free
// the pop-up takes it in the same step (no other waiting pop-up can slip in),
// shows its panel at full size and calls OnCustomEnable. With the slot free
// this all happens in the frame the object is shown.
//
// Hiding the pop-up's object, or destroying it, frees the slot; hiding only
// its panel (ClosePanel with closeAll false) leaves the pop-up open. Waiting
// pop-ups open one after another in the order their waits resume.
// A pop-up with no panel cannot open: it warns and never takes the slot, so
// the pop-ups after it are not held up. Main thread only.
//
// While it is open (holding the slot, not while it waits) the pop-up takes
// the back key before the screen behind it (a ui::BackTaker): Back runs
// InvokeBackEvent, which closes it unless a pop-up says otherwise.
#pragma once

#include "platform/runtime/trackable.h"
#include "platform/ui/back_taker.h"

namespace clay {

namespace ui {
class Image;
}

class PopUpPanel : public ui::BackTaker {
public:
    // The object of the pop-up that is open now.
    static Handle<SceneObject> popUpOpened;

    Handle<SceneObject> _background;  // scene-set, else the child "Panel"
    Handle<SceneObject> image;        // the panel the last open or close worked on

    // Called each time the pop-up has just opened.
    virtual void OnCustomEnable() {}
    // What the back key does while the pop-up is open: Close().
    virtual void InvokeBackEvent() { Close(); }
    // Closes the panel and the pop-up (when its object is shown).
    virtual void Close();

    Sequence OpenPanel(Handle<SceneObject> panel);
    Sequence ClosePanel(Handle<SceneObject> panel, bool closeAll);
    Sequence WaitToAllPopUpAreClosed();

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;
    bool holdsBack() const override;
    void back() override { InvokeBackEvent(); }

    void copyPopUpTo(PopUpPanel& copy) const;
    void remapPopUp(const CloneMap& map);

private:
    ui::Image* ownPicture() const;
};

}  // namespace clay
