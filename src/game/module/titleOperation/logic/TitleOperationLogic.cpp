/*
 * Answers questions about titles from two sources: the static table for what a title is, and
 * TitleOperationInfoData for which titles are held. Until the static data is loaded, lookups give
 * null and the list is empty.
 */
#include "game/module/titleOperation/logic/TitleOperationLogic.h"

#include <algorithm>
#include <charconv>

#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/type/BuildEffectType.h"

namespace game {

std::vector<uint32_t> TitleOperationLogic::getList() {
    std::vector<uint32_t> ids;
    auto data = MyStaticData::current();
    if (!data) return ids;
    for (const auto& entry : data->titleoperation)
        if (entry.row && entry.row->id != KING) ids.push_back(entry.row->id);
    return ids;
}

std::shared_ptr<const TitleOperationCfgVo> TitleOperationLogic::getKingCfgVo() {
    auto data = MyStaticData::current();
    return data ? data->titleoperation.get(KING) : nullptr;
}

std::shared_ptr<const TitleOperationCfgVo> TitleOperationLogic::getCfgVo(uint32_t titleId) {
    auto data = MyStaticData::current();
    return data ? data->titleoperation.get(titleId) : nullptr;
}

// Accepts digits alone, so a sign, a space or an empty text gives no id, as does a number beyond
// 64 bits. Of the rest the low 32 bits are kept: "4294967297" gives 1.
std::optional<uint32_t> TitleOperationLogic::parsePlayerId(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    uint64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<uint32_t>(id & 0xFFFFFFFFu);
}

bool TitleOperationLogic::isHasUser(uint32_t titleId) {
    const auto& held = TitleOperationInfoData::getInstance().list();
    return std::find(held.begin(), held.end(), titleId) != held.end();
}

// Effects of type 0 are skipped, and the others all end in a semicolon, the last one included. An
// unknown title gives an empty text.
std::string TitleOperationLogic::workText(uint32_t titleId) {
    auto row = getCfgVo(titleId);
    if (!row) return "";
    std::string text;
    for (auto [type, value] : TitleOperationInfoData::effects(*row))
        if (type != 0) text += BuildEffectType::getEffectTypeDes(type, value) + ";";
    return text;
}

}  // namespace game
