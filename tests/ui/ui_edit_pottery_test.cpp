// The edit panel: sub-panels, category tabs, the strips and their buttons.
#include "ui/ui_edit_pottery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/economy_scene.h"
#include "platform/runtime/harness.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "support/temp_folder.h"
#include "ui/element_button.h"
#include "ui/localized_text.h"
#include "wheel/touch_control.h"

namespace clay {
namespace {

using ui::createElement;
using ui::rectOf;

// The strip is built by hand here, so the static marking helper is checked without an editor, a
// catalogue or any saved data.
TEST(UIEditPottery, HighLightSelectedButtonMarksExactlyTheButtonAtTheIndex) {
    SceneHarness h;
    SceneObject* strip = nullptr;
    h.build([&](Runtime& rt) {
        strip = &rt.createObject("Strip");
        for (int i = 0; i < 3; ++i) {
            SceneObject& button = strip->createChild("Button");
            SceneObject& frame = button.createChild("Selected");
            // The handle points at the same child that marked() reads back, so toggling the
            // highlight is what the test observes.
            button.addComponent<ElementButton>().highlight = Handle<SceneObject>(&frame);
        }
        strip->createChild("Spacer");  // a child without a button is passed over
    });
    // Reads only the first three children. The spacer has no child of its own, so child(0) on it
    // would give nothing to read.
    const auto marked = [&] {
        std::vector<bool> m;
        for (int i = 0; i < 3; ++i) m.push_back(strip->child(i)->child(0)->activeSelf());
        return m;
    };
    UIEditPottery::HighLightSelectedButton(strip, 1);
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false}));
    // An index past the last button matches none of them, so the call clears the old mark instead
    // of leaving button 1 marked.
    UIEditPottery::HighLightSelectedButton(strip, 7);
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, false}));
    // There is no strip to inspect afterwards. The check is that a null strip returns without
    // being dereferenced.
    UIEditPottery::HighLightSelectedButton(nullptr, 0);
}

// The editor on the economy's test catalogue (three colours, pattern categories
// "Dots", "Stripes" and "Waves", one background category of two, two parts, two
// presets), with a bare element button template and tab template. Every hook
// raised is written to `applied` as "hook id".
class EditPotteryTest : public ::testing::Test {
protected:
    // Everything is added inside the scene's build callback. The two extra pattern categories go
    // in before the editor is created, because the tab tests expect a tab for each of them without
    // filling the rows themselves.
    void SetUp() override {
        scene = testing::buildEconomyScene(h, [&](testing::EconomyScene& s) {
            Runtime& rt = s.managers->runtime();
            DataPotteryManager& shop = *s.catalogue;
            // Gives each category two textures named after it, such as "Stripes0" and "Stripes1".
            // The expected ids are built from these: "pattern Stripes0~Stripes~0" is the texture
            // name, the category and the index within it.
            for (const char* name : {"Stripes", "Waves"}) {
                TextureList list{name, {}};
                for (int i = 0; i < 2; ++i)
                    list.textures.push_back(shop.ownTexture(
                        testing::namedTexture(std::string(name) + std::to_string(i))));
                shop.texturePatternHolder.push_back(std::move(list));
            }
            record(shop.ColorEventClick, "color");
            record(shop.PatternsEventClick, "pattern");
            record(shop.BackgroundEventClick, "background");
            record(shop.partHolder.onClicked, "part");
            record(shop.predefineShapeHolder.onClicked, "preset");
            // The pot on the wheel, never woken: only its part id is read.
            SceneObject& pot = rt.createObject("Pot");
            // Deactivated before the component is added. In the other order the component would
            // join an active object and could be woken.
            pot.setActive(false);
            wheel = &pot.addComponent<TouchControl>();
            buildEditor(rt, shop);
            editor->potteryController = wheel;
        });
    }

    // The name is taken by value and copied into the callback, which outlives this call. Capturing
    // this is sound because the hooks belong to the scene, a member of the same fixture.
    void record(MyEvent& hook, std::string name) {
        hook.add(
            [this, name](const Info& info) { applied.push_back(name + " " + info.identifier); });
    }

