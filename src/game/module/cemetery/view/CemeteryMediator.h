#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"
#include "game/net/core/UInt64.h"

namespace game {

class CemeterySkin;

// The cemetery's building panel over `CemeterySkin`. For the own city (id 0
// or the own city id) it asks for the own graveyard (5121 action 1); for
// another player's id it asks that player's profile for its graveyard (5114
// action 2), shown read-only. The cemetery is neither upgraded nor
// demolished here: both buttons and the upgrade area are hidden.
class CemeteryMediator : public BuildingMediator {
public:
    explicit CemeteryMediator(const UInt64& playerId = UInt64());

    void setBuildingData(BuildDataVo* value) override;
    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    // Asks for the graveyard of that id, as on opening.
    void setId(const UInt64& value);
    const UInt64& id() const { return _id; }
    const std::shared_ptr<CemeterySkin>& cemeteryView() const { return _cemeteryView; }

    // Puts the panel among the panels a tapped city slot opens.
    static void registerPanel();

    void dipsose() override;

protected:
    void initialize() override;

private:
    void requestList() const;

    UInt64 _id;
    std::shared_ptr<CemeterySkin> _cemeteryView;
};

}  // namespace game
