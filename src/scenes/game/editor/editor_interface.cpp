/*
 * Builds the editor's canvas as a tree of scene objects and returns plain pointers to the parts a
 * caller still has to wire. buildEditorInterface makes the two templates first, then one stretched
 * panel per editing stage, then the cards that lie over them. Each panel builder adds its objects
 * under the shared editor object, stores the buttons in the EditorInterface it is given, or hands
 * UIEditPottery handles to the strips and bars it works on. Listeners wired here hold handles to
 * objects outside their own pop-up, so a tap after such an object is gone does nothing. Some
 * lookups go by child name, so names such as "Icon" and "PresetStrip" are part of the wiring.
 */
#include "scenes/game/editor/editor_interface.h"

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
#include "scenes/kit/buttons.h"
#include "ui/button_sound_effect.h"  // UIInputDisabler
#include "ui/editor_categories.h"
#include "ui/element_button.h"
#include "ui/localized_text.h"
#include "ui/pop_up_animation.h"
#include "ui/right_to_left_mirror.h"
#include "ui/ui_bar_animator.h"
#include "ui/ui_button_switch_holder.h"
#include "ui/ui_button_switch_images.h"
#include "ui/ui_edit_pottery.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;
using ui::Image;  // not the pixel buffer
using namespace kit;
using content::IconKind;
namespace palette = content::palette;

// Whatever is anchored to a sheet's bottom edge has to add this back: kSheetTuck + kMargin puts a
// button kMargin above the screen's edge, where kMargin alone would leave it 40 lower.
constexpr float kSheetTuck = 40;  // sheets reach this far below the screen, hiding their corners

// A sheet reads right to left in a right-to-left language: its buttons and strips change sides.
SceneObject& sheet(Runtime& rt, SceneObject& parent, const std::string& name, float height,
                   kit::Pictures& pictures) {
    // The height counts the hidden strip too: the 508 of the shaping sheet shows 468 on screen.
    SceneObject& o =
        card(rt, parent, name, {0, -kSheetTuck}, {1080, height}, pictures.panel(), kBottom);
    o.addComponent<RightToLeftMirror>();
    return o;
}

// A sheet's button with an icon before its label: right to left the icon comes after it, and
// an arrow back turns to point the other way.
Button& readsBothWays(Button& button, bool arrow = false) {
    // The mirror goes on the button itself and the same button comes back, so a caller can wrap
    // the call that creates it and take the address of the result.
    auto& mirror = button.object().addComponent<RightToLeftMirror>();
    // Only an arrow is put on the flipped list. Reset, fire and camera pictures change sides but
    // are not turned, and a button without a child named "Icon" is left as it is.
    if (SceneObject* icon = button.object().findChild("Icon"); icon && arrow)
        mirror.flipped.emplace_back(icon);
    return button;
}

// A cream card at the top of the screen with one line of help.
void hint(Runtime& rt, SceneObject& parent, const std::string& key, kit::Pictures& pictures,
          float width = 984, float x = 0) {
    // x moves the card's centre, so a narrower card needs an offset to keep its left edge. The
    // default 984 runs from 48 to 1032 on the 1080 screen; 780 wide with x = -102 runs from 48 to
    // 828 and leaves the right corner free for the price button.
    SceneObject& o =
        card(rt, parent, "Hint", {x, -kMargin}, {width, 100}, pictures.button(Face::Plain), kTop);
    label(rt, o, "Text", key, {0, 0}, {width - 48, 88}, type::body, false, palette::charcoal);
}

// ---- templates ---------------------------------------------------------------------

