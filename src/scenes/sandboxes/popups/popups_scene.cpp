// The pop-up sandbox, `--scene popups`: a menu of buttons that open the
// rate-us pop-up, two queued pop-ups at once (a level-up notice, then the
// rate-us pop-up), the coin container's growing pop-up, a pair of sliding
// bottom sheets that take turns, and a fold-out in the corner whose buttons
// switch the language and ask for a rating.
#include "platform/render/camera.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/game/rate_us/rating_popup.h"
#include "scenes/kit/buttons.h"
#include "scenes/sandboxes/sandbox_scenes.h"
#include "ui/custom_animation.h"
#include "ui/localization_manager.h"
#include "ui/pop_up_animation.h"
#include "ui/pop_up_panel.h"
#include "ui/rating_panel.h"
#include "ui/ui_simple_animation.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;
using namespace kit;
using content::IconKind;
using ui::Image;  // not the pixel buffer
namespace palette = content::palette;

// A notice that queues behind other pop-ups: "Level Up!".
PopUpPanel& buildLevelUp(Runtime& rt, SceneObject& canvas, Pictures& pictures) {
    SceneObject& root = shade(rt, canvas, "LevelUp");
    auto& popUp = root.addComponent<PopUpPanel>();
    SceneObject& body = panel(rt, root, "Panel", {0, 0}, {840, 620}, pictures);
    label(rt, body, "Title", "Level Up!", {0, 170}, {760, 110}, type::title, true);
    label(rt, body, "Text", "You reached a new level!", {0, 40}, {760, 110}, type::body, false,
          palette::mutedText);
    Button& ok = textButton(rt, body, "ContinueButton", "Continue", {0, -170}, {520, 132}, pictures,
                            Face::Primary);
    ok.onClick.add([&popUp] { popUp.Close(); });
    root.setActive(false);
    return popUp;
}

// The coin container: grows out of nothing over a fading shade.
PopUpAnimation& buildContainer(Runtime& rt, SceneObject& canvas, Pictures& pictures) {
    SceneObject& root = shade(rt, canvas, "CoinContainer");
    auto& animation = root.addComponent<PopUpAnimation>();
    SceneObject& holder = panel(rt, root, "Holder", {0, 0}, {840, 780}, pictures);
    picture(rt, holder, "Coin", pictures.icon(IconKind::Coin, content::IconInk::OnCream, 132),
            {0, 240}, {132, 132});
    label(rt, holder, "Title", "Coin Container", {0, 100}, {760, 110}, type::title, true);
    label(rt, holder, "Text", "Coins from your sales are waiting for you here.", {0, -50},
          {700, 150}, type::body, false, palette::mutedText);
    Button& collect = textButton(rt, holder, "CollectCoinsButton", "Collect", {0, -250}, {520, 132},
                                 pictures, Face::Primary, IconKind::Coins);
    collect.onClick.add([&animation] { animation.ClosePanel(); });
    animation.background = Handle<Image>(root.getComponent<Image>());
    animation.panelHolder = Handle<SceneObject>(&holder);
    root.setActive(false);
    return animation;
}

// A bottom sheet that slides up from below the screen; hidden until asked.
CustomAnimation& bottomSheet(Runtime& rt, SceneObject& canvas, const std::string& name,
                             const std::string& title, Pictures& pictures) {
    // Reaching 40 below the screen hides the panel's lower corners.
    SceneObject& sheet = panel(rt, canvas, name, {0, -40}, {1080, 720}, pictures);
    rectOf(sheet).setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rectOf(sheet).setPivot({0.5f, 0.0f});
    label(rt, sheet, "Title", title, {0, 230}, {960, 110}, type::title, true);
    auto& slide = sheet.addComponent<CustomAnimation>();
    slide.percatage = 40;  // 768 of 1920: the whole sheet and its shadow
    sheet.setActive(false);
    return slide;
}

void choices(Runtime& rt, SceneObject& sheet, const std::vector<std::string>& keys,
             Pictures& pictures) {
    const float width = keys.size() > 3 ? 222.0f : 296.0f;
    const float step = width + 24.0f;
    for (size_t i = 0; i < keys.size(); ++i) {
        const float x = (static_cast<float>(i) - (keys.size() - 1) / 2.0f) * step;
        textButton(rt, sheet, keys[i], keys[i], {x, 40}, {width, 132}, pictures, Face::Secondary);
    }
}

