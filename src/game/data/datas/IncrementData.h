#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/ItemAddEffectVo.h"

namespace game {

// The active item buffs, one per item type, as the item-effect messages
// report them. A buff's meaning comes from the "item" row of its item type;
// a buff without a row counts for no effect and no item class.
class IncrementData : public IDataDispose, public DataStore<IncrementData> {
public:
    // The buffs whose picture the buff indicator prefers, in this order.
    static constexpr std::array<uint32_t, 4> TOP_INCREMENT{510001, 510002, 510003, 510004};
    static constexpr uint32_t PEACE_SORT = 304;
    static constexpr uint32_t PEACE_EFFECT = 2401;

    // Stores `vo` under its item type, replacing the buff stored there.
    void update(const ItemAddEffectVo& vo);
    void remove(const ItemAddEffectVo& vo);
    // Forgets every buff: a full listing takes the place of what was held.
    void clear() { _effects.clear(); }
    // The buff of that item type, or null.
    std::shared_ptr<const ItemAddEffectVo> getTopEffect(uint32_t itemType) const;
    // A buff whose item row has that class and effect type, or null.
    std::shared_ptr<const ItemAddEffectVo> getOne(uint32_t sort, uint32_t effect) const;
    // The buffs' total of an effect type in percent: the sum of their values
    // (hundredths of a percent) divided by 100.
    double getTotalEffevtValue(uint32_t effect) const;
    // Under a peace shield (a buff of class 304 with effect 2401).
    bool isInPeace() const { return getOne(PEACE_SORT, PEACE_EFFECT) != nullptr; }
    // The icon address of the first top buff that has a record and an item row; "" when none.
    std::string buffIcon() const;

    size_t size() const { return _effects.size(); }

    void dataDispose() override { clear(); }

private:
    friend class DataStore<IncrementData>;
    IncrementData() = default;

    std::map<uint32_t, std::shared_ptr<ItemAddEffectVo>> _effects;
};

}  // namespace game
