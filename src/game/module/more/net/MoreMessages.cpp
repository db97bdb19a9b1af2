/*
 * Binds one writer and one reader to each of the feature's protocol numbers, so requests and
 * replies of a number are handled as a pair.
 */
#include "game/module/more/net/MoreMessages.h"

#include "game/common/MiniItems.h"
#include "game/module/more/net/NewPlayerCard.h"
#include "game/module/more/net/RankTopList.h"
#include "game/module/more/net/TopEffect.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerMoreMessages(MessageRegistry& registry) {
    registry.writer<MiniItemsSend>(Protocol::MINI_ITEMS);
    // This number must match the one `NewPlayerCardSendVo` passes to its base constructor.
    registry.writer<NewPlayerCardSend>(Protocol::NEW_PLAYER_CARD);
    registry.writer<RankTopListSend>(Protocol::RANK_TOPLIST_INFO);
    registry.writer<TopEffectSend>(Protocol::TOP_EFFECT);
    registry.reader<MiniItemsReceive>(Protocol::MINI_ITEMS);
    registry.reader<NewPlayerCardReceive>(Protocol::NEW_PLAYER_CARD);
    registry.reader<RankTopListReceive>(Protocol::RANK_TOPLIST_INFO);
    registry.reader<TopEffectReceive>(Protocol::TOP_EFFECT);
}

}  // namespace game
