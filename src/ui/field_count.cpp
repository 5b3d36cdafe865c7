/*
 * Writes a followed input field's length and limit onto the Text beside it, rebuilding the whole
 * string on each change.
 */
#include "ui/field_count.h"

#include "platform/runtime/scene_object.h"
#include "platform/text/text_renderer_layout.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui/localization_manager.h"

namespace clay {

void FieldCount::Follow(ui::InputField& field) {
    field_ = Handle<ui::InputField>(&field);
    field.onValueChanged.add([self = Handle<FieldCount>(this)](const std::string&) {
        if (FieldCount* count = self.get()) count->LocalizeText();
    });
    LocalizeText();
}

void FieldCount::LocalizeText() {
    auto* shown = getComponent<ui::Text>();
    const ui::InputField* field = field_.get();
    if (!shown || !field) return;
    // Code points, not bytes: an Arabic letter takes two bytes in UTF-8 but counts as one.
    const size_t used = text::utf8CodePointCount(field->text());
    const std::string count = std::to_string(used) + "/" + std::to_string(field->characterLimit);
    const LocalizationManager* manager = LocalizationManager::instance;
    shown->text = manager ? manager->ConvertNumber(count) : count;
    // A limit of 0 or below is never full; with 24, the colour turns at 24 used, not at 23.
    const bool full =
        field->characterLimit > 0 && used >= static_cast<size_t>(field->characterLimit);
    shown->color = full ? warning : plain;
}

}  // namespace clay
