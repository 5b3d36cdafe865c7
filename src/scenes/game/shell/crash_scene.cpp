// The blocking scene, "CrashScene": it replaces the game when this version may
// not be played on the device (a start gate or the remote version lock). A
// card says so and offers the game's page in the store of this build.
#include "platform/render/camera.h"
#include "platform/runtime/runtime.h"
#include "platform/services/link_opener.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/text.h"
#include "scenes/game/game_scenes.h"
#include "scenes/kit/buttons.h"
#include "ui/localization_manager.h"
#include "ui/store_links.h"

namespace clay::scenes {
using namespace kit;

void buildCrashScene(Runtime& rt) {
    rt.createObject("Localization").addComponent<LocalizationManager>();
    auto& camera = rt.createObject("Main Camera").addComponent<Camera>();
    camera.backgroundColor = content::palette::cream;

    ui::Canvas& canvas = ui::createCanvas(rt, "CrashCanvas");
    SceneObject& root = canvas.object();
    auto& pictures = root.addComponent<Pictures>();
    backdrop(rt, root, pictures);

    studioMark(rt, root, {0, 600}, 240, pictures);
    SceneObject& body = card(rt, root, "Card", {0, -120}, {936, 860}, pictures.panel());
    picture(rt, body, "Lock", pictures.icon(content::IconKind::Lock), {0, 270}, {176, 176});
    label(rt, body, "Title", "This version of the game is no longer available.", {0, 70},
          {820, 200}, 56, true)
        .lineSpacing = style::card.lineSpacing;
    label(rt, body, "Text", "Please update the game from the store to keep playing.", {0, -110},
          {780, 150}, type::body, false, content::palette::mutedText)
        .lineSpacing = style::card.lineSpacing;
    ui::Button& update = textButton(rt, body, "UpdateButton", "Update", {0, -290}, {640, 140},
                                    pictures, Face::Primary, std::nullopt, kCentre, style::card);
    update.onClick.add([] {
        const std::string store = PreferenceStore::shared().getString("store");
        LinkOpener::open(StoreLinks{}.linkFor(store));
    });
}

}  // namespace clay::scenes
