#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/configs/database/vo/ConfigPairs.h"
#include "game/customUI/unit/ChooseArmyRowItem.h"

namespace rt {
class Image;
class Quad;
}  // namespace rt

namespace engine {
class JTextField;
}  // namespace engine

namespace game {

class ChooseUint;

// One troop type a stage allows, in the checkpoint troop chooser: picture,
// name, a slider and a box with the count. All rows share one list of
// counts and one cap: a row keeps at most the cap less what the others hold
// (own troops play no part). A type whose research is unknown or running is
// locked: covered, with no slider. Its data is the entry's index.
class ChooseMilitaryListItem : public ChooseArmyRowItem {
public:
    static constexpr double ROW_HEIGHT = 96;

    // What the chooser writes before it fills the list: the march cap (the
    // sliders' maximum and the limit of all counts together), the stage's
    // troop entries and their counts.
    struct Shared {
        uint32_t typeMax = 0;
        std::vector<CfgArmyNum> ownerList;
        std::vector<uint32_t> values;
    };

    ChooseMilitaryListItem(double width, std::shared_ptr<Shared> shared, std::function<void()> changeValue);
    ~ChooseMilitaryListItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    uint32_t armyId() const { return _armyId; }
    bool locked() const { return _locked; }

    const std::shared_ptr<engine::JTextField>& nameText() const { return _nameText; }
    const std::shared_ptr<ChooseUint>& icon() const { return _icon; }

protected:
    std::vector<uint32_t>* counts() override { return _shared ? &_shared->values : nullptr; }
    uint32_t countCap() const override { return _shared ? _shared->typeMax : 0; }
    uint32_t ownLimit() const override;

private:
    void setLocked(bool value);

    double _width;
    std::shared_ptr<Shared> _shared;
    uint32_t _armyId = 0;
    bool _locked = false;
    std::shared_ptr<ChooseUint> _icon;
    std::shared_ptr<engine::JTextField> _nameText, _lockText;
    std::shared_ptr<rt::Quad> _cover;
    std::shared_ptr<rt::Image> _lock;
};

}  // namespace game
