#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/hero/interfaces/ISkilltree.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Sprite;
}

namespace game {

class GreenButton;
class SkillCfgVo;
class SkillDetailItem;

// One skill tree (class 1 the hero tree, 2 the monster tree) on a vertical
// scroll page: a description line, the nodes on the tree's grid with their
// connectors from their parents (lit while the node's prerequisites are
// met), and the tree's reset button. A node's tap opens its detail
// pop-over. Every successful skill reply redraws the nodes and connectors.
class SkillTreePage : public engine::JScrollContainer, public ISkilltree {
public:
    static constexpr uint32_t HERO_TREE = 1, MONSTER_TREE = 2;
    static constexpr double GAP = 40, TOP = 40, DES_HEIGHT = 35;

    // A connector bar from (x, y) along `length`, down or to the right.
    struct Bar {
        double x = 0, y = 0, length = 0;
        bool vertical = false;
        bool lit = false;
        bool operator==(const Bar&) const = default;
    };
    struct Joint {
        double x = 0, y = 0;
        bool lit = false;
        bool operator==(const Joint&) const = default;
    };

    SkillTreePage(double width, double height, uint32_t skillClass);
    ~SkillTreePage() override;

    void update() override;
    void onReset();
    void onNode(SkillDetailItem& node);

    uint32_t skillClass() const { return _skillClass; }
    const std::vector<std::shared_ptr<SkillDetailItem>>& nodes() const { return _nodes; }
    const std::vector<Bar>& bars() const { return _bars; }
    const std::vector<Joint>& joints() const { return _joints; }
    // Null for a tree without rows.
    const std::shared_ptr<GreenButton>& resetButton() const { return _reset; }

    void dispose() override;

private:
    void drawAll();
    void drawConnectors(size_t index);
    void heroConnector(const SkillDetailItem& child, const SkillDetailItem& parent, size_t entry);
    void monsterConnector(size_t index, const SkillDetailItem& child, const SkillDetailItem& parent,
                          size_t entry, size_t entries);
    void bar(double fx, double fy, double tx, double ty);
    void joint(double x, double y);
    void place(SkillDetailItem& node) const;

    double _width;
    uint32_t _skillClass;
    std::vector<std::shared_ptr<const SkillCfgVo>> _rows;
    std::vector<std::shared_ptr<SkillDetailItem>> _nodes;
    std::map<std::pair<uint32_t, uint32_t>, SkillDetailItem*> _grid;
    bool _lit = false;
    std::vector<Bar> _bars;
    std::vector<Joint> _joints;
    std::shared_ptr<rt::Sprite> _tree, _barLayer, _jointLayer;
    std::shared_ptr<GreenButton> _reset;
    rt::ScopedListener _resetTap;
    InterFaceRegistration _registration;
};

}  // namespace game
