// Logout, then a sign-in as another account in the same process: the feature
// stores, and the choices the features keep in statics, are filled as the
// first account's replies and pages would fill them, the logout road runs,
// nothing of that account is left, and the second account's replies leave
// them as a process that only ever saw the second account would hold them.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/LoginOutManager.h"
#include "game/common/ResourceUpVo.h"
#include "game/core/ShellFixture.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/StoreTestSupport.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/chat/view/ChatSkin.h"
#include "game/module/city/net/ResourceCollect.h"
#include "game/module/gymnos/view/GymnosSkinNew.h"
#include "game/module/map/country/logic/CountryMapLogic.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/warRoom/view/WarAllianceItem.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"

namespace {

using namespace game;

// What tells one account's records from the other's.
struct Account {
    uint32_t cityId;
    std::string name;
};
// Every record id is cityId * 100 plus a small offset, so the first account's ids start at 500 and
// the second's at 600 and never meet. contents() asks for rooms 500 and 600 by number, so a change
// of these city ids has to be carried over there.
const Account first{5, "Ann"};
const Account second{6, "Bo"};
// An item raising the farms' output.
constexpr uint32_t FARM_BUFF = 512019;

// Makes a default-constructed value object and runs each given filler on it in order. With no
// filler the object stays at its defaults, which is enough for a store of which contents() prints
// only a size or a presence.
template <typename T, typename... Fields>
std::shared_ptr<T> make(Fields&&... fill) {
    auto vo = std::make_shared<T>();
    (fill(*vo), ...);
    return vo;
}

// The stores as the account's start-up batch and the replies of its session fill them.
void signIn(const Account& a) {
    // Writes through the object that SetUp() made, and does so again for the second account after
    // the logout, so cityDataFull must not be null at either time. The same holds for
    // CityData::player further down.
    CityData::cityDataFull->cityId = a.cityId;
    CityData::cityDataFull->cityName = a.name;
    // 500 for the first account and 600 for the second. The offsets added below, at most 3, keep
    // the two ranges apart.
    const uint32_t id = a.cityId * 100;

    auto& chat = ChatData::getInstance();
    chat.update(
        make<ChatVo>([&](ChatVo& v) { v.nId = id, v.szName = a.name, v.type = 2, v.szContents = a.name; }),
        true);
    chat.update(
        make<ChatVo>([&](ChatVo& v) { v.nId = id, v.type = 4, v.roomId = id, v.szContents = a.name; }), false,
        1, 9);
    chat.updateRoom(make<ChatRoomListVo>([&](ChatRoomListVo& v) { v.idRoom = id, v.szRoomName = a.name; }));
    chat.updateRoomPlayer(make<ChatRoomOperateVo>([&](ChatRoomOperateVo& v) { v.idMember = a.cityId; }), id);
    chat.updateFriends(make<ChatFriendVo>([&](ChatFriendVo& v) { v.idFriend = id, v.szName = a.name; }));
    chat.sending = true;
    chat.needHint = true;

    auto& mail = MailData::getInstance();
    mail.updataReceiveInfo(make<MailListInfoVo>([&](MailListInfoVo& v) { v.idMail = UInt64(id, 0); }));
    mail.setTypeTotal(MailData::TYPE_1, 40);
    mail.upDateSearch(make<MailListInfoVo>([&](MailListInfoVo& v) { v.idMail = UInt64(id + 1, 0); }));
    mail.currentType = MailData::TYPE_1;
    // Keeps the list the store hands out, as an open mail page would. contents() prints only
    // whether this pointer is set, as "open", so the logout has to clear the pointer itself and
    // not just empty the lists.
    mail.currentList = mail.getCurrentList(MailData::TYPE_1);

    AllianceMemberListData::getInstance().update(
        make<AllianceMemberListVo>([&](AllianceMemberListVo& v) { v.idUser = a.cityId, v.nRank = 5; }));
    AllianceMemberInfoData::getInstance().addMemberInfo(static_cast<int32_t>(id), 1, 2);
    AllianceRequestListData::getInstance().update(make<AllianceRequestListVo>([&](AllianceRequestListVo& v) {
        v.idUser = id, v.sRequestType = AllianceRequestListVo::APPLICATION;
    }));
    AllianceRequestListData::getInstance().updateUser(
        make<AllianceRequestListVo>([&](AllianceRequestListVo& v) {
            v.idUser = id, v.sRequestType = AllianceRequestListVo::INVITATION;
        }));
    AllianceCreateInfoVo settings;
    settings.szName = a.name;
    AllianceCreateInfoData::getInstance().addCreateVo(settings);
    auto& join = AllianceListRespondInfoData::getInstance();
    join.creatAllianceIdList(static_cast<int32_t>(id));
    join.queryIndex = 0;
    // Goes in for page index 0, the page contents() reads back with getData(0).
    join.pushVo(make<AllianceListRespondInfoVo>([&](AllianceListRespondInfoVo& v) { v.idAlliance = id; }));
    join.pushIndex(0);
    AllianceSearchInfoData::getInstance().update(
        make<AllianceSearchInfoVo>([&](AllianceSearchInfoVo& v) { v.idAlliance = id; }));
    AllianceHelpInfo help;
    help.i64HelpID = UInt64(id, 0);
    help.idUser = a.cityId;
    AllianceHelpData::getInstance().pushOne(help);
    AllianceHelpData::getInstance().nContribution = id;
    AllianceHelpData::getInstance().nContributionUpperLimit = id;
    AllianceItemInfoData::getInstance().changeSign(id, 0, 0, 1);
    AllianceItemInfoData::getInstance().updateRecord(
        make<AllianceItemSignVo>([&](AllianceItemSignVo& v) { v.idItemType = id; }));
    AllianceItemInfoData::getInstance().updateBoughtRecord(make<AllianceItemSignVo>());
    AllianceGiftInfoData::getInstance().updateInfo(
        make<AllianceGiftInfoVo>([&](AllianceGiftInfoVo& v) { v.idGift = static_cast<int32_t>(id); }));
    AllianceQueryCommentInfoData::getInstance().upDate(make<AllianceQueryCommentReceiveVo>());
    InformCommentData::getInstance().update(
        make<UserCommentReadReceiveVo>([&](UserCommentReadReceiveVo& v) { v.i64CommentID = UInt64(id, 0); }));
    InformCommentData::getInstance().updateDialog(
        make<UserCommentReadReceiveVo>([&](UserCommentReadReceiveVo& v) { v.i64CommentID = UInt64(id, 0); }));

    PrisonInfoData::getInstance().updateAddPrison(
        make<PrisonerDataVo>([&](PrisonerDataVo& v) { v.i64PrisonerID = UInt64(id, 0); }));
    PrisonInfoData::getInstance().updateQueryPrison(
        make<PrisonerDataVo>([&](PrisonerDataVo& v) { v.i64PrisonerID = UInt64(id, 0); }));
    CemeteryData::getInstance().updateData(
        make<GraveyardDataVo>([&](GraveyardDataVo& v) { v.i64WarriorID = UInt64(id, 0); }));
    auto& tavern = TavernData::getInstance();
    tavern.info = make<TavernWarriorInfoVo>([&](TavernWarriorInfoVo& v) { v.idItemType = id; });
    tavern.money1 = id;
    tavern.money10 = id;
    tavern.moneyType = TavernData::MONEY_COINS;
    tavern.freeTime = 60;
    // The first argument is 5000005 for the first account and 6000005 for the second, so the
    // counters contents() prints are given different input for each account.
    tavern.setCounters(id * 10000 + 5, 3);
    tavern.flag = 1;
    // Goes into the tavern's list, apart from the single `info` above. Its fields stay at their
    // defaults because contents() prints just the size of that list.
    tavern.add(make<TavernWarriorInfoVo>());
    auto& search = SearchPlayInfoData::getInstance();
    search.updateInfo(make<UserNameInfo>([&](UserNameInfo& v) { v.idUser = id, v.szName = a.name; }));
    search.updateTemp(
        make<UserNameInfo>([&](UserNameInfo& v) { v.idUser = id + 1, v.szAllianceInitials = "X"; }));
    search.contactTotal();
    search.replyFrame(2)->stInfo.push_back(make<UserNameInfo>());  // a reply cut off by the logout

    ChestCDData::getInstance().updateChest(make<ChestCDDataVo>([&](ChestCDDataVo& v) { v.idItemType = id; }));
    ChestCDData::getInstance().updateActChest(
        make<ChestCDInfoReceiveVo>([&](ChestCDInfoReceiveVo& v) { v.nData = id; }));
    GameTipsInfoData::getInstance().update(
        make<GameTipsVo>([&](GameTipsVo& v) { v.sType = 3, v.sCount = id; }));
    OpenServiceKingData::getInstance().addVo(id, a.name);
    auto& statistics = StatisticsInfoData::getInstance();
    // A reply frame is opened for each of the two kinds before its row is handed over. The
    // alliance frame is opened after the user row is in, and contents() reads both lists.
    statistics.beginReplyFrame(StatisticsInfoData::USER, 2);
    statistics.updataUserData(make<StatisticsVo>([&](StatisticsVo& v) { v.nType = 6, v.i64Data = a.name; }));
    statistics.beginReplyFrame(StatisticsInfoData::ALLIANCE, 2);
    statistics.updataAllianceData(
        make<StatisticsVo>([&](StatisticsVo& v) { v.nType = 1, v.i64Data = a.name; }));

    PayDirectData::getInstance().updatePayId(make<PayDirectVo>([&](PayDirectVo& v) { v.idPay = id; }));
    PayDirectData::getInstance().initCheckBo = true;
    auto& gifts = PayGiftData::getInstance();
    // The end time is the same for both accounts and for both gift kinds, so a difference between
    // the accounts in the printed gift lists can come only from idData.
    gifts.updateGift(
        make<PayGiftReceiveVo>([&](PayGiftReceiveVo& v) { v.idData = id, v.nEndTime = 2000000000; }));
    gifts.updateTotal(make<PayGiftReceiveVo>([&](PayGiftReceiveVo& v) {
        v.idData = id, v.nEndTime = 2000000000, v.nMaxGetCount = 1, v.nData2 = 1;
    }));
    gifts.initCheckGiftBo = true;
    gifts.initCheckTotalBo = true;
    FreeGoldData::getInstance().update(make<FreeGoldVo>([&](FreeGoldVo& v) { v.sType = id; }));
    auto& liveness = LivenessData::getInstance();
    // SetUp() configures a single award at 10 points, so 100 points lie well above it. The outcome
    // reaches contents() through getGameTips() and not by printing the points.
    liveness.currentPoint = 100;
    liveness.stateNum = a.cityId;
    liveness.lastTime = id;
    liveness.updateLiveness(make<LivenessVo>([&](LivenessVo& v) { v.livenessTypeID = 1, v.nCount = id; }));
    TaskCompleteData::getInstance().updataCompleteData(id);

    auto& activities = ActivityData::getInstance();
    activities.addTimeVos(
        {make<ActivityTimeVo>([&](ActivityTimeVo& v) { v.nType = 1002, v.nEndTime = id; }),
         make<ActivityTimeVo>([&](ActivityTimeVo& v) { v.nType = 6001, v.nEndTime = id; })});
    activities.addActivityDefail(
        make<ActivityInfoReceiveVo>([&](ActivityInfoReceiveVo& v) { v.nActivityType = id; }));
    activities.updateAllianceRank(
        make<ActivityRankVo>([&](ActivityRankVo& v) { v.nRank = 1, v.szName = a.name; }));
    // One object is handed to four places of the activity store. contents() shows three of them
    // only as "set" or "none", so for those it can tell that the logout dropped the object but not
    // which account it came from.
    auto period = make<ActivityRankReceiveVo>([&](ActivityRankReceiveVo& v) { v.nBeginTime = id; });
    activities.addActivityRankdate(period);
    activities.CurrentHistoryRankdate(period);
    activities.AllianceTreerankdata = period;
    activities.AllianceRankdata = period;
    activities.HaveRequst = 2;
    RankTopListData::getInstance().update(
        make<RankToplistInfoVo>([&](RankToplistInfoVo& v) { v.idTarget = id, v.szName = a.name; }));
    RankTopListData::getInstance().updatePage(make<RankToplistInfoVo>());
    TitleOperationInfoData::getInstance().update(
        make<TitleOperationInfoVo>([&](TitleOperationInfoVo& v) { v.idTitle = 12, v.idOwner = a.cityId; }));
    // nTopType 1 matches the "1" that SetUp() puts in the rank order parameter. Change the two
    // together, or the weapon may drop out of the list that contents() prints.
    GodWeaponData::getInstance().update(
        make<TopEffectVo>([&](TopEffectVo& v) { v.nItemType = 7, v.nTopType = 1; }));
    GodWeaponData::getInstance().nOpenTime = id;
    GodWeaponData::getInstance().nState = 1;

    // Its task list's refresh times, in the store the task reply makes, and what its pages and map
    // leave in statics: an alliance profile reached from outside, the chat closed on the alliance
    // tab, a map cell to go to at the map's next start, a rally window.
    CityData::player->id = a.cityId;
    CustomTaskDate::Stance();
    CustomTaskDate::DayRefreshTime = id + 1;
    CustomTaskDate::AlliRefreshTime = id + 2;
    CustomTaskDate::VipRefreshTime = id + 3;
    AllianceLogic::allianceId = id;
    AllianceLogic::allianceSend = true;
    ChatSkin::TEMP_INDEX = ChatSkin::ALLIANCE;
    CountryMapLogic::getInstance().mRequesting = true;
    // Printed through std::to_string of a double, so the first account's cell reads
    // "5.000000,500.000000". Without a cell the line says "no cell".
    CountryMapLogic::getInstance().mTargetPos = rt::Point{double(a.cityId), double(id)};
    WarAllianceItem::slotCount = a.cityId;
    WarAllianceItem::idRally = UInt64(id, 0);
    // It agreed to pay for both kinds of pull, and is no longer asked.
    GymnosSkinNew::confirmOne = GymnosSkinNew::confirmTen = false;

    // A farm bonus of its own, reckoned by its first collect reply.
    ItemAddEffectVo buff;
    // The buff must be in IncrementData before the collect frame below is received, because
    // handling that reply reckons the bonus. The item id has to be the one SetUp() configures, and
    // the amount differs by account: 500 against 600.
    buff.nItemType = FARM_BUFF;
    buff.nItemData1 = a.cityId * 100;
    IncrementData::getInstance().update(buff);
    ResourceCollectReceiveVo collect;
    // The same building type that contents() passes to bonusOf(). With another type here, the last
    // line would not show this account's bonus.
    collect.nBuildType = 17;
    collect.i64BuildID = UInt64(1, 0);
    // The reply is encoded as a server frame and sent through the receive manager instead of being
    // written to a store, so the bonus is reckoned by the handler that a real collect reply
    // reaches.
    rt::ByteArray frame(nettest::serverFrame(Protocol::RESOURCE_COLLECT, nettest::replyOf(1, 0, collect)),
                        rt::Endian::Little);
    ReceiveActionManger::getInstance().receiveMsg(frame);

    // Toasts and an item flight still waiting for the stage.
    HintView::hint(a.name);
    HintView::hint(a.name, {HintView::HintIcon{a.name, id, std::nullopt}});
}

// The account state the features keep in statics, as a process starts with it.
void resetAccountStatics() {
    // Covers just the state held in statics. The stores are put back by
    // storetest::resetFeatureStores(), so a test that wants a fresh process calls both. A static
    // newly filled in signIn() needs a line here and one in contents().
    CustomTaskDate::resetForTests();
    AllianceLogic::allianceId = 0;
    AllianceLogic::allianceSend = false;
    ChatSkin::TEMP_INDEX = ChatSkin::WORLD;
    CountryMapLogic::resetForTests();
    WarAllianceItem::slotCount = 0;
    WarAllianceItem::idRally = UInt64();
    GymnosSkinNew::resetForTests();
    HintView::resetForTests();
    ResourceUpVo::forgetBonuses();
}

// Puts a comma after each id, the last one included, so {1, 23} gives "1,23," and {12, 3} gives
// "12,3," and the two cannot be confused. An empty list gives an empty string. The two overloads
// below do the same for stores that key their records by signed numbers or by text.
std::string ids(const std::vector<uint32_t>& list) {
    std::string out;
    for (uint32_t id : list) out += std::to_string(id) + ",";
    return out;
}
std::string ids(const std::vector<int32_t>& list) {
    std::string out;
    for (int32_t id : list) out += std::to_string(id) + ",";
    return out;
}
std::string ids(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& id : list) out += id + ",";
    return out;
}
// Reduces a pointer to whether it is held. This is enough to see that the logout let go of the
// object, but it does not tell one account's object from the other's.
template <typename T>
std::string set(const std::shared_ptr<T>& vo) {
    return vo ? "set" : "none";
}

