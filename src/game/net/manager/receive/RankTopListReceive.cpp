/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/RankTopListReceive.h"

namespace game {

RankTopListReceive::RankTopListReceive() = default;

}  // namespace game
