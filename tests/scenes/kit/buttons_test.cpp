// The kit's buttons in every named style: held, a terracotta face comes out at
// the palette's pressed terracotta; one that cannot be pressed fades; each has
// the press feedback from the start. And the pictures are drawn once and shared.
#include "scenes/kit/buttons.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "ui/button_sound_effect.h"

namespace clay::scenes::kit {
namespace {

namespace palette = content::palette;

// The style is held by reference, so the object passed in must outlive the tests. The name becomes
// the end of the test's name, where googletest accepts just letters, digits and underscores,
// without duplicates.
struct Styled {
    const char* name;
    const ButtonStyle& style;
};

class KitButtons : public ::testing::TestWithParam<Styled> {
protected:
    void SetUp() override {
        // Both buttons use the same face and style, so one loop can check them alike. Their
        // centres are 600 units apart, so a press in the middle of one does not touch the other.
        h.build([this](Runtime& rt) {
            SceneObject& canvas = ui::createCanvas(rt, "Canvas").object();
            auto& pictures = canvas.addComponent<Pictures>();
            const ButtonStyle& style = GetParam().style;
            text = &textButton(rt, canvas, "Text", "Fire in Kiln", {0, 300}, {480, 132}, pictures,
                               Face::Primary, content::IconKind::Fire, kCentre, style);
            icon = &iconButton(rt, canvas, "Icon", content::IconKind::Undo, {0, -300}, pictures,
                               Face::Primary, kCentre, style);
        });
        h.frames(2);
    }
    // What the face shows over its picture's own colour: its colour and its tint.
    static Color shown(const ui::Button& button) {
        // A tinted style's picture counts as white and gets its terracotta from the face colour;
        // in the others terracotta is the picture's own. Multiplying base, colour and tint makes
        // the two comparable. The base's alpha is left out, so a face of alpha 1 under a tint of
        // alpha 0.5 gives 0.5.
        const ui::Graphic& face = *button.targetGraphic.get();
        const Color base = GetParam().style.tintedFace ? Color::white() : palette::terracotta;
        return {base.r * face.color.r * face.tint().r, base.g * face.color.g * face.tint().g,
                base.b * face.color.b * face.tint().b, face.color.a * face.tint().a};
    }
    static void expectNear(Color a, Color b) {
        // One and a half steps of an 8-bit channel, about 0.006: rounding by one step passes, a
        // difference of two steps fails.
        const float within = 1.5f / 255;
        EXPECT_NEAR(a.r, b.r, within);
        EXPECT_NEAR(a.g, b.g, within);
        EXPECT_NEAR(a.b, b.b, within);
        EXPECT_NEAR(a.a, b.a, within);
    }

    ui::UiHarness h;
    // Both pointers are filled in by SetUp and point into the harness's scene, so they are valid
    // only as long as the harness is.
    ui::Button* text = nullptr;
    ui::Button* icon = nullptr;
};

TEST_P(KitButtons, HeldATerracottaFaceTurnsPressedTerracottaAndBackOnRelease) {
    for (ui::Button* button : {text, icon}) {
        SCOPED_TRACE(button->object().name());
        EXPECT_NE(button->getComponent<ButtonSoundEffect>(), nullptr);
        expectNear(shown(*button), palette::terracotta);
        // The point is worked out once, before the press, so that the release falls on the very
        // same spot.
        const Vec2 at = h.pointAt(ui::rectOf(button->object()));
        h.press(at);
        // The wait has to outlast the fade; with fewer frames the comparison would meet a blend of
        // the two colours.
        h.frames(10);  // a tint fades in over 0.1 s
        expectNear(shown(*button), palette::terracottaPressed);
        h.release(at);
        h.frames(10);
        expectNear(shown(*button), palette::terracotta);
    }
}

TEST_P(KitButtons, AButtonThatCannotBePressedFades) {
    for (ui::Button* button : {text, icon}) {
        SCOPED_TRACE(button->object().name());
        button->setInteractable(false);
        h.frames(10);
        // Just the alpha is checked, and against a loose bound, so the styles need not fade to one
        // exact value.
        EXPECT_LT(shown(*button).a, 0.6f);
    }
    // The menu's look fades the label and icon with the face.
    if (GetParam().style.press == ButtonStyle::Press::Looks) {
        // The label is a child called "Text" of a button that is itself called "Text", so it is
        // looked up below the button, not by name in the whole scene.
        EXPECT_LT(text->object().findChild("Text")->getComponent<ui::Text>()->color.a, 0.6f);
    }
}

// Two tests over four styles make eight runs, and the last argument ends each run's name with its
// style, as in "/studio". A new style needs just one more entry here.
INSTANTIATE_TEST_SUITE_P(Styles, KitButtons,
                         ::testing::Values(Styled{"menu", style::menu},
                                           Styled{"studio", style::studio},
                                           Styled{"card", style::card},
                                           Styled{"tinted", style::tinted}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST(KitPictures, EachPictureIsDrawnOnceAndSharedBetweenAsks) {
    ui::UiHarness h;
    h.build([](Runtime& rt) {
        auto& pictures = rt.createObject("Pictures").addComponent<Pictures>();
        // Addresses are compared, not pixels: a second, identical drawing would fail.
        EXPECT_EQ(pictures.button(Face::Primary).sprite.texture.get(),
                  pictures.button(Face::Primary).sprite.texture.get());
        EXPECT_NE(pictures.button(Face::Primary).sprite.texture.get(),
                  pictures.button(Face::Secondary).sprite.texture.get());
        EXPECT_GT(pictures.panel().inset.y, 0.0f) << "the shadow reaches below the panel";
        const auto kind = content::IconKind::Back;
        EXPECT_EQ(pictures.icon(kind).texture.get(), pictures.icon(kind).texture.get());
        // Ink and size also tell pictures apart. The same kind asked for in OnTerracotta ink, or
        // OnCream at 132, must not return the texture of the plain request.
        EXPECT_NE(pictures.icon(kind).texture.get(),
                  pictures.icon(kind, content::IconInk::OnTerracotta).texture.get());
        EXPECT_NE(pictures.icon(kind).texture.get(),
                  pictures.icon(kind, content::IconInk::OnCream, 132).texture.get());
        EXPECT_EQ(&pictures.tinted(), &pictures.tinted());
    });
}

}  // namespace
}  // namespace clay::scenes::kit
