/*
 * Builds the editor's whole UI tree in code: the two button templates, four sub-panels, the coin
 * pop-up and, on request, the save pop-up. buildEditorInterface makes the canvas and a
 * UIEditPottery, then runs one builder per panel. Each builder hangs its objects under the editor
 * object, stores handles in UIEditPottery for what it drives, and puts pointers in EditorInterface
 * for the caller to wire. Order matters: the price toggle is connected only after the builders
 * have filled out.price and out.painCoins. Painter undo is linked to the parts strip through
 * markUndonePart.
 */
#include "scenes/editor/editor_interface.h"

#include <functional>
#include <string>

#include "content/palette.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/studio/studio_pictures.h"
#include "scenes/studio/studio_widgets.h"
#include "ui/button_sound_effect.h"
#include "ui/editor_categories.h"
#include "ui/element_button.h"
#include "ui/localized_text.h"
#include "ui/pop_up_animation.h"
#include "ui/ui_bar_animator.h"
#include "ui/ui_button_switch_holder.h"
#include "ui/ui_button_switch_images.h"
#include "ui/ui_edit_pottery.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;
using ui::Image;  // not the pixel buffer
using namespace studio;
using content::IconKind;
namespace palette = content::palette;

// Anchor points as fractions of the parent with y pointing up, so an element hung from kTop needs
// a negative y offset to sit inside and one on kBottom a positive one.
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kBottom{0.5f, 0.0f};
constexpr float kMargin = 48;
constexpr float kSheetTuck = 40;  // sheets reach this far below the screen, hiding their corners

// Makes a bottom sheet whose height includes the hidden part: 508 leaves 468 in view. Children
// placed from the sheet's bottom have to add kSheetTuck back, so kSheetTuck + kMargin = 88 puts a
// button 48 above the screen's edge.
SceneObject& sheet(Runtime& rt, SceneObject& parent, const std::string& name, float height,
                   StudioPictures& pictures) {
    return card(rt, parent, name, {0, -kSheetTuck}, {1080, height}, pictures.panel, kBottom);
}

// A cream card at the top of the screen with one line of help.
void hint(Runtime& rt, SceneObject& parent, const std::string& key, StudioPictures& pictures,
          float width = 984, float x = 0) {
    // The default width of 984 is 1080 less a kMargin of 48 on both sides. The text is another 48
    // narrower than the card, 24 a side when centred.
    SceneObject& o = card(rt, parent, "Hint", {x, -kMargin}, {width, 100}, pictures.raised, kTop);
    label(rt, o, "Text", key, {0, 0}, {width - 48, 88}, type::body, false, palette::charcoal);
}

// ---- templates ---------------------------------------------------------------------