    // Builds by hand the objects the editor works from: two templates and five strips. The child
    // names "Image", "Lock", "Price" and "Text" matter, since the tests find the children of the
    // copied buttons by them.
    void buildEditor(Runtime& rt, DataPotteryManager& shop) {
        SceneObject& canvas = ui::createCanvas(rt, "Canvas").object();
        editor = &createElement(rt, "Editor", &canvas).addComponent<UIEditPottery>();
        editor->dpm = Handle<DataPotteryManager>(&shop);

        // The 140 by 140 size is relied on later: a body part without an icon is expected to be
        // 140 wide, the template's width.
        SceneObject& element = createElement(rt, "ElementTemplate", &canvas, {0, 0}, {140, 140});
        element.addComponent<ui::Image>();
        element.addComponent<ui::Button>();
        element.addComponent<ui::LayoutElement>();
        createElement(rt, "Image", &element, {0, 0}, {120, 120}).addComponent<ui::Image>();
        SceneObject& frame = createElement(rt, "Selected", &element);
        SceneObject& lock = createElement(rt, "Lock", &element);
        SceneObject& price = createElement(rt, "Price", &element);
        SceneObject& cost = createElement(rt, "Text", &price);
        auto& costText = cost.addComponent<ui::Text>();
        cost.addComponent<LocalizedTextNumber>();
        auto& decoration = element.addComponent<ElementButton>();
        // These handles point inside the template, yet a button made from it has to light its own
        // frame and lock. The tests read the highlight through each button's own component for
        // that reason.
        decoration.highlight = Handle<SceneObject>(&frame);
        decoration.lockImage = Handle<SceneObject>(&lock);
        decoration.CoinCostText = Handle<ui::Text>(&costText);
        // The template stays hidden, so it is not drawn beside the buttons made from it. The
        // buttons shown in a strip therefore have to be activated one by one.
        element.setActive(false);
        editor->elementButtonTemplate = Handle<SceneObject>(&element);

        SceneObject& tab = createElement(rt, "TabTemplate", &canvas, {0, 0}, {200, 120});
        tab.addComponent<ui::Image>();
        // With no fade the tab's tint changes at once, leaving no transition running over the
        // frames of a test.
        tab.addComponent<ui::Button>().colors.fadeDuration = 0;
        SceneObject& label = createElement(rt, "Text", &tab);
        // The label lies over the tab, so it is kept out of hit testing and a tap at the tab's
        // centre is left to the button.
        label.addComponent<ui::Text>().raycastTarget = false;
        label.addComponent<LocalizedText>();
        // This child is the separator drawn after a tab. The tab test expects it hidden on the
        // last tab of a row.
        createElement(rt, "Image", &tab);
        tab.setActive(false);
        editor->categoryButton = Handle<SceneObject>(&tab);

        // Makes a fixed view with the growing row inside it and returns the row, not the view. The
        // editor sizes the row and moves its parent, which is why the tests look at
        // strip().parent() for the position.
        const auto container = [&](const char* name, Vec2 at) {
            SceneObject& view =
                createElement(rt, std::string(name) + "View", &canvas, at, {900, 200});
            SceneObject& holder = createElement(rt, name, &view, {0, 0}, {0, 0}, {0, 1});
            auto& row = holder.addComponent<ui::HorizontalLayoutGroup>();
            row.spacing = 35;
            // Without forced expansion the buttons keep their preferred sizes instead of sharing
            // out the spare width of the row.
            row.childForceExpandWidth = row.childForceExpandHeight = false;
            return Handle<SceneObject>(&holder);
        };
        // The five views are 200 high and placed 300 apart, so they do not overlap and a tap on a
        // pattern tab cannot land on another strip.
        editor->customizationPanelHolder = container("CustomizationStrip", {0, 600});
        editor->customizationPredefineShapesPanelHolder = container("PresetStrip", {0, 300});
        editor->customizationBackgroundPanelHolder = container("BackgroundStrip", {0, 0});
        editor->customizationCategoryPanelHolder = container("PatternTabs", {0, -300});
        editor->customizationBackgroundCategoryPanelHolder = container("BackgroundTabs", {0, -600});
        // The tab row gets a real size because the test taps it on screen. Three tabs of 200 with
        // two gaps of 35 need 670, which fits in 900.
        rectOf(*editor->customizationCategoryPanelHolder).setSizeDelta({900, 120});

        // The name lets a test tell a swatch from a pattern texture, and the border is what gives
        // a sliced image its fixed corners.
        editor->colorSpriteButton.name = "Swatch";
        editor->colorSpriteButton.border = {20, 20, 20, 20};
    }

