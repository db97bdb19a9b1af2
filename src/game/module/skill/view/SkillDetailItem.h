#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/customUI/others/JSkillIcon.h"

namespace game {

// One node of a skill tree: the skill's picture (catalog/iconNum.img), its
// title, its level gauge "level/maximum" and the max-level mark, read from
// the learned skills when its id is set. A tap calls `onClick` with the node.
// Make it with `JUnit::create<SkillDetailItem>(catalog, iconNum, title, onClick)`.
class SkillDetailItem : public JSkillIcon {
public:
    using OnClick = std::function<void(SkillDetailItem&)>;

    explicit SkillDetailItem(std::string catalog = "", uint32_t iconNum = 0, std::string title = "",
                             OnClick onClick = {});

    uint32_t row = 0, col = 0;
    uint32_t maximum = 0;

    const std::string& catalog() const { return _catalog; }
    uint32_t iconNum() const { return _iconNum; }
    uint32_t id() const { return _id; }
    // Stores the id and shows that skill's learned level.
    void setId(uint32_t value);
    void update(uint32_t skillId) {
        if (skillId == _id) setId(skillId);
    }
    uint32_t level() const { return _level; }

    // The names-table text of a skill row's key, or the key itself without one.
    static std::string rowText(const std::string& key);

    // The anchors the connectors start and end at, whole and not negative.
    double lineX() const;
    double lineY() const;
    double line1X() const;
    double line2X() const;

    void dispose() override;

protected:
    void initilize() override;
    void onClickHandler() override;

private:
    std::string _catalog;
    uint32_t _iconNum;
    std::string _titleText;
    OnClick _onClick;
    uint32_t _id = 0;
    uint32_t _level = 0;
};

}  // namespace game