SceneObject& elementTemplate(Runtime& rt, SceneObject& parent, StudioPictures& pictures) {
    // Builds the button that stands for one strip element, with its selection ring, lock and price
    // as children that ElementButton reaches through handles. The root's own image is fully
    // transparent; what shows is the face child made by faceOf, and the child pictures decline
    // raycasts so that they don't take the press from the button.
    SceneObject& o = createElement(rt, "ElementTemplate", &parent, {0, 0}, {140, 140});
    o.addComponent<Image>().color = Color{1, 1, 1, 0};
    Image& face = faceOf(rt, o, pictures.raised);
    auto& button = o.addComponent<Button>();
    button.targetGraphic = Handle<Graphic>(&face);
    // The colours tint the face. Pressing darkens it, while white leaves it unchanged, so a button
    // that stays selected after a click looks like its neighbours; the ring is what marks the
    // current choice.
    button.colors.pressedColor = Color{0.86f, 0.82f, 0.78f, 1};
    button.colors.highlightedColor = Color::white();
    button.colors.selectedColor = Color::white();
    // States the size the button asks for inside a layout group, equal to the 140 x 140 it is
    // created with; change both together.
    auto& layout = o.addComponent<LayoutElement>();
    layout.preferredWidth = 140;
    layout.preferredHeight = 140;
    o.addComponent<ButtonSoundEffect>();

    SceneObject& picture = createStretched(rt, "Image", &o);
    // Insets the picture by 12 on every side, leaving 116 x 116 of the 140 square; preserveAspect
    // then fits the sprite inside that without stretching it.
    rectOf(picture).setOffsetMin({12, 12});
    rectOf(picture).setOffsetMax({-12, -12});
    auto& image = picture.addComponent<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;

    SceneObject& frame = createStretched(rt, "Selected", &o);
    auto& ring = frame.addComponent<Image>();
    ring.sprite = pictures.ring;
    ring.type = Image::Type::Sliced;
    ring.raycastTarget = false;
    frame.setActive(false);

    SceneObject& lock = createElement(rt, "Lock", &o, {-4, -4}, {56, 56}, {1, 1});
    auto& lockImage = lock.addComponent<Image>();
    lockImage.sprite = pictures.icon(IconKind::Lock);
    lockImage.raycastTarget = false;

    // The pill is 116 wide, so it runs from -58 to 58 about its centre. The coin covers -54 to -18
    // and the number's box -20 to 52, which keeps both inside the rounded ends.
    SceneObject& price = createElement(rt, "Price", &o, {0, 8}, {116, 44}, kBottom);
    auto& pill = price.addComponent<Image>();
    pill.sprite = pictures.bar;
    pill.type = Image::Type::Sliced;
    pill.color = palette::gold;
    pill.raycastTarget = false;
    auto& coin = createElement(rt, "Coin", &price, {-36, 0}, {36, 36}).addComponent<Image>();
    coin.sprite = pictures.icon(IconKind::Coin);
    coin.raycastTarget = false;
    Text& cost = label(rt, price, "Text", "", {16, 0}, {72, 40}, 28, true, palette::charcoal);
    cost.object().addComponent<LocalizedTextNumber>();

    // ElementButton works on these children through the handles, so it can be attached only once
    // the ring, lock and cost text exist.
    auto& decoration = o.addComponent<ElementButton>();
    decoration.highlight = Handle<SceneObject>(&frame);
    decoration.lockImage = Handle<SceneObject>(&lock);
    decoration.CoinCostText = Handle<Text>(&cost);
    // The template sits under the live editor object, so it is switched off to keep it from
    // showing as a button of its own.
    o.setActive(false);
    return o;
}

// A category tab of a segmented row: the current tab shows black text over a
// terracotta underline (its Disabled look), the others grey.
SceneObject& tabTemplate(Runtime& rt, SceneObject& parent, StudioPictures& pictures) {
    // The width of 252 is what the tab rows are sized by: the 1008 pattern row takes four tabs and
    // the 756 background row three.
    SceneObject& o = createElement(rt, "TabTemplate", &parent, {0, 0}, {252, 120});
    o.addComponent<Image>().color = Color{1, 1, 1, 0};
    Text& name = label(rt, o, "Text", "", {0, 8}, {236, 80}, 36, true, palette::charcoal);
    name.object().addComponent<LocalizedText>();  // the editor sets the category's key
    auto& separator =
        createElement(rt, "Image", &o, {0, 8}, {3, 64}, {1, 0.5f}).addComponent<Image>();
    // A thin upright line on the tab's right edge, at 18% opacity, that divides it from the next
    // tab.
    separator.color = content::rgb(0x2B2D33, 0.18f);
    separator.raycastTarget = false;
    SceneObject& underline = createElement(rt, "Underline", &o, {0, 14}, {96, 10}, kBottom);
    auto& bar = underline.addComponent<Image>();
    bar.sprite = pictures.bar;
    bar.type = Image::Type::Sliced;
    bar.color = palette::terracotta;
    bar.raycastTarget = false;
    underline.setActive(false);

    // One look is made per button state, and each of them sets the underline explicitly. If only
    // Disabled did so, nothing would switch the underline off again when the tab leaves that
    // state.
    auto& animator = o.addComponent<Animator>();
    for (const char* state : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"}) {
        AnimatorLook look;
        look.trigger = state;
        look.setActive.emplace_back(Handle<SceneObject>(&underline),
                                    std::string(state) == "Disabled");
        animator.looks.push_back(std::move(look));
    }
    auto& button = o.addComponent<Button>();
    // With the Animation transition the button changes state by firing a trigger on the Animator
    // beside it instead of tinting a graphic, so the five trigger names above must match the
    // button's state names exactly.
    button.transition = Selectable::Transition::Animation;
    o.addComponent<ButtonSoundEffect>();
    o.setActive(false);
    return o;
}

