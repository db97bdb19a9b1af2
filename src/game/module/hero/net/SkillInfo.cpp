#include "game/module/hero/net/SkillInfo.h"

#include "game/data/CityData.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

SkillInfoSendVo::SkillInfoSendVo() : SendVo(Protocol::SKILL_INFO) {}

void SkillInfoSendVo::fields(SendFields& out) const {
    out.s("flag", flag).s("count", count).i64("idUser", idUser);
}

SkillInfoReceiveVo::SkillInfoReceiveVo() : ReceiveVo(Protocol::SKILL_INFO) {}

void SkillInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    SkillInfoReceiveVo vo;
    vo.flag = in.u16();
    const uint32_t count = in.u16();
    vo.idUser = in.u64Pair();
    in.requireRecords(count, ENTRY_SIZE);
    vo.skills.reserve(count);  // bounded by the bytes left
    for (uint32_t i = 0; i < count; ++i) {
        SkillVo skill;
        skill.type = in.u32();
        skill.level = in.u32();
        vo.skills.push_back(skill);
    }
    const uint32_t own = CityData::cityDataFull ? CityData::cityDataFull->cityId : 0;
    if (vo.idUser.toString() != UInt64(own, 0).toString()) return;
    SkillInfoData& store = SkillInfoData::getInstance();
    for (const SkillVo& skill : vo.skills) store.addSkillVo(skill);
}

}  // namespace game
