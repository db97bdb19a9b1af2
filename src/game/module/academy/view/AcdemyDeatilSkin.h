#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaces/ITechUpdate.h"

namespace engine {
class JScrollContainer;
}

namespace rt {
class Quad;
}

namespace game {

class AcdemyDeatilItem;

// The tree of one research category: every research of it at its grid cell
// (three columns, rows from the top), under a black cover at alpha 0.5
// while the category is not open yet (`noOpen`, set before `type`). The
// tree is built on the first `type` only. A research update redraws every
// node; a tap on one opens its research panel.
class AcdemyDeatilSkin : public PanelBaseSkin, public ITechUpdate {
public:
    static constexpr int COLUMNS = 3;

    AcdemyDeatilSkin();

    void setNoOpen(bool value) { _noOpen = value; }
    bool noOpen() const { return _noOpen; }
    void setType(uint32_t category);
    uint32_t type() const { return _type; }
    void update(uint32_t techId) override;

    const std::vector<std::shared_ptr<AcdemyDeatilItem>>& nodes() const { return _nodes; }
    const std::shared_ptr<rt::Quad>& cover() const { return _cover; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void buildTree();

    bool _noOpen = false;
    bool _built = false;
    uint32_t _type = 0;
    std::shared_ptr<engine::JScrollContainer> _page;
    std::vector<std::shared_ptr<AcdemyDeatilItem>> _nodes;
    std::shared_ptr<rt::Quad> _cover;
};

}  // namespace game
