#include "game/module/watchTower/view/WatchTowerUint.h"

#include "engine/core/Pools.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

rt::DisplayObjectPtr frameImage() {
    auto frame = engine::SkinAssets::image("img_IconBg");
    frame->setWidth(WatchTowerUint::SIZE);
    frame->setHeight(WatchTowerUint::SIZE);
    return frame;
}

}  // namespace

WatchTowerUint::WatchTowerUint() : engine::JIcon(frameImage()) {}

void WatchTowerUint::setUrl(const std::string& value) {
    // Without the loader (a view drawn on its own) there is nothing to load through.
    if (!engine::Pools::resource) return;
    engine::JIcon::setUrl(value);
}

void WatchTowerUint::watchIconVisuble(bool value) {
    if (skin()) skin()->setVisible(value);
}

bool WatchTowerUint::frameVisible() const {
    return skin() && skin()->visible();
}

}  // namespace game
