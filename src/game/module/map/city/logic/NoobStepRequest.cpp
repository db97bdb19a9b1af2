/*
 * Sends the tutorial step's request once its conditions hold, remembers the socket it asked on and
 * then resets the tutorial data's flags.
 */
#include "game/module/map/city/logic/NoobStepRequest.h"

#include <memory>

#include "engine/net/BaseSocket.h"
#include "game/module/map/city/data/CityTempData.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/net/core/CommonNet.h"
#include "game/net/session/LoginData.h"

namespace game {

void NoobStepRequest::request() {
    if (LoginData::getInstance().kicking) return;
    const CityTempData& temp = CityTempData::getInstance();
    if (!temp.isHasReqMapInfo || !temp.isMapLayed) return;
    // Once per connection: a second city stream or layout on it asks nothing more.
    static std::weak_ptr<engine::BaseSocket> askedOn;
    const auto& game = CommonNet::GAME_SOCKET;
    // The weak pointer yields null once its socket is gone, so a new connection never passes for
    // the old one; without a socket this check does not stop the request.
    if (game && askedOn.lock() == game) return;
    askedOn = game;
    NoobNetLogic::askNoobStep();
    NoobData::zeroed = false;
    NoobData::inited = false;
}

}  // namespace game
