/*
 * Decides what becomes of a typed line and returns an outcome that tells the caller whether to
 * empty the input. send() runs its checks in order and leaves at the first that applies; a line
 * that passes them all goes, masked, to talk(), which picks the network call by channel type.
 */
#include "game/module/chat/view/ChatSendRules.h"

#include "game/core/CoolDownLogic.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityBuildings.h"
#include "game/data/CityData.h"
#include "game/data/tables/CommUtil.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/ChatType.h"
#include "game/data/type/CoolDownType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/utils/WordUtils.h"

namespace game {

namespace {

constexpr int64_t CHAT_LEVEL_ROW = 15;
constexpr uint32_t DEFAULT_CHAT_LEVEL = 3;

bool blank(const std::string& text) {
    // An empty string counts as blank too, since the search then finds nothing.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

const std::string& coolDownOf(uint32_t type) {
    switch (type) {
        case ChatType::ALA:
            return CoolDownType::CHAT_CD_Flag_2;
        case ChatType::ROM:
            return CoolDownType::CHAT_CD_Flag_3;
        case ChatType::FRI:
            return CoolDownType::CHAT_CD_Flag_4;
        default:
            return CoolDownType::CHAT_CD_Flag_1;
    }
}

// Sends the masked line when the channel can take it.
void talk(const ChatSendRules::Channel& channel, const std::string& text) {
    const auto& player = CityData::player;
    const std::string initials = player ? player->allianceInitials : "";
    switch (channel.type) {
        case ChatType::WOD:
            ChatNetLogic::talkWorld(0, initials, text);
            break;
        case ChatType::ALA:
            if (player && player->allianceId > 0) ChatNetLogic::talkAlliance(text);
            break;
        case ChatType::ROM:
            if (channel.roomId != 0)
                ChatNetLogic::talkRoom(player ? player->userTitle : 0, initials, channel.roomId, text);
            break;
        case ChatType::FRI:
            if (channel.friendId != 0) ChatNetLogic::talkFriend(channel.friendId, text);
            break;
        default:
            break;
    }
}

}  // namespace

uint32_t ChatSendRules::chatLevel() {
    const int64_t level = CommUtil::getValue(CHAT_LEVEL_ROW);
    // A configured 5 gives 5, while 0 or less gives the default 3; testing before the cast also
    // keeps a negative value from wrapping to a huge level.
    return level > 0 ? uint32_t(level) : DEFAULT_CHAT_LEVEL;
}

ChatSendRules::Outcome ChatSendRules::send(const Channel& channel, const std::string& text, uint32_t level) {
    if (text.empty()) return Outcome::Nothing;
    // A level equal to the limit passes: with limit 3, level 3 may write and level 2 gets the
    // hint. The gate stands before the blank test, so a line of spaces gets the hint too.
    if (channel.type == ChatType::WOD && CityBuildings::maxLevel(BuildType::FORTRESS) < level) {
        HintView::hint(TypeTexts::word("tempWord397"));
        return Outcome::Refused;
    }
    if (blank(text)) return Outcome::Nothing;
    // Commands leave before the mask and the cool-down, so their text goes out unchanged and a
    // running cool-down does not hold them up.
    if (ChatNetLogic::isGmCommand(text)) {
        ChatNetLogic::gmCMD(text);
        return Outcome::Cleared;
    }
    const std::string masked = WordUtils::removeServerErrorCode(WordUtils::returnMaskText(text));
    if (CoolDownLogic::getInstance().doing(coolDownOf(channel.type))) {
        HintView::hint(TypeTexts::word("chat.error1"));
        return Outcome::Refused;
    }
    talk(channel, masked);
    return Outcome::Cleared;
}

}  // namespace game
