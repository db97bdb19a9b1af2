#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/world/interfaces/ISGScore.h"

namespace engine {
class JList;
}

namespace game {

class TitleRed;

// The war ranking: the player's own standing on a red ribbon and the
// kingdoms by war points, best first.
class WorldWarRankSkin : public PanelBaseSkin, public ISGScore {
public:
    WorldWarRankSkin();

    void updateSGScore(const ServerGroupScoreReceiveVo& score) override;

    const std::shared_ptr<TitleRed>& ribbon() const { return _ribbon; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<TitleRed> _ribbon;
    std::shared_ptr<engine::JList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
