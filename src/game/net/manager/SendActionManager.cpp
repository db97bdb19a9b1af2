#include "game/net/manager/SendActionManager.h"

#include "game/data/type/TypeTexts.h"
#include "game/net/core/Protocol.h"
#include "game/net/vo/SendVo.h"
#include "runtime/app/Log.h"

// bindings: includes
#include "game/net/manager/send/ArmyInfoSend.h"
#include "game/net/manager/send/CentralCitySend.h"
#include "game/net/manager/send/CheckPointSend.h"
#include "game/net/manager/send/ChestCDInfoSend.h"
#include "game/net/manager/send/CityBuildInfoSend.h"
#include "game/net/manager/send/CityInitCompleteSend.h"
#include "game/net/manager/send/CityResourceInfoSend.h"
#include "game/net/manager/send/CureRepairInfoSend.h"
#include "game/net/manager/send/DayLoginSend.h"
#include "game/net/manager/send/EquipInfoSend.h"
#include "game/net/manager/send/GameTipsSend.h"
#include "game/net/manager/send/GeneralsInfoSend.h"
#include "game/net/manager/send/GeneralsListSend.h"
#include "game/net/manager/send/GraveyardSend.h"
#include "game/net/manager/send/HeroActSend.h"
#include "game/net/manager/send/HeroInfoSend.h"
#include "game/net/manager/send/ItemInfoSend.h"
#include "game/net/manager/send/LivenessSend.h"
#include "game/net/manager/send/LoginEntranceServerSend.h"
#include "game/net/manager/send/LoginGameServerSend.h"
#include "game/net/manager/send/LoginSelectCitySend.h"
#include "game/net/manager/send/MapMarchOperateSend.h"
#include "game/net/manager/send/MapQuerySend.h"
#include "game/net/manager/send/MarketPlaceSend.h"
#include "game/net/manager/send/MiniItemsSend.h"
#include "game/net/manager/send/NewPlayerCardSend.h"
#include "game/net/manager/send/OpenServiceScriptSend.h"
#include "game/net/manager/send/PosCollectInfoSend.h"
#include "game/net/manager/send/PrisonInfoSend.h"
#include "game/net/manager/send/RankTopListSend.h"
#include "game/net/manager/send/RebelArmySend.h"
#include "game/net/manager/send/ResourceCollectSend.h"
#include "game/net/manager/send/SearchUserSend.h"
#include "game/net/manager/send/ServerGroupScoreSend.h"
#include "game/net/manager/send/ServerListSend.h"
#include "game/net/manager/send/ShopInfoSend.h"
#include "game/net/manager/send/SkillInfoSend.h"
#include "game/net/manager/send/SkillOperateSend.h"
#include "game/net/manager/send/SmallActionSend.h"
#include "game/net/manager/send/StatisticsInfoSend.h"
#include "game/net/manager/send/TaskSend.h"
#include "game/net/manager/send/TavernSend.h"
#include "game/net/manager/send/TechInfoSend.h"
#include "game/net/manager/send/TechOperateSend.h"
#include "game/net/manager/send/TimeQueueSend.h"
#include "game/net/manager/send/TitleOperationSend.h"
#include "game/net/manager/send/TopEffectSend.h"
#include "game/net/manager/send/TreasurySend.h"
#include "game/net/manager/send/UserCommentReadSend.h"
#include "game/net/manager/send/UserProfileSend.h"
#include "game/net/manager/send/UserTmpDataSend.h"
#include "game/net/manager/send/VipInfoSend.h"
#include "game/net/manager/send/WarMassSend.h"
#include "game/net/manager/send/activity/ActivityRankSend.h"
#include "game/net/manager/send/activity/ActivityTimeSend.h"
#include "game/net/manager/send/alliancesend/AllianceCreateInfoSend.h"
#include "game/net/manager/send/alliancesend/AllianceGiftSend.h"
#include "game/net/manager/send/alliancesend/AllianceHelpSend.h"
#include "game/net/manager/send/alliancesend/AllianceItemSignSend.h"
#include "game/net/manager/send/alliancesend/AllianceListSend.h"
#include "game/net/manager/send/alliancesend/AllianceMainSend.h"
#include "game/net/manager/send/alliancesend/AllianceMemberInfoSend.h"
#include "game/net/manager/send/alliancesend/AllianceMemberListSend.h"
#include "game/net/manager/send/alliancesend/AllianceProfileSend.h"
#include "game/net/manager/send/alliancesend/AllianceQueryCommentSend.h"
#include "game/net/manager/send/alliancesend/AllianceRequestListSend.h"
#include "game/net/manager/send/alliancesend/AllianceSearchSend.h"
#include "game/net/manager/send/alliancesend/AllianceSendCommentSend.h"
#include "game/net/manager/send/chat/ChatFriendSend.h"
#include "game/net/manager/send/chat/ChatRoomListSend.h"
#include "game/net/manager/send/chat/ChatRoomOperateSend.h"
#include "game/net/manager/send/chat/ChatRoomSend.h"
#include "game/net/manager/send/chat/ChatSend.h"
#include "game/net/manager/send/mail/MailActionSend.h"
#include "game/net/manager/send/mail/MailListSend.h"
#include "game/net/manager/send/mail/MailReadWriteSend.h"
#include "game/net/manager/send/pay/FreeGoldSend.h"
#include "game/net/manager/send/pay/PayDirectSend.h"
#include "game/net/manager/send/pay/PayGiftSend.h"

