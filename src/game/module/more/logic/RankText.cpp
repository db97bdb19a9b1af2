/*
 * Turns ranking ids, values and places into display text, and list indexes into ranking ids.
 */
#include "game/module/more/logic/RankText.h"

#include "game/data/type/TypeTexts.h"

namespace game {

bool RankText::isRate(uint32_t rankingId) {
    return rankingId == 6 || rankingId == 8 || rankingId == 106 || rankingId == 108;
}

std::string RankText::rankingName(bool isUser, uint32_t rankingId) {
    // Player ranking 1 uses key suffix 100 and ranking 20 uses 119; below, alliance ranking 101
    // uses 100.
    if (isUser)
        return TypeTexts::word("more.singleNameRank.singeleNameRank" + std::to_string(99 + rankingId));
    return TypeTexts::word("more.singleNameAllianceRank.singeleNameAllianceRank" +
                           std::to_string(rankingId - 1));
}

std::string RankText::leader(const std::string& initials, const std::string& name) {
    return initials.empty() ? name : "[" + initials + "]" + name;
}

std::string RankText::value(uint32_t rankingId, UInt64 value) {
    const uint64_t whole = value.value();
    if (!isRate(rankingId)) return std::to_string(whole);
    std::string text = std::to_string(whole / 10000);
    uint64_t fraction = whole % 10000;
    if (fraction == 0) return text;
    std::string digits = std::to_string(fraction);
    // Restores the leading zeros lost in the conversion: 10050 leaves 50, padded to "0050" and
    // trimmed to give "1.005" instead of "1.5". The fraction is not zero here, so the trimming
    // stops at a digit.
    digits.insert(0, 4 - digits.size(), '0');
    while (digits.back() == '0') digits.pop_back();
    return text + "." + digits;
}

std::string RankText::ownPlace(uint32_t place) {
    if (place == 888888) return TypeTexts::word("more.noRank");
    if (place == 999999) return TypeTexts::word("no");
    return std::to_string(place);
}

uint32_t RankText::requestedRanking(bool isUser, uint32_t index) {
    // Player indexes 0 to 19 and alliance indexes 100 to 114 are valid. The largest index wraps to
    // 0, which both ranges refuse.
    const uint32_t id = index + 1;
    if (isUser) return isUserRanking(id) ? id : 0;
    return isAllianceRanking(id) ? id : 0;
}

}  // namespace game