SceneObject& elementTemplate(Runtime& rt, SceneObject& parent, kit::Pictures& pictures) {
    // One 140 x 140 button with every decoration it may need: picture, selection ring, lock and
    // price. It is only a pattern for UIEditPottery, which gets it as elementButtonTemplate, so it
    // stays inactive.
    SceneObject& o = createElement(rt, "ElementTemplate", &parent, {0, 0}, {140, 140});
    // The root's own image is invisible; the visible face is a child, and the button tints that
    // child through targetGraphic.
    o.addComponent<Image>().color = Color::clear();
    Image& face = slicedChild(rt, o, "Face", pictures.button(Face::Plain));
    auto& button = o.addComponent<Button>();
    button.targetGraphic = Handle<Graphic>(&face);
    // Repeats the rect's size for layout groups, which read the preferred size. Change both
    // together.
    auto& layout = o.addComponent<LayoutElement>();
    layout.preferredWidth = 140;
    layout.preferredHeight = 140;
    pressable(button, Color{0.86f, 0.82f, 0.78f, 1});  // a raised card darkens less

    SceneObject& holder = createStretched(rt, "Image", &o);
    // 12 units of the face stay visible on each side, which leaves 116 x 116 for the picture;
    // preserveAspect keeps one that isn't square from being stretched into it.
    rectOf(holder).setOffsetMin({12, 12});
    rectOf(holder).setOffsetMax({-12, -12});
    auto& image = holder.addComponent<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;

    SceneObject& frame = createStretched(rt, "Selected", &o);
    auto& ring = frame.addComponent<Image>();
    ring.sprite = pictures.elementRing();
    ring.type = Image::Type::Sliced;
    // The ring covers the whole button, so it must not take the taps meant for it. The same goes
    // for the picture and the price pill.
    ring.raycastTarget = false;
    frame.setActive(false);

    SceneObject& lock =
        picture(rt, o, "Lock", pictures.icon(IconKind::Lock), {-4, -4}, {56, 56}, kTopRight)
            .object();

    // The pill is 116 wide, so its content has to stay within 58 of its centre: the coin covers
    // -54 to -18 and the number's box -20 to 52.
    SceneObject& price = createElement(rt, "Price", &o, {0, 8}, {116, 44}, kBottom);
    auto& pill = price.addComponent<Image>();
    pill.sprite = pictures.bar();
    pill.type = Image::Type::Sliced;
    pill.color = palette::gold;
    pill.raycastTarget = false;
    picture(rt, price, "Coin", pictures.icon(IconKind::Coin), {-36, 0}, {36, 36});
    Text& cost = label(rt, price, "Text", "", {16, 0}, {72, 40}, 28, true, palette::charcoal);
    cost.object().addComponent<LocalizedTextNumber>();

    // ElementButton reaches the ring, the lock and the price through these handles and not by
    // name, so a new decoration has to be handed over here as well.
    auto& decoration = o.addComponent<ElementButton>();
    decoration.highlight = Handle<SceneObject>(&frame);
    decoration.lockImage = Handle<SceneObject>(&lock);
    decoration.CoinCostText = Handle<Text>(&cost);
    o.setActive(false);
    return o;
}

// A category tab of a segmented row: the current tab shows black text over a
// terracotta underline (its Disabled look), the others grey.
SceneObject& tabTemplate(Runtime& rt, SceneObject& parent, kit::Pictures& pictures) {
    // Built like the element template and likewise left inactive. The label has no text of its
    // own, since the category isn't known yet.
    SceneObject& o = createElement(rt, "TabTemplate", &parent, {0, 0}, {252, 120});
    o.addComponent<Image>().color = Color::clear();
    Text& name = label(rt, o, "Text", "", {0, 8}, {236, 80}, 36, true, palette::charcoal);
    name.object().addComponent<LocalizedText>();  // the editor sets the category's key
    // Anchored to the middle of the tab's right edge, so the line stands between this tab and the
    // next one.
    auto& separator =
        createElement(rt, "Image", &o, {0, 8}, {3, 64}, {1, 0.5f}).addComponent<Image>();
    separator.color = content::withAlpha(palette::charcoal, 0.18f);
    separator.raycastTarget = false;
    SceneObject& underline = createElement(rt, "Underline", &o, {0, 14}, {96, 10}, kBottom);
    auto& bar = underline.addComponent<Image>();
    bar.sprite = pictures.bar();
    bar.type = Image::Type::Sliced;
    bar.color = palette::terracotta;
    bar.raycastTarget = false;
    underline.setActive(false);
    o.addComponent<RightToLeftMirror>();  // the separator keeps to the side of the next tab

    auto& animator = o.addComponent<Animator>();
    // Each state needs its own look, even the four that only switch the underline off: without
    // them a tab that stops being the current one would keep its underline when it leaves
    // "Disabled".
    for (const char* state : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"}) {
        AnimatorLook look;
        look.trigger = state;
        // The comparison goes through std::string because comparing two const char pointers would
        // compare addresses and not the text.
        look.setActive.emplace_back(Handle<SceneObject>(&underline),
                                    std::string(state) == "Disabled");
        animator.looks.push_back(std::move(look));
    }
    auto& button = o.addComponent<Button>();
    // With the Animation transition the button reports its state to the Animator by trigger name,
    // so the names in the list above have to match the states the button sends.
    button.transition = Selectable::Transition::Animation;
    giveFeedback(o);
    o.setActive(false);
    return o;
}

