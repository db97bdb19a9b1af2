#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IMarketPlace.h"

namespace game {

class MarketMemberList;

// Hub page 2, reinforcement: the alliance's other members, each with a
// button that sends troops to the member's city when its embassy has room.
// The hub asks for the members before it builds the page.
class AllianceReinforceContentPage : public engine::ViewBaseSkin, public IMarketPlace {
public:
    AllianceReinforceContentPage(double width, double height);

    void update() override;
    const std::shared_ptr<MarketMemberList>& members() const { return _members; }

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<MarketMemberList> _members;
    InterFaceRegistration _registration;
};

}  // namespace game
