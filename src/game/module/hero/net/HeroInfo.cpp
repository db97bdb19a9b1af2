/*
 * Sends the hero query and sorts each reply by its owner: another player's hero goes to the
 * separate store, the own one into the player record. The decoder and the processor use the same
 * city id, so the part read and the branch taken agree. For the own hero all fields are stored
 * before the bus event and the observers go out, so listeners that read the player record find the
 * new values.
 */
#include "game/module/hero/net/HeroInfo.h"

#include <memory>

#include "engine/core/Pools.h"
#include "game/data/CityData.h"
#include "game/data/datas/HeroCatchedInfoData.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IHeroLev.h"
#include "game/module/hero/data/OtherHeroInfomationData.h"
#include "game/module/hero/interfaces/IHeroIconChange.h"
#include "game/module/hero/interfaces/IOtherHero.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/hero/logic/HeroNetLogic.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/platform/PlatformManager.h"
#include "game/sound/SoundManager.h"
#include "runtime/app/Log.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

// The level-up sound.
constexpr const char* LEVEL_UP_SOUND = "2009";

// Gives 0 until the full city data exists; until then only a record with owner 0 counts as the own
// hero.
uint32_t ownCityId() {
    return CityData::cityDataFull ? CityData::cityDataFull->cityId : 0;
}

}  // namespace

HeroInfoSendVo::HeroInfoSendVo() : SendVo(Protocol::HERO_INFO) {}

// The widths add up to 80 bytes: 40 for the numbers before the name, 32 for the name and 8 for the
// last two.
void HeroInfoSendVo::fields(SendFields& out) const {
    out.i64("idOnwer", UInt64()).s("sLev", 0).s("sState", 0).n("nLookface", 0);
    out.n("nCurLevExp", 0).n("nNextLevExp", 0).s("sCommonSkillPoint", 0).s("sMonsterSkillPoint", 0);
    out.n("nCurPower", 0).n("nTotalPower", 0).n("nRecoverSpeed", 0).sz("szHeroName", "", 32);
    out.n("nData", 0).n("nCount", 0);
}

HeroInfoReceiveVo HeroInfoReceive::decode(WireReader& in, uint32_t ownCityId) {
    auto vo = FieldsRead::record<HeroInfoReceiveVo>(in);
    // Must return before the next read, since only the own hero's record is taken to go on behind
    // the name.
    if (vo.idOnwer.toString() != UInt64(ownCityId, 0).toString()) return vo;
    vo.own = FieldsRead::record<HeroInfoOwnVo>(in);
    if (vo.own.nCount == 1) vo.captor = FieldsRead::record<GeneralsCatchedInfoVo>(in);
    return vo;
}

void HeroInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const uint32_t own = ownCityId();
    auto vo = std::make_shared<HeroInfoReceiveVo>(decode(in, own));
    if (vo->idOnwer.toString() != UInt64(own, 0).toString()) {
        OtherHeroInfomationData::getInstance().update(vo);
        InterFaceManager::getInstance().update(&IOtherHero::updateOtherHero);
        return;
    }
    ownHero(*vo);
}

void HeroInfoReceive::ownHero(const HeroInfoReceiveVo& vo) {
    const std::shared_ptr<PlayerVo> player = CityData::player;
    if (!player) {
        rt::traceError("HeroInfoReceive: the own hero before the player record");
        return;
    }
    HeroVo& hero = player->hero;
    // Has to run before the level is overwritten. A stored level of 0 means none is known yet, so
    // the first record is silent, while 7 to 8 plays the sound.
    if (hero.lev != 0 && hero.lev < vo.sLev) SoundManager::getInstance().playSound(LEVEL_UP_SOUND);
    hero.lev = vo.sLev;
    hero.state = vo.sState;
    // Portraits count from 1: with 10 in the list, 1 to 10 are kept, while 0 and 11 become 1.
    const bool knownPortrait = vo.nLookface != 0 && vo.nLookface <= HeroLogic::getHeroIconList().size();
    hero.lookface = knownPortrait ? vo.nLookface : 1;
    hero.curLevExp = vo.nCurLevExp;
    hero.nextLevExp = vo.nNextLevExp;
    hero.commonSkillPoint = vo.sCommonSkillPoint;
    hero.monsterSkillPoint = vo.sMonsterSkillPoint;
    hero.curPower = vo.nCurPower;
    hero.totalPower = vo.nTotalPower;
    hero.recoverSpeed = vo.nRecoverSpeed;
    hero.heroName = CityData::cityDataFull ? CityData::cityDataFull->cityName : std::string();

    HeroNetLogic& net = HeroNetLogic::getInstance();
    // The flag is set only after the report, so later records of the same sign-in skip it.
    if (!net.heroSystemBo) PlatformManager::getInstance().setRoleData();
    net.heroSystemBo = true;

    HeroLogic::getInstance().setHeroStateId(vo.sState);
    // `nData` is taken as the time of death in this state only; in others the stored time stays as
    // it was.
    if (vo.sState == HeroLogic::STATE_DEATH_TIME) HeroCatchedInfoData::getInstance().deathTime = vo.own.nData;
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::HERO_INFO_MESSAGE);
    auto& observers = InterFaceManager::getInstance();
    // Passes the corrected portrait, not the raw one from the record.
    observers.update(&IHeroIconChange::changeHeroIcon, hero.lookface);
    observers.update(&IHeroLev::updateLev, hero.lev);
    if (vo.captor) HeroCatchedInfoData::getInstance().updataHeroCatchInfo(*vo.captor);
}

}  // namespace game
