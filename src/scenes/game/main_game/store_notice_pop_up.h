// The store's notice (ui/store_notice.h) on a canvas of its own over the
// game's other pop-ups: a cream panel that grows out of the middle over a
// shade, the sentence wrapped in it, and "StoreNoticeOkButton", which closes
// it. Hidden until the notice has something to say.
#pragma once

namespace clay {
class Runtime;
class StoreNotice;
}  // namespace clay

namespace clay::scenes {

namespace kit {
class Pictures;
}

StoreNotice& buildStoreNotice(Runtime& rt, kit::Pictures& pictures);

}  // namespace clay::scenes
