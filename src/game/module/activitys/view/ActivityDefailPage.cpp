/*
 * Fills the tab with a background and, over it, an activity body of the same size, which is
 * disposed before the page itself.
 */
#include "game/module/activitys/view/ActivityDefailPage.h"

#include <algorithm>

#include "engine/display/SkinAssets.h"
#include "game/module/activitys/view/ActivityDefailItem.h"
#include "runtime/display/Scale9Image.h"

namespace game {

void ActivityDefailPage::initilize() {
    // Sizes are raised to at least 1 before the cast, as a negative one has no unsigned
    // counterpart.
    const auto width = uint32_t(std::max(1.0, viewWidth())), height = uint32_t(std::max(1.0, viewHeight()));
    addChild(engine::SkinAssets::s9("s9_bgSekuai", width, height));
    _body = std::make_shared<ActivityDefailItem>(width, height, _type);
    addChild(_body);
}

void ActivityDefailPage::dispose() {
    if (isDisposed()) return;
    if (_body) _body->dispose();
    _body.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
