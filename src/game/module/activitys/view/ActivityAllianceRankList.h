#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"

namespace engine {
class JList;
}

namespace game {

// The whole alliance ranking as the store holds it, a row per place in
// order of first arrival.
class ActivityAllianceRankList : public engine::ViewBaseSkin {
public:
    static constexpr int GAP = 2;

    using ViewBaseSkin::ViewBaseSkin;

    const std::shared_ptr<engine::JList>& list() const { return _list; }
    // Shows the places the store holds now.
    void showStore();

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<engine::JList> _list;
};

}  // namespace game