void buildSheets(Runtime& rt, SceneObject& canvas, Button& opener, Pictures& pictures) {
    CustomAnimation& backgrounds =
        bottomSheet(rt, canvas, "BackgroundsPanel", "Choose a background", pictures);
    CustomAnimation& patterns = bottomSheet(rt, canvas, "PatternsPanel", "Patterns", pictures);
    // One group: the patterns sheet waits until the backgrounds sheet has slid away.
    backgrounds.WaitingPanels.emplace_back(&patterns);
    patterns.WaitingPanels.emplace_back(&backgrounds);

    choices(rt, backgrounds.object(), {"Workshop", "Garden", "Sky"}, pictures);
    choices(rt, patterns.object(), {"Stripes", "Dots", "Flowers", "Waves"}, pictures);
    Button& toPatterns = textButton(rt, backgrounds.object(), "PatternsButton", "Patterns",
                                    {-190, -190}, {340, 132}, pictures, Face::Secondary);
    toPatterns.onClick.add([&backgrounds, &patterns] {
        patterns.PlayOpenAnimation();
        backgrounds.PlayCloseAnimation();
    });
    for (CustomAnimation* sheet : {&backgrounds, &patterns}) {
        const Vec2 at = sheet == &backgrounds ? Vec2{190, -190} : Vec2{0, -190};
        Button& done = textButton(rt, sheet->object(), "DoneButton", "Done", at, {340, 132},
                                  pictures, Face::Primary);
        done.onClick.add([sheet] { sheet->PlayCloseAnimation(); });
    }
    opener.onClick.add([&backgrounds, &patterns] {
        if (!patterns.Opening) backgrounds.PlayOpenAnimation();
    });
}

// The corner fold-out. Its two buttons rest under the opener, which stands at the fold-out's
// closed place, (0, -75), and rise above it. They are laid out at half size in a holder scaled
// twice, so the fold-out's fixed places leave room for finger-sized buttons (128 units).
void buildFoldOut(Runtime& rt, SceneObject& canvas, RatingPanel& rating, Pictures& pictures) {
    const Vec2 corner{540 - 48 - 66, -960 + 48 + 66};
    SceneObject& holder = createElement(rt, "FoldOut", &canvas, corner + Vec2{0, 150}, {66, 66});
    holder.transform().setLocalScale(Vec3(2.0f, 2.0f, 1.0f));
    auto& fold = holder.addComponent<UISimpleAnimation>();
    auto small = [&](const std::string& name, IconKind icon) -> Button& {
        Button& b =
            iconButton(rt, holder, name, pictures.icon(icon, content::IconInk::OnTerracotta),
                       {0, -75}, pictures, Face::Primary, kCentre, style::tinted);
        rectOf(b.object()).setSizeDelta({64, 64});
        b.object().setActive(false);
        return b;
    };
    Button& language = small("LanguageButton", IconKind::Language);
    Button& rate = small("RateButton", IconKind::StarFull);
    fold.firstB = Handle<RectTransform>(&rectOf(language.object()));
    fold.secondB = Handle<RectTransform>(&rectOf(rate.object()));
    language.onClick.add([] {
        if (LocalizationManager* manager = LocalizationManager::instance)
            manager->SetLanguage(manager->LanguageName == "Arabic" ? 0 : 1);
    });
    rate.onClick.add([&rating, &fold] {
        fold.CloseAnimation();
        rating.object().setActive(true);
    });

    Button& more =
        iconButton(rt, canvas, "MoreButton", IconKind::Settings, corner, pictures, Face::Primary);
    more.onClick.add([&fold] {
        if (fold.opened)
            fold.CloseAnimation();
        else
            fold.OpenAnimation();
    });
}

}  // namespace

void buildPopUps(Runtime& rt) {
    rt.createObject("Localization").addComponent<LocalizationManager>();
    auto& pictures = rt.createObject("Pictures").addComponent<Pictures>();
    auto& camera = rt.createObject("Main Camera").addComponent<Camera>();
    camera.backgroundColor = palette::sand;

    Canvas& canvasComponent = createCanvas(rt, "Canvas");
    SceneObject& canvas = canvasComponent.object();
    label(rt, canvas, "Title", "Pop-ups and panels", {0, 780}, {960, 110}, type::title, true);

    struct Entry {
        const char* name;
        const char* key;
    };
    const Entry entries[] = {{"RateUsButton", "Rate Us"},
                             {"QueueButton", "Two pop-ups in a row"},
                             {"ContainerButton", "Coin Container"},
                             {"BackgroundsButton", "Backgrounds"}};
    std::vector<Button*> menu;
    for (size_t i = 0; i < std::size(entries); ++i)
        menu.push_back(&textButton(rt, canvas, entries[i].name, entries[i].key,
                                   {0, 460 - 180.0f * static_cast<float>(i)}, {720, 132}, pictures,
                                   Face::Secondary));

    buildSheets(rt, canvas, *menu[3], pictures);
    PopUpPanel& levelUp = buildLevelUp(rt, canvas, pictures);
    RatingPanel& rating = buildRatingPopUp(rt, canvas, pictures);
    PopUpAnimation& container = buildContainer(rt, canvas, pictures);
    buildFoldOut(rt, canvas, rating, pictures);
    // The fold-out lies under the sheets, and everything under the pop-ups.
    for (const char* name :
         {"BackgroundsPanel", "PatternsPanel", "LevelUp", "RateUs", "CoinContainer"})
        if (SceneObject* popUp = canvas.findChild(name)) popUp->setAsLastSibling();

    menu[0]->onClick.add([&rating] { rating.object().setActive(true); });
    menu[1]->onClick.add([&levelUp, &rating] {
        levelUp.object().setActive(true);
        rating.object().setActive(true);
    });
    menu[2]->onClick.add([&container] { container.OpenPanel(); });
}

}  // namespace clay::scenes