// Makes an empty row that centres the tabs later put into it. Force expand is off so that a few
// tabs stay together in the middle instead of being spread over the full width.
SceneObject& tabRow(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    SceneObject& row = createElement(rt, name, &parent, at, size, kTop);
    auto& layout = row.addComponent<HorizontalLayoutGroup>();
    layout.childAlignment = TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    return row;
}

// ---- sub-panels --------------------------------------------------------------------

SceneObject& shapingPanel(Runtime& rt, SceneObject& editor, StudioPictures& pictures,
                          EditorInterface& out) {
    // Builds the shaping sub-panel and hands Reset and Fire to the caller, who attaches their
    // actions. The strip is not returned: buildEditorInterface looks it up by path, so the names
    // "ShapingSheet" and "PresetStrip" must stay in step with that lookup.
    SceneObject& panel = createStretched(rt, "DeformingPanel", &editor);
    hint(rt, panel, "Drag the clay to shape your pot", pictures);
    SceneObject& body = sheet(rt, panel, "ShapingSheet", 508, pictures);
    label(rt, body, "Title", "Shapes", {0, -36}, {900, 56}, type::button, true, palette::charcoal,
          TextAnchor::MiddleCenter, kTop);
    scrollStrip(rt, body, "PresetStrip", {35, -112}, {1045, 156}, 30);
    // Two 480 wide buttons centred at -252 and 252 leave a gap of 24 between them and end at -492
    // and 492, the same 48 margin the hint card keeps.
    out.reset = &iconTextButton(rt, body, "ResetButton", "Reset", IconKind::Reset,
                                {-252, kSheetTuck + kMargin}, {480, 132}, pictures, false, kBottom);
    out.fire = &iconTextButton(rt, body, "FireButton", "Fire in Kiln", IconKind::Fire,
                               {252, kSheetTuck + kMargin}, {480, 132}, pictures, true, kBottom);
    return panel;
}

// A bar tab's label and icon take the ink of its face: cream on terracotta while selected.
class TabInk : public Component {
public:
    // Plain pointers to parts of the same tab. A null one is skipped, but a destroyed one is not
    // noticed, so these children must live as long as the tab.
    Image* face = nullptr;
    Image* icon = nullptr;
    Text* text = nullptr;
    // selectedFace is only compared with, never drawn from here; it has to be the same sprite the
    // switch group puts on the face.
    Sprite selectedFace, plainIcon, selectedIcon;

protected:
    // Derives the ink from the face each frame instead of being told of a switch, and does so in
    // lateUpdate so that a change made during the frame's updates shows at once. The test compares
    // textures, not whole sprites, so the selected and plain faces must use different textures;
    // sharing one would make every tab look selected. Without a face the tab counts as not
    // selected.
    void lateUpdate() override {
        const bool on = face && face->sprite.texture.get() == selectedFace.texture.get();
        if (text) text->color = on ? palette::cream : palette::charcoal;
        if (icon) icon->sprite = on ? selectedIcon : plainIcon;
    }
};

