#include "game/module/marketplace/net/MarketPlace.h"

#include <memory>
#include <vector>

#include "game/data/datas/alliancedata/MarketPlaceData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMarketPlace.h"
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
    const uint16_t result = in.u16();
    if (result != WHOLE && result != MORE && result != LAST) {
        showResultError(Protocol::ALLIANCE_MARKETPLACE, result, true);
        return;
    }
    const uint32_t count = in.countU16(ENTRY_SIZE);
    std::vector<std::shared_ptr<MarketPlaceVo>> members;
    for (uint32_t i = 0; i < count; ++i) {
        auto m = std::make_shared<MarketPlaceVo>();
        m->idMember = in.u32();
        m->sIcon = in.u16();
        m->sRank = in.u16();
        m->sPosX = in.u16();
        m->sPosY = in.u16();
        m->nCurServerGroup = in.u32();
        m->szName = in.fixedStr(32);
        members.push_back(m);
    }
    for (const auto& m : members) MarketPlaceData::getInstance().pushOne(m);
    if (result != MORE) InterFaceManager::getInstance().update(&IMarketPlace::update);
}

}  // namespace game
