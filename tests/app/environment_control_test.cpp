// The environment per mode: backdrop picture, scale and place, the stand's
// parent, what is shown, the wheel and the camera rig for each operation; the
// backdrop made from a background texture; holder textures; the firing and
// main-menu switches.
#include "app/environment_control.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/camera_locations.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/harness.h"
#include "wheel/rotate.h"

namespace clay {
namespace {

// Keeps the parts a test looks at. The object and component pointers refer to things created in
// the harness's runtime and are good only while that harness lives, while the textures belong to
// the stage itself.
struct Stage {
    EnvironmentControl* env = nullptr;
    SceneObject* standParent = nullptr;
    SceneObject* stand = nullptr;
    SceneObject* ground = nullptr;
    SceneObject* glass = nullptr;
    SceneObject* effects = nullptr;
    SpriteRenderer* backdrop = nullptr;
    Rotate* wheel = nullptr;
    CameraLocations* rig = nullptr;
    std::vector<std::unique_ptr<Texture>> textures;
    // Valid for 0 to 3, the holder textures. The three textures after them are the backdrops for
    // the menu, the auction and the workshop.
    Texture* holder(int k) const { return textures[static_cast<size_t>(k)].get(); }
};

// Returned on the heap so that its address stays the same when the pointer moves into a vector,
// since sprites and holders refer to it.
std::unique_ptr<Texture> named(const std::string& name, int w = 4, int h = 4) {
    auto t = std::make_unique<Texture>(w, h);
    t->name = name;
    return t;
}

// The name is set explicitly because the tests recognise a backdrop by its sprite name.
Sprite picture(Texture& texture, const std::string& name) {
    Sprite s = Sprite::whole(texture);
    s.name = name;
    return s;
}

// Wires every part the control uses. It runs inside the build callback, so the wiring is complete
// by the time the build returns and the first expectations are checked.
void buildStage(Runtime& rt, Stage& s) {
    // The order matters: the first four names are the holder textures at 0 to 3, and the menu,
    // auction and workshop pictures are fetched below as 4, 5 and 6.
    for (const char* name :
         {"throwing", "painting", "photographing", "library", "menu", "auction", "workshop"})
        s.textures.push_back(named(name));
    auto& world = rt.createObject("World");
    s.env = &world.addComponent<EnvironmentControl>();
    s.standParent = &rt.createObject("PotteryParent");
    // A scale that neither the menu (1.0) nor the auction (0.6) uses, so that the workshop, which
    // leaves the scale alone, can be told from them.
    s.standParent->transform().setLocalScale(Vec3(0.8f));
    // The control is given the stand, yet it is the stand's parent that it scales and moves. The
    // pot is made under the same parent and so travels with it.
    s.stand = &s.standParent->createChild("Stand");
    s.ground = &rt.createObject("Ground");
    s.glass = &rt.createObject("Glass");
    s.effects = &rt.createObject("Effects");
    auto& backdrop = rt.createObject("Backdrop");
    s.backdrop = &backdrop.addComponent<SpriteRenderer>();
    s.wheel = &s.standParent->createChild("Pot").addComponent<Rotate>();
    auto& rigObject = rt.createObject("Rig");
    s.rig = &rigObject.addComponent<CameraLocations>();
    s.rig->TargetMovement = &rigObject;
    // Emptied first so that exactly four places exist, with indices 0 to 3. The auction aims at
    // index 3 and needs the last of them.
    s.rig->locations.clear();
    for (int i = 0; i < 4; ++i) s.rig->locations.push_back(&rt.createObject("L"));

    s.env->groundForPottery = s.stand;
    s.env->ground = s.ground;
    s.env->auctionGlass = s.glass;
    s.env->mainMenuEffects = s.effects;
    s.env->background = s.backdrop;
    s.env->rotatingPottery = s.wheel;
    s.env->cameraMovement = s.rig;
    s.env->mainMenubackground = picture(*s.textures[4], "menu");
    s.env->auctionBackground = picture(*s.textures[5], "auction");
    s.env->editbackground = picture(*s.textures[6], "workshop");
    s.env->potteryHolder = std::make_shared<Material>();
    for (int k = 0; k < 4; ++k) s.env->texturesHolder.emplace_back(s.holder(k));
    s.env->fireParticle = &rt.createObject("Fire").addComponent<ParticleEmitter>();
    s.env->mainMenuParticle = &rt.createObject("Dust").addComponent<ParticleEmitter>();
    s.env->firstLight = &rt.createObject("Key").addComponent<Light>();
    s.env->secondLight = &rt.createObject("Fill").addComponent<Light>();
}

// Opens each mode on a new stage whose state differs from what that mode should leave, so that a
// setting the mode forgets shows up as a failure.
TEST(EnvironmentControl, EachModeSetsItsBackdropStandShownObjectsWheelAndCamera) {
    using Flag = std::optional<bool>;  // none: the mode leaves it as it is
    // An empty flag means the mode must not touch that object. The workshop, for example, leaves
    // the auction glass as it finds it.
    struct Shown {
        Flag glass, effects, stand, ground;
    };
    struct Case {
        const char* mode;
        std::function<void(EnvironmentControl&)> open;
        const char* picture;
        float backdropScale;
        Vec3 backdropAt;
        float standScale;  // the parent starts at 0.8: kept where a mode leaves the scale alone
        Vec3 standAt;
        Shown shown;
        float wheelSpeed;  // 100 is the wheel's own default: untouched
        int cameraTarget;  // the rig starts at 1
    };
    const Case cases[] = {
        {"main menu",
         &EnvironmentControl::OpenMainMenu,
         "menu",
         2.3f,
         {0, 3.75f, 2},
         1.0f,
         {0, 0.9f, 0},
         {false, true, false, false},
         100.0f,
         0},
        {"workshop",
         &EnvironmentControl::OpenEditMode,
         "workshop",
         2.0f,
         {0, 2.85f, 2},
         0.8f,
         {0, 1.25f, 0},
         {{}, false, true, true},
         450.0f,
         1},
        {"auction",
         &EnvironmentControl::OpenAuction,
         "auction",
         1.6f,
         {0, 1.2f, 3},
         0.6f,
         {0, 0.5f, 0},
         {true, false, false, false},
         0.0f,
         3},
    };
    // The harness and stage are rebuilt for each case, so nothing set by one mode can help the
    // next one pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SceneHarness h;
        Stage s;
        h.build([&](Runtime& rt) { buildStage(rt, s); });
        s.rig->InitialLocation = 1;
        // The target starts at 1 together with the initial and previous places, so the menu has to
        // move it to 0 and the auction to 3.
        s.rig->targetLocation = s.rig->previousLocation = 1;
        // This place and the backdrop's below are far from any expected one, so a mode that sets
        // no position cannot pass by chance.
        s.standParent->transform().setPosition({7, 7, 7});
        s.backdrop->transform().setPosition({9, 9, 9});
        s.wheel->UserInput = true;
        // Everything starts the other way round from what the mode wants.
        const std::pair<SceneObject*, Flag> objects[] = {{s.glass, c.shown.glass},
                                                         {s.effects, c.shown.effects},
                                                         {s.stand, c.shown.stand},
                                                         {s.ground, c.shown.ground}};
        // An object to be shown starts hidden and one to be hidden starts shown. One without a
        // flag starts shown, and the check after the call expects it still shown: the glass in the
        // workshop goes in active and must come out active.
        for (const auto& [object, flag] : objects) object->setActive(!flag.value_or(false));

        c.open(*s.env);
        EXPECT_EQ(s.backdrop->sprite.name, c.picture);
        EXPECT_EQ(s.backdrop->transform().localScale(), Vec3(c.backdropScale));
        const Vec3 b = s.backdrop->transform().position();
        // Positions are compared by distance with a small tolerance for rounding in the
        // transforms, while the scales are compared exactly.
        EXPECT_NEAR(glm::distance(b, c.backdropAt), 0.0f, 1e-6f);
        EXPECT_EQ(s.standParent->transform().localScale(), Vec3(c.standScale));
        EXPECT_NEAR(glm::distance(s.standParent->transform().position(), c.standAt), 0.0f, 1e-6f);
        for (const auto& [object, flag] : objects)
            EXPECT_EQ(object->activeSelf(), flag.value_or(true)) << object->name();
        EXPECT_EQ(s.wheel->rotationSpeed, c.wheelSpeed);
        // A speed of 100 marks the mode that leaves the wheel alone, so the same number decides
        // whether the user input set above should have survived.
        EXPECT_EQ(s.wheel->UserInput, c.wheelSpeed == 100.0f) << "only the menu leaves it on";
        EXPECT_EQ(s.rig->targetLocation, c.cameraTarget);
    }
}

TEST(EnvironmentControl, TheLibraryShowsTheStandAndFloorWithTheLibraryHolder) {
    SceneHarness h;
    Stage s;
    h.build([&](Runtime& rt) { buildStage(rt, s); });
    // The menu shows the effects and hides the stand and the floor, the opposite of what the
    // library wants, so the checks below see real changes.
    s.env->OpenMainMenu();
    s.env->OpenLibrary();
    EXPECT_FALSE(s.effects->activeSelf());
    EXPECT_TRUE(s.stand->activeSelf());
    EXPECT_TRUE(s.ground->activeSelf());
    EXPECT_EQ(s.env->potteryHolder->mainTexture(), s.holder(3));
    EXPECT_EQ(s.backdrop->sprite.name, "menu") << "the backdrop is the library entry's business";
}

TEST(EnvironmentControl, EffectsStartHiddenAndAHolderOperationShowsItsTexture) {
    SceneHarness h;
    Stage s;
    h.build([&](Runtime& rt) { buildStage(rt, s); });
    // No operation has run yet: building and starting the scene is enough to hide the effects.
    EXPECT_FALSE(s.effects->activeSelf());

    // Pairs each operation with the index of its texture in the holder list. The library comes
    // last, so texture 3 is on the holder when the short list is tried below.
    const std::pair<void (EnvironmentControl::*)(), int> holders[] = {
        {&EnvironmentControl::SetPotteryHolderDeforming, 0},
        {&EnvironmentControl::SetPotteryHolderPainting, 1},
        {&EnvironmentControl::SetPotteryHolderDiplaying, 2},
        {&EnvironmentControl::OpenLibrary, 3},
    };
    for (const auto& [operation, k] : holders) {
        (s.env->*operation)();
        EXPECT_EQ(s.env->potteryHolder->mainTexture(), s.holder(k)) << k;
    }

    // Too short a list warns and leaves the holder as it was.
    s.env->texturesHolder.resize(2);
    // The list now has indices 0 and 1 while this operation wants index 2. It must log a warning
    // and leave the library's texture in place.
    s.env->SetPotteryHolderDiplaying();
    EXPECT_TRUE(h.log().contains("cannot be shown"));
    EXPECT_EQ(s.env->potteryHolder->mainTexture(), s.holder(3));
}

TEST(EnvironmentControl, ABackgroundTextureBecomesTheWholeBackdropScaledToTheSameSquare) {
    SceneHarness h;
    Stage s;
    h.build([&](Runtime& rt) { buildStage(rt, s); });
    // Gives the backdrop another picture and a scale of 2.3 beforehand, so that the new picture
    // has something to replace.
    s.env->OpenMainMenu();
    auto wide = named("Meadow", 512, 256);
    s.env->Setbackround(wide.get());
    const Sprite& shown = s.backdrop->sprite;
    EXPECT_EQ(shown.texture.get(), wide.get());
    EXPECT_EQ(shown.name, "Meadow");
    EXPECT_EQ(Vec4(shown.x, shown.y, shown.width, shown.height), Vec4(0, 0, 512, 256));
    EXPECT_EQ(shown.pivot, Vec2(0.5f));
    // Each side is scaled so that pixels times scale come to 1024: 512 x 2 across and 256 x 4 up.
    // Pictures of any shape therefore cover the same square, and a wide one is stretched upwards.
    EXPECT_EQ(s.backdrop->transform().localScale(), Vec3(2.0f, 4.0f, 1.0f));
    EXPECT_EQ(s.backdrop->transform().localPosition(), Vec3(0.2f, 5.0f, 2.0f));

    // No picture: a warning, and the backdrop stays.
    s.env->Setbackround(nullptr);
    EXPECT_TRUE(h.log().contains("no picture"));
    EXPECT_EQ(s.backdrop->sprite.name, "Meadow");
    EXPECT_EQ(s.backdrop->transform().localScale(), Vec3(2.0f, 4.0f, 1.0f));
}

TEST(EnvironmentControl,
     FiringHidesTheDustFloorAndBackdropAndTheMainMenuEnvironmentBringsThemBack) {
    SceneHarness h;
    Stage s;
    h.build([&](Runtime& rt) { buildStage(rt, s); });
    // The workshop shows the floor, so finding it hidden afterwards is the work of the firing
    // switch.
    s.env->OpenEditMode();
    s.env->SetFiringEnvironment();
    EXPECT_FALSE(s.env->mainMenuParticle->object().activeSelf());
    EXPECT_FALSE(s.ground->activeSelf());
    // The renderer component is switched off and its object stays active, so the way back must
    // enable the component; activating the object would change nothing.
    EXPECT_FALSE(s.backdrop->enabled());
    EXPECT_TRUE(s.backdrop->object().activeSelf()) << "only its drawing is off";

    s.env->SetMainMenuEnvironement();
    EXPECT_TRUE(s.env->mainMenuParticle->object().activeSelf());
    EXPECT_TRUE(s.backdrop->enabled());
    EXPECT_FALSE(s.ground->activeSelf()) << "the flow shows the floor itself";
}

// With no part assigned, each operation has to test its pointers before using them. The test
// passes if none of the calls crashes.
TEST(EnvironmentControl, AnUnwiredEnvironmentDoesNothingAndDoesNotFail) {
    SceneHarness h;
    EnvironmentControl* env = nullptr;
    h.build(
        [&](Runtime& rt) { env = &rt.createObject("World").addComponent<EnvironmentControl>(); });
    env->OpenMainMenu();
    env->OpenLibrary();
    env->OpenEditMode();
    env->OpenAuction();
    env->SetFiringEnvironment();
    env->SetMainMenuEnvironement();
    // A real texture is passed so that the call gets beyond its test for a missing picture and
    // reaches the unset backdrop.
    auto bg = named("bg", 8, 8);
    env->Setbackround(bg.get());
    // With no stand there is no parent to ask for, and the answer is null.
    EXPECT_EQ(env->standParent(), nullptr);
}

}  // namespace
}  // namespace clay
