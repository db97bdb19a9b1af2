/*
 * Judges from two server marks whether gifts may be sent, reading them afresh at each call.
 */
#include "game/module/buy/logic/GiveGiftLogic.h"

#include "game/data/datas/MarkInfoLogic.h"

namespace game {

GiveGiftLogic& GiveGiftLogic::getInstance() {
    static GiveGiftLogic instance;
    return instance;
}

bool GiveGiftLogic::openGiftMode() const {
    auto mark = MarkInfoLogic::getStance().getDataByid(OPEN_GIFT_MASK);
    return mark && mark->i64MaskData.low > 0;
}

bool GiveGiftLogic::openGiftMaxMode() const {
    auto mark = MarkInfoLogic::getStance().getDataByid(OPEN_GIFT_MAX);
    // The limit itself is refused: 9999 passes, 10000 does not.
    return !mark || mark->i64MaskData.low < GIFT_LIMIT;
}

}  // namespace game
