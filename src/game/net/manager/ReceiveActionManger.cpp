#include "game/net/manager/ReceiveActionManger.h"

#include "engine/net/ByteUtils.h"
#include "game/data/type/TypeTexts.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/ZlibProtocol.h"
#include "runtime/app/Log.h"

// bindings: includes
#include "game/net/manager/receive/ArmyInfoReceive.h"
#include "game/net/manager/receive/CentralCityReceice.h"
#include "game/net/manager/receive/CheckPointReceive.h"
#include "game/net/manager/receive/CheckPointWarReceive.h"
#include "game/net/manager/receive/ChestCDInfoReceive.h"
#include "game/net/manager/receive/CityBuildInfoReceive.h"
#include "game/net/manager/receive/CityFullInfoReceive.h"
#include "game/net/manager/receive/CityResourceInfoReceive.h"
#include "game/net/manager/receive/CityTempInfoReceive.h"
#include "game/net/manager/receive/CureRepairInfoReceive.h"
#include "game/net/manager/receive/DayLoginReceive.h"
#include "game/net/manager/receive/EquipInfoReceive.h"
#include "game/net/manager/receive/GameTipsReceive.h"
#include "game/net/manager/receive/GeneralsInfoReceive.h"
#include "game/net/manager/receive/GeneralsListReceive.h"
#include "game/net/manager/receive/GraveyardReceive.h"
#include "game/net/manager/receive/HeroActReceive.h"
#include "game/net/manager/receive/HeroInfoReceive.h"
#include "game/net/manager/receive/HintReceive.h"
#include "game/net/manager/receive/ItemAddEffectReceive.h"
#include "game/net/manager/receive/ItemInfoReceive.h"
#include "game/net/manager/receive/KickReasonReceive.h"
#include "game/net/manager/receive/LivenessReceive.h"
#include "game/net/manager/receive/LoginEntranceServerReceive.h"
#include "game/net/manager/receive/MapBuildDataReceive.h"
#include "game/net/manager/receive/MapBuildReceive.h"
#include "game/net/manager/receive/MapDisappareReceive.h"
#include "game/net/manager/receive/MapHolyDataReceive.h"
#include "game/net/manager/receive/MapMarchDataReceive.h"
#include "game/net/manager/receive/MapMarchDisappareReceive.h"
#include "game/net/manager/receive/MapMarchOperateReceive.h"
#include "game/net/manager/receive/MapMonsterDataReceive.h"
#include "game/net/manager/receive/MapQueryReceive.h"
#include "game/net/manager/receive/MapResourceDataReceive.h"
#include "game/net/manager/receive/MarkInfoReceive.h"
#include "game/net/manager/receive/MarketPlaceReceive.h"
#include "game/net/manager/receive/MiniItemsReceive.h"
#include "game/net/manager/receive/NewPlayerCardReceive.h"
#include "game/net/manager/receive/OpenServiceScriptReceive.h"
#include "game/net/manager/receive/PosCollectInfoReceive.h"
#include "game/net/manager/receive/PrisonInfoReceive.h"
#include "game/net/manager/receive/RankTopListReceive.h"
#include "game/net/manager/receive/RebelArmyReceive.h"
#include "game/net/manager/receive/ResourceCollectReceive.h"
#include "game/net/manager/receive/SearchUserRecive.h"
#include "game/net/manager/receive/ServerGroupScoreReceive.h"
#include "game/net/manager/receive/ServerListReceive.h"
#include "game/net/manager/receive/ShopInfoReceive.h"
#include "game/net/manager/receive/SkillInfoReceive.h"
#include "game/net/manager/receive/SkillOperateReceive.h"
#include "game/net/manager/receive/SmallActionReceive.h"
#include "game/net/manager/receive/StatisticsInfoReceive.h"
#include "game/net/manager/receive/SystemInitCompleteReceive.h"
#include "game/net/manager/receive/TaskReceive.h"
#include "game/net/manager/receive/TavernReceive.h"
#include "game/net/manager/receive/TechInfoReceive.h"
#include "game/net/manager/receive/TechOperateReceive.h"
#include "game/net/manager/receive/TimeQueueReceive.h"
#include "game/net/manager/receive/TitleOperationReceive.h"
#include "game/net/manager/receive/TopEffectReceive.h"
#include "game/net/manager/receive/TreasuryReceive.h"
#include "game/net/manager/receive/UserAttrExtInfoReceive.h"
#include "game/net/manager/receive/UserAttrInfoReceive.h"
#include "game/net/manager/receive/UserCommentReadReceive.h"
#include "game/net/manager/receive/UserProfileInfoReceive.h"
#include "game/net/manager/receive/UserProfileReceive.h"
#include "game/net/manager/receive/UserTmpDataReceive.h"
#include "game/net/manager/receive/VipInfoReceive.h"
#include "game/net/manager/receive/WarMassReceive.h"
#include "game/net/manager/receive/WatchMarchDetailReceive.h"
#include "game/net/manager/receive/activity/ActivityInfoReceive.h"
#include "game/net/manager/receive/activity/ActivityRankReceive.h"
#include "game/net/manager/receive/activity/ActivityTimeReceive.h"
#include "game/net/manager/receive/activity/TaskComReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceCreateInfoReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceGiftReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceHelpReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceItemSignReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceListReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceListRespondReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceMainReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceMemberInfoReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceMemberListReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceProfileReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceQueryCommentReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceRequestListReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceSearchReceive.h"
#include "game/net/manager/receive/alliancereceive/AllianceSendCommentReceive.h"
#include "game/net/manager/receive/chat/ChatFriendReceive.h"
#include "game/net/manager/receive/chat/ChatReceive.h"
#include "game/net/manager/receive/chat/ChatRoomListReceive.h"
#include "game/net/manager/receive/chat/ChatRoomOperateReceive.h"
#include "game/net/manager/receive/chat/ChatRoomReceive.h"
#include "game/net/manager/receive/mail/MailActionReceive.h"
#include "game/net/manager/receive/mail/MailCollectReceive.h"
#include "game/net/manager/receive/mail/MailDetectReceive.h"
#include "game/net/manager/receive/mail/MailFightReceive.h"
#include "game/net/manager/receive/mail/MailHelpReceive.h"
#include "game/net/manager/receive/mail/MailListReceive.h"
#include "game/net/manager/receive/mail/MailMonsterReceive.h"
#include "game/net/manager/receive/mail/MailNullReceive.h"
#include "game/net/manager/receive/mail/MailReadWriteReceive.h"
#include "game/net/manager/receive/pay/FreeGoldReceive.h"
#include "game/net/manager/receive/pay/PayDirectReceive.h"
#include "game/net/manager/receive/pay/PayGiftReceive.h"

