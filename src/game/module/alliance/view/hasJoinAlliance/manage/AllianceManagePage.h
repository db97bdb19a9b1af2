#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/module/alliance/interfaces/IAllianceManagePage.h"

namespace engine {
class JOpenList;
}

namespace game {

// Hub page 8: the management entries open to the player's rank, rebuilt
// when a leader transfer changes it (IAllianceManagePage).
class AllianceManagePage : public engine::ViewBaseSkin, public IAllianceManagePage {
public:
    // The rank the menu was last built for; the rows read it.
    static inline int32_t rankLevel = 0;

    AllianceManagePage(double width, double height);
    ~AllianceManagePage() override;

    // Rebuilds the rows for the player's rank.
    void update() override;

    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    void dispose() override;

private:
    bool _registered = false;
    std::shared_ptr<engine::JOpenList> _list;
};

}  // namespace game
