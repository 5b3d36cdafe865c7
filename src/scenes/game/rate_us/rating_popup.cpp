/*
 * Builds two panels under one shade, the star panel active and the comment panel switched off,
 * with a single RatingPanel on the root serving both. The star rows come from one helper that
 * makes either a row of buttons or a row for display. The close buttons call the RatingPanel
 * directly, while the submit buttons, the comment field and the rows are handed to it as handles
 * once all of them exist. The root is switched off last.
 */
#include "scenes/game/rate_us/rating_popup.h"

#include <string>

#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/kit/buttons.h"
#include "ui/rating_panel.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;
using namespace kit;
using ui::Image;  // not the pixel buffer

// Five stars named "Star 1" to "Star 5", each with its lit picture "Lit".
SceneObject& starRow(Runtime& rt, SceneObject& parent, const std::string& name, float y, float size,
                     bool tappable, kit::Pictures& pictures) {
    // The distance between star centres: 132 + 24 = 156 for the tappable row, which makes it 780
    // wide, and 88 + 16 = 104 for the display row, 520 wide.
    const float step = size + (tappable ? 24.0f : 16.0f);
    SceneObject& row = createElement(rt, name, &parent, {0, y}, {5 * step, size});
    for (int i = 1; i <= 5; ++i) {
        // Counting from the third star centres the row: with a step of 156 the stars stand at
        // -312, -156, 0, 156 and 312.
        SceneObject& star =
            createElement(rt, "Star " + std::to_string(i), &row, {(i - 3) * step, 0}, {size, size});
        auto& outline = star.addComponent<Image>();
        outline.sprite = pictures.tinted().starOutline;
        // In the display row the outlines take no touches and no Button is added, so its stars
        // cannot change the rating.
        outline.raycastTarget = tappable;
        if (tappable) star.addComponent<Button>().colors.pressedColor = Color{0.85f, 0.8f, 0.7f, 1};
        SceneObject& lit = createStretched(rt, "Lit", &star);
        auto& litImage = lit.addComponent<Image>();
        litImage.sprite = pictures.tinted().starLit;
        // The lit picture covers the whole star, so it leaves touches to the outline, which is the
        // star's touch target.
        litImage.raycastTarget = false;
        star.addComponent<Star>()._highlighted = Handle<SceneObject>(&lit);
        if (tappable) giveFeedback(star);
        lit.setActive(false);
    }
    return row;
}

Button& closeButton(Runtime& rt, SceneObject& body, Vec2 bodySize, RatingPanel& rating,
                    kit::Pictures& pictures) {
    // Measured from the panel's centre to match the kCentre anchor, 96 in from the right and top
    // edges: {384, 344} on the 960 by 880 panel and {384, 384} on the 960 by 960 one.
    const Vec2 at{bodySize.x / 2 - 30 - 66, bodySize.y / 2 - 30 - 66};
    Button& close = iconButton(rt, body, "RateUsCloseButton", pictures.tinted().close, at, pictures,
                               Face::Secondary, kCentre, style::tinted);
    close.onClick.add([&rating] {
        rating.CloseDebug();
        rating.Close();
    });
    return close;
}

}  // namespace

RatingPanel& buildRatingPopUp(Runtime& rt, SceneObject& canvas, kit::Pictures& pictures) {
    SceneObject& root = shade(rt, canvas, "RateUs");
    // Added before the panels because both close buttons capture a reference to it.
    auto& rating = root.addComponent<RatingPanel>();

    const Vec2 starsSize{960, 880};
    SceneObject& stars = tintedPanel(rt, root, "Panel", {0, 0}, starsSize, pictures);
    closeButton(rt, stars, starsSize, rating, pictures);
    label(rt, stars, "Title", "Do you like the game?", {0, 195}, {760, 180}, type::title, true);
    label(rt, stars, "Text", "Tap a star to rate us", {0, 40}, {800, 70}, type::body, false,
          content::palette::mutedText);
    SceneObject& holder = starRow(rt, stars, "RatingHolder", -100, 132, true, pictures);
    Button& submitStars =
        textButton(rt, stars, "SubmitStarsButton", "Submit", {0, -300}, {560, 132}, pictures,
                   Face::Primary, std::nullopt, kCentre, style::tinted);

    const Vec2 commentSize{960, 960};
    SceneObject& under = tintedPanel(rt, root, "UnderRate", {0, 0}, commentSize, pictures);
    closeButton(rt, under, commentSize, rating, pictures);
    label(rt, under, "Title", "How can we make the game better?", {0, 225}, {900, 180}, type::title,
          true);
    SceneObject& rated = starRow(rt, under, "RatingHolderRated", 40, 88, false, pictures);
    SceneObject& field = createElement(rt, "CommentField", &under, {0, -110}, {800, 132});
    auto& fieldFace = field.addComponent<Image>();
    fieldFace.sprite = pictures.tinted().field;
    fieldFace.type = Image::Type::Sliced;
    Text& typed = label(rt, field, "Text", "", {0, 0}, {752, 120}, type::body);
    Text& placeholder = label(rt, field, "Placeholder", "Write your comment here...", {0, 0},
                              {752, 120}, type::body, false, content::palette::mutedText);
    auto& input = field.addComponent<InputField>();
    input.textComponent = Handle<Text>(&typed);
    input.placeholder = Handle<Graphic>(&placeholder);
    input.characterLimit = 200;
    Button& send = textButton(rt, under, "SubmitCommentButton", "Send", {0, -320}, {560, 132},
                              pictures, Face::Primary, std::nullopt, kCentre, style::tinted);
    // Switched off separately from the root, so that showing the root brings up the star panel
    // alone.
    under.setActive(false);

    rating._playerComment = Handle<InputField>(&input);
    rating._submitButton = Handle<Button>(&send);
    rating._submitStars = Handle<Button>(&submitStars);
    rating.ratingHolder = Handle<SceneObject>(&holder);
    rating.ratingHolderRated = Handle<SceneObject>(&rated);
    rating._underRate = Handle<SceneObject>(&under);
    root.setActive(false);
    return rating;
}

}  // namespace clay::scenes
