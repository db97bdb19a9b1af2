/*
 * The 5118 reader differs from `HeaderReceive` only in its type.
 */
#include "game/net/manager/receive/pay/PayGiftReceive.h"

namespace game {

PayGiftReceive::PayGiftReceive() = default;

}  // namespace game
