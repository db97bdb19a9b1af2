#include "game/module/information/net/InformationMessages.h"

#include "game/module/information/net/UserCommentRead.h"
#include "game/module/information/net/UserProfileInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerInformationMessages(MessageRegistry& registry) {
    registry.writer<UserCommentReadSend>(Protocol::USER_COMMENT);
    registry.reader<UserProfileInfoReceive>(Protocol::USER_MAIL_PROFILE);
    registry.reader<UserCommentReadReceive>(Protocol::USER_COMMENT);
}

}  // namespace game
