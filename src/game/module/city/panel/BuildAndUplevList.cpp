/*
 * Turns a level row into an ordered list of keys, and the keys into rows that then fill themselves
 * from that same level row. The flag set by setIsConOk picks between prerequisite keys and cost
 * keys, so it has to be set before setStaticVo. isReOk asks the rows themselves, so its answer
 * belongs to the level row set last.
 */
#include "game/module/city/panel/BuildAndUplevList.h"

#include <any>

#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/module/city/panel/BuildAndUplevItem.h"

namespace game {

BuildAndUplevList::BuildAndUplevList(double rowWidth)
    : engine::JOpenList([rowWidth] { return engine::JOpenListItem::create<BuildAndUplevItem>(rowWidth); }),
      _titleBgWidth(rowWidth) {
    setShowItemNum(10);
}

// A zero type or cost marks an unused slot and gives no row. With the prerequisites met, item type
// 0, wood 500, stone 0, mineral 20 and food 300 give 104, 106, 105.
std::vector<uint32_t> BuildAndUplevList::keysOf(const BuildUplevCfgVo& row, bool prerequisitesMet) {
    std::vector<uint32_t> keys;
    if (!prerequisitesMet) {
        for (uint32_t type : {row.prebuildtype1, row.prebuildtype2, row.prebuildtype3})
            if (type != 0) keys.push_back(type);
        return keys;
    }
    if (row.itemtype != 0) keys.push_back(row.itemtype);
    const std::pair<uint32_t, uint32_t> costs[] = {
        {104, row.spendwood}, {103, row.spendstone}, {106, row.spendmine}, {105, row.spendfood}};
    for (const auto& [key, cost] : costs)
        if (cost != 0) keys.push_back(key);
    return keys;
}

void BuildAndUplevList::setStaticVo(const std::shared_ptr<const BuildUplevCfgVo>& row) {
    _staticVo = row;
    // A null level row empties the list.
    _keys = row ? keysOf(*row, _showType) : std::vector<uint32_t>{};
    std::vector<std::any> values(_keys.begin(), _keys.end());
    // Sized to its rows while filled, so that every row is in use for the costs below.
    setVisibeRect(_titleBgWidth, 0);
    setDatas(std::move(values));
    for (const auto& item : rows()) item->setStaticVo(row);
    setVisibeRect(_titleBgWidth, double(maxVisibleHeight()));
}

std::vector<std::shared_ptr<BuildAndUplevItem>> BuildAndUplevList::rows() const {
    std::vector<std::shared_ptr<BuildAndUplevItem>> out;
    for (const auto& item : items())
        if (auto row = std::dynamic_pointer_cast<BuildAndUplevItem>(item)) out.push_back(row);
    return out;
}

// Looks at KIND_COST rows only, so a list without one, an empty list included, gives true.
bool BuildAndUplevList::isReOk() const {
    for (const auto& row : rows()) {
        const auto ok = row->okObj();
        if (ok.type == BuildAndUplevItem::KIND_COST && !ok.isOk) return false;
    }
    return true;
}

}  // namespace game