namespace game {

std::unique_ptr<ReceiveActionManger>& ReceiveActionManger::instance() {
    static std::unique_ptr<ReceiveActionManger> registry;
    return registry;
}

ReceiveActionManger& ReceiveActionManger::getInstance() {
    auto& registry = instance();
    if (!registry) registry.reset(new ReceiveActionManger());
    return *registry;
}

void ReceiveActionManger::resetForTests() {
    instance().reset();
}

ReceiveActionManger::ReceiveActionManger() {
    initialize();
}

void ReceiveActionManger::receiveMsg(rt::ByteArray& frame) {
    if (frame.length() < 2) {
        rt::traceErrorf("frame of {} bytes dropped: no protocol id", frame.length());
        return;
    }
    frame.setEndian(rt::Endian::Little);
    uint32_t protocol = frame.data()[0] | (uint32_t{frame.data()[1]} << 8);
    ReceiveAction* reader = action(protocol);
    if (!reader) {
        rt::tracef("{}{}", protocol, TypeTexts::word("tempWord286"));
        return;
    }
    try {
        if (ZlibProtocol::has(protocol)) {
            rt::ByteArray body = engine::ByteUtils::unzip(frame);
            reader->processor(body);
        } else {
            frame.setPosition(2);
            reader->processor(frame);
        }
    } catch (const rt::DecodeError& error) {
        rt::traceErrorf("frame {} dropped: {}", protocol, error.what());
    }
}

void ReceiveActionManger::initialize() {
    // One reader per id the server sends; 1005 and 5005 get an instance each.
    bind<LoginEntranceServerReceive>(Protocol::LOGIN_ENTRANCE_SERVER);
    bind<CityTempInfoReceive>(Protocol::CITY_TMEP_INFO);
    bind<KickReasonReceive>(Protocol::LOGIN_KICK_REASON);
    bind<SystemInitCompleteReceive>(Protocol::SYS_INIT_COMPLETE);
    bind<CityFullInfoReceive>(Protocol::CITY_FULL_INFO);
    bind<UserAttrInfoReceive>(Protocol::USER_ATTR_INFO);
    bind<CityResourceInfoReceive>(Protocol::CITY_RESOURECE_INFO);
    bind<KickReasonReceive>(Protocol::KICK_REASON);
    bind<MarkInfoReceive>(Protocol::MARK_INFO);
    bind<UserTmpDataReceive>(Protocol::USER_TMP_DATA);
    bind<SmallActionReceive>(Protocol::SMALL_ACTION);
    bind<MiniItemsReceive>(Protocol::MINI_ITEMS);
    bind<NewPlayerCardReceive>(Protocol::NEW_PLAYER_CARD);
    bind<TaskReceive>(Protocol::MSG_USER_TASK_ACTION);
    bind<ActivityTimeReceive>(Protocol::ACTIVITY_TIME);
    bind<DayLoginReceive>(Protocol::DAY_LOGIN);
    bind<VipInfoReceive>(Protocol::VIP_INFO);
    bind<LivenessReceive>(Protocol::LIVENESS);
    bind<ShopInfoReceive>(Protocol::SHOP_INFO);
    bind<ItemInfoReceive>(Protocol::ITEM_INFO);
    bind<EquipInfoReceive>(Protocol::EQUIP_INFO);
    bind<CityBuildInfoReceive>(Protocol::CITY_BUILD_INFO);
    bind<TimeQueueReceive>(Protocol::TIME_QUEUE);
    bind<StatisticsInfoReceive>(Protocol::STATISTICS_DATA);
    bind<SearchUserRecive>(Protocol::PLAYER_SEARCH);
    bind<AllianceSearchReceive>(Protocol::ALLIANCE_SEARCH_INFO);
    bind<ArmyInfoReceive>(Protocol::ARMY_INFO);
    bind<CureRepairInfoReceive>(Protocol::CURE_REPAIR_INFO);
    bind<ItemAddEffectReceive>(Protocol::ITEM_ADD_EFFECT);
    bind<TechInfoReceive>(Protocol::TECH_INFO);
    bind<TechOperateReceive>(Protocol::TECH_OPERATE);
    bind<HeroInfoReceive>(Protocol::HERO_INFO);
    bind<SkillInfoReceive>(Protocol::SKILL_INFO);
    bind<SkillOperateReceive>(Protocol::SKILL_OPERATE);
    bind<CentralCityReceice>(Protocol::CentralCityChangeName);
    bind<UserAttrExtInfoReceive>(Protocol::USER_ATTR_EXT_INFO);
    bind<AllianceCreateInfoReceive>(Protocol::ALLIANCE_CREATE);
    bind<AllianceMemberInfoReceive>(Protocol::ALLIANCE_MEMBER_INFO);
    bind<AllianceHelpReceive>(Protocol::ALLIANCE_HELP);
    bind<AllianceGiftReceive>(Protocol::ALLIANCE_GIFT);
    bind<AllianceQueryCommentReceive>(Protocol::ALLIANCE_QUERY_COMMENT);
    bind<AllianceSendCommentReceive>(Protocol::ALLIANCE_SEND_COMMENT);
    bind<MarketPlaceReceive>(Protocol::ALLIANCE_MARKETPLACE);
    bind<AllianceListReceive>(Protocol::ALLIANCE_LIST);
    bind<AllianceListRespondReceive>(Protocol::ALLIANCE_LIST_RESPOND);
    bind<AllianceMainReceive>(Protocol::ALLIANCE_MAIN);
    bind<AllianceMemberListReceive>(Protocol::ALLIANCE_MEMBER_LIST);
    bind<AllianceRequestListReceive>(Protocol::ALLIANCE_REQUEST_LIST);
    bind<AllianceItemSignReceive>(Protocol::ALLIANCE_ITEM_SIGN);
    bind<AllianceProfileReceive>(Protocol::ALLIANCE_PROFILE);
    bind<UserProfileReceive>(Protocol::USER_PROFILE);
    bind<UserProfileInfoReceive>(Protocol::USER_MAIL_PROFILE);
    bind<OpenServiceScriptReceive>(Protocol::OPEN_SERVICE_SCRIPT);
    bind<PayDirectReceive>(Protocol::PAY_DIRECT);
    bind<PayGiftReceive>(Protocol::PAY_GIFT);
    bind<FreeGoldReceive>(Protocol::FREE_GOLD);
    bind<PrisonInfoReceive>(Protocol::PRISON_INFO);
    bind<GraveyardReceive>(Protocol::GRAVEYARD_INFO);
    bind<HeroActReceive>(Protocol::HERO_ACT_INFO);
    bind<TreasuryReceive>(Protocol::BANK_INFO);
    bind<RankTopListReceive>(Protocol::RANK_TOPLIST_INFO);
    bind<GameTipsReceive>(Protocol::GAME_TIPS);
    bind<MailListReceive>(Protocol::MAIL_LIST);
    bind<MailActionReceive>(Protocol::MAIL_ACTION);
    bind<MailReadWriteReceive>(Protocol::MAIL_RW);
    bind<TitleOperationReceive>(Protocol::TITLE_OPERATION);
    bind<ChatReceive>(Protocol::CHAT);
    bind<ChatRoomReceive>(Protocol::CHAT_ROOM);
    bind<ChatRoomListReceive>(Protocol::CHAT_ROOM_LIST);
    bind<ChatRoomOperateReceive>(Protocol::CHAT_ROOM_OPERAT);
    bind<ChatFriendReceive>(Protocol::CHAT_FRIEND);
    bind<ChestCDInfoReceive>(Protocol::CD_CHEST);
    bind<UserCommentReadReceive>(Protocol::USER_COMMENT);
    bind<TavernReceive>(Protocol::TAVERN);
    bind<GeneralsInfoReceive>(Protocol::GENERALS_INFO);
    bind<GeneralsListReceive>(Protocol::GENERALS_LIST);
    bind<MapDisappareReceive>(Protocol::MAP_DISAPPARE);
    bind<MapBuildDataReceive>(Protocol::MAP_BUILD_DATA);
    bind<MapBuildReceive>(Protocol::MAP_BUILD);
    bind<MapResourceDataReceive>(Protocol::MAP_RESOURCE_DATA);
    bind<MapQueryReceive>(Protocol::MAP_QUERY);
    bind<MapMarchOperateReceive>(Protocol::MAP_MARCH_OPERATE);
    bind<MapMarchDataReceive>(Protocol::MAP_MARCH_DATA);
    bind<MapMarchDisappareReceive>(Protocol::MAP_MARCH_DISAPPARE);
    bind<MapMonsterDataReceive>(Protocol::MAP_MONSTER_DATA);
    bind<MapHolyDataReceive>(Protocol::MAP_HOLY_DATA);
    bind<WarMassReceive>(Protocol::WAR_MASS);
    bind<HintReceive>(Protocol::GAME_HINT);
    bind<ActivityInfoReceive>(Protocol::ACTIVITY_INFO);
    bind<ActivityRankReceive>(Protocol::ACTIVITY_RANK);
    bind<MailCollectReceive>(Protocol::MAIL_COLLECT);
    bind<MailMonsterReceive>(Protocol::MAIL_MONSTER);
    bind<MailFightReceive>(Protocol::MAIL_FIGHT);
    bind<MailNullReceive>(Protocol::MAIL_NULL);
    bind<MailDetectReceive>(Protocol::MAIL_DETECT);
    bind<MailHelpReceive>(Protocol::MAIL_HELP);
    bind<PosCollectInfoReceive>(Protocol::POS_COLLECT);
    bind<WatchMarchDetailReceive>(Protocol::WATCH_MARCH_DETAIL);
    bind<TaskComReceive>(Protocol::SYN_COM_TASK);
    bind<ServerListReceive>(Protocol::MUT_SERVER_LIST);
    bind<CheckPointReceive>(Protocol::CHECKPOINT_INFO);
    bind<CheckPointWarReceive>(Protocol::CHECKPOINT_WAR_INFO);
    bind<TopEffectReceive>(Protocol::TOP_EFFECT);
    bind<ResourceCollectReceive>(Protocol::RESOURCE_COLLECT);
    bind<ServerGroupScoreReceive>(Protocol::SERVER_GROUP_SCORE);
    bind<RebelArmyReceive>(Protocol::REBEL_ARMY);
}

}  // namespace game
