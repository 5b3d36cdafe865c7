// The consent scene, "Consent", the first scene of the game: the studio's
// welcome card asks the player to read and accept the terms. Accepting
// ("AcceptButton") is stored and passes on to the game scene; "TermsButton"
// opens the terms page in the browser. Once accepted, the scene passes
// straight through on every later start.
#include "app/gdpr_compliance.h"
#include "platform/render/camera.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/text.h"
#include "scenes/game/game_scenes.h"
#include "scenes/kit/buttons.h"
#include "ui/localization_manager.h"

namespace clay::scenes {
namespace {

using namespace kit;

// Where the terms of service are published.
constexpr const char* kTermsHost = "https://clayspin.example";

}  // namespace

void buildConsent(Runtime& rt) {
    rt.createObject("Localization").addComponent<LocalizationManager>();
    auto& camera = rt.createObject("Main Camera").addComponent<Camera>();
    camera.backgroundColor = content::palette::cream;

    auto& consent = rt.createObject("Consent").addComponent<GDPRCompliance>();
    consent.termsHost = kTermsHost;

    ui::Canvas& canvas = ui::createCanvas(rt, "ConsentCanvas");
    SceneObject& root = canvas.object();
    auto& pictures = root.addComponent<Pictures>();
    backdrop(rt, root, pictures);

    studioMark(rt, root, {0, 560}, 300, pictures);

    label(rt, root, "Title", "Welcome to Clayspin!", {0, 300}, {960, 120}, type::title, true)
        .lineSpacing = style::card.lineSpacing;

    SceneObject& body = card(rt, root, "Card", {0, -380}, {936, 760}, pictures.panel());
    label(rt, body, "Text",
          "Before you play, please read and accept our Terms of Service and Privacy Policy.",
          {0, 200}, {800, 220}, type::body, false, content::palette::mutedText)
        .lineSpacing = style::card.lineSpacing;
    ui::Button& terms =
        textButton(rt, body, "TermsButton", "Terms of Service", {0, -20}, {760, 120}, pictures,
                   Face::Secondary, std::nullopt, kCentre, style::card);
    ui::Button& accept = textButton(rt, body, "AcceptButton", "Accept", {0, -210}, {760, 140},
                                    pictures, Face::Primary, std::nullopt, kCentre, style::card);
    Handle<GDPRCompliance> target(&consent);
    terms.onClick.add([target] {
        if (GDPRCompliance* c = target.get()) c->termsAndServiceClicked();
    });
    accept.onClick.add([target] {
        if (GDPRCompliance* c = target.get()) c->acceptClicked();
    });
    // A player who has accepted passes straight on: the card is not shown in
    // the frame drawn while the game scene loads.
    if (GDPRCompliance::hasAgreed()) root.setActive(false);
}

}  // namespace clay::scenes
