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
// (three columns, rows from the top), joined by a line from the node of
// each cell that its `arrows` name (down, across, down, with a dot on the node's top
// edge), lit while the node's prerequisites are met and grey otherwise;
// under a black cover at alpha 0.5 while the category is not open yet
// (`noOpen`, set before `type`). The tree is built on the first `type`
// only. A research update redraws every node and link; a tap on a node
// opens its research panel.
class AcdemyDeatilSkin : public PanelBaseSkin, public ITechUpdate {
public:
    static constexpr int COLUMNS = 3;
    static constexpr uint32_t LINK_MET = 0xE8C25A, LINK_UNMET = 0x8A8A8A;

    // The pieces of one link and the node it leads to.
    struct Link {
        size_t node = 0;
        std::vector<std::shared_ptr<rt::Quad>> pieces;
    };

    AcdemyDeatilSkin();

    void setNoOpen(bool value) { _noOpen = value; }
    bool noOpen() const { return _noOpen; }
    void setType(uint32_t category);
    uint32_t type() const { return _type; }
    void update(uint32_t techId) override;

    const std::vector<std::shared_ptr<AcdemyDeatilItem>>& nodes() const { return _nodes; }
    const std::vector<Link>& links() const { return _links; }
    const std::shared_ptr<rt::Quad>& cover() const { return _cover; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void buildTree();
    void buildLinks(double column);
    void colourLinks();

    bool _noOpen = false;
    bool _built = false;
    uint32_t _type = 0;
    std::shared_ptr<engine::JScrollContainer> _page;
    std::vector<std::shared_ptr<AcdemyDeatilItem>> _nodes;
    std::vector<Link> _links;
    std::shared_ptr<rt::Quad> _cover;
};

}  // namespace game
