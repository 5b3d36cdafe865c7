#include "scenes/game/main_game/save_pop_up.h"

#include "content/palette.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/kit/buttons.h"
#include "ui/button_sound_effect.h"
#include "ui/field_count.h"
#include "ui/pop_up_panel.h"
#include "ui/right_to_left_mirror.h"

namespace clay::scenes {

using namespace clay::ui;
using namespace kit;
using content::IconKind;
using ui::Image;  // not the pixel buffer
namespace palette = content::palette;

namespace {
constexpr int kNameLimit = 24;  // code points; a name still fits its library entry in two words
// From the top: the close button, the title, the field and the two buttons (120 high each,
// 24 apart), 48 under the last; the panel ends above the pot of the camera's view.
constexpr float kRow = 120;
constexpr float kCountWidth = 120;  // "24/24" at the field's end
constexpr float kTextWidth = 732 - kCountWidth;
constexpr float kPanelHeight = 738;
}  // namespace

SavePopUp buildSavePopUp(Runtime& rt, SceneObject& parent, kit::Pictures& pictures) {
    SavePopUp s;
    SceneObject& root = shade(rt, parent, "SavePopUp");
    auto& popUp = root.addComponent<PopUpPanel>();
    // Near the top, so the pot stays in sight below it and a phone's keyboard leaves it clear.
    SceneObject& body =
        panel(rt, root, "Panel", {0, -kMargin}, {900, kPanelHeight}, pictures, kTop);
    Button& close = iconButton(rt, body, "SaveCloseButton", IconKind::Close, {-30, -30}, pictures,
                               Face::Secondary, kTopRight);
    label(rt, body, "Title", "Name your pot", {0, 157}, {780, 100}, type::title, true);

    SceneObject& field = createElement(rt, "PotNameField", &body, {0, 27}, {780, kRow});
    Image& well = slicedChild(rt, field, "Well", pictures.field());
    well.raycastTarget = true;
    Image& focus = slicedChild(rt, field, "Focus", pictures.fieldFocus());
    // The name keeps clear of the count at the field's end.
    Text& typed = label(rt, field, "Text", "", {-kCountWidth / 2, 0}, {kTextWidth, kRow - 12},
                        type::body, true);
    auto& caret =
        createElement(rt, "Caret", &typed.object(), {0, 0}, {6, 60}).addComponent<Image>();
    caret.color = palette::terracotta;
    caret.raycastTarget = false;
    Text& hint = label(rt, field, "Placeholder", "Type a name...", {-kCountWidth / 2, 0},
                       {kTextWidth, kRow - 12}, type::body, false, palette::mutedText);
    Text& count = label(rt, field, "Count", "", {-24, 0}, {kCountWidth, kRow - 12}, type::small,
                        false, palette::mutedText, kRight);
    ui::rectOf(count.object()).setPivot(kRight);
    auto& input = field.addComponent<InputField>();
    input.textComponent = Handle<Text>(&typed);
    input.placeholder = Handle<Graphic>(&hint);
    input.targetGraphic = Handle<Graphic>(&well);
    input.caret = Handle<Graphic>(&caret);
    input.focusLook = Handle<Graphic>(&focus);
    input.characterLimit = kNameLimit;
    // The count shows how much of the name the field takes, in the language's digits; at the
    // cap it turns to the warning colour, so a name that stops short shows where it stops.
    auto& counter = count.object().addComponent<FieldCount>();
    counter.plain = palette::mutedText;
    counter.warning = palette::brick;
    counter.Follow(input);
    // Right to left the count is at the field's left end and the name keeps clear of it there;
    // the close button takes the panel's other top corner.
    field.addComponent<RightToLeftMirror>();
    body.addComponent<RightToLeftMirror>();

    Button& save = textButton(rt, body, "SaveToLibraryButton", "Save to Library", {0, -117},
                              {780, kRow}, pictures, Face::Primary, IconKind::Save);
    Button& sell = textButton(rt, body, "SaveAndSellButton", "Sell at Auction", {0, -261},
                              {780, kRow}, pictures, Face::Warning, IconKind::Sell);
    auto& guard = field.addComponent<UIInputDisabler>();
    guard.toDeactivate = Handle<Button>(&save);
    guard.toDeactivate1 = Handle<Button>(&sell);
    close.onClick.add([&popUp] { popUp.Close(); });
    root.setActive(false);

    s.savePotteryPanel = &root;
    s.popUp = &popUp;
    s.nameField = &input;
    s.guard = &guard;
    s.saveToLibraryButton = &save;
    s.saveAndSellButton = &sell;
    s.closeButton = &close;
    return s;
}

}  // namespace clay::scenes
