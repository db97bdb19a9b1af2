#pragma once

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ICountryMarchOwnerAdd.h"
#include "game/module/map/country/interfaces/ICountryMarchOwnerDisappare.h"
#include "game/module/map/country/interfaces/ICountryMarchOwnerUpdate.h"

namespace game {

// While the country map runs, keeps the follow pop-up in step with the
// player's own marches: follows a march just sent once the server reports it
// going, refreshes the pop-up, and closes it when the followed march stops
// going or vanishes. The scene registers it at each start and drops it at
// each stop.
class CountryRenderLogic : public ICountryMarchOwnerAdd,
                           public ICountryMarchOwnerUpdate,
                           public ICountryMarchOwnerDisappare {
public:
    static CountryRenderLogic& getInstance();

    void setup();
    void dispose();

    // How far above the centre of a view `viewHeight` high the followed army
    // stands so that the follow pop-up leaves it clear: 0 without a pop-up
    // on a stage or where the centre is clear of it already.
    static double followLift(double viewHeight);
    // Room kept between the army's foot and the pop-up's top: the lower part of its figure and a gap.
    static constexpr double FOLLOW_CLEARANCE = 40;

    void addOwnerMarch(const MapMarchDataReceiveVo& march) override;
    void updateOwnerMarch(const MapMarchDataReceiveVo& march) override;
    void disappareOwnerMarch(const MapMarchDisappareReceiveVo& removal) override;

private:
    CountryRenderLogic() = default;
    InterFaceRegistration _registration;
};

}  // namespace game
