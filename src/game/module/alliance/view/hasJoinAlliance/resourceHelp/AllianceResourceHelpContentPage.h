#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IMarketExist.h"
#include "game/interfaces/IMarketPlace.h"

namespace game {

class MarketMemberList;

// Hub page 7, resource help: as the marketplace panel's member list, and
// only for a city with a finished marketplace; without one the page stays
// empty and listens to nothing. The hub asks for the members before it
// builds the page.
class AllianceResourceHelpContentPage : public engine::ViewBaseSkin,
                                        public IMarketPlace,
                                        public IMarketExist {
public:
    static constexpr uint32_t MARKET_TYPE = 10;

    AllianceResourceHelpContentPage(double width, double height);

    void update() override;
    void updateMarketExist() override;
    // Null without a marketplace.
    const std::shared_ptr<MarketMemberList>& members() const { return _members; }

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<MarketMemberList> _members;
    InterFaceRegistration _registration;
};

}  // namespace game
