/*
 * Prepares a pot and puts it up for sale as a sequence spread over frames. start() connects the
 * coin display, begins the shaping and passes its handle to OpenTheSale, which waits for it before
 * firing, glazing, saving and opening the auction. Saving comes after glazing so that the record
 * is taken from the finished pot.
 */
#include "scenes/auction/auction_sandbox.h"

#include <vector>

#include "content/glaze_colors.h"
#include "content/preset_shapes.h"
#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/core/log.h"
#include "platform/runtime/scene_object.h"
#include "ui/localized_text.h"
#include "ui/ui_auction_panel.h"
#include "wheel/rotate.h"
#include "wheel/touch_control.h"

namespace clay::scenes {

void AuctionSandbox::start() {
    if (rig.prices) {
        rig.prices->UpdateGroups();
        // The callback holds a handle instead of `this`, so a coin change after this component is
        // gone does nothing.
        Handle<AuctionSandbox> self(this);
        rig.prices->OnContainerCoinsChanged.add([self](std::int64_t coins) {
            if (AuctionSandbox* s = self.get(); s && s->container) s->container->SetNumber(coins);
        });
        // The callback reports later changes only, so the present amount is set by hand.
        if (container) container->SetNumber(rig.prices->coinsContainer());
    }
    startSequence(OpenTheSale(throwThePot()));
}

// An amphora, morphed from the lump as a preset pick does, then fired.
SequenceHandle AuctionSandbox::throwThePot() {
    const std::vector<content::PresetShape> presets = content::makePresetShapes();
    // Fallback when no preset has the name; the list must hold at least one.
    const content::PresetShape* amphora = &presets.front();
    for (const auto& preset : presets)
        if (preset.name == "amphora") amphora = &preset;
    rig.touch->estimatedPrice = 50.0f;
    rig.rotate->rotationSpeed = 20.0f;
    rig.rotate->UserInput = true;
    return rig.touch->ResetPotteryToInit(amphora->shape, amphora->scale);
}

Sequence AuctionSandbox::OpenTheSale(SequenceHandle shaping) {
    co_await shaping;
    rig.touch->StartEditing(false);
    rig.touch->SetFiredtexture();
    co_await nextFrame();  // the painter's layers are made
    DynamicTexture& painter = *rig.painter;
    if (Texture* colours = painter.coloring.get()) {
        // The lower half glazed in the catalogue's third glaze.
        const auto glazes = content::makeColors();
        const Color glaze = glazes.size() > 2 ? glazes[2].color : Color{0.3f, 0.5f, 0.6f, 1};
        // Rows count from 0 and the division rounds down: of 257 rows, 128 are glazed. Without a
        // colouring texture the pot is saved unglazed.
        const int rows = colours->height() / 2;
        colours->setPixels(
            0, 0, colours->width(), rows,
            std::vector<Color32>(static_cast<size_t>(colours->width() * rows), glaze.to32()));
        colours->apply();
    }
    // Without a catalogue or an auction panel the finished pot just stays on the wheel.
    if (!rig.catalogue || !auction) co_return;
    auto record = rig.catalogue->SavePottery(*rig.touch, kPotName);
    if (!record) {
        log::warning("The auction sandbox could not save its pot");
        co_return;
    }
    auction->OpenAuction(*record);
}

}  // namespace clay::scenes