// A bar tab: an icon over its name on a face that the switch group turns terracotta.
UIButtonSwitchImages& barTab(Runtime& rt, SceneObject& bar, const std::string& name,
                             const std::string& key, IconKind icon, float x,
                             StudioPictures& pictures) {
    // Tabs are 204 wide and placed 228 apart (-384, -156, 72), which leaves 24 between neighbours.
    // The Button goes on this root and the switch images on its face child, a split
    // decorationPanel relies on to get from one to the other.
    SceneObject& o = createElement(rt, name, &bar, {x, kSheetTuck + kMargin}, {204, 132}, kBottom);
    o.addComponent<Image>().color = Color{1, 1, 1, 0};
    Image& face = faceOf(rt, o, pictures.sand);
    auto& images = face.object().addComponent<UIButtonSwitchImages>();
    // The switch group swaps these two sprites on the face. TabInk below recognises selection by
    // the first, so both must be given the same terracotta sprite.
    images.selectedImage = pictures.terracotta.sprite;
    images.deselectedImage = pictures.sand.sprite;
    auto& button = o.addComponent<Button>();
    button.targetGraphic = Handle<Graphic>(&face);
    button.colors.pressedColor = Color{0.84f, 0.78f, 0.73f, 1};
    button.colors.highlightedColor = Color::white();
    button.colors.selectedColor = Color::white();
    o.addComponent<ButtonSoundEffect>();
    auto& picture = createElement(rt, "Icon", &o, {0, 22}, {64, 64}).addComponent<Image>();
    picture.sprite = pictures.icon(icon);
    picture.raycastTarget = false;
    Text& caption =
        label(rt, o, "Text", key, {0, -38}, {188, 44}, type::small, true, palette::charcoal);
    auto& ink = o.addComponent<TabInk>();
    ink.face = &face;
    ink.icon = &picture;
    ink.text = &caption;
    ink.selectedFace = pictures.terracotta.sprite;
    // Copied from the icon just set, so this has to come after picture.sprite is assigned;
    // otherwise a deselected tab would lose its icon.
    ink.plainIcon = picture.sprite;
    ink.selectedIcon = pictures.icon(icon, content::IconInk::OnTerracotta);
    return images;
}

