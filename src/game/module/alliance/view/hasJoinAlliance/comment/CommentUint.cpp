/*
 * Shows a comment writer's picture on a frame that is the icon's skin, scaled to a fixed size,
 * with the frame hidden on demand.
 */
#include "game/module/alliance/view/hasJoinAlliance/comment/CommentUint.h"

#include "engine/display/SkinAssets.h"

namespace game {

CommentUint::CommentUint() : engine::JIcon(engine::SkinAssets::image("img_heroBg")) {}

void CommentUint::initilize() {
    engine::JIcon::initilize();
    // The cell and its picture shown SIZE x SIZE.
    if (width() > 0) {
        // A cell 180 wide gets a scale of 0.5.
        setScaleX(SIZE / width());
        setScaleY(SIZE / height());
    }
}

void CommentUint::setFrameShown(bool shown) {
    if (skin()) skin()->setVisible(shown);
}

bool CommentUint::frameShown() const {
    return skin() && skin()->visible();
}

}  // namespace game
