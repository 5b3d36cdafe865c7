// A small game scene for the application shell's tests: the pot on its wheel
// (the wheel rig without its managers), the shared manager object (library
// with a one-texture catalogue, economy, advertising, flow controller, screen
// manager, banner holder), the stage, the back-button table, the picture
// taker on the main camera, and bare screens: pages, editor sub-panels, the
// library list with its entry template and buttons, the auction screen, the
// rate-us pop-up, the coin container pop-up and the fade overlay on top. The screen is
// 540 x 960; a fresh data folder per fixture; frames of 0.02 s unless a test
// says otherwise. A renderer that reads back a picture of known rows runs the
// camera's after-draw hook every frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/advertising_control.h"
#include "app/android_back_button.h"
#include "app/app_manager.h"
#include "app/back_button_table.h"
#include "app/banner_holder.h"
#include "app/banner_move.h"
#include "app/camera_locations.h"
#include "app/camera_screen_shot.h"
#include "app/environment_control.h"
#include "app/ui_manager.h"
#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/render/camera.h"
#include "platform/render/halo.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/scene_object.h"
#include "platform/services/services.h"
#include "platform/store/files.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "scenes/game/wheel_rig/wheel_rig.h"
#include "support/game_scenes.h"
#include "support/temp_folder.h"
#include "ui/pop_up_animation.h"
#include "ui/rating_panel.h"
#include "ui/ui_auction_panel.h"
#include "ui/ui_edit_pottery.h"
#include "wheel/rotate.h"
#include "wheel/touch_control.h"

namespace clay::testing {

// Reads back a picture whose upper half is red and lower half blue, and
// remembers the rectangle asked for.
class TwoToneRenderer : public NullRenderer {
public:
    // The rectangle exactly as the picture taker passed it, kept so that a test can compare it
    // with the expected cut.
    struct Read {
        int x, y, width, height;
    };
    // Grows by one per read-back in call order and is not cleared, so its size is the number of
    // photographs read so far.
    std::vector<Read> reads;
    // Paints a made-up picture of the requested size. The position is recorded but has no effect
    // on the pixels, so a wrong x or y shows only in reads, while wrong row order shows in the
    // colours.
    Image readPixels(int x, int y, int width, int height) override {
        reads.push_back({x, y, width, height});
        Image image(width, height, 3);
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col) {
                // Rows are packed without padding at 3 bytes a pixel: in a 540-wide picture, row
                // 1, column 2 starts at byte (540 + 2) * 3 = 1626.
                std::uint8_t* p =
                    image.pixels.data() + (static_cast<size_t>(row) * width + col) * 3;
                // For a height of 720 rows 0 to 359 are red and 360 to 719 blue; with an odd
                // height the middle row counts as lower.
                const bool upper = row < height / 2;  // rows top to bottom
                p[0] = upper ? 220 : 20;
                p[2] = upper ? 20 : 220;
                p[1] = static_cast<std::uint8_t>(tone);
            }
        return image;
    }
    // Set it before the photograph is taken, as it is read at the moment of the read-back. It must
    // stay within 0 to 255 to survive the cast to a byte.
    int tone = 40;  // the green of every pixel, so two photographs can be told apart
};

// Builds the whole scene in its constructor, so a test can use the pointers at once, but start-up
// has still to run its frames: call settle() before relying on the library or the fade. Helpers
// ending in a transition need throughTransition() after them.
struct ShellScene {
    // Declared first so that the folder exists before anything else is built and outlasts the
    // members below, which are destroyed in reverse order.
    ScopedDataFolder data;
    ui::UiHarness h{540, 960};
    TwoToneRenderer renderer;
    scenes::WheelRig rig;

