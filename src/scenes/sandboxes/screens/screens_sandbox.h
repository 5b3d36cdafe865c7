// The screens sandbox's stand-in for the flow controller and the screen
// manager: it switches the main-menu canvas's pages with the studio's modes
// behind them, fills the library with a few made-up pots (one with a picture,
// one worth nothing so its sale stays off), and shows a camera mode with the
// save pop-up, so every screen can be looked at over the real stage.
// The pages' own buttons lead from page to page; the column at the right edge
// ("SandboxControls": "SandboxViewer", "SandboxCamera", "SandboxLanguage")
// reaches what no page leads to. Typed keys do the same:
//   m main menu   l library   v viewer   s settings   c camera with the save pop-up
//   k coin container   q quit question   e sale confirmation   t the other language
//   b the banner's room made or taken back (as by BannerMove, 150 units)
//   i the sandbox's column on or off
#pragma once

#include <vector>

#include "platform/runtime/component.h"
#include "scenes/game/main_game/fade_overlay.h"
#include "scenes/game/main_game/main_menu_screens.h"
#include "scenes/game/main_game/save_pop_up.h"
#include "scenes/game/stage/stage.h"

namespace clay::scenes {

class ScreensSandbox : public Component {
public:
    struct Pot {
        const char* name;
        int price;
        bool photographed;
    };
    static const std::vector<Pot>& pots();

    Stage stage;
    MainMenuScreens menu;
    SavePopUp save;
    FadeOverlay fade;
    SceneObject* camera = nullptr;    // the camera mode's stand-in canvas
    SceneObject* controls = nullptr;  // the sandbox's own column
    Sprite photograph;                // the picture of the photographed pot

    void MainMenu();
    void Library();
    void Viewer();
    void Settings();
    void Camera();
    void ToggleLanguage();
    void ToggleControls();
    void ToggleBannerRoom();
    static constexpr float kBannerRoom = 150.0f;
    // Marks entry i and sets the sale and retake buttons as the screen manager would.
    void Select(int i);

protected:
    void start() override;
    void update() override;

private:
    void onKey(char key);
    void showPage(SceneObject* page);
    void fillLibrary();
    Texture* backdrop() const;
    bool bannerRoom_ = false;
};

}  // namespace clay::scenes
