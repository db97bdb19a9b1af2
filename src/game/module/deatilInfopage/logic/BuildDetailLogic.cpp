/*
 * Answers queries on the static tables and keeps no state of its own: each call fetches
 * MyStaticData::current() afresh and gives null or an empty list when there is none. A caller
 * first finds the page row by subject and kind, then passes that row's id to the other queries.
 * The three level queries share entries(), which filters by page and special value.
 */
#include "game/module/deatilInfopage/logic/BuildDetailLogic.h"

#include "game/configs/database/vo/BuildDetailLevAddCfgVo.h"
#include "game/configs/database/vo/BuildDetailsCfgVo.h"
#include "game/data/MyStaticData.h"

namespace game {
namespace {

constexpr const char* NONE = "0";

// Missing keys are dropped and the gap closes: "a", "0", "b" gives "a", "b". A position in the
// result is therefore not the column number in the table row.
std::vector<std::string> present(std::initializer_list<const std::string*> keys) {
    std::vector<std::string> out;
    for (const std::string* key : keys)
        if (*key != NONE && !key->empty()) out.push_back(*key);
    return out;
}

}  // namespace

BuildDetailLogic& BuildDetailLogic::getInstance() {
    static BuildDetailLogic instance;
    return instance;
}

std::shared_ptr<const BuildDetailsCfgVo> BuildDetailLogic::getBuildDetailsCfgVo(uint32_t subject,
                                                                                uint32_t bot) const {
    auto data = MyStaticData::current();
    if (!data) return nullptr;
    // Subject and kind are not the table's key, so the rows are scanned in order and the first
    // match wins.
    for (const auto& entry : data->buildDetails)
        if (entry.row->typeId == subject && entry.row->bot == bot) return entry.row;
    return nullptr;
}

std::vector<std::string> BuildDetailLogic::getRankArr(uint32_t page) const {
    auto data = MyStaticData::current();
    auto row = data ? data->buildDetails.get(page) : nullptr;
    if (!row) return {};
    return present({&row->rankname1, &row->rankname2, &row->rankname3, &row->rankname4});
}

std::vector<BuildDetailLogic::Entry> BuildDetailLogic::entries(uint32_t page, uint32_t special) const {
    std::vector<Entry> out;
    auto data = MyStaticData::current();
    if (!data) return out;
    for (const auto& entry : data->buildLevDetail) {
        const BuildDetailLevAddCfgVo& row = *entry.row;
        // In this table typeId holds the page id, whereas in buildDetails it holds the subject.
        if (row.typeId != page || row.special != special) continue;
        out.push_back({std::to_string(row.lev), present({&row.rank0, &row.rank1, &row.rank2, &row.rank3})});
    }
    return out;
}

std::vector<BuildDetailLogic::Entry> BuildDetailLogic::getDetailLevArr(uint32_t page) const {
    return entries(page, SPECIAL_ORDINARY);
}

std::vector<BuildDetailLogic::Entry> BuildDetailLogic::getDetailSpecialLevArr(uint32_t page) const {
    return entries(page, SPECIAL_ROW);
}

// Each row stores only the top level of its range. Rows with 5, 10 and 11 become "1~5", "6~10" and
// "11", the last unchanged because it directly follows 10. This relies on the rows being in
// ascending level order.
std::vector<BuildDetailLogic::Entry> BuildDetailLogic::getDetailPrisonLevArr(uint32_t page) const {
    std::vector<Entry> out = entries(page, SPECIAL_RANGE);
    uint32_t previous = 0;
    for (Entry& entry : out) {
        // The number is read before the label is overwritten, as the next row's range starts from
        // it.
        const uint32_t level = uint32_t(std::stoul(entry.level));
        if (previous + 1 != level) entry.level = std::to_string(previous + 1) + "~" + std::to_string(level);
        previous = level;
    }
    return out;
}

}  // namespace game