// Builds the painting sub-panel: hint, price button, drawer and tab bar. The drawer comes first
// because the tabs' click handlers need its animator; afterwards drawer and bar are given handles
// to each other. The painter may be null, in which case the undo button exists but no handler is
// added here.
SceneObject& decorationPanel(Runtime& rt, SceneObject& editor, StudioPictures& pictures,
                             DynamicTexture* painter, UIEditPottery& edit, EditorInterface& out) {
    SceneObject& panel = createStretched(rt, "CustomizationPanel", &editor);
    // Narrower than the default and moved left to make room for the price button: centred at -102
    // with a half width of 390, its left edge is at -492, in line with the full-width hints, and
    // its right edge at 288.
    hint(rt, panel, "Touch the pot to paint it", pictures, 780, -102);
    Button& price = iconButton(rt, panel, "PriceButton", IconKind::Coins, {-kMargin, -kMargin},
                               pictures, false, {1, 1});
    // With the pivot in the same corner as the anchor, the offset of -48 is measured to the
    // button's own top right corner, not to its centre.
    rectOf(price.object()).setPivot({1, 1});
    out.price = &price;

    // The drawer slides out of the bar; the area above the bar clips it while it is parked.
    SceneObject& area = createElement(rt, "DrawerArea", &panel, {0, 216}, {1080, 370}, kBottom);
    // The numbers depend on one another. The area starts at 216, the visible height of the bar,
    // and is 370 tall: 270 for the drawer plus 100 for the header band above it. The drawer hangs
    // from its top edge at 270, so it exactly fills the lower part, and the mask cuts off whatever
    // slides below the bar's top.
    rectOf(area).setPivot(kBottom);
    area.addComponent<RectMask2D>();
    SceneObject& drawer = createElement(rt, "Drawer", &area, {0, 270}, {1080, 270}, kBottom);
    rectOf(drawer).setPivot(kTop);
    SceneObject& drawerFace = createStretched(rt, "DrawerFace", &drawer);
    // The face is larger than the drawer: 80 further down, where the mask hides its lower corners,
    // and 100 up to back the headers and pattern tabs. The panel picture's own reach is added at
    // the left, right and top.
    rectOf(drawerFace).setOffsetMin({-pictures.panel.reach.x, -80});
    rectOf(drawerFace).setOffsetMax({pictures.panel.reach.z, 100 + pictures.panel.reach.w});
    auto& faceImage = drawerFace.addComponent<Image>();
    faceImage.sprite = pictures.panel.sprite;
    faceImage.type = Image::Type::Sliced;
    Text& colours = label(rt, drawer, "ColorsHeader", "Colors", {0, 76}, {900, 56}, type::button,
                          true, palette::charcoal, TextAnchor::MiddleCenter, kTop);
    Text& parts = label(rt, drawer, "PartsHeader", "Parts", {0, 76}, {900, 56}, type::button, true,
                        palette::charcoal, TextAnchor::MiddleCenter, kTop);
    SceneObject& patternTabs = tabRow(rt, drawer, "PatternTabs", {0, 84}, {1008, 120});
    SceneObject& strip = scrollStrip(rt, drawer, "CustomizationStrip", {35, -25}, {1045, 170}, 35);
    auto& animator = drawer.addComponent<UIBarAnimator>();
    // Listed in the same order as the tabs array below: colours, patterns, parts. Only the
    // patterns entry is a row of tabs; the other two are plain headings.
    animator.toBeDisplayed = {Handle<SceneObject>(&colours.object()),
                              Handle<SceneObject>(&patternTabs),
                              Handle<SceneObject>(&parts.object())};
    // One strip serves parts, colours and patterns alike, so its contents depend on the open tab.
    // That is why markUndonePart checks the tab before it touches a button.
    edit.customizationPanelHolder = Handle<SceneObject>(&strip);
    edit.customizationCategoryPanelHolder = Handle<SceneObject>(&patternTabs);

    // The total height is 216 + 40 = 256, of which 216 shows; the drawer area's offset must follow
    // if this changes.
    SceneObject& bar = sheet(rt, panel, "TabBar", 216 + kSheetTuck, pictures);
    auto& holder = bar.addComponent<UIButtonSwitchHolder>();
    UIButtonSwitchImages& partsTab =
        barTab(rt, bar, "PartsTab", "Parts", IconKind::Parts, -384, pictures);
    UIButtonSwitchImages& colorsTab =
        barTab(rt, bar, "ColorsTab", "Colors", IconKind::Colors, -156, pictures);
    UIButtonSwitchImages& patternsTab =
        barTab(rt, bar, "PatternsTab", "Patterns", IconKind::Patterns, 72, pictures);
    // In the switch group's order: colours, patterns, parts.
    using editor::BarTab;
    // This order differs from the one on screen, where parts comes first. Each position in the
    // holder's list has to agree with its BarTab value, because markUndonePart compares the
    // holder's index with kBarParts.
    const std::pair<UIButtonSwitchImages*, BarTab> tabs[] = {{&colorsTab, editor::kBarColors},
                                                             {&patternsTab, editor::kBarPatterns},
                                                             {&partsTab, editor::kBarParts}};
    Handle<UIBarAnimator> drawerHandle(&animator);
    for (size_t k = 0; k < std::size(tabs); ++k) {
        auto [images, tab] = tabs[k];
        holder.buttonSwitchImages.emplace_back(images);
        // A structured binding can't be captured by a lambda before C++20, so the tab is copied
        // into an ordinary constant first.
        const BarTab index = tab;
        // The switch images sit on the face, a child of the tab, so the Button is found one level
        // up.
        Button* button = images->object().parent()->getComponent<Button>();
        // The handler keeps a handle, not a reference, so a click after the drawer is gone does
        // nothing.
        button->onClick.add([drawerHandle, index] {
            if (UIBarAnimator* d = drawerHandle.get()) d->OpenBar(index);
        });
        out.tabs[k] = {images, button, tab};
    }
    animator.buttonSwitchHolder = Handle<UIButtonSwitchHolder>(&holder);
    auto& helper = bar.addComponent<UIBarAnimationhelper>();
    helper.animationBar = Handle<UIBarAnimator>(&animator);

    Button& undo = iconButton(rt, bar, "UndoButton", IconKind::Undo, {264, kSheetTuck + kMargin},
                              pictures, true, kBottom);
    out.camera = &iconButton(rt, bar, "CameraButton", IconKind::Camera, {420, kSheetTuck + kMargin},
                             pictures, true, kBottom);
    out.undo = &undo;
    if (painter) {
        Handle<DynamicTexture> brush(painter);
        undo.onClick.add([brush] {
            if (DynamicTexture* p = brush.get()) p->Undo();
        });
        // Gives the painter the undo button's icon to work with. The lookup result is used without
        // a check, so iconButton must keep naming that child "Icon".
        painter->replayImage = undo.object().findChild("Icon")->getComponent<Image>();
        markUndonePart(*painter, strip, holder);
    }

    out.bar = &animator;
    out.barHelper = &helper;
    out.tabHolder = &holder;
    return panel;
}

