/*
 * Clears the action registries, connection state, compression filter and game data that tests
 * share through statics, so no test sees what another left.
 */
#include "game/net/support/NetTest.h"

#include "game/GameData.h"
#include "game/net/core/CommonNet.h"
#include "game/net/core/ZlibProtocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/manager/SendActionManager.h"

namespace nettest {

void NetTest::reset() {
    game::SendActionManager::resetForTests();
    game::ReceiveActionManger::resetForTests();
    game::CommonNet::resetForTests();
    game::ZlibProtocol::filter.clear();
    game::GameData::resetForTests();
}

}  // namespace nettest