    // The pointers from here to hiddenPanel only refer to things the runtime's scene objects hold.
    // They are null until buildScene and its two helpers fill them, and must not be deleted or
    // used after the harness is gone.
    AdvertisingControl* ads = nullptr;
    AppManager* app = nullptr;
    DataPotteryManager* library = nullptr;
    PriceManager* prices = nullptr;
    UIManager* screens = nullptr;
    BannerHolder* bannerHolder = nullptr;
    EnvironmentControl* env = nullptr;
    AndroidBackButton* back = nullptr;
    CameraScreenShot* picture = nullptr;
    UIEditPottery* editor = nullptr;
    UIAuctionPanel* auction = nullptr;
    PopUpAnimation* container = nullptr;
    ui::Button* closeContainer = nullptr;
    Light* firstLight = nullptr;
    Light* secondLight = nullptr;
    Halo* halo = nullptr;
    SceneObject* quickFix = nullptr;
    BannerMove* bottomPanel = nullptr;
    BannerMove* hiddenPanel = nullptr;
    // Owns the textures that sprites, the catalogue and the stage point to. Holding each by
    // unique_ptr keeps its address fixed when the vector grows.
    std::vector<std::unique_ptr<Texture>> textures;

    // What differs between scenes. The store name and the debug flag are copied to the flow
    // controller, while the settings text becomes a file in the data folder before the scene is
    // built.
    struct Options {
        std::string store = "googleplay";
        bool debug = false;
        // The remote settings' file content; empty: no file.
        std::string remoteSettings = "";
    };

    explicit ShellScene(const Options& options) { build(options); }
    // The usual scene: the googleplay store, debug off and no remote settings file.
    ShellScene() : ShellScene(Options{}) {}

    // Creates a blank texture that lives as long as the scene and returns a plain pointer to it.
    // The name matters, since a background's ID is made with it: the "bench" texture in "Workshop"
    // appears as "bench~Workshop~0".
    Texture* texture(const std::string& name, int width = 8, int height = 8) {
        textures.push_back(std::make_unique<Texture>(width, height));
        textures.back()->name = name;
        return textures.back().get();
    }

    // Takes the first match when several objects share the path, and throws with the path in the
    // message when there is none, so a mistyped name ends the test with a clear reason instead of
    // a null pointer.
    SceneObject& find(const std::string& path) {
        auto found = h.runtime().findAll(path);
        if (found.empty()) throw std::runtime_error("no object " + path);
        return *found.front();
    }
    template <class T>
    T& component(const std::string& path) {
        // The object must really carry a T: the result is dereferenced straight away, and only a
        // wrong path is reported by find().
        return *find(path).getComponent<T>();
    }
    ui::Button& button(const std::string& path) { return component<ui::Button>(path); }
    // Asks about the whole chain of parents, so a page that is active itself but sits under an
    // inactive canvas counts as not shown.
    bool shown(const std::string& path) { return find(path).activeInHierarchy(); }

    SceneObject& holder() { return screens->libraryHolder->object(); }
    // To be compared with the AppManager::kBack constants, which tell which screen the back button
    // currently acts for.
    int backIndex() const { return back->currentStartIndex; }
    // 1 is fully black, the state the scene starts in; 0 is a clear view once a fade has ended.
    float overlayAlpha() const { return screens->fadeOverLap->color.a; }
    PreferenceStore& store() const { return PreferenceStore::shared(); }

    // Frames until the start-up is over: the remote settings answered, the
    // library loaded, the fade from black done.
    void settle() { h.frames(12); }
    // Frames through a wrapped transition (0.1 s to black, the action, 0.2 s back).
    void throughTransition() { h.frames(16); }

    // Saves the pot on the wheel straight into the library, as a save's action does.
    void savePot(const std::string& name) { library->SavePottery(rig.touch->potOnWheel(), name); }

private:
    // The order counts: the settings file must be there before the components that may read it are
    // created, and the draw stage and the game scenes are registered before the harness builds the
    // scene and starts running frames.
    void build(const Options& options) {
        // No file at all is a different case from an empty one, so empty text skips the write.
        if (!options.remoteSettings.empty())
            (void)files::writeAtomic(data / RemoteSettings::kDefaultFileName,
                                     options.remoteSettings);
        // Rendering from the draw stage is what gives the picture taker its read-back. The lambda
        // holds this, so the scene must stay where it was constructed.
        h.runtime().drawStage.add([this] { renderer.render(h.runtime()); });
        addGameScenes(h.runtime());  // where the flow controller goes (a locked version)
        h.build([&](Runtime& rt) { buildScene(rt, options); });
    }