    // Counts by each child's own active flag, because childCount() also includes the spare buttons
    // a strip keeps hidden for a longer list.
    static int shownChildren(SceneObject& holder) {
        int n = 0;
        for (int i = 0; i < holder.childCount(); ++i) n += holder.child(i)->activeSelf() ? 1 : 0;
        return n;
    }
    // Covers hidden buttons as well, so the result is as long as the strip's child count, not as
    // the list on show. Every child must carry an ElementButton with its highlight set.
    static std::vector<bool> marks(SceneObject& strip) {
        std::vector<bool> m;
        for (int i = 0; i < strip.childCount(); ++i)
            m.push_back(strip.child(i)->getComponent<ElementButton>()->highlight->activeSelf());
        return m;
    }
    static ui::Image& picture(SceneObject& button) {
        return *button.findChild("Image")->getComponent<ui::Image>();
    }
    // Reads the preferred size the editor asked for, not the rectangle, so the value is valid
    // before any layout pass has run.
    static Vec2 layoutSize(SceneObject& button) {
        auto* layout = button.getComponent<ui::LayoutElement>();
        return {layout->preferredWidth, layout->preferredHeight};
    }
    SceneObject& strip() { return *editor->customizationPanelHolder; }
    DataPotteryManager& shop() { return *scene.catalogue; }

    // Declared first so that it is destroyed last: the data folder outlives the harness and the
    // scene that may still use it.
    testing::ScopedDataFolder data;
    ui::UiHarness h;
    testing::EconomyScene scene;
    UIEditPottery* editor = nullptr;
    TouchControl* wheel = nullptr;
    std::vector<std::string> applied;
};

