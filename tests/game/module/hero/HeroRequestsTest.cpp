// The hero's and the skill trees' requests byte for byte: the skill list of
// the own city, level-ups and the two resets, the portrait change, and the
// profile questions, whose 32-bit player ids are widened with a high half 0.

#include "game/module/hero/logic/HeroNetLogic.h"
#include "game/module/hero/logic/SkillNetLogic.h"
#include "game/module/hero/logic/UserProfileNetLogic.h"
#include "game/net/support/RequestFrames.h"

namespace {

using nettest::WireBytes;

class HeroRequestsTest : public nettest::RequestFrames {};

TEST_F(HeroRequestsTest, SkillRequestsAskForTheOwnCityAndNameOnlyTheSkillToRaise) {
    auto city = std::make_shared<game::CityDataFull>();
    city->cityId = 0x80000007;
    game::CityData::cityDataFull = city;
    game::SkillNetLogic::requestSkills();
    game::SkillNetLogic::levelUp(3017);
    game::SkillNetLogic::resetCommon();
    game::SkillNetLogic::resetMonster();
    auto operate = [](uint32_t action, uint32_t skill) {
        return WireBytes().u16(action).u16(0).u32(skill).u32(0).bytes();
    };
    expectFrames({{5096, WireBytes().u16(0).u16(0).u64(0x80000007, 0)},
                  {5097, operate(1, 3017)},
                  {5097, operate(2, 0)},
                  {5097, operate(3, 0)}});
}

TEST_F(HeroRequestsTest, ThePortraitChangeCarriesTheIdAndAnEmptyName) {
    game::HeroNetLogic::heroChangeIcon(3);
    expectFrames({{5122, WireBytes().u16(4).u16(0).u32(3).zeros(32)}});
}

TEST_F(HeroRequestsTest, ProfileQuestionsWidenA32BitIdAndKeepA64BitOne) {
    game::UserProfileNetLogic::queryMailInfo(0xFFFFFFFF);
    game::UserProfileNetLogic::queryGraveyard(42);
    game::UserProfileNetLogic::queryHero(game::UInt64(7, 1));
    expectFrames({{5114, WireBytes().u16(1).u16(0).u64(0xFFFFFFFF, 0)},
                  {5114, WireBytes().u16(2).u16(0).u64(42, 0)},
                  {5114, WireBytes().u16(3).u16(0).u64(7, 1)}});
}

}  // namespace
