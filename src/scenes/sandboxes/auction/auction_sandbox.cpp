/*
 * Sells one pot. start() ties the coin display to the price manager and launches OpenTheSale,
 * which waits for the library and then either loads the newest saved pot or throws, fires, glazes
 * and saves one; unless that save fails, sell() hands the pot to the auction panel. The work runs
 * as a sequence because loading, the morph and the painter's layers take frames to finish. The rig
 * and the auction pointer must be filled in before start() runs.
 */
#include "scenes/sandboxes/auction/auction_sandbox.h"

#include <cmath>
#include <vector>

#include "content/glaze_colors.h"
#include "content/preset_shapes.h"
#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/core/log.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/text.h"
#include "ui/localized_text.h"
#include "ui/ui_auction_panel.h"
#include "wheel/rotate.h"
#include "wheel/touch_control.h"

namespace clay::scenes {

void AuctionSandbox::start() {
    if (rig.prices) {
        rig.prices->UpdateGroups();
        Handle<AuctionSandbox> self(this);
        rig.prices->OnContainerCoinsChanged.add([self](std::int64_t coins) {
            if (AuctionSandbox* s = self.get(); s && s->container) s->container->SetNumber(coins);
        });
        // The event reports later changes only, so the present balance is set once here.
        if (container) container->SetNumber(rig.prices->coinsContainer());
    }
    startSequence(OpenTheSale());
}

// An amphora, morphed from the lump as a preset pick does.
SequenceHandle AuctionSandbox::throwThePot() {
    const std::vector<content::PresetShape> presets = content::makePresetShapes();
    // Falls back to the first preset when no name matches, so the preset list must not be empty.
    const content::PresetShape* amphora = &presets.front();
    for (const auto& preset : presets)
        if (preset.name == "amphora") amphora = &preset;
    rig.touch->estimatedPrice = 50.0f;
    return rig.touch->ResetPotteryToInit(amphora->shape, amphora->scale);
}

Sequence AuctionSandbox::OpenTheSale() {
    rig.rotate->rotationSpeed = 20.0f;
    rig.rotate->UserInput = true;
    if (!rig.catalogue || !auction) co_return;
    DataPotteryManager& library = *rig.catalogue;
    // The library's loader reads the saved pots over the first frames.
    co_await nextFrame();
    while (library.isLoadingLibrary()) co_await nextFrame();
    if (!library.potteries.empty()) {
        // A copy, so the pot stays valid across the co_await below even if the library's list
        // changes meanwhile.
        const PotteryPoints newest = library.potteries.back();
        // The painter's layers are made for the pot's height, so the saved ones fit them.
        if (std::isfinite(newest.scaling) && newest.scaling > 0.0f)
            rig.scaling->transform().setLocalScale({1.0f, newest.scaling, 1.0f});
        rig.touch->StartEditing(false);
        co_await nextFrame();
        rig.touch->LoadPottery(newest);
        rig.rotate->rotationSpeed = 20.0f;
        sell(newest);
        co_return;
    }

    // Waits for the morph to end, so the finished shape is what gets fired and saved.
    co_await throwThePot();
    rig.touch->StartEditing(false);
    rig.touch->SetFiredtexture();
    co_await nextFrame();  // the painter's layers are made
    if (Texture* colours = rig.painter->coloring.get()) {
        // The lower half glazed in the catalogue's third glaze.
        const auto glazes = content::makeColors();
        const Color glaze = glazes.size() > 2 ? glazes[2].color : Color{0.3f, 0.5f, 0.6f, 1};
        // Whole rows only: a height of 9 gives 4.
        const int rows = colours->height() / 2;
        colours->setPixels(
            0, 0, colours->width(), rows,
            std::vector<Color32>(static_cast<size_t>(colours->width() * rows), glaze.to32()));
        colours->apply();
    }
    // Saved after glazing; without a record there is nothing to sell, and no auction opens.
    auto record = library.SavePottery(rig.touch->potOnWheel(), kPotName);
    if (!record) {
        log::warning("The auction sandbox could not save its pot");
        co_return;
    }
    sell(*record);
}

void AuctionSandbox::sell(const PotteryPoints& pot) {
    if (potName) potName->text = pot.name;
    auction->OpenAuction(pot);
}

}  // namespace clay::scenes
