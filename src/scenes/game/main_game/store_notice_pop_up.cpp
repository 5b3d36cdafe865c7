/*
 * Builds a canvas of its own at the notice order, puts the StoreNotice on that canvas and hangs a
 * shaded pop-up below it, switched off. The notice gets its two handles, to the pop-up's animation
 * and to the localized sentence, once both exist, and the OK button closes through the same
 * animation.
 */
#include "scenes/game/main_game/store_notice_pop_up.h"

#include "content/palette.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/game/main_game/canvas_order.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/widgets.h"
#include "ui/localized_text.h"
#include "ui/pop_up_animation.h"
#include "ui/store_notice.h"

namespace clay::scenes {

using namespace kit;

StoreNotice& buildStoreNotice(Runtime& rt, kit::Pictures& pictures) {
    ui::Canvas& canvas = ui::createCanvas(rt, "NoticeCanvas", canvas_order::kNotice);
    // On the canvas, which is always active: the notice must wake to be reached.
    auto& notice = canvas.object().addComponent<StoreNotice>();

    SceneObject& root = shade(rt, canvas.object(), "StoreNotice");
    SceneObject& body = panel(rt, root, "Panel", {0, 0}, {880, 640}, pictures);
    ui::Text& sentence = label(rt, body, "Text", "", {0, 80}, {760, 380}, type::body, false);
    sentence.horizontalOverflow = ui::HorizontalWrapMode::Wrap;
    auto& localized = sentence.object().addComponent<LocalizedText>();
    ui::Button& ok = textButton(rt, body, "StoreNoticeOkButton", "OK", {0, -220},
                                {420, kButtonHeight}, pictures, Face::Primary);

    auto& animation = root.addComponent<PopUpAnimation>();
    // Looked up on the root, so this relies on shade() having put an Image there.
    animation.background = Handle<ui::Image>(root.getComponent<ui::Image>());
    animation.panelHolder = Handle<SceneObject>(&body);
    // The lambda keeps a reference to the animation, which sits on the root above the button, so
    // the root must live as long as the button.
    ok.onClick.add([&animation] { animation.ClosePanel(); });
    root.setActive(false);

    notice.popUp = Handle<PopUpAnimation>(&animation);
    notice.text = Handle<LocalizedText>(&localized);
    return notice;
}

}  // namespace clay::scenes
