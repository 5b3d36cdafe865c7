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
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/shell/shell_widgets.h"
#include "ui/localization_manager.h"

namespace clay::scenes {
namespace {

// Where the terms of service are published.
constexpr const char* kTermsHost = "https://clayspin.example";

void buildConsent(Runtime& rt) {
    rt.createObject("Localization").addComponent<LocalizationManager>();
    auto& camera = rt.createObject("Main Camera").addComponent<Camera>();
    camera.backgroundColor = content::palette::cream;

    auto& consent = rt.createObject("Consent").addComponent<GDPRCompliance>();
    consent.termsHost = kTermsHost;

    ui::Canvas& canvas = ui::createCanvas(rt, "ConsentCanvas");
    SceneObject& root = canvas.object();
    auto& pictures = root.addComponent<ShellPictures>();
    shell::backdrop(rt, root, pictures);

    // The studio's tile: a terracotta square with the pot on it.
    SceneObject& tile = ui::createElement(rt, "Tile", &root, {0, 560}, {300, 300});
    const ShadowedSprite& face = pictures.face(Face::Terracotta);
    SceneObject& tileFace = ui::createStretched(rt, "Face", &tile);
    ui::rectOf(tileFace).setOffsetMin({-face.inset.x, -face.inset.y});
    ui::rectOf(tileFace).setOffsetMax({face.inset.z, face.inset.w});
    auto& tileImage = tileFace.addComponent<ui::Image>();
    tileImage.sprite = face.sprite;
    tileImage.type = ui::Image::Type::Sliced;
    tileImage.raycastTarget = false;
    shell::iconPicture(rt, tile, "Pot", {0, 0}, 216, content::IconKind::NewPot,
                       content::IconInk::OnTerracotta, pictures);

    shell::label(rt, root, "Title", "Welcome to Clayspin!", {0, 300}, {960, 120}, shell::kTitleSize,
                 true);

    SceneObject& body = shell::card(rt, root, "Card", {0, -360}, {936, 820}, pictures);
    shell::label(rt, body, "Text",
                 "Before you play, please read and accept our Terms of Service and Privacy "
                 "Policy.",
                 {0, 220}, {800, 260}, shell::kBodySize, false, content::palette::mutedText);
    ui::Button& terms = shell::textButton(rt, body, "TermsButton", "Terms of Service", {0, 0},
                                          {760, 120}, pictures, false);
    ui::Button& accept =
        shell::textButton(rt, body, "AcceptButton", "Accept", {0, -220}, {760, 140}, pictures);
    Handle<GDPRCompliance> target(&consent);
    terms.onClick.add([target] {
        if (GDPRCompliance* c = target.get()) c->termsAndServiceClicked();
    });
    accept.onClick.add([target] {
        if (GDPRCompliance* c = target.get()) c->acceptClicked();
    });
}

}  // namespace

CLAY_SCENE("Consent", buildConsent);

}  // namespace clay::scenes
