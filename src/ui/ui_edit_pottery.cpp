/*
 * Turns catalogue lists into strips of pooled buttons and routes each tap to the selection hook of
 * its category. A Display method builds one StripEntry for each element, fillStrip stamps the
 * entries onto the strip's buttons, and a tap reaches onElementTapped, which asks the economy,
 * raises the hook and then moves the mark. The category tabs are built after the scene's start-up,
 * and their taps lead back into the Display methods. Callbacks that can outlive a fill hold
 * Handles and look their targets up again when they run. The chosen preset and the current
 * backdrop tab are remembered here, so that both marks can be restored when their buttons are
 * filled or built.
 */
#include "ui/ui_edit_pottery.h"

#include <algorithm>
#include <string>

#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/element_button.h"
#include "ui/localized_text.h"
#include "ui/right_to_left_mirror.h"
#include "wheel/touch_control.h"

namespace clay {

namespace {

constexpr float kGap = 35.0f;            // the room each button takes beside itself
constexpr float kPatternStrip = 150.0f;  // patterns and backgrounds
// A step is the button plus the room beside it: 195 is the 160 colour button plus 35, 165 the 130
// pattern button plus 35, and 170 the 140 preset button plus 30. A changed button size needs its
// step changed too, or the strip's length no longer fits its content.
constexpr float kColorStep = 195.0f;
constexpr float kPatternStep = 165.0f;
constexpr float kBackgroundStep = 175.0f;
constexpr float kPresetStep = 170.0f;
constexpr Vec2 kPartsAndColorsPlace{35.0f, -25.0f};
constexpr Vec2 kPatternsPlace{35.0f, -80.0f};

// The economy's answer for an element; without an economy every element is
// available with a cost record of its own.
PriceManager::ElementState askState(const std::string& id, std::shared_ptr<CostElement>& element) {
    if (PriceManager* prices = PriceManager::instance) return prices->GetElementState(id, element);
    log::warning("No economy manager to ask about the element " + id);
    // Each call without an economy makes a fresh record, so two askings about the same identifier
    // do not share one.
    element = std::make_shared<CostElement>();
    return PriceManager::ElementState::Unlocked;
}

}  // namespace

// ---- sub-panels --------------------------------------------------------------------

void UIEditPottery::showOnly(SceneObject* own) {
    // The panel to show is skipped here, so one that is already active is not switched off and on
    // again. A null `own` leaves all of them hidden.
    for (SceneObject* panel :
         {deformingPanel.get(), customizationPanel.get(), savePotteryPanel.get(), painCoins.get(),
          firingPanel.get(), cameraPanel.get()})
        if (panel && panel != own) panel->setActive(false);
    if (own) own->setActive(true);
}

void UIEditPottery::SetFiringBar(float fill) {
    if (ui::Image* bar = firingFillBar.get()) bar->fillAmount = fill;
}

// ---- catalogue reach ---------------------------------------------------------------

DataPotteryManager* UIEditPottery::catalogue() const {
    // The preference is the reverse of tabCatalogue: the scene-set component wins and the
    // economy's is the fallback. Strips take their icons and hooks from this one, the tabs take
    // their lists from the other, so the two matter separately when they are different objects.
    if (DataPotteryManager* own = dpm.get()) return own;
    return PriceManager::instance ? PriceManager::instance->getComponent<DataPotteryManager>()
                                  : nullptr;
}

DataPotteryManager* UIEditPottery::tabCatalogue() const {
    if (PriceManager::instance)
        if (auto* shared = PriceManager::instance->getComponent<DataPotteryManager>())
            return shared;
    return dpm.get();
}

int UIEditPottery::currentPartId() const {
    const TouchControl* pot = potteryController.get();
    // With no pot the answer is -1, which matches no child position, so the parts strip shows no
    // mark.
    return pot ? pot->partID : -1;
}

// ---- category tabs -----------------------------------------------------------------

void UIEditPottery::lateStart() {
    PopulateCategory();
    PopulateBackgroundCategory();
}

void UIEditPottery::PopulateCategory() {
    if (patternTabsBuilt_) return;
    // Raised before the row is built, so an attempt that finds no row, model or catalogue counts
    // as the one build.
    patternTabsBuilt_ = true;
    populateRow(customizationCategoryPanelHolder.get(), false);
}

void UIEditPottery::PopulateBackgroundCategory() {
    if (backgroundTabsBuilt_) return;
    backgroundTabsBuilt_ = true;
    populateRow(customizationBackgroundCategoryPanelHolder.get(), true);
}

// Clones one tab for each category and binds its list index to the tap. HighlightCategory finds
// tabs by child position, so the row has to be empty beforehand for tab i to be child i.
void UIEditPottery::populateRow(SceneObject* row, bool backgrounds) {
    DataPotteryManager* shop = tabCatalogue();
    SceneObject* model = categoryButton.get();
    if (!row || !model) return;
    if (!shop) {
        log::warning("No catalogue for the editor's category tabs");
        return;
    }
    const auto& categories =
        backgrounds ? shop->textureBackgroundHolder : shop->texturePatternHolder;
    const int count = static_cast<int>(categories.size());
    Handle<UIEditPottery> self(this);
    Handle<DataPotteryManager> from(shop);
    Handle<SceneObject> rowHandle(row);
    for (int i = 0; i < count; ++i) {
        SceneObject* tab = cloneObject(*model, row);
        if (!tab) continue;
        tab->setName("Tab" + std::to_string(i));
        tab->setActive(true);
        if (auto* button = tab->getComponent<ui::Button>())
            button->onClick.add([self, from, rowHandle, i, backgrounds] {
                UIEditPottery* panel = self.get();
                DataPotteryManager* catalogue = from.get();
                if (!panel || !catalogue) return;
                const auto& lists = backgrounds ? catalogue->textureBackgroundHolder
                                                : catalogue->texturePatternHolder;
                // The list is looked up at tap time and may have shrunk since the tabs were built:
                // with 4 categories left, a tap on tab 4 does nothing.
                if (static_cast<size_t>(i) >= lists.size()) return;
                // A copy: the fill may run listeners that change the catalogue.
                const TextureList list = lists[static_cast<size_t>(i)];
                if (backgrounds)
                    panel->DisplayBackground(list);
                else
                    panel->DisplayPatterns(list);
                panel->HighlightCategory(rowHandle.get(), i);
            });
        if (SceneObject* label = tab->findChild("Text"))
            if (auto* text = label->getComponent<LocalizedText>()) {
                text->key = categories[static_cast<size_t>(i)].categoryName;
                text->LocalizeText();
            }
        if (SceneObject* separator = tab->findChild("Image")) separator->setActive(i != count - 1);
    }
    HighlightCategory(row, backgrounds ? backgroundTab_ : 0);
}

// The current tab is made not interactable, so a second tap on it cannot refill the strip and
// apply its first element again. An `i` outside the children leaves every tab grey and tappable.
void UIEditPottery::HighlightCategory(SceneObject* holder, int i) {
    if (!holder) return;
    // Remembered for tabs built later (the first time the editor shows).
    if (holder == customizationBackgroundCategoryPanelHolder.get()) backgroundTab_ = i;
    for (int j = 0; j < holder->childCount(); ++j) {
        SceneObject* tab = holder->child(j);
        if (SceneObject* label = tab->findChild("Text"))
            if (auto* text = label->getComponent<ui::Text>())
                text->color = j == i ? kCurrentTab : kOtherTab;
        if (auto* button = tab->getComponent<ui::Button>()) button->setInteractable(j != i);
    }
}

void UIEditPottery::ResetCategoryButtons() {
    // This moves the marks and refills no strip. It also sets the remembered backdrop tab to 0, so
    // a row that is built later starts there.
    HighlightCategory(customizationBackgroundCategoryPanelHolder.get(), 0);
    HighlightCategory(customizationCategoryPanelHolder.get(), 0);
}

// ---- strips --------------------------------------------------------------------------

void UIEditPottery::HighLightSelectedButton(SceneObject* holder, int index) {
    if (!holder) return;
    // Hidden surplus buttons are visited too, which clears a mark left from a longer fill. A child
    // without an ElementButton still takes up a position in the count.
    for (int j = 0; j < holder->childCount(); ++j)
        if (ElementButton* button = holder->child(j)->getComponent<ElementButton>())
            button->HighlightButton(j == index);
}

// Examples, as width x height: a 200 x 100 icon gives 200, a 90 x 100 icon is raised to 140, and a
// 300 x 141 icon gives 140 because it is too tall.
float UIEditPottery::PresetButtonWidth(const std::optional<Sprite>& icon) {
    if (!icon || icon->height > kPresetSize) return kPresetSize;
    return std::max(kPresetSize, icon->width);
}

UIEditPottery::HookFinder UIEditPottery::catalogueHook(MyEvent Catalogue::*member) const {
    // The component is picked when the strip is filled, but the event's address is worked out at
    // each tap. Once the component is gone the finder gives null and the tap raises nothing.
    Handle<DataPotteryManager> from(catalogue());
    return [from, member]() -> MyEvent* {
        DataPotteryManager* shop = from.get();
        return shop ? &(shop->catalogue().*member) : nullptr;
    };
}

// The catalogue's icon for the identifier comes first, then the whole texture. With neither, the
// empty result makes the button fall back to its own picture.
std::optional<Sprite> UIEditPottery::iconOrTexture(const std::string& id, Texture* texture) const {
    if (DataPotteryManager* shop = catalogue())
        if (const Sprite* icon = shop->GetIcon(id)) return *icon;
    if (!texture) return std::nullopt;
    return Sprite::whole(*texture, 100.0f);  // pivot at the centre
}

// Callers ask for positions in rising order from 0, so a new clone is wanted just when `i` equals
// the child count. A null result ends the fill early.
SceneObject* UIEditPottery::buttonAt(SceneObject& strip, int i) {
    if (i < strip.childCount()) return strip.child(i);
    SceneObject* model = elementButtonTemplate.get();
    if (!model) {
        log::warning("The editor has no element button to copy");
        return nullptr;
    }
    SceneObject* made = cloneObject(*model, &strip);
    if (made) made->setName("Element" + std::to_string(i));
    return made;
}

// Returns how many buttons were made visible, which is less than the number of entries when no
// button can be copied. Callers size the strip by this count and not by the length of their list.
int UIEditPottery::fillStrip(SceneObject* strip, const std::vector<StripEntry>& entries,
                             HookFinder hook) {
    if (!strip) return 0;
    // All are hidden first and the needed ones shown again below: a strip of 8 buttons refilled
    // with 5 elements keeps children 5 to 7 hidden.
    for (int j = 0; j < strip->childCount(); ++j) strip->child(j)->setActive(false);
    Handle<UIEditPottery> self(this);
    Handle<SceneObject> stripHandle(strip);
    int shown = 0;
    for (const StripEntry& entry : entries) {
        const int i = shown;
        SceneObject* made = buttonAt(*strip, i);
        if (!made) break;
        made->setActive(true);
        ++shown;
        auto* element = made->getComponent<ElementButton>();
        if (!element) {
            log::warning("The element button " + made->name() + " has no ElementButton");
            continue;
        }
        element->index = i;
        element->element = entry.record;
        // An entry without a record gets an empty identifier, so a reused button does not keep the
        // one from its previous fill.
        element->identifier = entry.record ? entry.record->identifier : std::string{};
        element->state = askState(element->identifier, element->costElement);

        if (auto* button = made->getComponent<ui::Button>()) {
            // A reused button still carries the listener of its last fill. Left in place, it would
            // handle the same tap a second time with the old hook.
            button->onClick.removeAll();
            Handle<ElementButton> tapped(element);
            button->onClick.add([self, tapped, stripHandle, hook] {
                UIEditPottery* panel = self.get();
                ElementButton* b = tapped.get();
                if (panel && b) panel->onElementTapped(*b, stripHandle.get(), hook);
            });
        }
        if (SceneObject* holder = made->findChild("Image"))
            if (auto* image = holder->getComponent<ui::Image>()) {
                image->overrideSprite = entry.picture;
                // Written for untinted entries as well: parts, colours and patterns share one
                // strip, and a button that was a colour swatch has to return to white.
                image->color = entry.tint;
                if (!entry.keepDrawing)
                    image->type = entry.sliced ? ui::Image::Type::Sliced : ui::Image::Type::Simple;
            }
        // Backgrounds come without a size. Their buttons keep the template's because the sized
        // fills go to other strips.
        if (entry.size) setSize(made, *entry.size);
        if (entry.unlockedLook)
            element->UnlockedItem(true);
        else
            element->UpdateVisuals(0);
        // A purchase or trial that the economy reports shows this button unlocked.
        if (element->costElement) {
            // The cost record may outlive the button, so the listener holds a Handle. The list is
            // assigned and not appended to, otherwise each refill would leave one more listener on
            // the record.
            Handle<ElementButton> unlockTarget(element);
            element->costElement->OnUnlocked = {[unlockTarget](bool unlocked) {
                if (ElementButton* b = unlockTarget.get()) b->UnlockedItem(unlocked);
            }};
        }
    }
    return shown;
}

void UIEditPottery::onElementTapped(ElementButton& button, SceneObject* strip,
                                    const HookFinder& hook) {
    std::shared_ptr<CostElement> cost;
    // Asked again at the tap, since the state stored by the fill may be out of date. The cost
    // record returned here is dropped and the button keeps the one from its fill. Any answer other
    // than Unlocked ends the tap with no event and no change of mark.
    button.state = askState(button.identifier, cost);
    if (button.state != PriceManager::ElementState::Unlocked) return;
    // Held here: a listener may refill the strip and give this button another element.
    const std::shared_ptr<const Info> record = button.element;
    const int index = button.index;
    if (MyEvent* event = hook ? hook() : nullptr)
        if (record) event->invoke(*record);
    // Stored after the event, so a listener that calls ForgetPresetChoice while it rebuilds the
    // pot does not wipe out the choice just made.
    if (strip && strip == customizationPredefineShapesPanelHolder.get()) presetChoice_ = index;
    HighLightSelectedButton(strip, index);
}

void UIEditPottery::ForgetPresetChoice() {
    presetChoice_ = -1;
    HighLightSelectedButton(customizationPredefineShapesPanelHolder.get(), -1);
}

void UIEditPottery::tapFirst(SceneObject* strip, int shown) {
    // The `shown` test matters for an empty list: the strip may still have hidden buttons from an
    // earlier fill, and tapping child 0 would run its old listener.
    if (!strip || shown == 0 || strip->childCount() == 0) return;
    if (auto* button = strip->child(0)->getComponent<ui::Button>()) button->onClick.invoke();
}

void UIEditPottery::setSize(SceneObject* object, Vec2 size) {
    if (!object) return;
    // The rect and the layout element get the same size, so a layout that goes by preferred sizes
    // agrees with the rect.
    if (auto* rect = object->getComponent<ui::RectTransform>()) rect->setSizeDelta(size);
    if (auto* layout = object->getComponent<ui::LayoutElement>()) {
        layout->preferredWidth = size.x;
        layout->preferredHeight = size.y;
    }
}

void UIEditPottery::placeAt(SceneObject* object, Vec2 position) {
    // The places are the left-to-right ones; a strip in a mirrored row takes them mirrored.
    if (object) RightToLeftMirror::place(*object, position);
}

void UIEditPottery::DisplayParts(PartHolder& ph) {
    const float templateWidth = [&] {
        SceneObject* model = elementButtonTemplate.get();
        auto* rect = model ? model->getComponent<ui::RectTransform>() : nullptr;
        return rect ? rect->sizeDelta().x : kPresetSize;
    }();
    std::vector<StripEntry> entries;
    float widths = 0.0f;
    for (const PotteryPartInfo& part : ph.maxParts) {
        StripEntry entry;
        // The record is a copy, so a button keeps its part's data even if the holder's list
        // changes after the fill.
        entry.record = std::make_shared<PotteryPartInfo>(part);
        entry.picture =
            iconOrTexture(part.identifier, part.icon ? part.icon->texture.get() : nullptr);
        // A missing icon and one of zero width both take the template's width, so no part ends up
        // with a button too narrow to tap.
        const float width = part.icon && part.icon->width > 0.0f ? part.icon->width : templateWidth;
        entry.size = Vec2{width, kPartHeight};
        widths += width;
        entries.push_back(std::move(entry));
    }
    HookFinder hook;
    DataPotteryManager* shop = catalogue();
    if (shop && &ph == &shop->partHolder) {
        Handle<DataPotteryManager> from(shop);
        hook = [from]() -> MyEvent* { return from ? &from->partHolder.onClicked : nullptr; };
    } else {
        hook = [event = &ph.onClicked]() -> MyEvent* { return event; };
    }
    SceneObject* strip = customizationPanelHolder.get();
    const int n = fillStrip(strip, entries, hook);
    // Three parts 100, 120 and 140 wide give 360 + 35 * 3 = 465.
    setSize(strip, {widths + kGap * static_cast<float>(n), kPartHeight});
    placeAt(strip ? strip->parent() : nullptr, kPartsAndColorsPlace);
    placeAt(strip, {0.0f, 0.0f});
    // The pot's part number is compared with the button's place in the list, so the order of
    // `maxParts` has to agree with the numbering of the parts.
    HighLightSelectedButton(strip, currentPartId());
}

void UIEditPottery::DisplayColor(const std::vector<Color>& colors) {
    std::vector<StripEntry> entries;
    for (size_t i = 0; i < colors.size(); ++i) {
        auto info = std::make_shared<PotteryColorInfo>();
        info->color = colors[i];
        // The position goes into the identifier along with the colour, so moving a colour within
        // the list can change the identifier the economy is asked about.
        info->identifier = DataPotteryManager::GenerateColorID(colors[i], static_cast<int>(i));
        StripEntry entry;
        entry.record = std::move(info);
        entry.picture = colorSpriteButton;
        entry.tint = colors[i];
        entry.sliced = true;
        entry.size = Vec2{kColorSize, kColorSize};
        entries.push_back(std::move(entry));
    }
    SceneObject* strip = customizationPanelHolder.get();
    const int n = fillStrip(strip, entries, catalogueHook(&Catalogue::ColorEventClick));
    // Five colours give a strip 195 * 5 = 975 wide.
    setSize(strip, {kColorStep * static_cast<float>(n), kColorSize});
    tapFirst(strip, n);
    placeAt(strip ? strip->parent() : nullptr, kPartsAndColorsPlace);
    placeAt(strip, {0.0f, 0.0f});
}

// Shared by patterns and backdrops: both use a PotteryPatternInfo and the same identifier
// function. Size and look are left at their defaults for the caller to set.
std::vector<UIEditPottery::StripEntry> UIEditPottery::pictureEntries(
    const TextureList& list) const {
    std::vector<StripEntry> entries;
    for (size_t i = 0; i < list.textures.size(); ++i) {
        auto info = std::make_shared<PotteryPatternInfo>();
        info->pattern = list.textures[i];
        info->identifier = DataPotteryManager::GenerateBackgroundID(
            list.textures[i], list.categoryName, static_cast<int>(i));
        StripEntry entry;
        // The picture has to be found before the next line moves `info` away, as its identifier is
        // needed for the lookup.
        entry.picture = iconOrTexture(info->identifier, list.textures[i].get());
        entry.record = std::move(info);
        entries.push_back(std::move(entry));
    }
    return entries;
}

void UIEditPottery::DisplayPatterns(const TextureList& list) {
    std::vector<StripEntry> entries = pictureEntries(list);
    for (StripEntry& entry : entries) entry.size = Vec2{kPatternSize, kPatternSize};
    SceneObject* strip = customizationPanelHolder.get();
    const int n = fillStrip(strip, entries, catalogueHook(&Catalogue::PatternsEventClick));
    setSize(strip, {kPatternStep * static_cast<float>(n), kPatternStrip});
    tapFirst(strip, n);
    placeAt(strip ? strip->parent() : nullptr, kPatternsPlace);
    placeAt(strip, {0.0f, 0.0f});
}

void UIEditPottery::DisplayBackground(const TextureList& list, int selected) {
    std::vector<StripEntry> entries = pictureEntries(list);
    for (StripEntry& entry : entries) {
        // The image type stays as the template has it, while picture and tint are still replaced.
        entry.keepDrawing = true;
        entry.unlockedLook = false;
    }
    SceneObject* strip = customizationBackgroundPanelHolder.get();
    const int n = fillStrip(strip, entries, catalogueHook(&Catalogue::BackgroundEventClick));
    setSize(strip, {kBackgroundStep * static_cast<float>(n), kPatternStrip});
    placeAt(strip, {0.0f, 0.0f});
    // With 6 buttons, 1 to 5 tap that button, while 0, -1 and 6 tap the first. A missing strip
    // gives n = 0, so the test fails before `strip` is dereferenced.
    if (selected > 0 && selected < n && selected < strip->childCount()) {
        if (auto* button = strip->child(selected)->getComponent<ui::Button>())
            button->onClick.invoke();
    } else {
        tapFirst(strip, n);
    }
}

void UIEditPottery::DisplayPresetPatterns(PredefineShapesHolder& holder) {
    std::vector<StripEntry> entries;
    for (const PredefinePartInfo& preset : holder.textures) {
        StripEntry entry;
        entry.record = std::make_shared<PredefinePartInfo>(preset);
        entry.picture =
            iconOrTexture(preset.identifier, preset.icon ? preset.icon->texture.get() : nullptr);
        entry.size = Vec2{PresetButtonWidth(preset.icon), kPresetSize};
        entry.unlockedLook = false;
        entries.push_back(std::move(entry));
    }
    HookFinder hook;
    DataPotteryManager* shop = catalogue();
    if (shop && &holder == &shop->predefineShapeHolder) {
        Handle<DataPotteryManager> from(shop);
        hook = [from]() -> MyEvent* {
            return from ? &from->predefineShapeHolder.onClicked : nullptr;
        };
    } else {
        hook = [event = &holder.onClicked]() -> MyEvent* { return event; };
    }
    SceneObject* strip = customizationPredefineShapesPanelHolder.get();
    const int n = fillStrip(strip, entries, hook);
    setSize(strip, {kPresetStep * static_cast<float>(n), kPresetSize});
    placeAt(strip, {0.0f, 0.0f});
    // The fill does not reset the marks on reused buttons, so the remembered choice is applied
    // again here. Marking without a tap leaves the pot as the player shaped it.
    HighLightSelectedButton(strip, presetChoice_);
}

}  // namespace clay
