// The main menu: the coin balance and the coin container along the top, the
// player's level under them, the game's name over the studio window, the pot
// on its table in the middle, and the five buttons below the table. The
// container, the quit question and the new-pot question grow out of the
// middle over a shade; the
// level-up pop-up queues with the other pop-ups.
#include "app/disable_other.h"
#include "content/palette.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/game/main_game/main_menu_pages.h"
#include "scenes/kit/buttons.h"
#include "ui/pop_up_animation.h"
#include "ui/right_to_left_mirror.h"

namespace clay::scenes::pages {
namespace {

using namespace clay::ui;
using namespace kit;
using content::IconKind;
using ui::Image;  // not the pixel buffer
namespace palette = content::palette;

// A pop-up that grows out of the middle over a shade; hidden until opened.
PopUpAnimation& growingPopUp(Runtime& rt, SceneObject& page, const char* name, Vec2 size,
                             kit::Pictures& pictures, SceneObject*& body) {
    SceneObject& root = shade(rt, page, name);
    body = &panel(rt, root, "Panel", {0, 0}, size, pictures);
    auto& animation = root.addComponent<PopUpAnimation>();
    animation.background = Handle<Image>(root.getComponent<Image>());
    animation.panelHolder = Handle<SceneObject>(body);
    root.setActive(false);
    page.addComponent<DisableOther>().toDisable = &root;
    return animation;
}

void buildContainerPopUp(Runtime& rt, SceneObject& page, kit::Pictures& pictures,
                         MainMenuScreens& s) {
    SceneObject* body = nullptr;
    PopUpAnimation& popUp =
        growingPopUp(rt, page, "CoinContainerPopUp", {840, 860}, pictures, body);
    Button& close = iconButton(rt, *body, "ContainerCloseButton", IconKind::Close, {-36, -36},
                               pictures, Face::Secondary, kTopRight);
    picture(rt, *body, "Jar", pictures.icon(IconKind::Container, content::IconInk::OnCream, 192),
            {0, 250}, {192, 192});
    label(rt, *body, "Title", "Coin Container", {0, 90}, {700, 100}, type::title, true);
    Text& text = label(rt, *body, "Text", "Coins from your sales are waiting for you here.",
                       {0, -30}, {680, 110}, type::body, false, palette::mutedText);
    text.horizontalOverflow = HorizontalWrapMode::Wrap;
    SceneObject& amount = createElement(rt, "Amount", body, {0, -165}, {340, 112});
    slicedChild(rt, amount, "Face", pictures.button(Face::Plain));
    s.coinCointainerText.push_back(
        &counterContent(rt, amount, IconKind::Coin, pictures, type::button));
    Button& collect = textButton(rt, *body, "CollectCoinsButton", "Collect", {0, -320},
                                 {560, kButtonHeight}, pictures, Face::Primary, IconKind::Coins);
    close.onClick.add([&popUp] { popUp.ClosePanel(); });
    collect.onClick.add([&popUp] { popUp.ClosePanel(); });
    s.coinContainer = &popUp;
    s.collectCoinsButton = &collect;
}

void buildQuitQuestion(Runtime& rt, SceneObject& page, kit::Pictures& pictures,
                       MainMenuScreens& s) {
    SceneObject* body = nullptr;
    PopUpAnimation& popUp = growingPopUp(rt, page, "QuitQuestion", {840, 540}, pictures, body);
    label(rt, *body, "Title", "Do you want to quit the game?", {0, 90}, {720, 200}, type::title,
          true);
    SceneObject& choices = createElement(rt, "Choices", body, {0, -150}, {744, kButtonHeight});
    Button& no = textButton(rt, choices, "QuitNoButton", "No", {-192, 0}, {360, kButtonHeight},
                            pictures, Face::Secondary);
    Button& yes = textButton(rt, choices, "QuitYesButton", "Yes", {192, 0}, {360, kButtonHeight},
                             pictures, Face::Warning);
    choices.addComponent<RightToLeftMirror>();
    no.onClick.add([&popUp] { popUp.ClosePanel(); });
    s.quitQuestion = &popUp;
    s.quitYesButton = &yes;
}

// Asked before New Pot throws away a pot in progress that is not saved.
void buildNewPotQuestion(Runtime& rt, SceneObject& page, kit::Pictures& pictures,
                         MainMenuScreens& s) {
    SceneObject* body = nullptr;
    PopUpAnimation& popUp = growingPopUp(rt, page, "NewPotQuestion", {840, 600}, pictures, body);
    label(rt, *body, "Title", "Start a new pot?", {0, 150}, {720, 110}, type::title, true);
    Text& text = label(rt, *body, "Text", "The pot on the wheel will be lost.", {0, 30}, {720, 110},
                       type::body, false, palette::mutedText);
    text.horizontalOverflow = HorizontalWrapMode::Wrap;
    SceneObject& choices = createElement(rt, "Choices", body, {0, -180}, {744, kButtonHeight});
    Button& no = textButton(rt, choices, "NewPotNoButton", "No", {-192, 0}, {360, kButtonHeight},
                            pictures, Face::Secondary);
    Button& yes = textButton(rt, choices, "NewPotYesButton", "Yes", {192, 0}, {360, kButtonHeight},
                             pictures, Face::Warning);
    choices.addComponent<RightToLeftMirror>();
    no.onClick.add([&popUp] { popUp.ClosePanel(); });
    yes.onClick.add([&popUp] { popUp.ClosePanel(); });
    s.newPotQuestion = &popUp;
    s.newPotYesButton = &yes;
}

}  // namespace

void buildMainMenuPage(Runtime& rt, SceneObject& canvas, kit::Pictures& pictures,
                       MainMenuScreens& s) {
    SceneObject& page = createStretched(rt, "MainMenu", &canvas);
    s.mainMenu = &page;

    // Along the top: the balance at the start, the container at the end.
    SceneObject& top =
        createElement(rt, "TopBar", &page, {0, -kMargin}, {1080 - 2 * kMargin, 132}, kTop);
    coinBalance(rt, top, {0, 0}, {0.0f, 0.5f}, pictures, s);
    Button& container = textButton(rt, top, "CoinContainerButton", "", {0, 0}, {340, 132}, pictures,
                                   Face::Plain, std::nullopt, {1.0f, 0.5f});
    s.coinCointainerText.push_back(
        &counterContent(rt, container.object(), IconKind::Container, pictures, type::button));
    top.addComponent<RightToLeftMirror>();
    s.coinContainerButton = &container;

    // The player's level under it.
    buildExpBar(rt, page, pictures, s);

    // The game's name over the window, clear of the level; the pot stands on the table below it.
    const float below = kExpBarHeight / 2 + 4;
    label(rt, page, "Title", "", {0, -290 - below}, {960, 150}, 120, true, palette::charcoal, kTop)
        .text = "Clayspin";
    // The tagline sits on a cream plate, so the window's bars behind it do not cut through it.
    SceneObject& plate =
        createElement(rt, "TaglinePlate", &page, {0, -436 - below}, {780, 72}, kTop);
    slicedChild(rt, plate, "Face", pictures.card()).color = Color{1.0f, 1.0f, 1.0f, 0.85f};
    label(rt, page, "Tagline", "Throw, fire and paint your own pots", {0, -440 - below}, {900, 60},
          type::body, false, palette::mutedText, kTop);

    // Below the table: the new pot first, then two rows of two.
    SceneObject& menu = createElement(rt, "Menu", &page, {0, kMargin}, {984, 456}, kBottom);
    const float column = (480 + kGap) / 2;
    const Vec2 half{480, kButtonHeight};
    s.newPotButton = &textButton(rt, menu, "NewPotButton", "New Pot", {0, 312}, {984, 144},
                                 pictures, Face::Primary, IconKind::NewPot, kBottom);
    s.continueButton = &textButton(rt, menu, "ContinueButton", "Continue", {-column, 156}, half,
                                   pictures, Face::Secondary, IconKind::Continue, kBottom);
    // Its arrow points the way the words read: to the left in a right-to-left language.
    if (auto* row = s.continueButton->getComponent<RightToLeftMirror>())
        row->flipped.emplace_back(s.continueButton->object().findChild("Icon"));
    s.libraryButtonInMainMenu =
        &textButton(rt, menu, "LibraryButton", "Library", {column, 156}, half, pictures,
                    Face::Secondary, IconKind::Library, kBottom);
    s.settingsButton = &textButton(rt, menu, "SettingsButton", "Settings", {-column, 0}, half,
                                   pictures, Face::Secondary, IconKind::Settings, kBottom);
    s.quitButton = &textButton(rt, menu, "QuitButton", "Quit", {column, 0}, half, pictures,
                               Face::Secondary, IconKind::Quit, kBottom);
    menu.addComponent<RightToLeftMirror>();

    buildContainerPopUp(rt, page, pictures, s);
    buildQuitQuestion(rt, page, pictures, s);
    buildNewPotQuestion(rt, page, pictures, s);
    buildLevelUpPopUp(rt, page, pictures, s);
    PopUpAnimation* quit = s.quitQuestion;
    s.quitButton->onClick.add([quit] { quit->OpenPanel(); });
}

}  // namespace clay::scenes::pages
