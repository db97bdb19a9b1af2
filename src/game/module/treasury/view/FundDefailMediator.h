#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class FundDefailSkin;

// The detail panel of one bank plan over `FundDefailSkin`; a fresh one for
// every tap on a plan row. The bank's answer closes it after an accepted
// deposit or take-out.
class FundDefailMediator : public BuildingMediator {
public:
    FundDefailMediator();
    explicit FundDefailMediator(std::shared_ptr<FundDefailSkin> view);

    void setBuildingData(BuildDataVo* value) override;
    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    // The plan shown.
    void setData(uint32_t id);
    const std::shared_ptr<FundDefailSkin>& fundView() const { return _fundView; }

    void dipsose() override;

private:
    std::shared_ptr<FundDefailSkin> _fundView;
};

}  // namespace game