// Tabs keep their own width and gather in the middle, because nothing is expanded to fill the row.
// The widths passed in are whole tabs of 252: 1008 for four pattern tabs and 756 for three
// background tabs.
SceneObject& tabRow(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    SceneObject& row = createElement(rt, name, &parent, at, size, kTop);
    auto& layout = row.addComponent<HorizontalLayoutGroup>();
    layout.childAlignment = TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    row.addComponent<RightToLeftMirror>();
    return row;
}

// ---- sub-panels --------------------------------------------------------------------

SceneObject& shapingPanel(Runtime& rt, SceneObject& editor, kit::Pictures& pictures,
                          EditorInterface& out) {
    // Stores Reset and Fire in `out` without listeners. The strip isn't stored;
    // buildEditorInterface finds it afterwards by its path.
    SceneObject& panel = createStretched(rt, "DeformingPanel", &editor);
    hint(rt, panel, "Drag the clay to shape your pot", pictures);
    SceneObject& body = sheet(rt, panel, "ShapingSheet", 508, pictures);
    label(rt, body, "Title", "Shapes", {0, -36}, {900, 56}, type::button, true, palette::charcoal,
          kTop);
    // The offset of 35 and the width of 1045 add up to the sheet's 1080, so change them together.
    // The other strips follow the same sum.
    scrollStrip(rt, body, "PresetStrip", {35, -112}, {1045, 156}, 30);
    // Two buttons of 480 with centres at -252 and 252 cover -492 to -12 and 12 to 492: a gap of 24
    // and a total of 984, the width of the hint card.
    out.reset = &readsBothWays(
        textButton(rt, body, "ResetButton", "Reset", {-252, kSheetTuck + kMargin}, {480, 132},
                   pictures, Face::Secondary, IconKind::Reset, kBottom, style::studio));
    out.fire = &readsBothWays(textButton(rt, body, "FireButton", "Fire in Kiln",
                                         {252, kSheetTuck + kMargin}, {480, 132}, pictures,
                                         Face::Primary, IconKind::Fire, kBottom, style::studio));
    return panel;
}

// A bar tab's label and icon take the ink of its face: cream on terracotta while selected.
class TabInk : public Component {
public:
    // These point to children of the tab that carries this component, so they live and go with it.
    // Any of them may be null: a missing face counts as not selected.
    Image* face = nullptr;
    Image* icon = nullptr;
    Text* text = nullptr;
    // Selection is told by texture, so selectedFace has to be the sprite that the switch group
    // puts on the face, and its texture must differ from the plain face's.
    Sprite selectedFace, plainIcon, selectedIcon;

protected:
    // The ink is read from the face every frame instead of being told of a change. Running late in
    // the frame, it picks up a face that was switched earlier in the same frame, so label and face
    // don't disagree for a frame.
    void lateUpdate() override {
        const bool on = face && face->sprite.texture.get() == selectedFace.texture.get();
        if (text) text->color = on ? palette::cream : palette::charcoal;
        if (icon) icon->sprite = on ? selectedIcon : plainIcon;
    }
};

