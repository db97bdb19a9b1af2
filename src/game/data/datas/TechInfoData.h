#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/TechItemVo.h"

namespace game {

// The technologies researched in the academy. The list is absent until the
// first research reply and again after logout.
class TechInfoData : public IDataDispose, public DataStore<TechInfoData> {
public:
    using List = std::vector<std::shared_ptr<TechItemVo>>;

    // The record list, or null before the first reply.
    List* techList() { return _techList ? &*_techList : nullptr; }
    const List* techList() const { return _techList ? &*_techList : nullptr; }
    // The list, created empty when absent (the research reader's first step).
    List& createTechList();

    bool hasData() const { return _techList && !_techList->empty(); }
    std::shared_ptr<TechItemVo> getItem(uint32_t id) const;
    // The finished level: `level` without a running research, else one less
    // (never below 0); 0 for a technology not stored.
    uint32_t getItemLevel(uint32_t id) const;

    void dataDispose() override { _techList.reset(); }

private:
    friend class DataStore<TechInfoData>;
    TechInfoData() = default;

    std::optional<List> _techList;
};

}  // namespace game
