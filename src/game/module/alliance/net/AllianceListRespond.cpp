#include "game/module/alliance/net/AllianceListRespond.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IFreeMoney.h"
#include "game/module/alliance/interfaces/IAllianceJoinList.h"
#include "game/net/core/WireReader.h"
#include "runtime/app/Log.h"
#include "runtime/codec/DecodeError.h"

namespace game {

void AllianceListRespondReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const int16_t flag = in.i16();
    const int16_t count = in.i16();
    const uint32_t total = in.u32();
    if (count < 0) throw rt::DecodeError("5108: negative alliance count");
    in.requireRecords(static_cast<uint64_t>(count), ENTRY_SIZE);
    // Decoded whole before the store changes, so a short frame changes nothing.
    std::vector<AllianceListRespondInfoVo> entries(static_cast<size_t>(count));
    for (AllianceListRespondInfoVo& e : entries) {
        e.idAlliance = static_cast<int32_t>(in.u32());
        e.sMemberCount = in.u16();
        e.sGiftLev = in.u16();
        e.sLanguage = in.u16();
        e.sRecuit = in.u16();
        e.i64TotalKillNumbers = in.u64Pair();
        e.i64TotalCapacity = in.u64Pair();
        e.sRequest = in.u16();
        e.sIcon = in.u16();
        e.szInitials = in.fixedStr(8);
        e.szAllianceName = in.fixedStr(32);
        e.szLeaderName = in.fixedStr(32);
        e.szHeadLine = in.fixedStr(32);
    }
    AllianceListRespondInfoData& store = AllianceListRespondInfoData::getInstance();
    // The server's total is capped to what a 32-bit page count can hold.
    const auto totalNum = static_cast<int32_t>(std::min<uint32_t>(total, 0x7fffffff));
    constexpr int64_t PAGE = AllianceListRespondInfoData::MAX;
    const auto slots = std::max<int64_t>(store.pageSlots(), (int64_t{totalNum} + PAGE - 1) / PAGE);
    // Alliances for no page asked (none yet, or one past the list) have no place to go.
    if (count > 0 && (store.queryIndex < 0 || store.queryIndex >= slots)) {
        rt::traceErrorf("5108: {} alliances for page {} of {} dropped", count, store.queryIndex, slots);
        return;
    }
    store.creatAllianceIdList(totalNum);
    for (AllianceListRespondInfoVo& e : entries) {
        auto record = store.getListRespondInfoVo(e.idAlliance);
        if (record)
            *record = e;
        else
            record = std::make_shared<AllianceListRespondInfoVo>(e);
        store.pushVo(record);
    }
    if (flag != 1) return;
    InterFaceManager::getInstance().update(&IAllianceJoinList::update);
    InterFaceManager::getInstance().update(&IFreeMoney::updateFreeMoney);
}

}  // namespace game