// A bar tab: an icon over its name on a face that the switch group turns terracotta.
UIButtonSwitchImages& barTab(Runtime& rt, SceneObject& bar, const std::string& name,
                             const std::string& key, IconKind icon, float x,
                             kit::Pictures& pictures) {
    // Returns the switch images, which sit on the "Face" child; the Button is on the tab itself,
    // one level up. Callers that need the button go through the parent.
    SceneObject& o = createElement(rt, name, &bar, {x, kSheetTuck + kMargin}, {204, 132}, kBottom);
    o.addComponent<Image>().color = Color::clear();
    Image& face = slicedChild(rt, o, "Face", pictures.button(Face::Secondary));
    auto& images = face.object().addComponent<UIButtonSwitchImages>();
    images.selectedImage = pictures.button(Face::Primary).sprite;
    images.deselectedImage = pictures.button(Face::Secondary).sprite;
    auto& button = o.addComponent<Button>();
    button.targetGraphic = Handle<Graphic>(&face);
    pressable(button);
    Image& glyph = picture(rt, o, "Icon", pictures.icon(icon), {0, 22}, {64, 64});
    Text& caption =
        label(rt, o, "Text", key, {0, -38}, {188, 44}, type::small, true, palette::charcoal);
    auto& ink = o.addComponent<TabInk>();
    ink.face = &face;
    ink.icon = &glyph;
    ink.text = &caption;
    // The same sprite as images.selectedImage above. If one changes without the other, TabInk no
    // longer sees the tab as selected.
    ink.selectedFace = pictures.button(Face::Primary).sprite;
    ink.plainIcon = glyph.sprite;
    ink.selectedIcon = pictures.icon(icon, content::IconInk::OnTerracotta);
    return images;
}

