// The consent screen's controller, in the first scene. Once the player has
// accepted the terms ("userAgreedGDPR" = 1) the screen passes straight on to
// the game scene at its early initialisation; until then the accept button
// stores the agreement and loads the game scene, and the terms button opens
// the terms page ("terms.html" on termsHost) in the browser.
#pragma once

#include <string>

#include "platform/runtime/component.h"

namespace clay {

class GDPRCompliance : public Component {
public:
    static constexpr const char* kAgreedKey = "userAgreedGDPR";
    static constexpr const char* kTermsDocument = "terms.html";

    // Configuration; the scene builder sets the real host.
    std::string termsHost = "https://clayspin.example";
    std::string gameSceneName = "Main Game";

    void acceptClicked();
    void termsAndServiceClicked();
    // termsHost + "/" + "terms.html" (one separator whatever the host ends with).
    std::string termsAddress() const;
    // Whether the player has accepted the terms on this device.
    static bool hasAgreed();

protected:
    void awake() override;

private:
    bool leaving_ = false;
};

}  // namespace clay
