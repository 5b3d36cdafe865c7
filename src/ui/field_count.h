// FieldCount: how much of an input field's cap its text takes ("9/24"), on
// this object's Text, in the digits of the player's language (Arabic-Indic in
// Arabic), read again at every change of the field's text and of the language.
// At the cap it takes the warning colour, so a name that stops short shows
// where it stops.
#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/runtime/trackable.h"
#include "ui/localized_text.h"

namespace clay {

namespace ui {
class InputField;
}

class FieldCount : public LanguageFollower {
public:
    Color plain;    // scene-set: the count's colour under the cap
    Color warning;  // scene-set: at the cap

    // Counts `field`'s text against its characterLimit from now on.
    void Follow(ui::InputField& field);
    void LocalizeText() override;

private:
    Handle<ui::InputField> field_;
};

}  // namespace clay