SceneObject& decorationPanel(Runtime& rt, SceneObject& editor, kit::Pictures& pictures,
                             DynamicTexture* painter, UIEditPottery& edit, EditorInterface& out) {
    // The fullest panel: hint, price button, sliding drawer and tab bar. The three tabs share one
    // drawer and one strip, so what the strip holds depends on the open tab.
    SceneObject& panel = createStretched(rt, "CustomizationPanel", &editor);
    hint(rt, panel, "Touch the pot to paint it", pictures, 780, -102);
    Button& price = iconButton(rt, panel, "PriceButton", IconKind::Coins, {-kMargin, -kMargin},
                               pictures, Face::Secondary, {1, 1}, style::studio);
    // With the pivot in the same corner as the anchor, the margins are measured from the button's
    // own top right corner; from its centre, half of it would eat into them.
    rectOf(price.object()).setPivot({1, 1});
    out.price = &price;

    // The drawer slides out of the bar; the area above the bar clips it while it is parked.
    SceneObject& area = createElement(rt, "DrawerArea", &panel, {0, 216}, {1080, 370}, kBottom);
    rectOf(area).setPivot(kBottom);
    area.addComponent<RectMask2D>();
    // The pivot is at the top, so y is the height of the drawer's top edge above the area's floor.
    // At 270 the drawer fills 0 to 270 of the area's 370, and the remaining 100 hold the header or
    // the pattern tabs.
    SceneObject& drawer = createElement(rt, "Drawer", &area, {0, 270}, {1080, 270}, kBottom);
    rectOf(drawer).setPivot(kTop);
    drawer.addComponent<RightToLeftMirror>();  // the strip's view at the other side
    SceneObject& drawerFace = createStretched(rt, "DrawerFace", &drawer);
    // The face is larger than the drawer: the panel's insets go past both sides and 80 goes below.
    // Above, it rises 100 plus the top inset; with the drawer at 270 that is 370 plus the inset,
    // so just the inset falls outside the area and is clipped.
    rectOf(drawerFace).setOffsetMin({-pictures.panel().inset.x, -80});
    rectOf(drawerFace).setOffsetMax({pictures.panel().inset.z, 100 + pictures.panel().inset.w});
    auto& faceImage = drawerFace.addComponent<Image>();
    faceImage.sprite = pictures.panel().sprite;
    faceImage.type = Image::Type::Sliced;
    // Both headers have the same place, and the pattern tabs overlap it, so just one of the three
    // may be visible at a time. The animator gets them for that.
    Text& colours = label(rt, drawer, "ColorsHeader", "Colors", {0, 76}, {900, 56}, type::button,
                          true, palette::charcoal, kTop);
    Text& parts = label(rt, drawer, "PartsHeader", "Parts", {0, 76}, {900, 56}, type::button, true,
                        palette::charcoal, kTop);
    SceneObject& patternTabs = tabRow(rt, drawer, "PatternTabs", {0, 84}, {1008, 120});
    SceneObject& strip = scrollStrip(rt, drawer, "CustomizationStrip", {35, -25}, {1045, 170}, 35);
    auto& animator = drawer.addComponent<UIBarAnimator>();
    // Kept in the order of the tabs table below: colours, patterns, parts.
    animator.toBeDisplayed = {Handle<SceneObject>(&colours.object()),
                              Handle<SceneObject>(&patternTabs),
                              Handle<SceneObject>(&parts.object())};
    edit.customizationPanelHolder = Handle<SceneObject>(&strip);
    edit.customizationCategoryPanelHolder = Handle<SceneObject>(&patternTabs);

    // The sheet shows 216 above the screen's edge, exactly where the drawer area starts. A change
    // of this height has to move the area too.
    SceneObject& bar = sheet(rt, panel, "TabBar", 216 + kSheetTuck, pictures);
    auto& holder = bar.addComponent<UIButtonSwitchHolder>();
    // On screen the tabs run parts, colours, patterns, which is not the order of the switch group.
    // Their centres are 228 apart: 204 for a tab and 24 for the gap.
    UIButtonSwitchImages& partsTab =
        barTab(rt, bar, "PartsTab", "Parts", IconKind::Parts, -384, pictures);
    UIButtonSwitchImages& colorsTab =
        barTab(rt, bar, "ColorsTab", "Colors", IconKind::Colors, -156, pictures);
    UIButtonSwitchImages& patternsTab =
        barTab(rt, bar, "PatternsTab", "Patterns", IconKind::Patterns, 72, pictures);
    // In the switch group's order: colours, patterns, parts.
    using editor::BarTab;
    const std::pair<UIButtonSwitchImages*, BarTab> tabs[] = {{&colorsTab, editor::kBarColors},
                                                             {&patternsTab, editor::kBarPatterns},
                                                             {&partsTab, editor::kBarParts}};
    Handle<UIBarAnimator> drawerHandle(&animator);
    for (size_t k = 0; k < std::size(tabs); ++k) {
        auto [images, tab] = tabs[k];
        holder.buttonSwitchImages.emplace_back(images);
        // A plain copy, because before C++20 a lambda can't capture a name from a structured
        // binding.
        const BarTab index = tab;
        // `images` sits on the face, so the tab with its Button is the parent.
        Button* button = images->object().parent()->getComponent<Button>();
        button->onClick.add([drawerHandle, index] {
            if (UIBarAnimator* d = drawerHandle.get()) d->OpenBar(index);
        });
        out.tabs[k] = {images, button, tab};
    }
    // Drawer and tab group now know each other: the animator gets the group, and the helper on the
    // bar gets the animator.
    animator.buttonSwitchHolder = Handle<UIButtonSwitchHolder>(&holder);
    auto& helper = bar.addComponent<UIBarAnimationhelper>();
    helper.animationBar = Handle<UIBarAnimator>(&animator);

    Button& undo = iconButton(rt, bar, "UndoButton", IconKind::Undo, {264, kSheetTuck + kMargin},
                              pictures, Face::Primary, kBottom, style::studio);
    out.camera = &iconButton(rt, bar, "CameraButton", IconKind::Camera, {420, kSheetTuck + kMargin},
                             pictures, Face::Primary, kBottom, style::studio);
    out.undo = &undo;
    // Without a painter the button is still built and handed out, but a tap does nothing and no
    // part is marked.
    if (painter) {
        Handle<DynamicTexture> brush(painter);
        undo.onClick.add([brush] {
            if (DynamicTexture* p = brush.get()) p->Undo();
        });
        // The painter gets the button's picture to show whether there is a step to undo. This
        // relies on iconButton naming that child "Icon".
        painter->replayImage = undo.object().findChild("Icon")->getComponent<Image>();
        markUndonePart(*painter, strip, holder);
    }

    out.bar = &animator;
    out.barHelper = &helper;
    out.tabHolder = &holder;
    return panel;
}

