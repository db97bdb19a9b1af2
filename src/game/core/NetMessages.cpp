/*
 * Ties protocol numbers to the classes that write requests and read replies, for the session and
 * player-state messages. It only fills the registry it is given.
 */
#include "game/core/NetMessages.h"

#include "game/core/playerstate/CityFullInfo.h"
#include "game/core/playerstate/CityResourceInfo.h"
#include "game/core/playerstate/Hint.h"
#include "game/core/playerstate/ItemAddEffect.h"
#include "game/core/playerstate/OpenServiceScript.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/core/playerstate/UserAttrExtInfo.h"
#include "game/core/playerstate/UserAttrInfo.h"
#include "game/core/playerstate/UserTmpData.h"
#include "game/core/session/CityTempInfo.h"
#include "game/core/session/KickReason.h"
#include "game/core/session/LoginEntranceServer.h"
#include "game/core/session/SystemInitCompleteReceive.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"
#include "game/net/session/LoginGameServer.h"
#include "game/net/session/LoginSelectCity.h"

namespace game {

// Nothing but these lines links a message class to its protocol, so a new message needs an entry
// here, and a swapped pair would put the wrong class on a protocol.
void registerNetMessages(MessageRegistry& registry) {
    // Writers and readers are bound separately. LOGIN_GAME_SERVER and LOGIN_SELECT_CITY get only a
    // writer here, while SMALL_ACTION, for example, gets both, with a different class for each
    // direction.
    registry.writer<LoginEntranceServerSend>(Protocol::LOGIN_ENTRANCE_SERVER);
    registry.writer<LoginGameServerSend>(Protocol::LOGIN_GAME_SERVER);
    registry.writer<LoginSelectCitySend>(Protocol::LOGIN_SELECT_CITY);
    registry.writer<CityInitCompleteSend>(Protocol::SYS_INIT_COMPLETE);
    registry.writer<CityResourceInfoSend>(Protocol::CITY_RESOURECE_INFO);
    registry.writer<UserTmpDataSend>(Protocol::USER_TMP_DATA);
    registry.writer<SmallActionSend>(Protocol::SMALL_ACTION);
    registry.writer<OpenServiceScriptSend>(Protocol::OPEN_SERVICE_SCRIPT);
    registry.reader<LoginEntranceServerReceive>(Protocol::LOGIN_ENTRANCE_SERVER);
    registry.reader<CityTempInfoReceive>(Protocol::CITY_TMEP_INFO);
    // KickReasonReceive is bound twice, here and to KICK_REASON below, so a change to its layout
    // affects both messages.
    registry.reader<KickReasonReceive>(Protocol::LOGIN_KICK_REASON);
    registry.reader<SystemInitCompleteReceive>(Protocol::SYS_INIT_COMPLETE);
    // Read only: no writer for this protocol is bound here, and the same goes for the attribute,
    // item effect and hint messages below.
    registry.reader<CityFullInfoReceive>(Protocol::CITY_FULL_INFO);
    registry.reader<UserAttrInfoReceive>(Protocol::USER_ATTR_INFO);
    registry.reader<CityResourceInfoReceive>(Protocol::CITY_RESOURECE_INFO);
    registry.reader<KickReasonReceive>(Protocol::KICK_REASON);
    registry.reader<UserTmpDataReceive>(Protocol::USER_TMP_DATA);
    registry.reader<SmallActionReceive>(Protocol::SMALL_ACTION);
    registry.reader<ItemAddEffectReceive>(Protocol::ITEM_ADD_EFFECT);
    registry.reader<UserAttrExtInfoReceive>(Protocol::USER_ATTR_EXT_INFO);
    registry.reader<OpenServiceScriptReceive>(Protocol::OPEN_SERVICE_SCRIPT);
    registry.reader<HintReceive>(Protocol::GAME_HINT);
}

}  // namespace game
