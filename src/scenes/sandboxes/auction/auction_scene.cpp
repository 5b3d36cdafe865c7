// The auction sandbox (`--scene auction`): a pot thrown, fired and glazed on
// the wheel is saved to the library and sold at the animated auction. The
// header shows the pot's name, the rising bid and its dots; three bidders'
// hands slide in from the sides; the sold mark and the collect button
// ("CollectButton") come last, and collecting fills the coin container shown
// below. Laid out for the 1080 x 1920 reference.
#include "library/data_pottery_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/text.h"
#include "scenes/game/auction/auction_screen.h"
#include "scenes/game/wheel_rig/studio_stage.h"
#include "scenes/kit/pictures.h"
#include "scenes/sandboxes/auction/auction_sandbox.h"
#include "scenes/sandboxes/sandbox_scenes.h"
#include "ui/localization_manager.h"
#include "ui/localized_text.h"

namespace clay::scenes {

void buildAuctionScene(Runtime& rt) {
    rt.createObject("Localization").addComponent<LocalizationManager>();
    WheelRig rig = buildWheelRig(rt);
    StudioStage stage = stageTheWheel(rt, rig, Framing::Auction);
    if (rig.catalogue && rig.catalogue->textureBackgroundHolder.size() > 1 &&
        !rig.catalogue->textureBackgroundHolder[1].textures.empty()) {
        showBackdrop(*stage.backdrop, *rig.catalogue->textureBackgroundHolder[1].textures[0].get());
    }
    auto& pictures = rt.createObject("Pictures").addComponent<kit::Pictures>();
    auto& sandbox = rt.createObject("Auction sandbox").addComponent<AuctionSandbox>();
    sandbox.rig = rig;

    ui::Canvas& canvas = ui::createCanvas(rt, "AuctionCanvas");
    const AuctionScreen screen = buildAuctionScreen(rt, canvas.object(), pictures);
    sandbox.auction = screen.auction;
    sandbox.potName = screen.potName;
    sandbox.container = screen.container->object().getComponent<LocalizedTextNumber>();
}

}  // namespace clay::scenes