// Builds the kiln card. Nothing here is pressed, so it reports nothing to the caller and only
// gives UIEditPottery the bar to fill.
SceneObject& firingPanel(Runtime& rt, SceneObject& editor, StudioPictures& pictures,
                         UIEditPottery& edit) {
    SceneObject& panel = createStretched(rt, "FiringPanel", &editor);
    SceneObject& body = sheet(rt, panel, "FiringCard", 340, pictures);
    auto& flame =
        createElement(rt, "Fire", &body, {-390, -48}, {88, 88}, kTop).addComponent<Image>();
    flame.sprite = pictures.icon(IconKind::Fire);
    flame.raycastTarget = false;
    label(rt, body, "Title", "Firing...", {40, -60}, {700, 64}, type::button, true,
          palette::charcoal, TextAnchor::MiddleLeft, kTop);
    SceneObject& track =
        createElement(rt, "Track", &body, {0, kSheetTuck + 64}, {900, 48}, kBottom);
    auto& trackImage = track.addComponent<Image>();
    trackImage.sprite = pictures.bar;
    trackImage.type = Image::Type::Sliced;
    trackImage.color = palette::sand;
    trackImage.raycastTarget = false;
    // The fill is 16 smaller than the track both ways, leaving a rim of 8 all round. It keeps this
    // size throughout: progress is shown by fillAmount, from 0 for empty to 1 for full, which
    // uncovers the sprite horizontally.
    auto& fill = createElement(rt, "FiringFill", &track, {0, 0}, {884, 32}).addComponent<Image>();
    fill.sprite = pictures.progress;
    fill.type = Image::Type::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    edit.firingFillBar = Handle<Image>(&fill);
    return panel;
}

// Builds the background chooser. The tab row and strip go to UIEditPottery to be filled, while
// Back and Take Photo go to the caller to be wired.
SceneObject& cameraPanel(Runtime& rt, SceneObject& editor, StudioPictures& pictures,
                         UIEditPottery& edit, EditorInterface& out) {
    SceneObject& panel = createStretched(rt, "CameraPanel", &editor);
    hint(rt, panel, "Choose a background", pictures);
    SceneObject& body = sheet(rt, panel, "CameraSheet", 580, pictures);
    SceneObject& tabs = tabRow(rt, body, "BackgroundTabs", {0, -24}, {756, 120});
    SceneObject& strip = scrollStrip(rt, body, "BackgroundStrip", {35, -168}, {1045, 160}, 35);
    edit.customizationBackgroundCategoryPanelHolder = Handle<SceneObject>(&tabs);
    edit.customizationBackgroundPanelHolder = Handle<SceneObject>(&strip);
    out.cameraBack =
        &iconTextButton(rt, body, "BackButton", "Back", IconKind::Back,
                        {-252, kSheetTuck + kMargin}, {480, 132}, pictures, false, kBottom);
    out.photo = &iconTextButton(rt, body, "PhotoButton", "Take Photo", IconKind::Camera,
                                {252, kSheetTuck + kMargin}, {480, 132}, pictures, true, kBottom);
    return panel;
}

