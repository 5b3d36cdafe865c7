/*
 * Puts together the main-menu canvas and supplies two pieces for its pages, a coin chip and a
 * header row. One MainMenuScreens passes by reference through the page builders, which store
 * pointers to what they create. Once the pages exist, a final loop records their rectangles for
 * the banner and leaves just the main menu active.
 */
#include "scenes/game/main_game/main_menu_screens.h"

#include "content/palette.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/game/main_game/canvas_order.h"
#include "scenes/game/main_game/main_menu_pages.h"
#include "scenes/kit/buttons.h"
#include "ui/right_to_left_mirror.h"

namespace clay::scenes {

using namespace clay::ui;
using namespace kit;

namespace pages {

SceneObject& coinBalance(Runtime& rt, SceneObject& parent, Vec2 at, Vec2 anchor,
                         kit::Pictures& pictures, MainMenuScreens& s) {
    SceneObject& chip = createElement(rt, "Coins", &parent, at, {320, kButtonHeight}, anchor);
    slicedChild(rt, chip, "Face", pictures.button(Face::Plain));
    // Appends rather than assigns, so each chip built adds its own text to the list that
    // fillScreenManager later copies.
    s.coinText.push_back(
        &counterContent(rt, chip, content::IconKind::Coin, pictures, type::button));
    return chip;
}

void pageHeader(Runtime& rt, SceneObject& page, const char* backName, const char* titleKey,
                kit::Pictures& pictures, Button*& back) {
    // The whole page reads the other way in a right-to-left language: the way back at the right.
    page.addComponent<RightToLeftMirror>();
    // back is a reference to the caller's pointer, so this assignment hands the button out.
    back = &iconButton(rt, page, backName, content::IconKind::Back, {kMargin, -kMargin}, pictures,
                       Face::Secondary, kTopLeft);
    // The title sits on a cream plate, as the main menu's tagline does, so that it reads on
    // any backdrop, the night sky's included.
    SceneObject& plate =
        createElement(rt, "TitlePlate", &page, {0, -kMargin}, {520, kButtonHeight}, kTop);
    slicedChild(rt, plate, "Face", pictures.card()).color = Color{1.0f, 1.0f, 1.0f, 0.85f};
    label(rt, plate, "Title", titleKey, {0, 0}, {488, kButtonHeight - 12}, type::title, true,
          content::palette::charcoal);
}

}  // namespace pages

MainMenuScreens buildMainMenuScreens(Runtime& rt, kit::Pictures& pictures) {
    // A local returned by value: button handlers must copy pointers out of it, as the quit
    // button's does, and not keep a reference to it.
    MainMenuScreens s;
    Canvas& canvas = createCanvas(rt, "MainMenuCanvas", canvas_order::kMainMenu);
    s.mainMenuCanvas = &canvas.object();
    pages::buildMainMenuPage(rt, canvas.object(), pictures, s);
    pages::buildLibraryPage(rt, canvas.object(), pictures, s);
    pages::buildViewerPage(rt, canvas.object(), pictures, s);
    pages::buildSettingsPage(rt, canvas.object(), pictures, s);
    // Runs after the four builders because rectOf dereferences each page pointer, which must be
    // set by then.
    for (SceneObject* page : {s.mainMenu, s.libraryMenu, s.viewerMenu, s.settingPage}) {
        s.bannerPanels.push_back(&rectOf(*page));
        page->setActive(page == s.mainMenu);
    }
    return s;
}

}  // namespace clay::scenes
