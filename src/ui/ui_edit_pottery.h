// The editor screen's controller. It switches the screen between its four
// sub-panels (shaping, decoration, firing, camera), builds the rows of
// pattern and background category tabs once, and fills the strips of element
// buttons with the catalogue's parts, colours, patterns, backgrounds and preset
// shapes. A tap on an element button asks the economy for the element's state
// and, for an available element (every element is), raises the category's
// selection hook with the element's record and marks the button; whoever
// listens to the hooks changes the pot or the scene, never the panel.
//
// Strips pool their buttons: a fill reuses the strip's children in order and
// stamps a new button out of elementButtonTemplate only when the strip has
// fewer children than the list has elements; surplus buttons stay hidden.
// Each fill replaces every reused button's tap listeners and the cost
// records' OnUnlocked lists. Sizes, in interface units:
//   strip          button              strip for n elements      after the fill
//   parts          icon width x 160    (sum of widths + 35n) x 160  parent (35, -25), mark partID
//   colours        160 x 160           195n x 160                tap the first, parent (35, -25)
//   patterns       130 x 130           165n x 150                tap the first, parent (35, -80)
//   backgrounds    as the template     175n x 150                tap the first
//   preset shapes  see below x 140     170n x 140                mark the chosen one
// every strip is put back at (0, 0) (its scroll start). Tapping the first
// button runs its listeners as a player's tap would, so showing colours,
// patterns or backgrounds applies the first of them; parts and presets only
// mark a button: a part the pot shows, the preset last tapped since the pot was
// last a fresh lump (ForgetPresetChoice; none on a fresh lump). A preset button is 140 wide when
// its icon is taller than 140 pixels, else as wide as the icon, and never below 140. A part without
// an icon keeps the template's width.
//
// The tab rows are built from the catalogue on the economy manager's object
// (PriceManager::instance, else `dpm`) once every start of the scene has run,
// so the economy's instance is set whatever the order of start-ups. A tab
// shows its category (the name is a localization key) and then marks itself
// as current: black text and not interactable, the other tabs grey; the last
// tab has no separator. Tabs are named "Tab0", "Tab1", ...; element buttons
// "Element0", "Element1", ... by their place in the strip.
//
// The selection hooks passed in with a holder (DisplayParts,
// DisplayPresetPatterns) are reached through the catalogue component when the
// holder is the catalogue's own, else the holder must outlive the strip.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "catalogue/catalogue_holders.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

class Catalogue;
class DataPotteryManager;
class ElementButton;
class SceneObject;
class TouchControl;
namespace ui {
class Image;
}