namespace game {

std::unique_ptr<SendActionManager>& SendActionManager::instance() {
    static std::unique_ptr<SendActionManager> registry;
    return registry;
}

SendActionManager& SendActionManager::getInstance() {
    auto& registry = instance();
    if (!registry) registry.reset(new SendActionManager());
    return *registry;
}

void SendActionManager::resetForTests() {
    instance().reset();
}

SendActionManager::SendActionManager() {
    initialize();
}

void SendActionManager::sendMsgVo(SendVo* vo) {
    if (!vo) return;
    rt::tracef("{}{} {}", TypeTexts::word("tempWord287"), vo->protocol, vo->toLogText());
    if (SendAction* writer = action(vo->protocol)) writer->processor(vo->code());
}

void SendActionManager::initialize() {
    // One writer per id the client can send.
    bind<LoginEntranceServerSend>(Protocol::LOGIN_ENTRANCE_SERVER);
    bind<LoginGameServerSend>(Protocol::LOGIN_GAME_SERVER);
    bind<LoginSelectCitySend>(Protocol::LOGIN_SELECT_CITY);
    bind<CityInitCompleteSend>(Protocol::SYS_INIT_COMPLETE);
    bind<CityResourceInfoSend>(Protocol::CITY_RESOURECE_INFO);
    bind<UserTmpDataSend>(Protocol::USER_TMP_DATA);
    bind<SmallActionSend>(Protocol::SMALL_ACTION);
    bind<MiniItemsSend>(Protocol::MINI_ITEMS);
    bind<NewPlayerCardSend>(Protocol::NEW_PLAYER_CARD);
    bind<TaskSend>(Protocol::MSG_USER_TASK_ACTION);
    bind<ActivityTimeSend>(Protocol::ACTIVITY_TIME);
    bind<DayLoginSend>(Protocol::DAY_LOGIN);
    bind<VipInfoSend>(Protocol::VIP_INFO);
    bind<LivenessSend>(Protocol::LIVENESS);
    bind<ShopInfoSend>(Protocol::SHOP_INFO);
    bind<ItemInfoSend>(Protocol::ITEM_INFO);
    bind<EquipInfoSend>(Protocol::EQUIP_INFO);
    bind<CityBuildInfoSend>(Protocol::CITY_BUILD_INFO);
    bind<TimeQueueSend>(Protocol::TIME_QUEUE);
    bind<StatisticsInfoSend>(Protocol::STATISTICS_DATA);
    bind<SearchUserSend>(Protocol::PLAYER_SEARCH);
    bind<AllianceSearchSend>(Protocol::ALLIANCE_SEARCH_INFO);
    bind<ArmyInfoSend>(Protocol::ARMY_INFO);
    bind<CureRepairInfoSend>(Protocol::CURE_REPAIR_INFO);
    bind<TechInfoSend>(Protocol::TECH_INFO);
    bind<TechOperateSend>(Protocol::TECH_OPERATE);
    bind<HeroInfoSend>(Protocol::HERO_INFO);
    bind<SkillInfoSend>(Protocol::SKILL_INFO);
    bind<SkillOperateSend>(Protocol::SKILL_OPERATE);
    bind<CentralCitySend>(Protocol::CentralCityChangeName);
    bind<AllianceCreateInfoSend>(Protocol::ALLIANCE_CREATE);
    bind<AllianceMemberInfoSend>(Protocol::ALLIANCE_MEMBER_INFO);
    bind<AllianceHelpSend>(Protocol::ALLIANCE_HELP);
    bind<AllianceGiftSend>(Protocol::ALLIANCE_GIFT);
    bind<AllianceQueryCommentSend>(Protocol::ALLIANCE_QUERY_COMMENT);
    bind<AllianceSendCommentSend>(Protocol::ALLIANCE_SEND_COMMENT);
    bind<MarketPlaceSend>(Protocol::ALLIANCE_MARKETPLACE);
    bind<AllianceListSend>(Protocol::ALLIANCE_LIST);
    bind<AllianceMainSend>(Protocol::ALLIANCE_MAIN);
    bind<AllianceMemberListSend>(Protocol::ALLIANCE_MEMBER_LIST);
    bind<AllianceRequestListSend>(Protocol::ALLIANCE_REQUEST_LIST);
    bind<AllianceItemSignSend>(Protocol::ALLIANCE_ITEM_SIGN);
    bind<AllianceProfileSend>(Protocol::ALLIANCE_PROFILE);
    bind<UserProfileSend>(Protocol::USER_PROFILE);
    bind<OpenServiceScriptSend>(Protocol::OPEN_SERVICE_SCRIPT);
    bind<PayDirectSend>(Protocol::PAY_DIRECT);
    bind<PayGiftSend>(Protocol::PAY_GIFT);
    bind<FreeGoldSend>(Protocol::FREE_GOLD);
    bind<PrisonInfoSend>(Protocol::PRISON_INFO);
    bind<GraveyardSend>(Protocol::GRAVEYARD_INFO);
    bind<HeroActSend>(Protocol::HERO_ACT_INFO);
    bind<TreasurySend>(Protocol::BANK_INFO);
    bind<RankTopListSend>(Protocol::RANK_TOPLIST_INFO);
    bind<GameTipsSend>(Protocol::GAME_TIPS);
    bind<MailListSend>(Protocol::MAIL_LIST);
    bind<MailActionSend>(Protocol::MAIL_ACTION);
    bind<MailReadWriteSend>(Protocol::MAIL_RW);
    bind<TitleOperationSend>(Protocol::TITLE_OPERATION);
    bind<ChatSend>(Protocol::CHAT);
    bind<ChatRoomSend>(Protocol::CHAT_ROOM);
    bind<ChatRoomListSend>(Protocol::CHAT_ROOM_LIST);
    bind<ChatRoomOperateSend>(Protocol::CHAT_ROOM_OPERAT);
    bind<ChatFriendSend>(Protocol::CHAT_FRIEND);
    bind<ChestCDInfoSend>(Protocol::CD_CHEST);
    bind<UserCommentReadSend>(Protocol::USER_COMMENT);
    bind<TavernSend>(Protocol::TAVERN);
    bind<GeneralsInfoSend>(Protocol::GENERALS_INFO);
    bind<GeneralsListSend>(Protocol::GENERALS_LIST);
    bind<MapQuerySend>(Protocol::MAP_QUERY);
    bind<MapMarchOperateSend>(Protocol::MAP_MARCH_OPERATE);
    bind<WarMassSend>(Protocol::WAR_MASS);
    bind<ActivityRankSend>(Protocol::ACTIVITY_RANK);
    bind<PosCollectInfoSend>(Protocol::POS_COLLECT);
    bind<ServerListSend>(Protocol::MUT_SERVER_LIST);
    bind<CheckPointSend>(Protocol::CHECKPOINT_INFO);
    bind<TopEffectSend>(Protocol::TOP_EFFECT);
    bind<ResourceCollectSend>(Protocol::RESOURCE_COLLECT);
    bind<ServerGroupScoreSend>(Protocol::SERVER_GROUP_SCORE);
    bind<RebelArmySend>(Protocol::REBEL_ARMY);
}

}  // namespace game
