#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IMarketExist.h"
#include "game/interfaces/IMarketPlace.h"

namespace engine {
class JTextField;
}

namespace game {

class MarketMemberList;

// The marketplace's panel view under the building band: the alliance's
// other members, each with a help button that checks the member's market
// and, when it can receive a trade march, opens the resource sending
// window. Without an alliance a line asks the player to join one.
class MarketPlaceSkin : public BuildingBaseSkin, public IMarketPlace, public IMarketExist {
public:
    MarketPlaceSkin();

    void setBuildLevel(uint32_t value) { _buildLevel = value; }
    void setBuildType(uint32_t value) { _buildType = value; }
    uint32_t buildLevel() const { return _buildLevel; }
    void onHelp() override;

    void update() override;
    void updateMarketExist() override;

    const std::shared_ptr<MarketMemberList>& members() const { return _members; }
    const std::shared_ptr<engine::JTextField>& joinText() const { return _joinText; }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _buildLevel = 0;
    uint32_t _buildType = 0;
    std::shared_ptr<MarketMemberList> _members;
    std::shared_ptr<engine::JTextField> _joinText;
    InterFaceRegistration _registration;
};

}  // namespace game
