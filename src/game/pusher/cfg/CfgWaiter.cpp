/*
 * Supplies the names, the memo check and the memo entry that PackageWaiter::wake drives for the
 * configuration package.
 */
#include "game/pusher/cfg/CfgWaiter.h"

#include "game/net/session/PusherConfig.h"
#include "game/pusher/PusherFecade.h"

namespace game {

CfgWaiter::CfgWaiter(std::shared_ptr<Waiter> member)
    : PackageWaiter(std::move(member), {}, Ask::Never, true) {}

bool CfgWaiter::current() const {
    // A memo number above CFG_NO counts as current too, so nothing older is fetched.
    return PusherFecade::memo->cfg() >= PusherConfig::CFG_NO;
}

std::string CfgWaiter::packageName() {
    return std::string(PusherConfig::CONFIG) + "_" + std::to_string(PusherConfig::CFG_NO) +
           PusherConfig::SUFFIX;
}

std::string CfgWaiter::localName() const {
    return std::string(PusherConfig::CONFIG) + PusherConfig::SUFFIX;
}

void CfgWaiter::record() {
    PusherFecade::memo->setCfg(PusherConfig::CFG_NO);
}

}  // namespace game
