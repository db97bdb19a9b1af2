/*
 * Holds the picked count for each troop type and keeps the rows in step with it. The counts live
 * in _values, shared with the rows and matched to _types by position. Methods that change many
 * counts write _values, show them in the rows and then report once through recount().
 */
#include "game/module/map/country/view/buildUI/ChooseArmyList.h"

#include <algorithm>

#include "game/common/ChooseArmyRules.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/module/map/country/view/buildUI/ChooseArmyListItem.h"

namespace game {

ChooseArmyList::ChooseArmyList(double width, double height, engine::JOpenListItemFactory,
                               uint32_t maxItemInstance)
    // Rows reach the recount and the cap through the list, so a row made later works with the latest of both.
    : engine::JList(
          width, height, [this] { return makeRow(); }, maxItemInstance) {}

std::shared_ptr<engine::JOpenListItem> ChooseArmyList::makeRow() {
    return engine::JOpenListItem::create<ChooseArmyListItem>(
        _values, [this] { recount(); }, _maxTotal);
}

// Silent while stored counts are being shown, as setting a row's value can call back here. The
// callback is copied so that it may replace or clear _changeValue while it runs.
void ChooseArmyList::recount() {
    if (_showing) return;
    if (_changeValue) {
        auto fun = _changeValue;
        fun();
    }
}

// Counts stay with their position: 5, 7 resized for three types becomes 5, 7, 0. The resize
// precedes setDatas, so rows find an entry.
void ChooseArmyList::setArmyTypes(const std::vector<uint32_t>& types) {
    _types = types;
    _values->resize(types.size(), 0u);
    std::vector<std::any> values(types.begin(), types.end());
    setDatas(std::move(values));
    showStoredCounts();
}

std::shared_ptr<ChooseArmyListItem> ChooseArmyList::row(int index) const {
    return std::dynamic_pointer_cast<ChooseArmyListItem>(getItemByIndex(index));
}

// Sets the cap for present and later rows; the stored counts are not touched.
void ChooseArmyList::changeMaxTotal(uint32_t cap) {
    _maxTotal = cap;
    for (const auto& item : items())
        if (auto made = std::dynamic_pointer_cast<ChooseArmyListItem>(item)) made->setMaxTotal(cap);
}

void ChooseArmyList::updateShowItems() {
    engine::JList::updateShowItems();
    showStoredCounts();
}

void ChooseArmyList::showStoredCounts() {
    if (_showing) return;
    // A reused row shows its own entry's count; the rows' recounts wait for the caller's.
    _showing = true;
    for (const auto& item : items())
        if (auto made = std::dynamic_pointer_cast<ChooseArmyListItem>(item)) {
            made->setMaxTotal(_maxTotal);
            const int at = made->index();
            if (at >= 0 && static_cast<size_t>(at) < _values->size())
                made->setValue((*_values)[static_cast<size_t>(at)]);
        }
    _showing = false;
}

void ChooseArmyList::maxArmy(uint32_t cap) {
    std::vector<uint32_t> owned;
    // A negative stock becomes 0 before the cast; -1 would otherwise turn into 4294967295.
    for (uint32_t type : _types)
        owned.push_back(static_cast<uint32_t>(std::max(0, ArmyInfoData::getInstance().getDataById(type))));
    ChooseArmyRules::fillMax(*_values, owned, cap);
    showStoredCounts();
    recount();
}

void ChooseArmyList::changeMaxArmy(uint32_t cap) {
    ChooseArmyRules::cutBack(*_values, cap);
    showStoredCounts();
    recount();
}

bool ChooseArmyList::isHasChooseArmy() const {
    return std::any_of(_values->begin(), _values->end(), [](uint32_t value) { return value > 0; });
}

// Types without a pick are left out: types 3, 8, 9 with counts 0, 20, 5 give two entries, 8 with
// 20 and 9 with 5.
std::vector<MapArmyVo> ChooseArmyList::armyVos() const {
    std::vector<MapArmyVo> vos;
    for (size_t i = 0; i < _types.size() && i < _values->size(); ++i)
        if ((*_values)[i] != 0) vos.push_back(MapArmyVo{_types[i], (*_values)[i]});
    return vos;
}

// Dropped first, so a recount during teardown reports to nobody.
void ChooseArmyList::dispose() {
    _changeValue = nullptr;
    engine::JList::dispose();
}

}  // namespace game
