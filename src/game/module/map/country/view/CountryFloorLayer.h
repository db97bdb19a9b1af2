#pragma once

#include "engine/isolib/IsoLayer2.h"

namespace game {

// The ground of the country map: a pooled tile for every non-empty cell
// that enters the kit's window, given back when it leaves.
class CountryFloorLayer : public engine::IsoLayer2 {
public:
    explicit CountryFloorLayer(const std::shared_ptr<engine::IsoMap>& map) : IsoLayer2(map) {}

    // The cells on view, their diamonds grown to meet without seams at the zoom shown.
    void update() override;

protected:
    std::shared_ptr<engine::IIsoDisplayObject> getIsoDisplayObject(uint32_t data) override;
    void putIsoDisplayObject(const std::shared_ptr<engine::IIsoDisplayObject>& displayObject) override;

private:
    double _grownBy = 0;
};

}  // namespace game
