/*
 * Shows one alliance line whose three text fields are built by ActivityRowParts in the constructor
 * and filled by it in `setData`, both working on the same array.
 */
#include "game/module/activitys/view/ActivityAliianceThree.h"

#include "engine/display/JTextField.h"
#include "game/module/activitys/view/ActivityRowParts.h"

namespace game {

ActivityAliianceThree::ActivityAliianceThree(double width) {
    ActivityRowParts::allianceLine(*this, width, HEIGHT, _texts);
}

void ActivityAliianceThree::setData(const ActivityRankVo& line) {
    ActivityRowParts::fillAllianceLine(_texts, &line);
}

void ActivityAliianceThree::dispose() {
    if (isDisposed()) return;
    for (auto& field : _texts) field.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
