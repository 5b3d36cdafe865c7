// The edit canvas and the auction screen of "Main Game": the editor's builder
// with the game's save pop-up in place of its own, the ways back to the main
// menu and the eraser the game adds to its panels, and the auction screen on
// a canvas of its own; then their bindings to the flow controller.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "app/app_manager.h"
#include "app/camera_screen_shot.h"
#include "app/hide_while_shown.h"
#include "app/ui_manager.h"
#include "content/interface_icons.h"
#include "library/data_pottery_manager.h"
#include "library/sale_price.h"
#include "paint/dynamic_texture.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/game/auction/auction_screen.h"
#include "scenes/game/main_game/canvas_order.h"
#include "scenes/game/main_game/main_game.h"
#include "scenes/game/main_game/main_game_bindings.h"
#include "scenes/kit/bind.h"
#include "scenes/kit/buttons.h"
#include "ui/eraser_switch.h"
#include "ui/localization_manager.h"
#include "ui/localized_text.h"
#include "ui/right_to_left_mirror.h"
#include "ui/ui_auction_panel.h"
#include "ui/ui_button_switch_images.h"
#include "ui/ui_edit_pottery.h"
#include "wheel/touch_control.h"

namespace clay::scenes {

using namespace kit;

namespace {

using content::IconKind;
constexpr float kIcon = kButtonHeight;

// The estimated price card shows what the pot would fetch as it is now: the
// whole coins an auction can come to for the work so far, "4–7" for a lump.
class EstimatedPriceCard : public Component {
public:
    Handle<SceneObject> card;
    Handle<ui::Text> amount;
    Handle<TouchControl> pot;

protected:
    void update() override {
        SceneObject* c = card.get();
        ui::Text* a = amount.get();
        TouchControl* t = pot.get();
        if (!c || !a || !t || !c->activeInHierarchy()) return;
        float worth = t->estimatedPrice;
        if (t->customizingPottery) worth += t->customizingPottery->EstimatedCost();
        const sale_price::Range range = sale_price::Reach(worth);
        const LocalizationManager* manager = LocalizationManager::instance;
        const auto number = [manager](std::int32_t n) {
            const std::string digits = std::to_string(n);
            return manager ? manager->ConvertNumber(digits) : digits;
        };
        // Drawn in the order given: right to left, the lowest stands at the right.
        const bool rightToLeft = manager && manager->IsRightToLeft();
        const std::string shown = range.lowest == range.highest ? number(range.lowest)
                                  : rightToLeft
                                      ? number(range.highest) + "\u2013" + number(range.lowest)
                                      : number(range.lowest) + "\u2013" + number(range.highest);
        if (a->text != shown) a->text = shown;
    }
};

// A panel's hint card makes room at its start for an icon button: it keeps its
// end where it is and begins one button and a gap further in.
void makeRoomBeforeHint(SceneObject& panel) {
    SceneObject* hint = panel.findChild("Hint");
    if (!hint) return;
    ui::RectTransform& rect = ui::rectOf(*hint);
    const float room = kIcon + kGap;
    const Vec2 size = rect.sizeDelta();
    rect.setSizeDelta({size.x - room, size.y});
    const Vec2 at = rect.anchoredPosition();
    rect.setAnchoredPosition({at.x + room / 2, at.y});
    if (SceneObject* text = hint->findChild("Text")) {
        ui::RectTransform& line = ui::rectOf(*text);
        line.setSizeDelta({line.sizeDelta().x - room, line.sizeDelta().y});
    }
}

ui::Button& backButton(Runtime& rt, SceneObject& panel, const char* name, kit::Pictures& pictures) {
    makeRoomBeforeHint(panel);
    ui::Button& back = iconButton(rt, panel, name, IconKind::Back, {kMargin, -kMargin}, pictures,
                                  Face::Secondary, {0, 1}, style::studio);
    ui::rectOf(back.object()).setPivot({0, 1});
    return back;
}

void setLabel(ui::Button* button, const char* key) {
    if (!button) return;
    if (SceneObject* text = button->object().findChild("Text"))
        if (auto* localized = text->getComponent<LocalizedText>()) localized->key = key;
}

}  // namespace

EditScreens buildEditScreens(Runtime& rt, MainGame& g, kit::Pictures& pictures) {
    EditScreens edit;
    WheelRig& w = g.stage.wheel;
    edit.ui = buildEditorInterface(rt, pictures, w.catalogue, w.painter,
                                   {.sortingOrder = canvas_order::kEdit, .savePopUp = false});
    EditorInterface& ui = edit.ui;
    g.editor = ui.editor;
    ui.editor->potteryController = w.touch;
    g.save = buildSavePopUp(rt, ui.editor->object(), pictures);
    ui.editor->savePotteryPanel = Handle<SceneObject>(g.save.savePotteryPanel);
    // The camera's hint is as wide as the screen's top: it would peek out on
    // both sides of the save pop-up.
    g.save.savePotteryPanel->addComponent<HideWhileShown>().toHide =
        Handle<SceneObject>(ui.editor->cameraPanel->findChild("Hint"));

    edit.shapingBack =
        &backButton(rt, *ui.editor->deformingPanel.get(), "ShapingBackButton", pictures);
    edit.paintingBack =
        &backButton(rt, *ui.editor->customizationPanel.get(), "PaintingBackButton", pictures);
    // The eraser under the price button: a stamp like the patterns, at the edge.
    edit.eraser = &iconButton(rt, *ui.editor->customizationPanel.get(), "EraserButton",
                              IconKind::Eraser, {-kMargin, -kMargin - kIcon - kGap}, pictures,
                              Face::Secondary, {1, 1}, style::studio);
    ui::rectOf(edit.eraser->object()).setPivot({1, 1});
    // Framed like a chosen swatch while it erases.
    SceneObject& ring = ui::createStretched(rt, "Selected", &edit.eraser->object());
    auto& ringImage = ring.addComponent<ui::Image>();
    ringImage.sprite = pictures.elementRing();
    ringImage.type = ui::Image::Type::Sliced;
    ringImage.raycastTarget = false;
    ring.setActive(false);
    auto& eraser = edit.eraser->object().addComponent<EraserSwitch>();
    eraser.pot = Handle<TouchControl>(w.touch);
    eraser.strip = ui.editor->customizationPanelHolder;
    eraser.frame = Handle<SceneObject>(&ring);
    // The top rows read the other way in a right-to-left language: the way
    // back at the right, its arrow turned.
    for (auto [panel, back] : {std::pair{ui.editor->deformingPanel.get(), edit.shapingBack},
                               std::pair{ui.editor->customizationPanel.get(), edit.paintingBack}}) {
        auto& mirror = panel->addComponent<RightToLeftMirror>();
        if (SceneObject* arrow = back->object().findChild("Icon"))
            mirror.flipped.emplace_back(arrow);
    }
    ui.editor->object().addComponent<RightToLeftMirror>();  // the price card with its row
    // In the game the camera's button saves: it opens the save pop-up, whose
    // buttons take the photograph.
    ui.photo->object().setName("SaveButton");
    setLabel(ui.photo, "Save");

    // The price card drops to the eraser's row, clear of the way back.
    ui::RectTransform& card = ui::rectOf(*ui.painCoins);
    card.setAnchoredPosition(card.anchoredPosition() - Vec2{0, kIcon + kGap});
    auto& estimate = ui.editor->object().addComponent<EstimatedPriceCard>();
    estimate.card = Handle<SceneObject>(ui.painCoins);
    // The range is the card's own text; the number component would write a single number.
    ui.priceNumber->setEnabled(false);
    estimate.amount = Handle<ui::Text>(ui.priceNumber->getComponent<ui::Text>());
    estimate.pot = Handle<TouchControl>(w.touch);

    ui::Canvas& auctionCanvas = ui::createCanvas(rt, "AuctionCanvas", canvas_order::kMainMenu + 1);
    edit.auction = buildAuctionScreen(rt, auctionCanvas.object(), pictures);
    g.auction = edit.auction.auction;

    // The sub-panels are stretched over the screen: raising their bottom edge
    // lifts the sheets anchored to it.
    for (const Handle<SceneObject>* panel :
         {&ui.editor->deformingPanel, &ui.editor->customizationPanel, &ui.editor->firingPanel,
          &ui.editor->cameraPanel})
        edit.bannerPanels.push_back(&ui::rectOf(*panel->get()));
    edit.bannerPanels.push_back(&ui::rectOf(*edit.auction.screen));
    return edit;
}

void bindEditScreens(MainGame& g, EditScreens& edit) {
    AppManager* app = g.stage.wheel.app;
    const EditorInterface& ui = edit.ui;
    bind::tap(ui.reset, app, [](AppManager& a) { a.ResetPottery(); });
    bind::tap(ui.fire, app, [](AppManager& a) { a.OpenEditMode(); });
    bind::tap(edit.shapingBack, app, [](AppManager& a) { a.BackToMainMenu(); });
    bind::tap(edit.paintingBack, app, [](AppManager& a) { a.BackToMainMenu(); });
    if (edit.eraser)
        if (auto* eraser = edit.eraser->object().getComponent<EraserSwitch>())
            bind::tap(edit.eraser, eraser, [](EraserSwitch& e) { e.Toggle(); });
    bind::tap(ui.camera, app, [](AppManager& a) { a.OpenCamera(); });
    for (const EditorInterface::Tab& tab : ui.tabs) {
        const int category = editor::displayCategoryOf(tab.tab);
        Handle<AppManager> target(app);
        tab.images->onSelected.add([target, category] {
            if (AppManager* a = target.get()) a->DelayDisplay(category);
        });
    }

    // The camera: back to painting, or to the library when a photograph was
    // being retaken; its button retakes at once, or asks for the new pot's name.
    Handle<CameraScreenShot> picture(g.picture);
    bind::tap(ui.cameraBack, app, [picture](AppManager& a) {
        CameraScreenShot* p = picture.get();
        if (p && p->updatePic)
            a.OpenLibrary(p->index);
        else
            a.StartNewPottery(false);
    });
    Handle<SceneObject> savePopUp(g.save.savePotteryPanel);
    bind::tap(ui.photo, app, [picture, savePopUp](AppManager& a) {
        CameraScreenShot* p = picture.get();
        if (p && p->updatePic)
            a.UpdateScreenShot();
        else if (SceneObject* s = savePopUp.get())
            s->setActive(true);
    });

    if (g.save.nameField) {
        Handle<DataPotteryManager> library(g.stage.wheel.catalogue);
        g.save.nameField->onValueChanged.add([library](const std::string& name) {
            if (DataPotteryManager* l = library.get()) l->SetName(name);
        });
    }
    // Each new pot starts with an empty name field (a retake never uses it).
    if (g.save.nameField && app) {
        Handle<ui::InputField> field(g.save.nameField);
        app->onNewPot.add([field] {
            if (ui::InputField* f = field.get()) f->setText("");
        });
    }
    bind::tap(g.save.saveToLibraryButton, app, [](AppManager& a) { a.TakeScreenShot(); });
    bind::tap(g.save.saveAndSellButton, app, [](AppManager& a) { a.SavePottery(true); });

    // The auction: collecting pays the sale (the screen's own binding) and goes home.
    bind::tap(edit.auction.collect, app, [](AppManager& a) { a.BackToMainMenu(); });
    if (g.screens && edit.auction.container)
        g.screens->coinCointainerText.push_back(edit.auction.container);
}

}  // namespace clay::scenes
