/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/StatisticsInfoReceive.h"

namespace game {

StatisticsInfoReceive::StatisticsInfoReceive() = default;

}  // namespace game