// Follows one pool of buttons through a long list, a shorter one and back, so whatever one kind of
// list leaves on a button has to be undone by the next.
TEST_F(EditPotteryTest, OneStripServesPatternsThenColoursWithTheSameButtons) {
    TextureList many{"Many", {}};
    for (int i = 0; i < 10; ++i)
        many.textures.push_back(shop().ownTexture(testing::namedTexture("m" + std::to_string(i))));
    editor->DisplayPatterns(many);
    ASSERT_EQ(strip().childCount(), 10);
    SceneObject* first = strip().child(0);
    EXPECT_EQ(first->name(), "Element0");
    EXPECT_EQ(strip().child(9)->name(), "Element9");
    EXPECT_EQ(layoutSize(*first), (Vec2{130, 130}));
    // Ten buttons of 130 with a spacing of 35 counted for each: 10 * (130 + 35) = 1650. The height
    // leaves 20 above the button size.
    EXPECT_EQ(rectOf(strip()).sizeDelta(), (Vec2{1650, 150}));
    EXPECT_EQ(rectOf(*strip().parent()).anchoredPosition(), (Vec2{35, -80}));
    EXPECT_EQ(picture(*first).overrideSprite->name, "m0") << "the pattern texture itself";

    // Showing the patterns has already applied the first one. Without this the colour check below
    // would also see that entry.
    applied.clear();
    const std::vector<Color> four{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    editor->DisplayColor(four);
    EXPECT_EQ(strip().childCount(), 10) << "no button is made or destroyed";
    EXPECT_EQ(strip().child(0), first);
    EXPECT_EQ(shownChildren(strip()), 4) << "six stay hidden";
    // Only the four shown buttons count: 4 * (160 + 35) = 780. Counting the hidden six as well
    // would give 1950.
    EXPECT_EQ(rectOf(strip()).sizeDelta(), (Vec2{780, 160}));
    EXPECT_EQ(rectOf(*strip().parent()).anchoredPosition(), (Vec2{35, -25}));
    for (int i = 0; i < 4; ++i) {
        ui::Image& swatch = picture(*strip().child(i));
        EXPECT_EQ(swatch.overrideSprite->name, "Swatch");
        EXPECT_EQ(swatch.type, ui::Image::Type::Sliced);
        EXPECT_EQ(swatch.color, four[static_cast<size_t>(i)]);
        EXPECT_EQ(layoutSize(*strip().child(i)), (Vec2{160, 160}));
    }
    // Showing the list applies its first colour once and by itself, without a tap from the test.
    EXPECT_EQ(applied,
              std::vector<std::string>{"color " + DataPotteryManager::GenerateColorID(four[0], 0)});
    EXPECT_EQ(marks(strip())[0], true);

    // The next pattern list draws its pictures simple and white again.
    editor->DisplayPatterns(shop().texturePatternHolder[0]);
    // The button was left sliced and tinted red by the colours, so both properties must be written
    // again, or the pattern would show up red.
    EXPECT_EQ(picture(*first).type, ui::Image::Type::Simple);
    EXPECT_EQ(picture(*first).color, Color::white());
}

// Runs each kind of list through the same two questions: which hook was raised just by showing it,
// and which button ended up marked.
TEST_F(EditPotteryTest,
       ColoursPatternsAndBackgroundsApplyTheirFirstElementPartsAndPresetsOnlyMark) {
    // The parts strip takes its mark from the pot, so part 1 makes the second button the marked
    // one.
    wheel->partID = 1;
    // The marks include hidden buttons. Colours come first and need three buttons, so the
    // two-element pattern and part lists after them still report three entries, the last one for a
    // hidden button.
    struct Case {
        const char* what;
        std::function<void()> show;
        SceneObject* strip;
        std::vector<std::string> applied;
        std::vector<bool> marks;
    };
    const std::string red = DataPotteryManager::GenerateColorID(shop().colors[0], 0);
    const Case cases[] = {
        {"colours",
         [&] { editor->DisplayColor(shop().colors); },
         &strip(),
         {"color " + red},
         {true, false, false}},
        {"patterns",
         [&] { editor->DisplayPatterns(shop().texturePatternHolder[1]); },
         &strip(),
         {"pattern Stripes0~Stripes~0"},
         {true, false, false}},
        {"parts",
         [&] { editor->DisplayParts(shop().partHolder); },
         &strip(),
         {},
         {false, true, false}},
        {"backgrounds",
         [&] { editor->DisplayBackground(shop().textureBackgroundHolder[0]); },
         editor->customizationBackgroundPanelHolder.get(),
         {"background hedge~Garden~0"},
         {true, false}},
        {"presets",
         [&] { editor->DisplayPresetPatterns(shop().predefineShapeHolder); },
         editor->customizationPredefineShapesPanelHolder.get(),
         {},
         {false, false}},  // a fresh lump: no preset is chosen
    };
    for (const Case& c : cases) {
        // Cleared before each case, since the list shown before may have applied its own first
        // element.
        applied.clear();
        c.show();
        EXPECT_EQ(applied, c.applied) << c.what;
        EXPECT_EQ(marks(*c.strip), c.marks) << c.what;
    }

    // A tap applies its element through the hook and moves the mark.
    applied.clear();
    // Backgrounds and presets were shown in strips of their own, so the main strip still holds the
    // parts from the third case and its first button is the first part.
    strip().child(0)->getComponent<ui::Button>()->onClick.invoke();
    EXPECT_EQ(applied,
              std::vector<std::string>{"part " + shop().partHolder.maxParts[0].identifier});
    EXPECT_EQ(marks(strip()), (std::vector<bool>{true, false, false}));

    // No index matches, so all the marks must go, including the one the tap has just left on the
    // first button.
    wheel->partID = 5;  // a part the strip does not offer
    editor->DisplayParts(shop().partHolder);
    EXPECT_EQ(marks(strip()), (std::vector<bool>{false, false, false}));

    applied.clear();
    // The strip still owns its three buttons, so applying the first child without looking at the
    // list's length would tap a colour that is not there.
    editor->DisplayColor({});
    EXPECT_EQ(shownChildren(strip()), 0);
    EXPECT_TRUE(applied.empty()) << "an empty list taps nothing, not a hidden button";
}

// The preset strip marks the preset tapped for this pot, through showing the strip again,
// until the pot is a fresh lump again.
TEST_F(EditPotteryTest, ThePresetStripMarksTheChosenPresetUntilThePotIsAFreshLump) {
    // The marks here come from the editor's memory of the last preset tapped, unlike the parts
    // strip, which reads the pot on each showing.
    SceneObject& presets = *editor->customizationPredefineShapesPanelHolder.get();
    editor->DisplayPresetPatterns(shop().predefineShapeHolder);
    EXPECT_EQ(marks(presets), (std::vector<bool>{false, false}));
    presets.child(1)->getComponent<ui::Button>()->onClick.invoke();
    EXPECT_EQ(marks(presets), (std::vector<bool>{false, true}));
    editor->DisplayPresetPatterns(shop().predefineShapeHolder);
    EXPECT_EQ(marks(presets), (std::vector<bool>{false, true}));
    // Another strip's tap is not a preset choice.
    editor->DisplayColor(shop().colors);
    editor->DisplayPresetPatterns(shop().predefineShapeHolder);
    EXPECT_EQ(marks(presets), (std::vector<bool>{false, true}));

    // The marks are cleared on the strip as it stands, without showing it again, and the choice is
    // forgotten too, so the next showing does not bring it back.
    editor->ForgetPresetChoice();
    EXPECT_EQ(marks(presets), (std::vector<bool>{false, false}));
    editor->DisplayPresetPatterns(shop().predefineShapeHolder);
    EXPECT_EQ(marks(presets), (std::vector<bool>{false, false}));
}

TEST_F(EditPotteryTest, ButtonSizesFollowTheirIcons) {
    const auto icon = [](float width, float height) {
        Sprite s;
        s.width = width;
        s.height = height;
        return s;
    };
    PredefineShapesHolder presets;
    // The widths cover the cases around 140. Only 200 by 100, wider than 140 and not taller, keeps
    // its own width; 300 by 141 is one unit too tall, 100 by 100 is too narrow, and both get 140.
    for (const Sprite& s : {icon(512, 512), icon(200, 100), icon(100, 100), icon(300, 141)}) {
        PredefinePartInfo preset;
        preset.icon = s;
        presets.textures.push_back(preset);
    }
    presets.textures.emplace_back();  // no icon
    editor->DisplayPresetPatterns(presets);
    SceneObject& row = *editor->customizationPredefineShapesPanelHolder;
    const std::vector<float> widths{140, 200, 140, 140, 140};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(layoutSize(*row.child(i)), (Vec2{widths[static_cast<size_t>(i)], 140})) << i;
    // The widths above add up to 760, so the 850 is not those widths plus 35 for each button, as
    // it is for the parts below. It equals five times 170.
    EXPECT_EQ(rectOf(row).sizeDelta(), (Vec2{850, 140}));

    // A body part keeps its icon's width; one without an icon the template's.
    shop().partHolder.maxParts[0].icon->width = 120;
    // Parts differ from presets: 120 is kept although it is below 140. The strip is again the
    // widths plus 35 for each button, 120 + 140 + 70 = 330.
    editor->DisplayParts(shop().partHolder);
    EXPECT_EQ(layoutSize(*strip().child(0)), (Vec2{120, 160}));
    EXPECT_EQ(layoutSize(*strip().child(1)), (Vec2{140, 160}));
    EXPECT_EQ(rectOf(strip()).sizeDelta(), (Vec2{120 + 140 + 70, 160}));
}

TEST_F(EditPotteryTest, LockAndPriceFollowTheEconomyAndUnlockListsAreReplaced) {
    editor->DisplayBackground(shop().textureBackgroundHolder[0]);
    editor->DisplayBackground(shop().textureBackgroundHolder[0]);  // a second fill, same buttons
    SceneObject& first = *editor->customizationBackgroundPanelHolder->child(0);
    ElementButton& button = *first.getComponent<ElementButton>();
    SceneObject& lock = *first.findChild("Lock");
    SceneObject& label = *first.findChild("Price");
    EXPECT_FALSE(lock.activeSelf());
    EXPECT_FALSE(label.activeSelf()) << "hidden since the button's creation";
    // Asserted and not merely expected, because the lines below dereference it.
    ASSERT_TRUE(button.costElement);
    EXPECT_EQ(button.costElement, scene.price->GetCostElement("hedge~Garden~0"));
    // The two fills above are what make this meaningful: a callback added at each fill would give
    // 2 and would run twice on one unlock.
    EXPECT_EQ(button.costElement->OnUnlocked.size(), 1u) << "replaced at each fill, not appended";

    button.UpdateVisuals(300);
    // A cost of zero after 300 changes nothing here: lock and price stay visible and the label
    // still reads 300.
    button.UpdateVisuals(0);
    EXPECT_TRUE(lock.activeSelf());
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(label.findChild("Text")->getComponent<LocalizedTextNumber>()->value, 300);
    // A report of false is not an unlock, so the lock has to stay.
    button.UnlockedItem(false);
    EXPECT_TRUE(lock.activeSelf());
    // Goes through the economy instead of calling the button, which proves that the callback
    // registered by the fill reaches this button.
    scene.price->TempEnable("hedge~Garden~0");  // the economy reports the element unlocked
    EXPECT_FALSE(lock.activeSelf());
    EXPECT_FALSE(label.activeSelf());
}

// The rows are already there when the test begins, so the first checks look at what the editor
// built by itself from the catalogue.
TEST_F(EditPotteryTest, TabRowsAreBuiltOnceAndTheCurrentTabCannotBeTappedAgain) {
    SceneObject& row = *editor->customizationCategoryPanelHolder;
    ASSERT_EQ(row.childCount(), 3);
    ASSERT_EQ(editor->customizationBackgroundCategoryPanelHolder->childCount(), 1);
    const std::vector<std::string> keys{"Dots", "Stripes", "Waves"};
    for (int i = 0; i < 3; ++i) {
        SceneObject& tab = *row.child(i);
        EXPECT_EQ(tab.name(), "Tab" + std::to_string(i));
        EXPECT_EQ(tab.findChild("Text")->getComponent<LocalizedText>()->key,
                  keys[static_cast<size_t>(i)]);
        EXPECT_EQ(tab.findChild("Image")->activeSelf(), i != 2) << "the last has no separator";
    }
    EXPECT_FALSE(editor->customizationBackgroundCategoryPanelHolder->child(0)
                     ->findChild("Image")
                     ->activeSelf());
    editor->PopulateCategory();
    EXPECT_EQ(row.childCount(), 3) << "never rebuilt";

    // Returns which tabs are current, taking a tab that cannot be pressed as the current one. On
    // the way it checks that each label's colour agrees with that state, so the two cannot drift
    // apart.
    const auto current = [&] {
        std::vector<bool> c;
        for (int i = 0; i < row.childCount(); ++i) {
            const bool enabled = row.child(i)->getComponent<ui::Button>()->interactable();
            const Color colour = row.child(i)->findChild("Text")->getComponent<ui::Text>()->color;
            EXPECT_EQ(colour, enabled ? UIEditPottery::kOtherTab : UIEditPottery::kCurrentTab);
            c.push_back(!enabled);
        }
        return c;
    };
    EXPECT_EQ(current(), (std::vector<bool>{true, false, false}));
    // The taps below aim at the tabs' rectangles, which are in place only after a layout pass.
    h.frame();  // laid out
    applied.clear();
    h.tap(rectOf(*row.child(0)));
    EXPECT_TRUE(applied.empty()) << "the current tab is not interactable";
    h.tap(rectOf(*row.child(2)));
    // Tapping a tab shows its category, and showing it applies the first pattern, so a single tap
    // gives exactly one entry.
    EXPECT_EQ(applied, std::vector<std::string>{"pattern Waves0~Waves~0"});
    EXPECT_EQ(current(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(strip().child(0)->findChild("Image")->getComponent<ui::Image>()->overrideSprite->name,
              "Waves0");

    editor->ResetCategoryButtons();
    EXPECT_EQ(current(), (std::vector<bool>{true, false, false}));
}

TEST_F(EditPotteryTest, EachSubPanelHidesTheOthersAndThePopUps) {
    Runtime& rt = h.runtime();
    // Pointers to the editor's own handles, so one loop can fill the fields and later read them.
    // The first four stand in the same order as the functions in opens; the last two have no
    // opener and must end up hidden every time.
    std::vector<Handle<SceneObject>*> panels{&editor->deformingPanel,   &editor->customizationPanel,
                                             &editor->firingPanel,      &editor->cameraPanel,
                                             &editor->savePotteryPanel, &editor->painCoins};
    for (auto* panel : panels) *panel = Handle<SceneObject>(&rt.createObject("Panel"));
    const std::vector<std::function<void()>> opens{
        [&] { editor->OpenDeformationPanel(); }, [&] { editor->OpenCustomizationPanel(); },
        [&] { editor->OpenFiringPanel(); }, [&] { editor->OpenCamerapanel(); }};
    for (size_t k = 0; k < opens.size(); ++k) {
        // Everything is switched on first, so a panel found hidden afterwards was hidden by this
        // very call and not by an earlier one.
        for (auto* panel : panels) (*panel)->setActive(true);
        opens[k]();
        // For each opener only the panel with the same index may stay on. Indices 4 and 5 never
        // equal k, so the save panel and the coins pop-up must always be off.
        for (size_t j = 0; j < panels.size(); ++j)
            EXPECT_EQ((*panels[j])->activeSelf(), j == k) << k << " " << j;
    }
}

}  // namespace
}  // namespace clay