SceneObject& firingPanel(Runtime& rt, SceneObject& editor, kit::Pictures& pictures,
                         UIEditPottery& edit) {
    // Has no buttons, so nothing goes to the caller; UIEditPottery gets the fill and drives it.
    SceneObject& panel = createStretched(rt, "FiringPanel", &editor);
    SceneObject& body = sheet(rt, panel, "FiringCard", 340, pictures);
    picture(rt, body, "Fire", pictures.icon(IconKind::Fire), {-390, -48}, {88, 88}, kTop);
    label(rt, body, "Title", "Firing...", {40, -60}, {700, 64}, type::button, true,
          palette::charcoal, kTop)
        .alignment = TextAnchor::MiddleLeft;
    SceneObject& track =
        createElement(rt, "Track", &body, {0, kSheetTuck + 64}, {900, 48}, kBottom);
    auto& trackImage = track.addComponent<Image>();
    trackImage.sprite = pictures.bar();
    trackImage.type = Image::Type::Sliced;
    trackImage.color = palette::sand;
    trackImage.raycastTarget = false;
    // 884 x 32 inside the track's 900 x 48 leaves a rim of 8 on every side. The bar grows by
    // fillAmount, from 0 for empty to 1 for full, and its rect never changes.
    auto& fill = createElement(rt, "FiringFill", &track, {0, 0}, {884, 32}).addComponent<Image>();
    fill.sprite = pictures.progress();
    fill.type = Image::Type::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    // Right to left the kiln's bar fills from the right, as the level's does.
    track.addComponent<RightToLeftMirror>().flipped.emplace_back(&fill.object());
    edit.firingFillBar = Handle<Image>(&fill);
    return panel;
}

SceneObject& cameraPanel(Runtime& rt, SceneObject& editor, kit::Pictures& pictures,
                         UIEditPottery& edit, EditorInterface& out) {
    // The tabs end 144 below the sheet's top (24 + 120) and the strip starts at 168, again a gap
    // of 24. Back is the one button here that passes `arrow`, so its icon also turns.
    SceneObject& panel = createStretched(rt, "CameraPanel", &editor);
    hint(rt, panel, "Choose a background", pictures);
    SceneObject& body = sheet(rt, panel, "CameraSheet", 580, pictures);
    SceneObject& tabs = tabRow(rt, body, "BackgroundTabs", {0, -24}, {756, 120});
    SceneObject& strip = scrollStrip(rt, body, "BackgroundStrip", {35, -168}, {1045, 160}, 35);
    edit.customizationBackgroundCategoryPanelHolder = Handle<SceneObject>(&tabs);
    edit.customizationBackgroundPanelHolder = Handle<SceneObject>(&strip);
    out.cameraBack = &readsBothWays(
        textButton(rt, body, "BackButton", "Back", {-252, kSheetTuck + kMargin}, {480, 132},
                   pictures, Face::Secondary, IconKind::Back, kBottom, style::studio),
        true);
    out.photo = &readsBothWays(textButton(rt, body, "PhotoButton", "Take Photo",
                                          {252, kSheetTuck + kMargin}, {480, 132}, pictures,
                                          Face::Primary, IconKind::Camera, kBottom, style::studio));
    return panel;
}

