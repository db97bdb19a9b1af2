/*
 * Takes in a member list that may arrive in several frames. Each accepted frame adds its members
 * to the shared store, and the IMarketPlace listeners are updated only when no more frames are
 * due.
 */
#include "game/module/marketplace/net/MarketPlace.h"

#include <memory>
#include <vector>

#include "game/data/datas/alliancedata/MarketPlaceData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMarketPlace.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {
constexpr uint32_t WHOLE = 0, MORE = 2, LAST = 3;
}

MarketPlaceSendVo::MarketPlaceSendVo() : SendVo(Protocol::ALLIANCE_MARKETPLACE) {}

void MarketPlaceSendVo::fields(SendFields& out) const {
    out.s("sResult", 0).s("sCount", 0);
}

void MarketPlaceReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    FieldsRead fields(in);
    MarketPlaceReceiveVo vo;
    fields.s("sResult", vo.sResult);
    const uint32_t result = vo.sResult;
    if (result != WHOLE && result != MORE && result != LAST) {
        showResultError(Protocol::ALLIANCE_MARKETPLACE, result, true);
        return;
    }
    // Has to stay below the result check, because a refusal's body ends after the result and has
    // no count to read.
    MarketPlaceReceiveVo::members(fields, vo);
    for (const auto& m : vo.stInfo) MarketPlaceData::getInstance().pushOne(m);
    // Frames with results 2, 2 and 3 file members three times but update the listeners once, after
    // the third.
    if (result != MORE) InterFaceManager::getInstance().update(&IMarketPlace::update);
}

}  // namespace game
