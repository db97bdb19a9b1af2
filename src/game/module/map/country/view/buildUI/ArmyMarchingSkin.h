#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/country/interfaces/ICountryMarchOwnerDisappare.h"
#include "game/module/map/country/interfaces/ICountryMarchOwnerUpdate.h"

namespace engine {
class JTextField;
}

namespace game {

class ArmyMarchingList;
class TitleRed;

// The march queue: a header with the count of own marches out of the most
// the player may have out, one row per own march, and the empty-list text
// once a removal leaves none. Refreshed on every update or removal of an
// own march; a march added meanwhile shows at the next refresh.
class ArmyMarchingSkin : public PanelBaseSkin,
                         public ICountryMarchOwnerUpdate,
                         public ICountryMarchOwnerDisappare {
public:
    ArmyMarchingSkin();

    void update();
    void updateOwnerMarch(const MapMarchDataReceiveVo& march) override;
    void disappareOwnerMarch(const MapMarchDisappareReceiveVo& removal) override;

    const std::shared_ptr<ArmyMarchingList>& list() const { return _list; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _count; }
    const std::shared_ptr<engine::JTextField>& emptyText() const { return _empty; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<ArmyMarchingList> _list;
    std::shared_ptr<TitleRed> _ribbon;
    std::shared_ptr<engine::JTextField> _count;
    std::shared_ptr<engine::JTextField> _empty;
    InterFaceRegistration _registration;
};

}  // namespace game
