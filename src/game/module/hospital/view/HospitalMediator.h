#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class HospitalSkin;

// The hospital's building panel: the common building panel over
// `HospitalSkin`, following the hospital's recovery job (type 7, sub-type 17).
class HospitalMediator : public BuildingMediator {
public:
    HospitalMediator();
    explicit HospitalMediator(std::shared_ptr<HospitalSkin> view);

    void updateProgress() override;
    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<HospitalSkin>& hospitalView() const { return _hospitalView; }

    // Puts the panel among the panels a tapped city slot opens, and gives the
    // count pop-up's treatment form its disband request.
    static void registerPanel();

    void dipsose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<HospitalSkin> _hospitalView;
};

}  // namespace game
