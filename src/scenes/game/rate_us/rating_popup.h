// The rate-us pop-up as the game shows it: a shade over the screen, the star
// panel ("Panel": title, a row of five tappable stars "RatingHolder", the
// confirm button "SubmitStarsButton", a close button "RateUsCloseButton") and
// the comment panel ("UnderRate": the lit stars again in "RatingHolderRated",
// the field "CommentField", "SubmitCommentButton" and its own
// "RateUsCloseButton"). Hidden until its object is shown.
#pragma once

namespace clay {
class Runtime;
class SceneObject;
class RatingPanel;
}  // namespace clay

namespace clay::scenes {

namespace kit {
class Pictures;
}

RatingPanel& buildRatingPopUp(Runtime& rt, SceneObject& canvas, kit::Pictures& pictures);

}  // namespace clay::scenes