// Everything of an account the stores hold, one line per store; empty
// stores give empty lines.
std::string waiting(const std::deque<HintView::HintRequest>& queue) {
    std::string out;
    // The icon count follows the words, so requests that differ only in their number of icons
    // print differently. The order of the queue is kept.
    for (const auto& request : queue) out += request.words + std::to_string(request.icons.size()) + ";";
    return out;
}

// Gives one string per store, always in the same order, since the tests compare two results index
// by index. A store in its starting state may still print text such as "0", "none" or "no pages",
// so a clean store is recognised by equality with an earlier snapshot and not by an empty string.
// Add a new store as a line of its own, so that the index in a failure message points to it.
std::vector<std::string> contents() {
    auto& chat = ChatData::getInstance();
    std::string chatLine;
    for (const auto& vo : chat.getListData(0, 2)) chatLine += vo->szContents;
    // Rooms of both accounts are probed here, 600 and 500. After the second sign-in the probes of
    // 500 show whether the first account's room is still known, which the second account's own
    // data would not reveal.
    chatLine += std::to_string(chat.getUnreadNum(2)) + std::to_string(chat.hasMoreData(600, 4)) +
                std::to_string(chat.hasMoreData(500, 4)) + std::to_string(chat.roomList().size()) +
                ids(chat.friendIds()) + std::to_string(chat.getRoomPlayerList(500).size()) +
                std::to_string(chat.sending) + std::to_string(chat.needHint);
    auto& mail = MailData::getInstance();
    std::string mailLine;
    // Walks the types by number from TYPE_1 to TYPE_5 inclusive, so the constants have to be
    // consecutive. Each list pointer is dereferenced unchecked: getCurrentList() must return a
    // list for each type, even right after the logout.
    for (uint32_t type = MailData::TYPE_1; type <= MailData::TYPE_5; ++type)
        mailLine += ids(*mail.getCurrentList(type)) + std::to_string(mail.getTypeTotal(type)) +
                    std::to_string(mail.hasData(type));
    mailLine += std::to_string(mail.currentType) + (mail.currentList ? "open" : "");

    auto& members = AllianceMemberListData::getInstance();
    auto& requests = AllianceRequestListData::getInstance();
    auto& join = AllianceListRespondInfoData::getInstance();
    auto& helps = AllianceHelpData::getInstance();
    auto& shop = AllianceItemInfoData::getInstance();
    // May be null, which prints as "no board". A board that exists but has no entries prints as
    // "0", so the two states stay distinct.
    auto* board = AllianceQueryCommentInfoData::getInstance().list();
    auto& comments = InformCommentData::getInstance();
    auto& prison = PrisonInfoData::getInstance();
    auto& tavern = TavernData::getInstance();
    auto& search = SearchPlayInfoData::getInstance();
    auto& chests = ChestCDData::getInstance();
    auto& king = OpenServiceKingData::getInstance();
    auto& statistics = StatisticsInfoData::getInstance();
    auto& gifts = PayGiftData::getInstance();
    auto& liveness = LivenessData::getInstance();
    auto& activities = ActivityData::getInstance();
    auto& ranks = RankTopListData::getInstance();
    auto& weapons = GodWeaponData::getInstance();
    const auto& map = CountryMapLogic::getInstance();
    // Null when page 0 is not there, printed as "no pages". The id list and the total that follow
    // on the same line are read without regard to the page.
    const auto* page = join.getData(0);
    return {
        chatLine,
        mailLine,
        ids(members.getRankData(5)) + set(AllianceMemberInfoData::getInstance().allianceMemberVo()),
        ids(requests.list()) + ids(requests.userInviteList()),
        set(AllianceCreateInfoData::getInstance().createVo()),
        (page ? ids(*page) : "no pages") + ids(join.getVecList()) + std::to_string(join._totalNum),
        ids(AllianceSearchInfoData::getInstance().list()),
        std::to_string(helps.length()) + std::to_string(helps.nContribution) +
            std::to_string(helps.nContributionUpperLimit),
        ids(shop.wishKeys()) + ids(shop.listRecord()) + std::to_string(shop.listBoughtRecord().size()),
        ids(AllianceGiftInfoData::getInstance().giftList()),
        board ? std::to_string(board->size()) : "no board",
        ids(comments.list()) + ids(comments.listDialog()),
        ids(prison.prisonList()) + ids(prison.list()),
        ids(CemeteryData::getInstance().listdate()),
        set(tavern.info) + std::to_string(tavern.money1 + tavern.money10 + tavern.moneyType) +
            std::to_string(tavern.freeTime) + std::to_string(tavern.times1 + tavern.times1max) +
            std::to_string(tavern.times10 + tavern.times10max) + std::to_string(tavern.flag) +
            std::to_string(tavern.list().size()),
        ids(search.list()) + ids(search.listTotal()) + (search.replyFrame(2)->stInfo.empty() ? "" : "held"),
        ids(chests.list()) + ids(chests.listAct()),
        ids(GameTipsInfoData::getInstance().list()),
        std::to_string(king.vo()->kingId) + king.vo()->kingName.value_or(""),
        ids(statistics.userStatisticsDataList()) + ids(statistics.allianceStatisticsDataList()),
        ids(PayDirectData::getInstance().payIdList()) +
            std::to_string(PayDirectData::getInstance().initCheckBo),
        ids(gifts.listGift()) + ids(gifts.listTotal()) + std::to_string(gifts.initCheckGiftBo) +
            std::to_string(gifts.initCheckTotalBo),
        ids(FreeGoldData::getInstance().listData()),
        std::to_string(liveness.getGameTips()) + std::to_string(liveness.lastTime) +
            std::to_string(liveness.livenessList().size()),
        ids(TaskCompleteData::getInstance().completeList()),
        ids(activities.indexs()) + ids(activities.indexsOpenService()) + set(activities.getActivityDefail()) +
            ids(activities.activityRank()) + std::to_string(activities.getAllRankList().size()) +
            set(activities.GetCurrentHistoryRankdate()) + set(activities.AllianceTreerankdata) +
            set(activities.AllianceRankdata) + std::to_string(activities.HaveRequst),
        ids(ranks.list()) + std::to_string(ranks.pageList().size()),
        ids(TitleOperationInfoData::getInstance().list()),
        ids(weapons.listData()) + std::to_string(weapons.nOpenTime) + std::to_string(weapons.nState),
        ids(std::vector<uint32_t>{CustomTaskDate::DayRefreshTime, CustomTaskDate::AlliRefreshTime,
                                  CustomTaskDate::VipRefreshTime}),
        std::to_string(AllianceLogic::allianceId) + std::to_string(AllianceLogic::allianceSend),
        std::to_string(ChatSkin::TEMP_INDEX),
        std::to_string(map.mRequesting) +
            (map.mTargetPos ? std::to_string(map.mTargetPos->x) + "," + std::to_string(map.mTargetPos->y)
                            : "no cell"),
        std::to_string(WarAllianceItem::slotCount) + WarAllianceItem::idRally.toString(),
        std::to_string(GymnosSkinNew::confirmOne) + std::to_string(GymnosSkinNew::confirmTen),
        waiting(HintView::saveArray()) + waiting(HintView::saveItems()),
        std::to_string(ResourceUpVo::bonusOf(17).ua),
    };
}