// The estimated price of the work: a card over the hint, beside the price button.
SceneObject& coinPopUp(Runtime& rt, SceneObject& editor, StudioPictures& pictures,
                       EditorInterface& out) {
    // From the left margin of 48 the card ends at 852 of 1080, so it covers the 780 wide hint but
    // leaves the price button free to be pressed again and close it.
    SceneObject& o =
        card(rt, editor, "PainCoins", {kMargin, -kMargin}, {804, 132}, pictures.raised, {0, 1});
    label(rt, o, "Title", "Estimated Price", {-130, 0}, {480, 100}, type::body, false,
          palette::mutedText);
    auto& coin = createElement(rt, "Coin", &o, {190, 0}, {72, 72}).addComponent<Image>();
    coin.sprite = pictures.icon(IconKind::Coin);
    coin.raycastTarget = false;
    Text& amount = label(rt, o, "Amount", "", {320, 0}, {160, 100}, type::button, true,
                         palette::charcoal, TextAnchor::MiddleLeft);
    // The number component, not the text, is handed out, so the caller sets a value and leaves its
    // formatting to the component.
    out.priceNumber = &amount.object().addComponent<LocalizedTextNumber>();
    out.painCoins = &o;
    return o;
}

// Builds the naming dialog: a shade over the editor with a card on it. The animation sits on the
// shade, so background and card open and close as one; the field and both buttons go to the
// caller, and only the close button is wired here.
SceneObject& savePopUp(Runtime& rt, SceneObject& editor, StudioPictures& pictures,
                       EditorInterface& out) {
    SceneObject& root = shade(rt, editor, "SavePotteryPanel");
    SceneObject& body = card(rt, root, "Panel", {0, 0}, {840, 760}, pictures.panel);
    label(rt, body, "Title", "Name your pot", {0, 180}, {740, 90}, 56, true, palette::charcoal);
    Button& close =
        iconButton(rt, body, "CloseButton", IconKind::Close, {-16, -16}, pictures, false, {1, 1});
    rectOf(close.object()).setPivot({1, 1});

    SceneObject& field = createElement(rt, "NameField", &body, {0, 40}, {720, 120});
    auto& fieldFace = field.addComponent<Image>();
    fieldFace.sprite = pictures.field;
    fieldFace.type = Image::Type::Sliced;
    Text& typed =
        label(rt, field, "Text", "", {0, 0}, {660, 100}, type::body, false, palette::charcoal);
    Text& placeholder = label(rt, field, "Placeholder", "Type a name", {0, 0}, {660, 100},
                              type::body, false, palette::mutedText);
    auto& input = field.addComponent<InputField>();
    // The field swaps between two overlapping labels of the same size and place: the typed text,
    // and the muted placeholder for when it is empty.
    input.textComponent = Handle<Text>(&typed);
    input.placeholder = Handle<Graphic>(&placeholder);
    input.characterLimit = 24;
    // Focused, the field keeps its face: the selection tint would fade it into the panel.
    input.colors.selectedColor = Color::white();
    input.colors.highlightedColor = Color::white();
    out.nameField = &input;

    Button& save =
        textButton(rt, body, "SaveButton", "Save", {0, -110}, {720, 132}, pictures, true);
    Button& sell = textButton(rt, body, "AuctionButton", "Sell at Auction", {0, -266}, {720, 132},
                              pictures, false);
    // Holds both Save and Sell at Auction back until a name is entered, so it is attached after
    // the two buttons have been made.
    auto& guard = field.addComponent<UIInputDisabler>();
    guard.toDeactivate = Handle<Button>(&save);
    guard.toDeactivate1 = Handle<Button>(&sell);
    out.save = &save;
    out.sellAtAuction = &sell;

    auto& animation = root.addComponent<PopUpAnimation>();
    animation.background = Handle<Image>(root.getComponent<Image>());
    animation.panelHolder = Handle<SceneObject>(&body);
    // Capturing by reference relies on the close button being inside root, which owns the
    // animation. A button elsewhere in the tree would need a handle, as the other handlers use.
    close.onClick.add([&animation] { animation.ClosePanel(); });
    out.savePopUp = &animation;
    // Switched off last, once everything is wired, so the dialog stays hidden until it is opened.
    root.setActive(false);
    return root;
}

}  // namespace

