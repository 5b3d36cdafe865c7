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
#include "scenes/popups/popup_pictures.h"
#include "scenes/popups/popup_widgets.h"
#include "scenes/popups/rating_popup.h"
#include "scenes/scene_builders.h"
#include "ui/custom_animation.h"
#include "ui/localization_manager.h"
#include "ui/pop_up_animation.h"
#include "ui/pop_up_panel.h"
#include "ui/rating_panel.h"
#include "ui/ui_simple_animation.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;
using ui::Image;  // not the pixel buffer

// A notice that queues behind other pop-ups: "Level Up!".
PopUpPanel& buildLevelUp(Runtime& rt, SceneObject& canvas, const PopUpPictures& pictures) {
    SceneObject& root = shade(rt, canvas, "LevelUp");
    auto& popUp = root.addComponent<PopUpPanel>();
    SceneObject& body = panel(rt, root, "Panel", {0, 0}, {840, 620}, pictures);
    label(rt, body, "Title", "Level Up!", {0, 170}, {760, 110}, look::title, true);
    label(rt, body, "Text", "You reached a new level!", {0, 40}, {760, 110}, look::body, false,
          look::muted);
    Button& ok =
        textButton(rt, body, "ContinueButton", "Continue", {0, -170}, {520, 132}, pictures);
    ok.onClick.add([&popUp] { popUp.Close(); });
    root.setActive(false);
    return popUp;
}

// The coin container: grows out of nothing over a fading shade.
PopUpAnimation& buildContainer(Runtime& rt, SceneObject& canvas, const PopUpPictures& pictures) {
    SceneObject& root = shade(rt, canvas, "CoinContainer");
    auto& animation = root.addComponent<PopUpAnimation>();
    SceneObject& holder = panel(rt, root, "Holder", {0, 0}, {840, 780}, pictures);
    auto& coin = createElement(rt, "Coin", &holder, {0, 240}, {132, 132}).addComponent<Image>();
    coin.sprite = pictures.coinIcon();
    coin.raycastTarget = false;
    label(rt, holder, "Title", "Coin Container", {0, 100}, {760, 110}, look::title, true);
    label(rt, holder, "Text", "Coins from your sales are waiting for you here.", {0, -50},
          {700, 150}, look::body, false, look::muted);
    Button& collect =
        textButton(rt, holder, "CollectCoinsButton", "Collect", {0, -250}, {520, 132}, pictures);
    collect.onClick.add([&animation] { animation.ClosePanel(); });
    animation.background = Handle<Image>(root.getComponent<Image>());
    animation.panelHolder = Handle<SceneObject>(&holder);
    root.setActive(false);
    return animation;
}

// A bottom sheet that slides up from below the screen; hidden until asked.
CustomAnimation& bottomSheet(Runtime& rt, SceneObject& canvas, const std::string& name,
                             const std::string& title, const PopUpPictures& pictures) {
    // Reaching 40 below the screen hides the panel's lower corners.
    SceneObject& sheet = panel(rt, canvas, name, {0, -40}, {1080, 720}, pictures);
    rectOf(sheet).setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rectOf(sheet).setPivot({0.5f, 0.0f});
    label(rt, sheet, "Title", title, {0, 230}, {960, 110}, look::title, true);
    auto& slide = sheet.addComponent<CustomAnimation>();
    slide.percatage = 40;  // 768 of 1920: the whole sheet and its shadow
    sheet.setActive(false);
    return slide;
}

void choices(Runtime& rt, SceneObject& sheet, const std::vector<std::string>& keys,
             const PopUpPictures& pictures) {
    const float width = keys.size() > 3 ? 222.0f : 296.0f;
    const float step = width + 24.0f;
    for (size_t i = 0; i < keys.size(); ++i) {
        const float x = (static_cast<float>(i) - (keys.size() - 1) / 2.0f) * step;
        textButton(rt, sheet, keys[i], keys[i], {x, 40}, {width, 132}, pictures, false, look::body);
    }
}

void buildSheets(Runtime& rt, SceneObject& canvas, Button& opener, const PopUpPictures& pictures) {
    CustomAnimation& backgrounds =
        bottomSheet(rt, canvas, "BackgroundsPanel", "Choose a background", pictures);
    CustomAnimation& patterns = bottomSheet(rt, canvas, "PatternsPanel", "Patterns", pictures);
    // One group: the patterns sheet waits until the backgrounds sheet has slid away.
    backgrounds.WaitingPanels.emplace_back(&patterns);
    patterns.WaitingPanels.emplace_back(&backgrounds);

    choices(rt, backgrounds.object(), {"Workshop", "Garden", "Sky"}, pictures);
    choices(rt, patterns.object(), {"Stripes", "Dots", "Flowers", "Waves"}, pictures);
    Button& toPatterns = textButton(rt, backgrounds.object(), "PatternsButton", "Patterns",
                                    {-190, -190}, {340, 132}, pictures, false);
    toPatterns.onClick.add([&backgrounds, &patterns] {
        patterns.PlayOpenAnimation();
        backgrounds.PlayCloseAnimation();
    });
    for (CustomAnimation* sheet : {&backgrounds, &patterns}) {
        const Vec2 at = sheet == &backgrounds ? Vec2{190, -190} : Vec2{0, -190};
        Button& done =
            textButton(rt, sheet->object(), "DoneButton", "Done", at, {340, 132}, pictures);
        done.onClick.add([sheet] { sheet->PlayCloseAnimation(); });
    }
    opener.onClick.add([&backgrounds, &patterns] {
        if (!patterns.Opening) backgrounds.PlayOpenAnimation();
    });
}

// The corner fold-out. Its two buttons rest under the opener, which stands at the fold-out's
// closed place, (0, -75), and rise above it. They are laid out at half size in a holder scaled
// twice, so the fold-out's fixed places leave room for finger-sized buttons (128 units).
void buildFoldOut(Runtime& rt, SceneObject& canvas, RatingPanel& rating,
                  const PopUpPictures& pictures) {
    const Vec2 corner{540 - 48 - 66, -960 + 48 + 66};
    SceneObject& holder = createElement(rt, "FoldOut", &canvas, corner + Vec2{0, 150}, {66, 66});
    holder.transform().setLocalScale(Vec3(2.0f, 2.0f, 1.0f));
    auto& fold = holder.addComponent<UISimpleAnimation>();
    auto small = [&](const std::string& name, const Sprite& icon) -> Button& {
        Button& b = iconButton(rt, holder, name, {0, -75}, icon, look::terracotta, pictures);
        rectOf(b.object()).setSizeDelta({64, 64});
        b.object().setActive(false);
        return b;
    };
    Button& language = small("LanguageButton", pictures.languageIcon());
    Button& rate = small("RateButton", pictures.rateIcon());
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

    Button& more = iconButton(rt, canvas, "MoreButton", corner, pictures.moreIcon(),
                              look::terracotta, pictures);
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
    auto& pictures = rt.createObject("PopUpPictures").addComponent<PopUpPictures>();
    auto& camera = rt.createObject("Main Camera").addComponent<Camera>();
    camera.backgroundColor = Color{0.91f, 0.85f, 0.77f, 1};

    Canvas& canvasComponent = createCanvas(rt, "Canvas");
    SceneObject& canvas = canvasComponent.object();
    label(rt, canvas, "Title", "Pop-ups and panels", {0, 780}, {960, 110}, look::title, true);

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
                                   {0, 460 - 180.0f * static_cast<float>(i)}, {720, 132},
                                   pictures));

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