class UIEditPottery : public Component {
public:
    static constexpr float kPartHeight = 160.0f;
    static constexpr float kColorSize = 160.0f;
    static constexpr float kPatternSize = 130.0f;
    static constexpr float kPresetSize = 140.0f;
    static constexpr Color kCurrentTab{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Color kOtherTab{0.5f, 0.5f, 0.5f, 1.0f};

    // ---- scene-set ---------------------------------------------------------
    // An ElementButton with a Button, a child "Image" and a LayoutElement.
    Handle<SceneObject> elementButtonTemplate;
    // A Button with a child "Text" (a LocalizedText) and a child "Image" (the separator).
    Handle<SceneObject> categoryButton;
    Sprite colorSpriteButton;  // the swatch of every colour button, nine-sliced and tinted
    Handle<SceneObject> deformingPanel;
    Handle<SceneObject> customizationPanel;
    Handle<SceneObject> firingPanel;
    Handle<SceneObject> cameraPanel;
    Handle<SceneObject> savePotteryPanel;
    Handle<SceneObject> customizationPanelHolder;  // parts, colours and patterns
    Handle<SceneObject> customizationCategoryPanelHolder;
    Handle<SceneObject> customizationBackgroundPanelHolder;
    Handle<SceneObject> customizationBackgroundCategoryPanelHolder;
    Handle<SceneObject> customizationPredefineShapesPanelHolder;
    Handle<ui::Image> firingFillBar;
    Handle<DataPotteryManager> dpm;
    Handle<SceneObject> painCoins;
    // The pot on the wheel: the parts strip marks the part it shows (none: no mark).
    Handle<TouchControl> potteryController;

    // ---- sub-panels ----------------------------------------------------------
    // Each hides the other sub-panels, the save pop-up and the coin pop-up, then shows its own.
    void OpenDeformationPanel() { showOnly(deformingPanel.get()); }
    void OpenCustomizationPanel() { showOnly(customizationPanel.get()); }
    void OpenFiringPanel() { showOnly(firingPanel.get()); }
    void OpenCamerapanel() { showOnly(cameraPanel.get()); }
    void SetFiringBar(float fill);

    // ---- category tabs ------------------------------------------------------
    // Built once; later calls add nothing.
    void PopulateCategory();
    void PopulateBackgroundCategory();
    // Tab i of the row is current: black text, not interactable; the others grey.
    // The backdrop row's tabs, built at the editor's first showing, start on
    // the tab marked last.
    void HighlightCategory(SceneObject* holder, int i);
    void ResetCategoryButtons();

    // ---- strips ---------------------------------------------------------------
    void DisplayParts(PartHolder& ph);
    void DisplayColor(const std::vector<Color>& colors);
    void DisplayPatterns(const TextureList& list);
    // Taps button `selected` (the first when it is not one of the list's).
    void DisplayBackground(const TextureList& list, int selected = 0);
    void DisplayPresetPatterns(PredefineShapesHolder& holder);
    // For every child j of `holder`, its ElementButton shows its frame exactly
    // when j == index (an index outside the children marks none).
    static void HighLightSelectedButton(SceneObject* holder, int index);
    // The pot is a fresh lump again (Reset, a new pot): no preset is chosen or marked.
    void ForgetPresetChoice();
    // Preset button width for an icon of this size in pixels (none: 140).
    static float PresetButtonWidth(const std::optional<Sprite>& icon);

protected:
    void lateStart() override;

private:
    // One element of a fill, as the strip shows it.
    struct StripEntry {
        std::shared_ptr<const Info> record;
        std::optional<Sprite> picture;  // none: the button's own picture
        Color tint = Color::white();
        bool sliced = false;
        bool keepDrawing = false;  // the template's drawing (backgrounds)
        std::optional<Vec2> size;  // none: the template's size
        bool unlockedLook = true;  // UnlockedItem(true), else UpdateVisuals(0)
    };
    using HookFinder = std::function<MyEvent*()>;

    void showOnly(SceneObject* own);
    DataPotteryManager* catalogue() const;
    DataPotteryManager* tabCatalogue() const;
    void populateRow(SceneObject* row, bool backgrounds);
    // Steps 1 and 2 of every fill; the button count it showed.
    int fillStrip(SceneObject* strip, const std::vector<StripEntry>& entries, HookFinder hook);
    SceneObject* buttonAt(SceneObject& strip, int i);
    void onElementTapped(ElementButton& button, SceneObject* strip, const HookFinder& hook);
    std::optional<Sprite> iconOrTexture(const std::string& id, Texture* texture) const;
    // One entry a picture of the list (a pattern or a backdrop), its record and identifier
    // made as the catalogue makes them.
    std::vector<StripEntry> pictureEntries(const TextureList& list) const;
    static void tapFirst(SceneObject* strip, int shown);
    static void setSize(SceneObject* object, Vec2 size);
    static void placeAt(SceneObject* object, Vec2 position);
    HookFinder catalogueHook(MyEvent Catalogue::*member) const;
    int currentPartId() const;

    bool patternTabsBuilt_ = false;
    int presetChoice_ = -1;  // the preset button tapped for the pot on the wheel
    bool backgroundTabsBuilt_ = false;
    // The backdrop tab marked last, also before the tabs were built.
    int backgroundTab_ = 0;
};

}  // namespace clay
