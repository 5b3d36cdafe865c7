/*
 * Stores what each call was given and logs it; an empty identifier turns the line into a warning,
 * but the call still takes effect.
 */
#include "platform/services/mediation.h"

#include "platform/core/log.h"

namespace clay {

void MediationPartner::initialize() {
    initialized_ = true;
    // Drops the identifier of an earlier call, so adUnitId() matches the latest initialisation.
    adUnitId_.clear();
    log::info("Mediation partner '" + name_ + "' initialised");
}

void MediationPartner::initialize(const std::string& adUnitId) {
    initialized_ = true;
    adUnitId_ = adUnitId;
    if (adUnitId.empty()) {
        log::warning("Mediation partner '" + name_ +
                     "' was initialised without an ad unit identifier");
    } else {
        log::info("Mediation partner '" + name_ + "' initialised with the ad unit '" + adUnitId +
                  "'");
    }
}

void MediationTestScreen::show(const std::string& appId) {
    appId_ = appId;
    // Counts requests, including those with an empty identifier.
    ++timesShown_;
    if (appId.empty()) {
        log::warning("The mediation test screen was asked for without an app identifier");
    } else {
        log::info("Mediation test screen for the app '" + appId + "'");
    }
}

}  // namespace clay