// Supplies the configuration and the city and player objects that signIn() relies on, and returns
// the process-wide stores and statics to their start before and after each test, so that no test
// sees what another has left.
class AccountSwitchStoresTest : public shelltest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        storetest::resetFeatureStores();
        // A minimal configuration with just the rows the filled stores are meant to use: one
        // liveness award, the weapon rank order and the farm buff item.
        auto config = std::make_shared<MyStaticData>();
        // The only award configured, which is why the second test expects getItemList() to have
        // exactly one entry.
        LivenessCfgVo reward;
        reward.id = 1;
        reward.configType = LivenessData::CONFIG_AWARD;
        reward.point = 10;
        config->liveness.add(1, reward);
        SystemCommCfgVo order;
        order.id = GodWeaponData::RANK_ORDER_PARAM;
        order.param = "1";
        config->systemComm.add(order.id, order);
        // Describes the item that signIn() adds to IncrementData under the same id, which lets the
        // effect type be looked up when the bonus is reckoned.
        ItemCfgVo farmBuff;
        farmBuff.id = FARM_BUFF;
        farmBuff.effecttype = 2019;
        config->item.add(farmBuff.id, farmBuff);
        engine::Pools::staticData = config;
        CityData::cityDataFull = std::make_shared<CityDataFull>();
        CityData::player = std::make_shared<PlayerVo>();
        resetAccountStatics();
    }
    void TearDown() override {
        // The stores and statics outlive the fixture, so they are emptied here and not only in
        // SetUp(); otherwise other test classes in the same process would find this account's
        // data. The base fixture is taken down last, the reverse of SetUp().
        storetest::resetFeatureStores();
        resetAccountStatics();
        ShellFixture::TearDown();
    }
    // The stores of a process that never saw any account but `a`.
    static std::vector<std::string> freshProcessWith(const Account& a) {
        // Leaves the stores and statics filled with the data of `a` when it returns. A caller that
        // goes on to another account has to reset both first.
        storetest::resetFeatureStores();
        resetAccountStatics();
        signIn(a);
        return contents();
    }
};

