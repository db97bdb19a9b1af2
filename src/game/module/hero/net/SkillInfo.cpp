/*
 * Requests a player's learned skills and copies the reply into the skill store, one entry at a
 * time, if it belongs to the own city.
 */
#include "game/module/hero/net/SkillInfo.h"

#include "game/data/CityData.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

SkillInfoSendVo::SkillInfoSendVo() : SendVo(Protocol::SKILL_INFO) {}

void SkillInfoSendVo::fields(SendFields& out) const {
    out.s("flag", flag).s("count", count).i64("idUser", idUser);
}

void SkillInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const auto vo = FieldsRead::record<SkillInfoReceiveVo>(in);
    const uint32_t own = CityData::cityDataFull ? CityData::cityDataFull->cityId : 0;
    // The list has been read in full by now; another owner's is simply dropped, keeping foreign
    // levels out of the own store.
    if (vo.idUser.toString() != UInt64(own, 0).toString()) return;
    SkillInfoData& store = SkillInfoData::getInstance();
    for (const SkillVo& skill : vo.skills) store.addSkillVo(skill);
}

}  // namespace game