// The estimated price of the work: a card over the hint, beside the price button.
SceneObject& coinPopUp(Runtime& rt, SceneObject& editor, kit::Pictures& pictures,
                       EditorInterface& out) {
    // From the card's centre the coin covers 74 to 146 and the amount 160 to 400, just inside the
    // card's half width of 402. A wider amount needs a wider card.
    SceneObject& o = card(rt, editor, "PainCoins", {kMargin, -kMargin}, {804, 132},
                          pictures.button(Face::Plain), {0, 1});
    label(rt, o, "Title", "Estimated Price", {-130, 0}, {480, 100}, type::body, false,
          palette::mutedText);
    // Room for a range of prices ("120–200") after the coin.
    picture(rt, o, "Coin", pictures.icon(IconKind::Coin), {110, 0}, {72, 72});
    Text& amount =
        label(rt, o, "Amount", "", {280, 0}, {240, 100}, type::button, true, palette::charcoal);
    amount.alignment = TextAnchor::MiddleLeft;
    out.priceNumber = &amount.object().addComponent<LocalizedTextNumber>();
    out.painCoins = &o;
    return o;
}

SceneObject& savePopUp(Runtime& rt, SceneObject& editor, kit::Pictures& pictures,
                       EditorInterface& out) {
    // The shade is the pop-up's root and the panel its child, so switching the root on or off
    // takes the dimmed background and the card together.
    SceneObject& root = shade(rt, editor, "SavePotteryPanel");
    SceneObject& body = card(rt, root, "Panel", {0, 0}, {840, 760}, pictures.panel());
    label(rt, body, "Title", "Name your pot", {0, 180}, {740, 90}, 56, true, palette::charcoal);
    Button& close = iconButton(rt, body, "CloseButton", IconKind::Close, {-16, -16}, pictures,
                               Face::Secondary, {1, 1}, style::studio);
    rectOf(close.object()).setPivot({1, 1});

    SceneObject& field = createElement(rt, "NameField", &body, {0, 40}, {720, 120});
    auto& fieldFace = field.addComponent<Image>();
    fieldFace.sprite = pictures.outlinedField();
    fieldFace.type = Image::Type::Sliced;
    Text& typed =
        label(rt, field, "Text", "", {0, 0}, {660, 100}, type::body, false, palette::charcoal);
    Text& placeholder = label(rt, field, "Placeholder", "Type a name", {0, 0}, {660, 100},
                              type::body, false, palette::mutedText);
    auto& input = field.addComponent<InputField>();
    input.textComponent = Handle<Text>(&typed);
    input.placeholder = Handle<Graphic>(&placeholder);
    // A longer name is cut off at the field, so the buttons' listeners get at most 24 characters
    // from typing.
    input.characterLimit = 24;
    // Focused, the field keeps its face: the selection tint would fade it into the panel.
    input.colors.selectedColor = Color::white();
    input.colors.highlightedColor = Color::white();
    out.nameField = &input;

    Button& save = textButton(rt, body, "SaveButton", "Save", {0, -110}, {720, 132}, pictures,
                              Face::Primary, std::nullopt, kCentre, style::studio);
    Button& sell = textButton(rt, body, "AuctionButton", "Sell at Auction", {0, -266}, {720, 132},
                              pictures, Face::Secondary, std::nullopt, kCentre, style::studio);
    // Sits on the field beside the InputField and holds both buttons, so neither can be used for a
    // pot without a name.
    auto& guard = field.addComponent<UIInputDisabler>();
    guard.toDeactivate = Handle<Button>(&save);
    guard.toDeactivate1 = Handle<Button>(&sell);
    out.save = &save;
    out.sellAtAuction = &sell;

    auto& animation = root.addComponent<PopUpAnimation>();
    // The animation treats the two apart: the shade's image as the background and the card as the
    // panel.
    animation.background = Handle<Image>(root.getComponent<Image>());
    animation.panelHolder = Handle<SceneObject>(&body);
    // A plain reference is enough here: the close button is inside the root that owns the
    // animation, so the two are destroyed together.
    close.onClick.add([&animation] { animation.ClosePanel(); });
    out.savePopUp = &animation;
    // Hidden last, once everything is wired; it is opened through out.savePopUp.
    root.setActive(false);
    return root;
}

}  // namespace

