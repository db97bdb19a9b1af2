#include "game/module/alliance/net/AllianceSearch.h"

#include <memory>
#include <vector>

#include "game/data/datas/alliancedata/AllianceSearchInfoData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/interfaces/IAllianceSearch.h"
#include "game/module/alliance/net/AllianceListFrames.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "runtime/codec/DecodeError.h"

namespace game {

namespace {
constexpr size_t NAME_WIDTH = 32;
}

AllianceSearchSendVo::AllianceSearchSendVo() : SendVo(Protocol::ALLIANCE_SEARCH_INFO) {}

void AllianceSearchSendVo::fields(SendFields& out) const {
    out.s("sResult", 0).s("sCount", 0).sz("szName", szName, NAME_WIDTH);
}

void AllianceSearchReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const int16_t result = in.i16();
    if (result < 0 || !AllianceListFrames::accepted(static_cast<uint32_t>(result))) {
        showResultError(Protocol::ALLIANCE_SEARCH_INFO, static_cast<uint16_t>(result), true);
        return;
    }
    const int16_t count = in.i16();
    if (count < 0) throw rt::DecodeError("5085: negative alliance count");
    in.fixedStr(NAME_WIDTH);
    in.requireRecords(static_cast<uint64_t>(count), ENTRY_SIZE);
    std::vector<std::shared_ptr<AllianceSearchInfoVo>> found;
    for (int16_t i = 0; i < count; ++i) {
        auto vo = std::make_shared<AllianceSearchInfoVo>();
        vo->idAlliance = static_cast<uint32_t>(in.i32());
        vo->sIcon = in.u16();
        vo->sMemberNumber = in.u16();
        vo->sRecruit = in.u16();
        vo->sReqeustState = in.u16();
        vo->nGiftLev = static_cast<uint32_t>(in.i32());
        vo->i64TotalFC = in.u64Pair();
        vo->i64TotalKillNumbers = in.u64Pair();
        vo->szInittials = in.fixedStr(8);
        vo->szLeaderName = in.fixedStr(NAME_WIDTH);
        vo->szName = in.fixedStr(NAME_WIDTH);
        vo->szHeadLine = in.fixedStr(64);
        found.push_back(vo);
    }
    AllianceSearchInfoData& store = AllianceSearchInfoData::getInstance();
    if (!_continues) store.clear();
    _continues = result == static_cast<int16_t>(AllianceListFrames::MORE);
    for (const auto& vo : found) store.update(vo);
    if (AllianceListFrames::complete(static_cast<uint32_t>(result)))
        InterFaceManager::getInstance().update(&IAllianceSearch::updateAllianceSearch);
}

}  // namespace game
