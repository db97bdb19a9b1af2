#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/vo/titleOperation/TitleOperationInfoVo.h"

namespace game {

class TitleOperationCfgVo;

// The titles granted by the king, by title id in arrival order. A holder
// holds one title: a title new to the store takes its holder's other title away.
class TitleOperationInfoData : public IDataDispose, public DataStore<TitleOperationInfoData> {
public:
    using Title = std::shared_ptr<TitleOperationInfoVo>;
    // An effect slot of a title row: its type (0 for none) and its value.
    using Effect = std::pair<uint32_t, uint32_t>;

    // The row's eight effect slots, in column order.
    static std::array<Effect, 8> effects(const TitleOperationCfgVo& row);

    // A new title first drops the holder's first listed title; a listed one
    // is replaced in place.
    void update(const Title& vo);
    // Drops the first title of that holder; nothing when none.
    void removeOne(uint32_t idOwner);
    void clear() { _titles.clear(); }
    Title getVo(uint32_t idTitle) const { return _titles.get(idTitle); }
    const std::vector<uint32_t>& list() const { return _titles.keys(); }
    // The player's own titles' bonus for that effect, in percent: the values
    // of their configured effects of that type, summed, over 100.
    double getTotalEffevtValue(uint32_t effectType) const;

    void dataDispose() override { clear(); }

private:
    friend class DataStore<TitleOperationInfoData>;
    TitleOperationInfoData() = default;

    // The first listed title of that holder, or none.
    std::optional<uint32_t> titleOf(uint32_t idOwner) const;

    KeyedList<uint32_t, TitleOperationInfoVo> _titles;
};

}  // namespace game
