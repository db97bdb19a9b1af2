/*
 * Turns button presses of the player page into panels, dialogs and requests. Panels are created,
 * configured and then handed to the view manager as an event on the shared bus, while the own hero
 * and alliance screens are opened by events of their own. Dialogs carry a handler that sends the
 * request once the player has confirmed or picked. The class keeps no state, so each action works
 * from the profile or title passed in.
 */
#include "game/module/information/view/InformationActions.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/Mediator.h"
#include "engine/display/RenderParams.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/suspend/JtextSuspend.h"
#include "game/data/CityData.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/cemetery/view/CemeteryMediator.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/hero/logic/HeroNetLogic.h"
#include "game/module/hero/view/HeroMediator.h"
#include "game/module/hero/view/IconSuspend.h"
#include "game/module/information/net/UserProfileInfo.h"
#include "game/module/information/view/InformCommentMediator.h"
#include "game/module/information/view/InformIncreMediator.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/module/more/logic/RankNetLogic.h"

namespace game {

namespace {

// Below this city-hall level a player's graveyard is not shown.
constexpr uint32_t GRAVEYARD_LEVEL = 15;
// The hero's state in which its portrait may not change.
constexpr uint32_t PORTRAIT_LOCKED_STATE = 6;
// The alliance management page that shows an alliance's profile.
constexpr uint32_t ALLIANCE_PROFILE_PAGE = 2;
constexpr uint32_t SIGNATURE_CHARS = 80;
constexpr double SIGNATURE_DIALOG_HEIGHT = 300;
constexpr double PICKER_PAGE_HEIGHT = 150;

// Without an event bus the event is dropped silently, and with it the panel it carries.
void dispatch(const std::string& event, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(event, false, std::move(data));
}

// The parameter type matters: std::any remembers the exact type stored, so converting each panel
// to a Mediator pointer here gives listeners one payload type, whatever the concrete panel is.
void addPanel(std::shared_ptr<engine::Mediator> panel) {
    dispatch(ViewManager::ADD_PANEL, std::move(panel));
}

// The city's own cemetery, if it has one.
BuildDataVo* ownCemetery() {
    // The result points into CityData's own building list, so the caller does not own it. It is
    // null before the city data is there or when the city has no cemetery.
    if (!CityData::cityDataFull) return nullptr;
    for (BuildDataVo& build : CityData::cityDataFull->buildData)
        if (build.type == BuildType::CEMETERY) return &build;
    return nullptr;
}

}  // namespace

void InformationActions::hero(const UserProfileInfoReceiveVo& info, bool own) {
    if (own) {
        dispatch(EventType::SHOW_HERO);
        return;
    }
    addPanel(engine::Mediator::create<HeroMediator>(info.idTarget));
}

void InformationActions::breakdown(const std::string& title) {
    auto panel = engine::Mediator::create<InformIncreMediator>();
    // The title is set before the panel is announced, so listeners get it complete.
    panel->setTitle(title);
    addPanel(panel);
}

void InformationActions::mail(const UserProfileInfoReceiveVo& info) {
    auto panel = engine::Mediator::create<WriteMailMediator>();
    // The writer finds the receiver's id by its own name search.
    panel->setNameAndId(info.szName, 0);
    addPanel(panel);
}

void InformationActions::board(const UserProfileInfoReceiveVo& info, const std::string& title) {
    // The comment store is shared by all boards, so it is emptied before a board for another
    // player is created.
    InformCommentData::getInstance().clear();
    // Removal is by class name and comes before the new board is added; the other way round, the
    // request would match the new board too.
    dispatch(ViewManager::REMOVE_PANEL,
             PanelClass::named(engine::Mediator::classNameOf<InformCommentMediator>()));
    auto panel = engine::Mediator::create<InformCommentMediator>(info.idTarget, info.szName);
    panel->setTitle(title);
    addPanel(panel);
}

void InformationActions::friendRequest(const UserProfileInfoReceiveVo& info) {
    // The id is copied because the close handler can run after this method has returned, when the
    // info reference may no longer be valid. Closing with anything but YES sends nothing.
    const uint32_t player = info.idTarget.low;
    engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("information.alert"),
                         engine::JAlert::YES | engine::JAlert::NO, {},
                         [player](const engine::JAlertCloseEvent& event) {
                             if (event.btnType() == engine::JAlert::YES) ChatNetLogic::requestFriends(player);
                         });
}

void InformationActions::alliance(const UserProfileInfoReceiveVo& info, bool own) {
    if (own) {
        dispatch(EventType::SHOW_ALLIANCE);
        return;
    }
    // Seen from outside, even when it is the player's own alliance: its member list offers mail only.
    AllianceLogic::allianceSend = true;
    addPanel(engine::Mediator::create<AllianceSubManageMediator>(
        ALLIANCE_PROFILE_PAGE, TypeTexts::word("alliance.hasJoinAlliance.allianceManage.allianceZiliao"),
        info.idAlliance.low));
}

void InformationActions::graveyard(const UserProfileInfoReceiveVo& info, bool own) {
    // The limit holds for the own page too; own only picks the wording. Level 14 gets the message,
    // level 15 opens the graveyard.
    if (info.nFortressLev < GRAVEYARD_LEVEL) {
        engine::JAlert::show(TypeTexts::word("alert.title.hint"),
                             TypeTexts::word(own ? "information.message" : "information.message1"),
                             engine::JAlert::OK);
        return;
    }
    auto panel = engine::Mediator::create<CemeteryMediator>(info.idTarget);
    // The target player's id goes in with the viewer's own cemetery, which may be null if the
    // viewer has none.
    panel->setBuildingData(ownCemetery());
    addPanel(panel);
}

void InformationActions::choosePortrait() {
    IconSuspend::OnComplete chosen = [](uint32_t portraitId) {
        // The state is checked when a portrait is picked, not when the picker opens, so a change
        // of state in between still counts. Without player data the pick is sent unchecked.
        if (CityData::player && CityData::player->hero.state == PORTRAIT_LOCKED_STATE) {
            engine::JAlert::show(TypeTexts::word("iconSus.tips"), TypeTexts::word("iconSus.tipDes"),
                                 engine::JAlert::OK);
            return;
        }
        HeroNetLogic::heroChangeIcon(portraitId);
    };
    // The picker scales with the stage: on a stage of 640 by 960 it is 512 wide and 288 high,
    // while the page height inside it stays fixed at 150.
    engine::JAlert::showRender<IconSuspend>(
        engine::RenderParams{{"renderWidth", 0.8 * engine::StageConstants::stageWidth},
                             {"renderHeight", 0.3 * engine::StageConstants::stageHeight},
                             {"type", HeroLogic::HERO_ICON_TYPE},
                             {"pageH", PICKER_PAGE_HEIGHT},
                             {"nameTitle", TypeTexts::word("information.chooseIcon")},
                             {"onComplete", chosen}});
}

void InformationActions::editSignature() {
    // The lambda is first given the type JtextSuspend::Fun, so the parameters hold that named type
    // and not the lambda's own. Nothing is stored locally here; the text goes straight to the
    // request.
    JtextSuspend::Fun send = [](const std::string& text) { RankNetLogic::changeSign(text); };
    engine::JAlert::showRender<JtextSuspend>(
        engine::RenderParams{{"title", TypeTexts::word("alliance.hasJoinAlliance.editHeadline")},
                             {"str", TypeTexts::word("alliance.hasJoinAlliance.allianceHeadNum")},
                             {"maxChar", double(SIGNATURE_CHARS)},
                             {"fun", send},
                             {"renderHeight", SIGNATURE_DIALOG_HEIGHT}});
}

}  // namespace game
