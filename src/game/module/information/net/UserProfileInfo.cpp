/*
 * Parses a pushed profile into a local record and hands it to the IInformation observers without
 * storing it.
 */
#include "game/module/information/net/UserProfileInfo.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/information/interfaces/IInformation.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

// The alliance id decides, not the initials: with a non-zero id, ABC and Tom give (ABC)Tom,
// without a space.
std::string UserProfileInfoReceiveVo::getFullName() const {
    return idAlliance.value() > 0 ? "(" + szAllianceInitials + ")" + szName : szName;
}

void UserProfileInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const auto info = FieldsRead::record<UserProfileInfoReceiveVo>(in);
    InterFaceManager::getInstance().update(&IInformation::updateInformation, info);
}

}  // namespace game