    // Creates the objects in dependency order: the wheel rig, then the managers that use its
    // parts, then the stage and the screens that attach themselves to those managers, and the back
    // button last.
    void buildScene(Runtime& rt, const Options& options) {
        // The rig comes without its managers and catalogue because this scene makes its own below;
        // two sets would leave it unclear which one the components work with.
        rig = scenes::buildWheelRig(rt, {.managers = false, .catalogue = false});
        // The picture taker sits on the rig's own camera object, so it is bound to the camera that
        // draws the pot.
        picture = &rig.camera->object().addComponent<CameraScreenShot>();

        auto& managers = rt.createObject("Managers");
        library = &managers.addComponent<DataPotteryManager>();
        // One colour, one pattern texture and two backgrounds are the whole catalogue. The
        // backgrounds differ in shape, 512 x 256 being wide and 256 x 512 tall, so tests can cover
        // both.
        library->colors = {Color{1, 0, 0, 1}};
        library->texturePatternHolder.push_back({"Stripes", {texture("stripe")}});
        library->textureBackgroundHolder.push_back({"Workshop", {texture("bench", 512, 256)}});
        library->textureBackgroundHolder.push_back({"Garden", {texture("roses", 256, 512)}});
        prices = &managers.addComponent<PriceManager>();
        // Prices are looked up in the library's own catalogue, so the library has to exist before
        // this line and outlive the price manager's use of it.
        prices->catalogue = &library->catalogue();
        prices->playerProfile = std::make_shared<Profile>();
        ads = &managers.addComponent<AdvertisingControl>();
        // The flow controller takes the advertising control by reference in its constructor, which
        // is why ads is added first.
        app = &managers.addComponent<AppManager>(*ads);
        screens = &managers.addComponent<UIManager>();
        // As the game binds it: the loader's end shows whether the library has pots.
        library->onLibraryLoaded.add([this](bool anyPot) { screens->SetLibraryButton(anyPot); });
        bannerHolder = &managers.addComponent<BannerHolder>();
        app->storeSource = options.store;
        app->isDebug = options.debug;
        app->dataManager = library;
        app->potteryController = rig.touch;
        app->uIManager = screens;
        app->mCamera = picture;
        // Joins the rig's painter to this flow controller, a link the rig cannot make itself when
        // built without managers.
        scenes::bindPainterToFlow(*rig.painter, *app);

        // Both helpers write into app, screens and bannerHolder, so they can run only after the
        // managers above are in place.
        buildStage(rt);
        buildScreens(rt);

        auto& backObject = rt.createObject("BackButton");
        back = &backObject.addComponent<AndroidBackButton>();
        // Filled after the stage and the screens, when the flow controller already has its
        // environment, screens and camera.
        FillBackButtonTable(*back, *app);
        app->androidBackButton = back;
    }

    // Makes the surroundings that the environment control switches between: ground, glass,
    // backdrops, lights, kiln fire and camera places. Most are bare objects, as tests look at
    // which are active or assigned and not at how they are drawn.
    void buildStage(Runtime& rt) {
        auto& world = rt.createObject("World");
        env = &world.addComponent<EnvironmentControl>();
        // The stand hangs under a parent of its own, so the reference goes to a child object and
        // not to a root like the ground and the glass.
        auto& standParent = rt.createObject("StandParent");
        env->groundForPottery = &standParent.createChild("Stand");
        env->ground = &rt.createObject("Ground");
        env->auctionGlass = &rt.createObject("Glass");
        env->mainMenuEffects = &rt.createObject("Effects");
        env->background = &rt.createObject("Backdrop").addComponent<SpriteRenderer>();
        env->rotatingPottery = rig.rotate;
        auto& rigObject = rt.createObject("CameraRig");
        env->cameraMovement = &rigObject.addComponent<CameraLocations>();
        env->cameraMovement->TargetMovement = &rigObject;
        // Drops whatever the list already holds, so that indexes 0 to 3 are exactly the four
        // places created here.
        env->cameraMovement->locations.clear();
        for (int i = 0; i < 4; ++i)
            env->cameraMovement->locations.push_back(
                &rt.createObject("Location" + std::to_string(i)));
        env->potteryHolder = std::make_shared<Material>();
        // The order is the index order of texturesHolder: throwing is 0, painting 1, photographing
        // 2 and library 3. Inserting a name would shift those after it.
        for (const char* name : {"throwing", "painting", "photographing", "library"})
            env->texturesHolder.emplace_back(texture(name));
        env->mainMenubackground = Sprite::whole(*texture("menu"));
        env->editbackground = Sprite::whole(*texture("workshop"));
        env->auctionBackground = Sprite::whole(*texture("hall"));
        auto& fire = rt.createObject("KilnFire");
        env->fireParticle = &fire.addComponent<ParticleEmitter>();
        // The emitter is attached first and its object then switched off, so the scene begins with
        // the kiln fire out and a test can see it being lit.
        fire.setActive(false);
        env->mainMenuParticle = &rt.createObject("Dust").addComponent<ParticleEmitter>();
        auto& key = rt.createObject("KeyLight");
        // The same light goes to the environment control and to this fixture's pointer, so a test
        // sees the changes the control makes. The two lights start at different strengths, 1.2 and
        // 0.8, and so cannot be mistaken for each other.
        firstLight = env->firstLight = &key.addComponent<Light>();
        firstLight->intensity = 1.2f;
        // Shares the key light's object but starts disabled, so a test can tell when it is turned
        // on.
        halo = &key.addComponent<Halo>();
        halo->setEnabled(false);
        secondLight = env->secondLight = &rt.createObject("FillLight").addComponent<Light>();
        secondLight->intensity = 0.8f;
        app->environmentControl = env;
    }

