/*
 * Turns one chat message into the markup shown by the ticker and the chat list. Both paths first
 * split on the system sender, whose text goes out unescaped, while player text is escaped. The
 * sender's name comes from one shared method, which checks the player's home kingdom at each call,
 * so the result can change with the signed-in player.
 */
#include "game/data/vo/chat/ChatVo.h"

#include "engine/utils/TimerUtils.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/text/ConfigTxtUtil.h"
#include "game/data/text/Utf8Text.h"
#include "game/data/type/ChatType.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/text/TextMarkup.h"

namespace game {

namespace {

// The first `limit` characters and "...", or the whole text when it fits;
// counted in characters, so a cut never splits one.
std::string cutForTicker(const std::string& text, size_t limit) {
    const auto chars = Utf8Text::chars(text);
    if (chars.size() <= limit) return text;
    // The offset of the first dropped character is the byte length to keep: at limit 30, a text of
    // 31 characters keeps 30 and gains the dots.
    return text.substr(0, chars[limit].offset) + "...";
}

}  // namespace

bool ChatVo::isOtherServer() const {
    const auto& player = CityData::player;
    // Without a player record home is 0, so a message with any nonzero kingdom counts as foreign.
    const uint32_t home = player ? player->oldServerGroup : 0;
    return serverId != 0 && serverId != home;
}

std::string ChatVo::fullName() const {
    if (isSystem()) return ConfigTxtUtil::operateStringToConfigTxt(std::to_string(nId));
    if (isOtherServer()) return "{" + TypeTexts::serverName(serverId) + "}" + szName;
    return szName;
}

std::string ChatVo::systemText() const {
    return vipAct ? ConfigTxtUtil::operateStringToConfigTxt(szContents) : szContents;
}

std::string ChatVo::getOutWord(bool full) const {
    if (isSystem()) {
        // The server's own text keeps its markup.
        std::string line = fullName() + ": " + systemText();
        if (!full) line = cutForTicker(line, TICKER_CHARS);
        return "<font color='#ff0000'><i>" + line + "</i></font>";
    }
    std::string name = vip > 0 && vipAct ? "[VIP." + std::to_string(vip) + "]" + fullName() : fullName();
    std::string line = (szAllinaceFlag.empty() ? "" : "[" + szAllinaceFlag + "]") + name + ": " + szContents;
    // Cut before escaping, so the limit counts shown characters and no escape sequence is split.
    if (!full) line = cutForTicker(line, TICKER_CHARS);
    const char* open = type == ChatType::ALA ? "<font color='#00ff00'>" : "<font color='#ffffff'>";
    return open + rt::TextMarkup::escape(line) + "</font>";
}

std::string ChatVo::getWord(std::string_view vipColour) const {
    if (isSystem()) return "<font color='#ff0000'>" + fullName() + "\n" + systemText() + "</font>";
    // Escaped before the VIP mark is added, because that mark's own font tag must stay markup.
    std::string name = rt::TextMarkup::escape(fullName());
    if (vip > 0 && vipAct)
        name = "<font color='" + std::string(vipColour) + "'>[VIP." + std::to_string(vip) + "]</font>" + name;
    const std::string tag = szAllinaceFlag.empty() ? "" : "[" + rt::TextMarkup::escape(szAllinaceFlag) + "]";
    return tag + name + "\n" + rt::TextMarkup::escape(szContents);
}

std::string ChatVo::age() const {
    const double now = static_cast<double>(HeartBeat::getInstance().systemDate());
    // Seconds become milliseconds to match the clock; the double factor keeps the product from
    // wrapping at 32 bits.
    return engine::TimerUtils::getCurrentCompare(now, nSendTime * 1000.0);
}

std::string ChatVo::getTime() const {
    return "<font color='#ac2c2c'>" + age() + "</font>";
}

}  // namespace game
