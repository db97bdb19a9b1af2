#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/more/interfaces/IRankDeatil.h"

namespace engine {
class JList;
}

namespace game {

class TitleRed;

// One ranking: a ribbon with the player's own place ("no place yet" until
// the ranking arrives) over the list of its lines in the server's order.
class RankDeatilSkin : public PanelBaseSkin, public IRankDeatil {
public:
    static constexpr double RIBBON_HEIGHT = 50;
    static constexpr double LIST_SHORTER = 80;

    // The ranking shown (its id), which its lines' values follow.
    explicit RankDeatilSkin(uint32_t indexId) : _indexId(indexId) {}

    const std::shared_ptr<TitleRed>& ribbon() const { return _ribbon; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void updateRankDeatil(uint32_t ownPlace) override;

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _indexId;
    std::shared_ptr<TitleRed> _ribbon;
    std::shared_ptr<engine::JList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
