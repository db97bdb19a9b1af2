#include "game/module/alliance/net/AllianceListRespond.h"

#include <algorithm>
#include <memory>

#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IFreeMoney.h"
#include "game/module/alliance/interfaces/IAllianceJoinList.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"
#include "runtime/app/Log.h"

namespace game {

void AllianceListRespondReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    // Read whole before the store changes, so a short frame changes nothing.
    const auto vo = FieldsRead::record<AllianceListRespondReceiveVo>(in);
    AllianceListRespondInfoData& store = AllianceListRespondInfoData::getInstance();
    // The server's total is capped to what a 32-bit page count can hold.
    const auto totalNum = static_cast<int32_t>(std::min<uint32_t>(vo.nTotalCount, 0x7fffffff));
    constexpr int64_t PAGE = AllianceListRespondInfoData::MAX;
    const auto slots = std::max<int64_t>(store.pageSlots(), (int64_t{totalNum} + PAGE - 1) / PAGE);
    // Alliances for no page asked (none yet, or one past the list) have no place to go.
    if (!vo.stInfo.empty() && (store.queryIndex < 0 || store.queryIndex >= slots)) {
        rt::traceErrorf("5108: {} alliances for page {} of {} dropped", vo.stInfo.size(), store.queryIndex,
                        slots);
        return;
    }
    store.creatAllianceIdList(totalNum);
    for (const AllianceListRespondInfoVo& e : vo.stInfo) {
        auto record = store.getListRespondInfoVo(e.idAlliance);
        if (record)
            *record = e;
        else
            record = std::make_shared<AllianceListRespondInfoVo>(e);
        store.pushVo(record);
    }
    if (vo.sFlag != 1) return;
    InterFaceManager::getInstance().update(&IAllianceJoinList::update);
    InterFaceManager::getInstance().update(&IFreeMoney::updateFreeMoney);
}

}  // namespace game