// Keeps the strip's highlight in step with undo: when the painter reports an undone part, that
// part's button is selected. It acts only while the parts tab is open, since the same index in the
// shared strip would otherwise mark an unrelated colour or pattern. The handles let the painter
// outlive the interface; with the tab holder gone, the handler does nothing.
void markUndonePart(DynamicTexture& painter, SceneObject& strip, UIButtonSwitchHolder& tabs) {
    Handle<SceneObject> parts(&strip);
    Handle<UIButtonSwitchHolder> bar(&tabs);
    painter.onPartUndone.add([parts, bar](int part) {
        const UIButtonSwitchHolder* shown = bar.get();
        if (shown && shown->i == editor::kBarParts)
            UIEditPottery::HighLightSelectedButton(parts.get(), part);
    });
}

// Creates the canvas, then the templates, panels and pop-ups beneath one editor object, and
// returns pointers into that tree. The objects stay owned by the scene, so the result is valid
// only as long as the canvas is.
EditorInterface buildEditorInterface(Runtime& rt, StudioPictures& pictures,
                                     DataPotteryManager* catalogue, DynamicTexture* painter,
                                     const EditorInterfaceOptions& options) {
    EditorInterface out;
    Canvas& canvas = createCanvas(rt, "EditorCanvas", options.sortingOrder);
    out.canvas = &canvas.object();
    SceneObject& editorObject = createStretched(rt, "Editor", &canvas.object());
    auto& edit = editorObject.addComponent<UIEditPottery>();
    out.editor = &edit;
    edit.dpm = Handle<DataPotteryManager>(catalogue);
    edit.elementButtonTemplate = Handle<SceneObject>(&elementTemplate(rt, editorObject, pictures));
    edit.categoryButton = Handle<SceneObject>(&tabTemplate(rt, editorObject, pictures));
    edit.colorSpriteButton = pictures.swatch;

    SceneObject& shaping = shapingPanel(rt, editorObject, pictures, out);
    edit.deformingPanel = Handle<SceneObject>(&shaping);
    // The path must match the names given in shapingPanel; scrollStrip wraps the strip in a parent
    // with "View" added to its name.
    edit.customizationPredefineShapesPanelHolder =
        Handle<SceneObject>(shaping.find("ShapingSheet/PresetStripView/PresetStrip"));
    edit.customizationPanel =
        Handle<SceneObject>(&decorationPanel(rt, editorObject, pictures, painter, edit, out));
    edit.firingPanel = Handle<SceneObject>(&firingPanel(rt, editorObject, pictures, edit));
    edit.cameraPanel = Handle<SceneObject>(&cameraPanel(rt, editorObject, pictures, edit, out));
    edit.painCoins = Handle<SceneObject>(&coinPopUp(rt, editorObject, pictures, out));
    // Needs coinPopUp to have run, as that sets out.painCoins, and the next line needs out.price
    // from decorationPanel. The local name also hides the card() helper for the rest of this
    // function.
    Handle<SceneObject> card(out.painCoins);
    out.price->onClick.add([card] {
        // Each press flips the pop-up's own active flag, so the same button opens and closes it.
        if (SceneObject* c = card.get()) c->setActive(!c->activeSelf());
    });
    // Without this option UIEditPottery gets no save panel, and nameField, save, sellAtAuction and
    // savePopUp in the result keep their initial values; callers must allow for that.
    if (options.savePopUp)
        edit.savePotteryPanel = Handle<SceneObject>(&savePopUp(rt, editorObject, pictures, out));
    return out;
}

}  // namespace clay::scenes