// Takes snapshots with contents() at each stage: never signed in, only the second account, the
// first account, after its logout, and the second account after that. The logout is judged against
// the first snapshot and the second sign-in against the second.
TEST_F(AccountSwitchStoresTest, NothingOfTheFirstAccountIsLeftAndTheSecondStartsClean) {
    storetest::resetFeatureStores();
    // The statics are already at their start from SetUp(), so this is the state of a process in
    // which nobody has signed in.
    const std::vector<std::string> empty = contents();
    const std::vector<std::string> onlySecond = freshProcessWith(second);

    // freshProcessWith() has left the second account's data in place. Without this reset the first
    // account would be signed in on top of it.
    storetest::resetFeatureStores();
    resetAccountStatics();
    signIn(first);
    const std::vector<std::string> ofFirst = contents();
    // Keeps the later checks meaningful: a line that signIn() did not change would equal the empty
    // snapshot after the logout whether or not the logout clears its store.
    for (size_t i = 0; i < empty.size(); ++i)
        EXPECT_NE(ofFirst[i], empty[i]) << "the fixture fills store line " << i;

    LoginOutManager::getInstance().loginOut();
    const std::vector<std::string> afterLogout = contents();
    for (size_t i = 0; i < empty.size(); ++i)
        EXPECT_EQ(afterLogout[i], empty[i]) << "store line " << i << " after the logout";

    // No test reset comes between the logout and this sign-in, so whatever the logout missed is
    // still there and mixes with the new data.
    signIn(second);
    const std::vector<std::string> ofSecond = contents();
    // Finds leftovers that contents() does not print for an empty store, such as an index or a
    // position that shows only once new records are added. A chat text kept from the first
    // account, for instance, would read "AnnBo" instead of "Bo".
    for (size_t i = 0; i < onlySecond.size(); ++i)
        EXPECT_EQ(ofSecond[i], onlySecond[i]) << "store line " << i << " of the second account";
}

TEST_F(AccountSwitchStoresTest, WhatBelongsToNoAccountStaysOverTheLogout) {
    // These three values are given before the sign-in and signIn() does not assign them, so
    // finding them unchanged at the end means that the logout left them alone.
    ChatData::getInstance().currentType = 2;
    AllianceRequestListData::getInstance().shengqinren = true;
    InformCommentData::getInstance().dialogBo = true;
    // Keeps the address and not a copy. The check after the logout compares addresses, so it fails
    // if the store hands out a different list object, even one with equal entries.
    const auto* rewards = &LivenessData::getInstance().getItemList();
    signIn(first);
    LoginOutManager::getInstance().loginOut();
    EXPECT_EQ(ChatData::getInstance().currentType, 2u);
    EXPECT_TRUE(AllianceRequestListData::getInstance().shengqinren);
    EXPECT_TRUE(InformCommentData::getInstance().dialogBo);
    EXPECT_EQ(&LivenessData::getInstance().getItemList(), rewards);
    EXPECT_EQ(LivenessData::getInstance().getItemList().size(), 1u);
}

}  // namespace
