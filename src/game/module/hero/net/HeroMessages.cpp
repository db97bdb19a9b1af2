/*
 * Connects the hero messages to the network layer by binding a writer and a reader to each
 * protocol id. It also hooks the small-action reader, so that a hero update announcing a higher
 * level opens the level-up pop-over and fireworks. That hook compares against the stored level,
 * which `HeroInfoReceive` changes later, and so depends on running before it.
 */
#include "game/module/hero/net/HeroMessages.h"

#include <memory>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/display/RenderParams.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/customUI/hint/ParticleHint.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/module/hero/net/HeroAct.h"
#include "game/module/hero/net/HeroInfo.h"
#include "game/module/hero/net/SkillInfo.h"
#include "game/module/hero/net/SkillOperate.h"
#include "game/module/hero/net/UserProfile.h"
#include "game/module/hero/view/HeroUPLevelAlertRender.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"
#include "game/net/manager/ReplyView.h"

namespace game {

namespace {

// The pop-over of a hero level-up, centred, as wide as the stage less 100,
// with fireworks; shown before the player record takes the new level.
void showHeroLevelUp(const SmallActionReceiveVo& vo) {
    const std::shared_ptr<PlayerVo> player = CityData::player;
    // The first parameter is the new level, and the empty check must precede reading it. With 7
    // stored, 8 shows the pop-over and 7 does not, so nothing appears if the hero record came
    // first. Unlike the level-up sound, a stored level of 0 does not hold it back.
    if (!player || vo.nParam.empty() || vo.nParam[0] <= player->hero.lev) return;
    // The stage width is read at each level-up, so the size follows the current stage: 640 gives a
    // width of 540.
    engine::RenderParams params{{"width", engine::StageConstants::stageWidth - 100},
                                {"height", 700.0},
                                {"layout", std::string("center")},
                                {"backTouchable", true},
                                {"nParam", vo.nParam}};
    ReplyView::show("hero level-up pop-over", [&] { Suspend::showRender<HeroUPLevelAlertRender>(params); });
    ReplyView::show("level-up fireworks", [] {
        ParticleHint::instance().showRectBoom(rt::Rectangle{50, 200, 450, 300}, 5);
    });
}

}  // namespace

void registerHeroMessages(MessageRegistry& registry) {
    registry.writer<HeroInfoSend>(Protocol::HERO_INFO);
    registry.writer<SkillInfoSend>(Protocol::SKILL_INFO);
    registry.writer<SkillOperateSend>(Protocol::SKILL_OPERATE);
    registry.writer<HeroActSend>(Protocol::HERO_ACT_INFO);
    registry.writer<UserProfileSend>(Protocol::USER_PROFILE);
    registry.reader<HeroInfoReceive>(Protocol::HERO_INFO);
    registry.reader<SkillInfoReceive>(Protocol::SKILL_INFO);
    registry.reader<SkillOperateReceive>(Protocol::SKILL_OPERATE);
    registry.reader<HeroActReceive>(Protocol::HERO_ACT_INFO);
    registry.reader<UserProfileReceive>(Protocol::USER_PROFILE);
    // Adds a hook to the small-action reader for one action, where the lines above bind readers of
    // the hero's own.
    registry.withReader<SmallActionReceive>(Protocol::SMALL_ACTION, [](SmallActionReceive& smallAction) {
        smallAction.actionHooks.add(SmallActionType::MSG_SMALL_ACTION_UPDATE_HERO_INFO, showHeroLevelUp);
    });
}

}  // namespace game
