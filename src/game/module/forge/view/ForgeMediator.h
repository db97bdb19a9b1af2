#pragma once

#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class ForgeEquipListPage;

// The forge panel. For now the common frame showing the catalogue's line
// chooser, the way into forging.
class ForgeMediator : public TitledFrameMediator {
public:
    ForgeMediator();

    const std::shared_ptr<ForgeEquipListPage>& equipListPage() const { return _page; }

    void dipsose() override;

private:
    std::shared_ptr<ForgeEquipListPage> _page;
};

}  // namespace game
