/*
 * Registers a set of small listeners with the InterFaceManager, each of which turns the
 * notification it receives into a line of text. Construction creates and registers them, so a test
 * builds the object first, triggers the replies, then compares `take()` or `count()` with what it
 * expects. The listeners append to one shared `calls` vector, which is what keeps the order across
 * interfaces. The destructor unregisters them before they are freed, since the manager is reached
 * through getInstance() and not owned here.
 */
#pragma once

// Records the observer calls of the city and economy replies, in order, as
// "IName" or "IName(argument)": one listener per interface, since several
// share the method name `update`.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/common/MiniItems.h"
#include "game/data/vo/SearchUserReciveVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceRequest.h"
#include "game/interfaces/IBarback.h"
#include "game/interfaces/IChangeName.h"
#include "game/interfaces/ICureRepair.h"
#include "game/interfaces/IGamesTips.h"
#include "game/interfaces/IMarkInfoInterface.h"
#include "game/interfaces/IMiniItems.h"
#include "game/interfaces/IOpenServiceKing.h"
#include "game/interfaces/IPayGift.h"
#include "game/interfaces/ISearch.h"
#include "game/interfaces/ISearchName.h"
#include "game/interfaces/IShopUpdate.h"
#include "game/interfaces/ITechUpdate.h"
#include "game/interfaces/ITimeQueue.h"
#include "game/interfaces/IVip.h"
#include "game/interfaces/IWallCureBuildArmy.h"
#include "game/interfaces/IWallCureRepair.h"
#include "game/interfaces/Itask.h"
#include "game/module/activitys/interfaces/IactivityDefail.h"
#include "game/module/activitys/interfaces/IactivityRank.h"
#include "game/module/activitys/interfaces/IactivityTime.h"
#include "game/module/alliance/interfaces/IAllianceDetail.h"
#include "game/module/buy/net/ShopInfo.h"
#include "game/module/city/interfaces/IChestAct.h"
#include "game/module/city/interfaces/IChestCreate.h"
#include "game/module/city/interfaces/IChestOpen.h"
#include "game/module/city/interfaces/ILiveness.h"
#include "game/module/dayLogin/interfaces/IDayLogin.h"
#include "game/module/freeMoney/interfaces/IFreeGold.h"
#include "game/module/hospital/interfaces/ICureRepairError.h"
#include "game/module/markInfo/interfaces/IOpenService.h"
#include "game/module/more/interfaces/IGodWeapon.h"
#include "game/module/more/interfaces/IRankDeatil.h"
#include "game/module/more/interfaces/IRankTopList.h"
#include "game/module/more/interfaces/IRankTopListAlliance.h"
#include "game/module/more/net/RankTopList.h"
#include "game/module/pay/interfaces/IPayDirect.h"
#include "game/module/pay/interfaces/IPayTotal.h"
#include "game/module/titleOperation/interfaces/ITitleOperation.h"
#include "game/module/treasury/interfaces/Itreasury.h"

namespace nettest {

class EconomyNotifications {
public:
    using Calls = std::vector<std::string>;

    // `calls` is already constructed when this body runs, so the listeners can be given its
    // address.
    EconomyNotifications() { add(); }
    ~EconomyNotifications() {
        // The manager was handed plain pointers, so they must be taken back here: `_listeners`
        // frees the objects right after this body.
        for (auto& listener : _listeners) game::InterFaceManager::getInstance().remove(listener.get());
    }
    // Each listener holds the address of this object's `calls`, so a copy would share the
    // original's log. Deleting the copies also suppresses the implicit moves, which keeps that
    // address valid.
    EconomyNotifications(const EconomyNotifications&) = delete;
    EconomyNotifications& operator=(const EconomyNotifications&) = delete;

    // The calls so far, which are then forgotten.
    Calls take() { return std::exchange(calls, {}); }
    // The calls of one interface name so far (kept).
    size_t count(const std::string& name) const {
        size_t n = 0;
        // Adds 1 for the bare name or for the name followed by an opening bracket. `rfind` with
        // position 0 tests the start only, and the bracket keeps longer names out: counting
        // "ICureRepair" takes "ICureRepair(2)" but not "ICureRepairError".
        for (const auto& call : calls) n += call == name || call.rfind(name + "(", 0) == 0;
        return n;
    }

