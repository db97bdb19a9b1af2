#pragma once

#include <cstddef>
#include <cstdint>

#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/receive/SmallActionReceiveVo.h"

namespace game {

class PlayerVo;

// Reply 5008 (`SMALL_ACTION`) and the server's pushes of hero, alliance,
// altar, station and configuration changes. A result other than 0 is shown
// as an error and ends the reading; then a u32 `nParamNumber` and that many
// u32 values. An action that finds fewer values than it reads is refused as
// a whole, and actions without an effect on the client are read and dropped.
class SmallActionReceive : public HeaderReceive {
public:
    static constexpr size_t PARAM_SIZE = 4;

    static SmallActionReceiveVo decodeAction(uint16_t action, uint16_t result, WireReader& in);
    // The values an action reads, 0 for the actions that take what comes.
    static size_t paramsNeeded(uint32_t action);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    static void apply(const SmallActionReceiveVo& vo);
    static void heroLevel(PlayerVo& player, const SmallActionReceiveVo& vo);
    static void heroPower(PlayerVo& player, const std::vector<uint32_t>& p);
    static void alliance(PlayerVo& player, const std::vector<uint32_t>& p);
    static void awardTaken();
    static void altar(const std::vector<uint32_t>& p);
    static void station(uint32_t action, const std::vector<uint32_t>& p);
};

}  // namespace game