    // Makes a button with a picture under the given parent. The name becomes the last part of the
    // path that find() and button() take, so it has to be unique among the parent's children.
    static ui::Button& addButton(Runtime& rt, const std::string& name, SceneObject& parent, Vec2 at,
                                 Vec2 size = {200, 120}) {
        auto& object = ui::createElement(rt, name, &parent, at, size);
        object.addComponent<ui::Image>();
        return object.addComponent<ui::Button>();
    }

    // Builds the pages with only the elements the screen manager and the editor refer to, and
    // hands each over by pointer. Child names are part of the contract, since tests and the
    // library list look objects up by them.
    void buildScreens(Runtime& rt) {
        ui::Canvas& canvas = ui::createCanvas(rt, "Screens");
        SceneObject& root = canvas.object();

        auto& menus = ui::createStretched(rt, "MainMenuCanvas", &root);
        screens->mainMenuCanvas = &menus;
        auto& mainMenu = ui::createStretched(rt, "MainMenu", &menus);
        screens->mainMenu = &mainMenu;
        screens->continueButton = &addButton(rt, "ContinueButton", mainMenu, {0, 200});
        screens->libraryButtonInMainMenu = &addButton(rt, "LibraryButton", mainMenu, {0, 0});

        auto& libraryPage = ui::createStretched(rt, "LibraryMenu", &menus);
        screens->libraryMenu = &libraryPage;
        auto& scroll = ui::createElement(rt, "Scroll", &libraryPage, {0, 300}, {900, 400});
        auto& viewport = ui::createStretched(rt, "Viewport", &scroll);
        // Holds only the entries the library adds while running, so its child count is the number
        // of pots listed.
        auto& holderObject = ui::createElement(rt, "Holder", &viewport);
        auto& grid = holderObject.addComponent<ui::GridLayoutGroup>();
        // Matches the 240 x 300 size of the entry template below. With 20 of spacing, neighbouring
        // entries start 260 apart.
        grid.cellSize = {240, 300};
        grid.spacing = {20, 0};
        screens->libraryHolder = &ui::rectOf(holderObject);
        screens->sellOpenPanel = &addButton(rt, "SellOpenButton", libraryPage, {-300, -600});
        screens->sellPotteryButton = &addButton(rt, "SellButton", libraryPage, {0, -600});
        screens->screeenShotPotteryButton =
            &addButton(rt, "RetakePhotoButton", libraryPage, {300, -600});
        // The template for one pot in the list. It hangs on the page and not in the holder, so it
        // never counts as a pot.
        auto& entry = addButton(rt, "LibraryEntry", libraryPage, {0, 0}, {240, 300}).object();
        ui::createElement(rt, "Text", &entry).addComponent<ui::Text>();
        auto& mask = ui::createElement(rt, "Mask", &entry);
        auto& entryImage = ui::createElement(rt, "Image", &mask).addComponent<ui::Image>();
        // The picture an entry shows before it gets a photograph; a test can recognise it by the
        // texture's name.
        entryImage.sprite = Sprite::whole(*texture("no photograph"));
        // The highlight starts off, so an entry counts as selected only after something has
        // switched it on.
        ui::createElement(rt, "Selected", &entry).setActive(false);
        // The template itself must not be seen or pressed on the library page.
        entry.setActive(false);
        screens->libraryButton = &entry;
        screens->viewerMenu = &ui::createStretched(rt, "Viewer", &menus);
        screens->settingPage = &ui::createStretched(rt, "Settings", &menus);

        auto& editObject = ui::createStretched(rt, "EditCanvas", &root);
        editor = &editObject.addComponent<UIEditPottery>();
        screens->editCanvas = editor;
        editor->deformingPanel = &ui::createStretched(rt, "Shaping", &editObject);
        editor->customizationPanel = &ui::createStretched(rt, "Painting", &editObject);
        editor->firingPanel = &ui::createStretched(rt, "Firing", &editObject);
        // Made after firingPanel is assigned, as the panel is its parent.
        auto& bar =
            ui::createElement(rt, "FiringBar", editor->firingPanel.get(), {0, 0}, {600, 40});
        editor->firingFillBar = &bar.addComponent<ui::Image>();
        // Only a filled image can show part of itself, which the bar needs to display the firing's
        // progress.
        editor->firingFillBar->type = ui::Image::Type::Filled;
        editor->cameraPanel = &ui::createStretched(rt, "Camera", &editObject);
        editor->savePotteryPanel = &ui::createStretched(rt, "SavePanel", &editObject);
        quickFix = &ui::createStretched(rt, "QuickFix", &editObject);
        // Starts hidden and is handed to the flow controller, not to the editor it lies under.
        quickFix->setActive(false);
        app->quickFix = quickFix;

        auto& auctionObject = ui::createStretched(rt, "Auction", &root);
        auction = &auctionObject.addComponent<UIAuctionPanel>();
        screens->auctionPanel = auction;

        auto& rate = ui::createStretched(rt, "RateUs", &root);
        ui::createElement(rt, "Panel", &rate, {0, 0}, {800, 600});
        screens->rateUs = &rate.addComponent<RatingPanel>();
        rate.setActive(false);

        // A pop-up in its closed state: the shade is the image on the object itself, and the panel
        // that moves is its child. Both are assigned before the object is switched off.
        auto& containerObject = ui::createStretched(rt, "CoinContainerPopUp", &root);
        auto& shadeImage = containerObject.addComponent<ui::Image>();
        auto& panel = ui::createElement(rt, "Panel", &containerObject, {0, 0}, {800, 600});
        closeContainer = &addButton(rt, "CloseButton", panel, {0, -200});
        container = &containerObject.addComponent<PopUpAnimation>();
        container->background = &shadeImage;
        container->panelHolder = &panel;
        containerObject.setActive(false);
        // Looks the pop-up up through this when pressed, so pressing the button in a test closes
        // it just as a player would.
        closeContainer->onClick.add([this] { container->ClosePanel(); });

        // Two bars for the banner holder to move: one visible and one on an inactive object, so
        // tests can check that a bar hidden at the time is handled as well.
        auto& bottom = ui::createElement(rt, "BottomBar", &root, {0, 0}, {1080, 200}, {0.5f, 0});
        bottomPanel = &bottom.addComponent<BannerMove>();
        auto& later = ui::createElement(rt, "HiddenBar", &root, {0, 50}, {1080, 200}, {0.5f, 0});
        hiddenPanel = &later.addComponent<BannerMove>();
        later.setActive(false);
        bannerHolder->BannerDisplacement = {bottomPanel, hiddenPanel};

        // The overlay gets a canvas of its own, ordered above the screens, so that a fade covers
        // every page and pop-up.
        ui::Canvas& fadeCanvas = ui::createCanvas(rt, "FadeCanvas", 1000);
        auto& overlay = ui::createStretched(rt, "FadeOverlay", &fadeCanvas.object());
        screens->fadeOverLap = &overlay.addComponent<ui::Image>();
        // Starts opaque black, because the game opens with a fade from black; settle() waits until
        // that is over.
        screens->fadeOverLap->color = Color{0, 0, 0, 1};
        // It covers the whole screen even when transparent, so it must not catch touches meant for
        // the buttons below.
        screens->fadeOverLap->raycastTarget = false;
    }
};

}  // namespace clay::testing
