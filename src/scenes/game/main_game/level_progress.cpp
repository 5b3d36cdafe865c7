// The player's level on the main menu: the experience bar under the top row
// and the level-up pop-up that gives out the level rewards.
#include "content/palette.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/game/main_game/main_menu_pages.h"
#include "scenes/kit/buttons.h"
#include "ui/level_up_panel.h"
#include "ui/localized_text.h"
#include "ui/right_to_left_mirror.h"
#include "ui/ui_exp_bar.h"

namespace clay::scenes::pages {

using namespace clay::ui;
using namespace kit;
using content::IconKind;
using ui::Image;  // not the pixel buffer
namespace palette = content::palette;

// The texts and the fill start empty: the UIExpBar on the plate gets handles to all three and is
// left in s.expBar. bindEconomy takes it from there to pass on OnInitExp and OnAddExp, so this
// must run before it.
void buildExpBar(Runtime& rt, SceneObject& page, kit::Pictures& pictures, MainMenuScreens& s) {
    // A raised cream plate under the top row: "Level 3" and "40 / 150" on one
    // line, the bar under them, as wide as the kiln's.
    SceneObject& plate = card(rt, page, "ExpBar", {0, -(kMargin + kButtonHeight + kGap)},
                              {984, kExpBarHeight}, pictures.card(), kTop);
    // The insets of 50 match the track's margins, (984 - 884) / 2 = 50, so the words line up with
    // the bar's ends. Their boxes, 440 and 400 wide, leave 44 of the 884 between them.
    Text& level = label(rt, plate, "LevelText", "", {50, 22}, {440, 52}, type::body, true,
                        palette::charcoal, kLeft);
    level.alignment = TextAnchor::MiddleLeft;
    Text& exp = label(rt, plate, "ExpText", "", {-50, 22}, {400, 52}, type::small, true,
                      palette::mutedText, kRight);
    exp.alignment = TextAnchor::MiddleRight;

    SceneObject& track = createElement(rt, "Track", &plate, {0, -26}, {884, 32});
    auto& trackImage = track.addComponent<Image>();
    trackImage.sprite = pictures.bar();
    trackImage.type = Image::Type::Sliced;
    trackImage.color = palette::sand;
    trackImage.raycastTarget = false;
    // As large as the track, because a Filled picture is cut by fillAmount and not resized: at
    // 0.25 it shows 221 of the 884 units.
    SceneObject& fillObject = createElement(rt, "Fill", &track, {0, 0}, {884, 32});
    auto& fill = fillObject.addComponent<Image>();
    fill.sprite = pictures.progress();
    fill.type = Image::Type::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0;
    fill.raycastTarget = false;

    // Right to left the words change sides and the bar fills from the right.
    auto& mirror = plate.addComponent<RightToLeftMirror>();
    // The fill is centred on its track, so changing sides would not move it; it has to be turned
    // over itself to grow from the right.
    mirror.flipped.emplace_back(&fillObject);

    auto& bar = plate.addComponent<UIExpBar>();
    bar.fill = Handle<Image>(&fill);
    bar.levelText = Handle<Text>(&level);
    bar.expText = Handle<Text>(&exp);
    s.expBar = &bar;
}

// Builds the pop-up hidden, with its LevelUpPanel on the shade and the visible panel as its
// _background. It works only once bindEconomy has given the panel its prices and advertUnit and
// tied OnLevelUp to ShowReward; that code finds the panel through s.levelUp.
void buildLevelUpPopUp(Runtime& rt, SceneObject& page, kit::Pictures& pictures,
                       MainMenuScreens& s) {
    SceneObject& root = shade(rt, page, "LevelUpPopUp");
    auto& popUp = root.addComponent<LevelUpPanel>();
    SceneObject& body = panel(rt, root, "Panel", {0, 0}, {840, 940}, pictures);
    label(rt, body, "Title", "Level Up!", {0, 390}, {760, 110}, type::title, true);

    // The level reached, in a terracotta badge.
    Image& badge = picture(rt, body, "Badge", pictures.disc(), {0, 220}, {200, 200});
    badge.color = palette::terracotta;
    Text& number =
        label(rt, badge.object(), "LevelNumber", "", {0, 0}, {200, 200}, 96, true, palette::cream);
    number.text = "2";
    auto& levelNumber = number.object().addComponent<LocalizedTextNumber>();

    Text& text = label(rt, body, "Text", "You reached a new level!", {0, 60}, {720, 100},
                       type::body, false, palette::mutedText);
    text.horizontalOverflow = HorizontalWrapMode::Wrap;
    SceneObject& reward = createElement(rt, "Reward", &body, {0, -60}, {340, 112});
    slicedChild(rt, reward, "Face", pictures.button(Face::Plain));
    Text& amount = counterContent(rt, reward, IconKind::Coin, pictures, type::button);
    Text& hint = label(rt, body, "AdvertHint", "Watch a short advert to double your reward.",
                       {0, -170}, {720, 90}, type::small, false, palette::mutedText);
    hint.horizontalOverflow = HorizontalWrapMode::Wrap;

    // The row is exactly as wide as its buttons: centred at -192 and 192 and 360 wide, they span
    // -372 to -12 and 12 to 372, which makes 744 with a gap of 24. A change to one number needs
    // the others changed too.
    SceneObject& choices = createElement(rt, "Choices", &body, {0, -330}, {744, kButtonHeight});
    Button& collect = textButton(rt, choices, "LevelUpCollectButton", "Collect", {-192, 0},
                                 {360, kButtonHeight}, pictures, Face::Secondary);
    Button& doubled = textButton(rt, choices, "LevelUpDoubleButton", "Collect ×2", {192, 0},
                                 {360, kButtonHeight}, pictures, Face::Primary);
    // On the row and not on the panel, so that right to left the two buttons trade places within
    // it.
    choices.addComponent<RightToLeftMirror>();

    popUp._background = Handle<SceneObject>(&body);
    popUp.levelNumber = Handle<LocalizedTextNumber>(&levelNumber);
    // The reward's number component is looked up on the text counterContent returns, so that text
    // has to carry a LocalizedTextNumber.
    popUp.rewardNumber = Handle<LocalizedTextNumber>(amount.getComponent<LocalizedTextNumber>());
    popUp.collectButton = Handle<Button>(&collect);
    popUp.doubleButton = Handle<Button>(&doubled);
    root.setActive(false);
    s.levelUp = &popUp;
}

}  // namespace clay::scenes::pages