    // Declared before `_listeners`, so it is destroyed after the objects that point to it.
    // `take()` empties it in place, so those pointers stay good.
    Calls calls;

private:
    // The part the listeners share, through which they are stored in one vector. The base is
    // virtual so that an interface which also derives from it virtually shares a single
    // IBaseInterFace with the listener.
    struct Base : virtual game::IBaseInterFace {
        // Null until `make` sets it; `note` dereferences it unchecked.
        Calls* log = nullptr;
        void note(std::string call) { log->push_back(std::move(call)); }
    };
    template <typename L>
    void make() {
        auto listener = std::make_unique<L>();
        // Set before registration, so the manager is never handed a listener without a log.
        listener->log = &calls;
        game::InterFaceManager::getInstance().add(listener.get());
        // Only the pointer moves into the vector; the listener itself stays at the address
        // registered above, even when the vector grows.
        _listeners.push_back(std::move(listener));
    }

    // clang-format off
    struct Barback : Base, game::IBarback { void update() override { note("IBarback"); } };
    struct WallArmy : Base, game::IWallCureBuildArmy { void update() override { note("IWallCureBuildArmy"); } };
    // The argument is signed, so -1 is recorded as "ICureRepair(-1)".
    struct Cure : Base, game::ICureRepair { void update(int32_t t) override { note("ICureRepair(" + std::to_string(t) + ")"); } };
    struct Wall : Base, game::IWallCureRepair { void updateWall(int32_t t) override { note("IWallCureRepair(" + std::to_string(t) + ")"); } };
    struct CureError : Base, game::ICureRepairError { void updateCureError() override { note("ICureRepairError"); } };
    struct Tech : Base, game::ITechUpdate { void update(uint32_t id) override { note("ITechUpdate(" + std::to_string(id) + ")"); } };
    struct ChestCreate : Base, game::IChestCreate { void update() override { note("IChestCreate"); } };
    struct ChestOpen : Base, game::IChestOpen { void updateOpen() override { note("IChestOpen"); } };
    struct ChestAct : Base, game::IChestAct { void update() override { note("IChestAct"); } };
    struct Treasury : Base, game::Itreasury { void update() override { note("Itreasury"); } };
    // The text goes in unquoted: an empty name gives "IChangeName()", which `count("IChangeName")`
    // still finds.
    struct Name : Base, game::IChangeName { void update(const std::string& n) override { note("IChangeName(" + n + ")"); } };
    // A null record gives the bare "IShopUpdate"; one with nShopType 3 gives "IShopUpdate(3)".
    // `count` finds both.
    struct Shop : Base, game::IShopUpdate {
        void updateShop(const game::ShopInfoReceiveVo* vo) override {
            note(vo ? "IShopUpdate(" + std::to_string(vo->nShopType) + ")" : "IShopUpdate");
        }
    };
    struct Queue : Base, game::ITimeQueue { void updateTimeQueue() override { note("ITimeQueue"); } };
    struct Vip : Base, game::IVip { void update() override { note("IVip"); } };
    struct Mini : Base, game::IMiniItems {
        // Only the action is kept, so two replies with the same action and different contents
        // leave equal entries.
        void updateMiniItems(const game::MiniItemsReceiveVo& vo) override { note("IMiniItems(" + std::to_string(vo.sAction) + ")"); }
    };
    struct King : Base, game::IOpenServiceKing { void updateOpenServiceKing() override { note("IOpenServiceKing"); } };
    struct OpenService : Base, game::IOpenService { void updateOpenService() override { note("IOpenService"); } };
    struct Mark : Base, game::IMarkInfoInterface {
        void updateupdateMarkInfo(uint32_t id) override { note("IMarkInfoInterface(" + std::to_string(id) + ")"); }
    };
    struct Tips : Base, game::IGamesTips { void updateGameTips() override { note("IGamesTips"); } };
    struct Detail : Base, game::IAllianceDetail { void updateDetail(int32_t t) override { note("IAllianceDetail(" + std::to_string(t) + ")"); } };
    struct PayDirect : Base, game::IPayDirect { void updatePayDirect() override { note("IPayDirect"); } };
    struct PayGift : Base, game::IPayGift { void updateGift() override { note("IPayGift"); } };
    struct PayTotal : Base, game::IPayTotal { void updateTotal() override { note("IPayTotal"); } };
    struct FreeGold : Base, game::IFreeGold { void updateFreeGold() override { note("IFreeGold"); } };
    struct Task : Base, game::Itask { void update() override { note("Itask"); } };
    struct DayLogin : Base, game::IDayLogin { void updateDayLogin() override { note("IDayLogin"); } };
    struct Liveness : Base, game::ILiveness { void updateLiveness() override { note("ILiveness"); } };
    struct ActTime : Base, game::IactivityTime { void updateActivityTime() override { note("IactivityTime"); } };
    struct ActDetail : Base, game::IactivityDefail { void updateDefail() override { note("IactivityDefail"); } };
    struct ActRank : Base, game::IactivityRank { void updateRank(int32_t a) override { note("IactivityRank(" + std::to_string(a) + ")"); } };
    // Takes the same record type as RankAlliance below, so the interface name in the entry is what
    // tells the two apart.
    struct RankUser : Base, game::IRankTopList {
        void updateUser(const game::RankTopListReceiveVo& vo) override { note("IRankTopList(" + std::to_string(vo.sAction) + ")"); }
    };
    struct RankAlliance : Base, game::IRankTopListAlliance {
        void updateAllianceRank(const game::RankTopListReceiveVo& vo) override { note("IRankTopListAlliance(" + std::to_string(vo.sAction) + ")"); }
    };
    struct RankDetail : Base, game::IRankDeatil { void updateRankDeatil(uint32_t p) override { note("IRankDeatil(" + std::to_string(p) + ")"); } };
    struct Title : Base, game::ITitleOperation { void update() override { note("ITitleOperation"); } };
    struct GodWeapon : Base, game::IGodWeapon { void updateGodWeapon() override { note("IGodWeapon"); } };
    // Logs how many entries came, without reading them: an empty result is "ISearchName(0)".
    struct SearchName : Base, game::ISearchName {
        void update(const std::vector<std::shared_ptr<game::UserNameInfo>>& p) override { note("ISearchName(" + std::to_string(p.size()) + ")"); }
    };
    // The payload is ignored, so entries differ by type alone.
    struct Request : Base, game::IAllianceRequest {
        void update(int32_t type, const std::any&) override { note("IAllianceRequest(" + std::to_string(type) + ")"); }
    };
    // As with ISearchName, only the number of results is logged.
    struct Search : Base, game::ISearch {
        void updateSearch(const game::SearchUserReciveVo& vo) override { note("ISearch(" + std::to_string(vo.stInfo.size()) + ")"); }
    };
    // clang-format on

    void add() {
        // A listener struct records nothing until it is made here. The comma operator runs its
        // operands left to right, so registration follows the written order.
        make<Barback>(), make<WallArmy>(), make<Cure>(), make<Wall>(), make<CureError>(), make<Tech>();
        make<ChestCreate>(), make<ChestOpen>(), make<ChestAct>(), make<Treasury>(), make<Name>(),
            make<Shop>();
        make<Queue>(), make<Vip>(), make<Mini>(), make<King>(), make<OpenService>(), make<Mark>(),
            make<Tips>();
        make<Detail>(), make<PayDirect>(), make<PayGift>(), make<PayTotal>(), make<FreeGold>(), make<Task>();
        make<DayLogin>(), make<Liveness>(), make<ActTime>(), make<ActDetail>(), make<ActRank>(),
            make<RankUser>();
        make<RankAlliance>(), make<RankDetail>(), make<Title>(), make<GodWeapon>(), make<SearchName>();
        make<Request>(), make<Search>();
    }

    // Sole owner of the listeners, which must stay alive until the destructor has unregistered
    // them.
    std::vector<std::unique_ptr<Base>> _listeners;
};

}  // namespace nettest
