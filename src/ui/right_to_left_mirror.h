// RightToLeftMirror: mirrors a row in a right-to-left language. While the
// current language reads right to left, each direct child's horizontal place
// is reflected about the middle of this object (anchors, pivot and anchored x)
// and each child text aligned to one side is aligned to the other; back in a
// left-to-right language everything returns to where it was authored. A coin
// counter thus shows its icon before the number in English and after it in
// Arabic. It follows every language change while enabled, like the localized
// texts, and a hidden row catches up when shown. Children placed by a layout
// group are the group's to place: a horizontal group on this object lines them
// up from the last instead (the first child at the right, its alignment
// mirrored), a grid starts from the other top corner (its padding and alignment
// mirrored), any other group is left alone. Code that places a child of a
// mirrored row by its authored left-to-right place goes through place(). Objects in `flipped`
// (a back arrow) are turned to face the other way while mirrored, about
// their pivot: give them a pivot in their middle.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/trackable.h"
#include "ui/localized_text.h"

namespace clay {

class RightToLeftMirror : public LanguageFollower {
public:
    std::vector<Handle<SceneObject>> flipped;  // scene-set

    // Mirrors or restores the children to suit the current language.
    void LocalizeText() override;
    bool mirrored() const { return mirrored_; }
    // Puts `child` at its authored (left-to-right) place `at`, mirrored when its
    // parent's row is: the place code sets again after the row was mirrored.
    static void place(SceneObject& child, Vec2 at);

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

private:
    void flip();
    bool mirrored_ = false;
};

}  // namespace clay
