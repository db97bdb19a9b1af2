/*
 * Builds a room's preview line; speaker id 0, not an empty text, selects the fixed words.
 */
#include "game/data/vo/chat/ChatRoomListVo.h"

#include "game/data/type/TypeTexts.h"

namespace game {

std::string ChatRoomListVo::getWord() const {
    if (idTalker == 0) return TypeTexts::word("tempWord244") + TypeTexts::word("tempWord46");
    return (szInitials.empty() ? "" : "[" + szInitials + "]") + szTalkerName + "\n" + szText;
}

}  // namespace game
