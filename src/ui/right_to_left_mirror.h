// RightToLeftMirror: mirrors a row in a right-to-left language. While the
// current language reads right to left, each direct child's horizontal place
// is reflected about the middle of this object (anchors, pivot and anchored x)
// and each child text aligned to one side is aligned to the other; back in a
// left-to-right language everything returns to where it was authored. A coin
// counter thus shows its icon before the number in English and after it in
// Arabic. It follows every language change while enabled, like the localized
// texts, and a hidden row catches up when shown. Children placed by a layout
// group are the group's to place and are left alone. Objects in `flipped`
// (a back arrow) are turned to face the other way while mirrored, about
// their pivot: give them a pivot in their middle.
#pragma once

#include <vector>

#include "platform/runtime/trackable.h"
#include "ui/localized_text.h"

namespace clay {

class RightToLeftMirror : public LanguageFollower {
public:
    std::vector<Handle<SceneObject>> flipped;  // scene-set

    // Mirrors or restores the children to suit the current language.
    void LocalizeText() override;
    bool mirrored() const { return mirrored_; }

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

private:
    void flip();
    bool mirrored_ = false;
};

}  // namespace clay