// Both objects are held by handle, since the painter may outlive the editor's canvas and still
// call the listener.
void markUndonePart(DynamicTexture& painter, SceneObject& strip, UIButtonSwitchHolder& tabs) {
    Handle<SceneObject> parts(&strip);
    Handle<UIButtonSwitchHolder> bar(&tabs);
    painter.onPartUndone.add([parts, bar](int part) {
        const UIButtonSwitchHolder* shown = bar.get();
        // The strip is shared, so a part's number means a parts button only while that tab is
        // open. With the colours open, undoing to part 3 would otherwise mark the fourth colour.
        if (shown && shown->i == editor::kBarParts)
            UIEditPottery::HighLightSelectedButton(parts.get(), part);
    });
}

EditorInterface buildEditorInterface(Runtime& rt, kit::Pictures& pictures,
                                     DataPotteryManager* catalogue, DynamicTexture* painter,
                                     const EditorInterfaceOptions& options) {
    // Members start as null and are filled by the panel builders, so the order below matters:
    // `out.price` comes from decorationPanel and `out.painCoins` from coinPopUp, and both are
    // needed for the price listener.
    EditorInterface out;
    Canvas& canvas = createCanvas(rt, "EditorCanvas", options.sortingOrder);
    out.canvas = &canvas.object();
    SceneObject& editorObject = createStretched(rt, "Editor", &canvas.object());
    auto& edit = editorObject.addComponent<UIEditPottery>();
    out.editor = &edit;
    edit.dpm = Handle<DataPotteryManager>(catalogue);
    // The templates hang under the editor object, so they are destroyed with the canvas.
    edit.elementButtonTemplate = Handle<SceneObject>(&elementTemplate(rt, editorObject, pictures));
    edit.categoryButton = Handle<SceneObject>(&tabTemplate(rt, editorObject, pictures));
    edit.colorSpriteButton = pictures.swatch();

    SceneObject& shaping = shapingPanel(rt, editorObject, pictures, out);
    edit.deformingPanel = Handle<SceneObject>(&shaping);
    // scrollStrip puts the strip inside a "PresetStripView", hence the extra step in the path.
    // Renaming the sheet or the strip in shapingPanel breaks this lookup.
    edit.customizationPredefineShapesPanelHolder =
        Handle<SceneObject>(shaping.find("ShapingSheet/PresetStripView/PresetStrip"));
    edit.customizationPanel =
        Handle<SceneObject>(&decorationPanel(rt, editorObject, pictures, painter, edit, out));
    edit.firingPanel = Handle<SceneObject>(&firingPanel(rt, editorObject, pictures, edit));
    edit.cameraPanel = Handle<SceneObject>(&cameraPanel(rt, editorObject, pictures, edit, out));
    edit.painCoins = Handle<SceneObject>(&coinPopUp(rt, editorObject, pictures, out));
    Handle<SceneObject> card(out.painCoins);
    // Each tap flips the card's own active flag, so the button needs no state of its own.
    out.price->onClick.add([card] {
        if (SceneObject* c = card.get()) c->setActive(!c->activeSelf());
    });
    // When this is off, savePopUp, nameField, save and sellAtAuction stay null in the result, and
    // the editor gets no savePotteryPanel from here.
    if (options.savePopUp)
        edit.savePotteryPanel = Handle<SceneObject>(&savePopUp(rt, editorObject, pictures, out));
    return out;
}

}  // namespace clay::scenes
