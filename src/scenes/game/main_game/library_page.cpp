// The library: the back button, the title and the balance along the top, the
// pot sliding onto the wheel in the middle, and along the bottom the strip of
// saved pots over the retake and sell buttons. The sale confirmation grows out
// of the middle over a shade.
#include "app/disable_other.h"
#include "content/palette.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "scenes/game/main_game/main_menu_pages.h"
#include "scenes/kit/buttons.h"
#include "ui/pop_up_animation.h"
#include "ui/right_to_left_mirror.h"

namespace clay::scenes::pages {
namespace {

using namespace clay::ui;
using namespace kit;
using content::IconKind;
using ui::Image;  // not the pixel buffer
namespace palette = content::palette;

// The strip and the two buttons under it stay below the pot's base even with the banner's room
// made (up to 175 units: a 50 dp banner on a 560 dpi screen, counted in pixels).
constexpr float kActionHeight = 120;
constexpr Vec2 kCell{214, 316};
constexpr float kCellSpacing = 24;
constexpr float kListHeight = 332;
constexpr float kListBottom = kMargin + kActionHeight + kGap;
// The list's rectangle is narrower than its viewport, so that the content the
// list builder stretches ends 48 after the last entry (see the header).
constexpr float kListWidth = 1018;
constexpr float kPhotoWidth = 190;  // 3 : 4, the photograph's shape
constexpr int kNameSize = 28;

// One entry: a raised card with the pot's photograph ("Mask/Image"), its name ("Text") and the
// terracotta ring that marks the selected pot ("Selected", hidden).
SceneObject& entryTemplate(Runtime& rt, SceneObject& page, kit::Pictures& pictures) {
    SceneObject& entry = createElement(rt, "LibraryEntry", &page, {0, 0}, kCell, kBottom);
    auto& area = entry.addComponent<Image>();
    area.color = Color::clear();
    Image& card = slicedChild(rt, entry, "Card", pictures.card());
    SceneObject& mask =
        createElement(rt, "Mask", &entry, {0, -12}, {kPhotoWidth, kPhotoWidth * 4 / 3}, kTop);
    mask.addComponent<RectMask2D>();
    auto& photo = createStretched(rt, "Image", &mask).addComponent<Image>();
    photo.sprite = pictures.noPhotograph();
    photo.preserveAspect = true;
    photo.raycastTarget = false;
    // The name on one line, as much of it as the card holds, and "…" when it is cut.
    Text& name = label(rt, entry, "Text", "", {0, 10}, {kCell.x - 16, 44}, kNameSize, false,
                       palette::charcoal, kBottom);
    name.verticalOverflow = VerticalWrapMode::Truncate;
    name.ellipsis = true;
    SceneObject& selected = createStretched(rt, "Selected", &entry);
    rectOf(selected).setOffsetMin({-6, -6});
    rectOf(selected).setOffsetMax({6, 6});
    auto& ring = selected.addComponent<Image>();
    ring.sprite = pictures.entryRing().sprite;
    ring.type = Image::Type::Sliced;
    ring.raycastTarget = false;
    selected.setActive(false);

    auto& button = entry.addComponent<Button>();
    button.targetGraphic = Handle<Graphic>(&card);
    pressable(button, Color{0.9f, 0.86f, 0.8f, 1.0f});  // a card darkens less than a face
    entry.setActive(false);
    return entry;
}

void buildList(Runtime& rt, SceneObject& page, MainMenuScreens& s) {
    SceneObject& list = createElement(rt, "LibraryList", &page, {0, kListBottom},
                                      {kListWidth, kListHeight}, kBottom);
    list.addComponent<Image>().color = Color::clear();  // a drag anywhere along it scrolls
    SceneObject& viewport = createStretched(rt, "Viewport", &list);
    const float reach = (1080 - kListWidth) / 2;
    rectOf(viewport).setOffsetMin({-reach, 0});
    rectOf(viewport).setOffsetMax({reach, 0});
    SceneObject& content = createStretched(rt, "Content", &viewport);
    rectOf(content).setPivot({0.0f, 0.5f});
    auto& grid = content.addComponent<GridLayoutGroup>();
    grid.cellSize = kCell;
    grid.spacing = {kCellSpacing, 0};
    grid.padding.left = kMargin;
    grid.padding.top = (kListHeight - kCell.y) / 2;
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    // Right to left the content grows from the viewport's right edge and the first pot is the
    // rightmost.
    viewport.addComponent<RightToLeftMirror>();
    content.addComponent<RightToLeftMirror>();
    auto& scroll = list.addComponent<ScrollRect>();
    scroll.content = Handle<RectTransform>(&rectOf(content));
    scroll.viewport = Handle<RectTransform>(&rectOf(viewport));
    scroll.vertical = false;
    s.libraryList = &scroll;
    s.libraryGrid = &grid;
    s.libraryHolder = &content;
}

void buildSaleConfirmation(Runtime& rt, SceneObject& page, kit::Pictures& pictures,
                           MainMenuScreens& s) {
    SceneObject& root = shade(rt, page, "SaleConfirmation");
    SceneObject& body = panel(rt, root, "Panel", {0, 0}, {900, 600}, pictures);
    picture(rt, body, "Tag", pictures.icon(IconKind::Sell, content::IconInk::OnCream, 132),
            {0, 190}, {132, 132});
    label(rt, body, "Title", "Sell this pot at the auction?", {0, 20}, {800, 190}, type::title,
          true);
    SceneObject& choices = createElement(rt, "Choices", &body, {0, -180}, {804, kButtonHeight});
    Button& cancel = textButton(rt, choices, "SaleCancelButton", "Cancel", {-207, 0},
                                {390, kButtonHeight}, pictures, Face::Secondary);
    s.sellPotteryButton =
        &textButton(rt, choices, "SellButton", "Sell", {207, 0}, {390, kButtonHeight}, pictures,
                    Face::Warning, IconKind::Sell);
    choices.addComponent<RightToLeftMirror>();
    auto& popUp = root.addComponent<PopUpAnimation>();
    popUp.background = Handle<Image>(root.getComponent<Image>());
    popUp.panelHolder = Handle<SceneObject>(&body);
    root.setActive(false);
    page.addComponent<DisableOther>().toDisable = &root;
    cancel.onClick.add([&popUp] { popUp.ClosePanel(); });
    s.sellOpenPanel->onClick.add([&popUp] { popUp.OpenPanel(); });
    s.saleConfirmation = &popUp;
}

}  // namespace

void buildLibraryPage(Runtime& rt, SceneObject& canvas, kit::Pictures& pictures,
                      MainMenuScreens& s) {
    SceneObject& page = createStretched(rt, "LibraryMenu", &canvas);
    s.libraryMenu = &page;
    pageHeader(rt, page, "LibraryBackButton", "Library", pictures, s.libraryBackButton);

    buildList(rt, page, s);
    const float column = (480 + kGap) / 2;
    s.screeenShotPotteryButton = &textButton(rt, page, "RetakePhotoButton", "Retake Photo",
                                             {-column, kMargin}, {480, kActionHeight}, pictures,
                                             Face::Secondary, IconKind::RetakePhoto, kBottom);
    s.sellOpenPanel =
        &textButton(rt, page, "SellOpenButton", "Sell", {column, kMargin}, {480, kActionHeight},
                    pictures, Face::Warning, IconKind::Sell, kBottom);
    s.libraryButton = &entryTemplate(rt, page, pictures);
    buildSaleConfirmation(rt, page, pictures, s);
}

}  // namespace clay::scenes::pages
