#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace rt {
class Scale9Image;
}

namespace game {

// The forge window: one page for its whole life, by type (the pages of
// `ForgeDetailStatic`), on its ground. The catalogue and the bag ask for
// the equipment list first when it has not arrived yet.
class ForgeDetailSkin : public PanelBaseSkin {
public:
    explicit ForgeDetailSkin(uint32_t type);

    uint32_t type() const { return _type; }
    const rt::DisplayObjectPtr& page() const { return _page; }

    void dispose() override;

protected:
    void initialize() override;

private:
    // The width the bag page's tab row may take; 0 for no limit.
    double bagTabRoom() const;

    uint32_t _type;
    std::shared_ptr<rt::Scale9Image> _bg;
    rt::DisplayObjectPtr _page;
};

}  // namespace game
