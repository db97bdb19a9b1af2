/*
 * Flattens the request into nine positional arguments, so their order is part of the contract.
 */
#include "game/com/update/APKUpdateInterface.h"

namespace game {

void APKUpdateInterface::update(const APKUpdateRequest& r) {
    call(ANE_UPDATE, {r.url, r.fileName, r.titleName, r.messageTxt, r.path, r.nowVersion, r.newVersion,
                      r.errorTxt, r.isMin});
}

}  // namespace game
