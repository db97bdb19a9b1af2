#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/interfaces/IDataDispose.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "game/net/core/UInt64.h"
#include "runtime/geom/Point.h"

namespace game {

// The requests of the country map and of marches, and the state their
// replies need: whether the map has been entered, the hook of the embassy
// capacity query and the market check counter. The senders fill only the
// fields they name; every other field goes as 0.
class CountryNetLogic : public IDataDispose {
public:
    static CountryNetLogic& getInstance();
    static void resetForTests();
    // Gives the reconnection cycle (`SocketLogic`) what it asks of the map; called at start-up.
    static void enrollWithSocket();

    // 5205. The enter request goes once until the exit request, unless `flag`.
    static void enterWorldMap(uint32_t row, uint32_t col, bool flag = false);
    static void exitWorldMap(uint32_t nServerGroup);
    // A new connection: the server no longer counts the map as entered.
    static void forgetEntered();
    // A new connection: the own marches held came over the lost one, where the
    // server may have moved them on or ended them. They go (with the removal
    // notice) and the server is asked to tell the ones still out again.
    static void askOwnMarchesAgain();
    static void queryOBJ(uint32_t nServerGroup, uint32_t sPosX, uint32_t sPosY);
    static void queryMapData(const UInt64& i64MapDataID);

    // 5207. A march start asks the map to follow the next own march.
    static void startMarch(uint32_t sMarchType, uint32_t sWithHero, const rt::Point& targetPos,
                           const std::vector<MapArmyVo>& vos, uint32_t param = 0,
                           std::optional<UInt64> data2 = std::nullopt, uint32_t data3 = 0,
                           std::optional<UInt64> data4 = std::nullopt, uint32_t nParam2 = 0);
    // Fires "WAITTING_FOR_A_MINITUE" with the id, then recalls the march
    // from the cell its army is on (0, 0 for a march not the player's own).
    static void callBackMarch(const UInt64& idMarch);
    static void queryMarchArmyData(const UInt64& idMarch);
    static void queryMatchTime(uint32_t sMarchType, uint32_t sWithHero, const rt::Point& targetPos,
                               const std::vector<MapArmyVo>& vos, uint32_t param = 0,
                               std::optional<UInt64> data2 = std::nullopt,
                               std::optional<UInt64> data4 = std::nullopt, uint32_t nParam2 = 0);
    // Whether the reply answers a time query asked for that cell. The answer names the cell asked
    // for: another cell's answer is another open view's query, not this one's time.
    static bool answersMatchTime(const MapMarchOperateReceiveVo& reply, const rt::Point& targetPos);
    // The same for the pending march's cell; false without a pending march.
    static bool answersPendingMatchTime(const MapMarchOperateReceiveVo& reply);
    static void queryEmbassyMarch(uint32_t idUser = 0);
    static void queryWarRoomMarch(const UInt64& idMarch);
    static void queryWatchTowerMarch();
    static void queryWatchTowerMarchDetail(const UInt64& idMarch);
    static void callBackAllEmbassy();
    // The reply runs `callBackFunc` once; a later query replaces an unanswered hook.
    static void queryEmbassyCapacity(uint32_t idUser, std::function<void()> callBackFunc);
    // Counts the check in `errorMarket` before it goes.
    static void queryMacket(const rt::Point& targetPos);
    static void queryOwnerMarch();

    // 5008 action 7: the teleport to a cell of a kingdom.
    static void iWantToFly(uint32_t serverGroup, const rt::Point& pos);

    // The cell a recall goes from: for one of the player's own marches the
    // army's cell while it goes or returns and is drawn, else its target;
    // none for a march not the player's own.
    static std::optional<rt::Point> queryOwnerMarchPos(const UInt64& idMarch);

    bool cameraGirdAbled() const { return _cameraGirdAbled; }
    std::function<void()> callBackFunc;
    uint32_t errorMarket = 0;

    // Logout: the market counter, the capacity hook and the entered map belong to the account.
    void dataDispose() override;

private:
    CountryNetLogic() = default;
    static void sendOperate(MapMarchOperateSendVo& vo);

    bool _cameraGirdAbled = false;
};

}  // namespace game
