// The flow controller of the game scene. Here: its reference to the pot on
// the wheel and the pacing of full-screen advertisements, which counts the
// player's choices in the preference store ("interstitial_in_offset") and
// asks for an advertisement every `remoteSettingsInterstitialInOffset` of
// them (0 until the remote settings arrive; negative turns pacing off).
#pragma once

#include "platform/runtime/component.h"

namespace clay {

class TouchControl;

class AppManager : public Component {
public:
    static constexpr const char* kInterstitialOffsetKey = "interstitial_in_offset";

    TouchControl* potteryController = nullptr;  // scene-set
    int remoteSettingsInterstitialInOffset = 0;

    void checkIfInterstitialInShouldShow();
    // Shows the interstitial when one is loaded; none is, until the advertising
    // service is part of the game.
    void showInterstitialAd();
};

}  // namespace clay
