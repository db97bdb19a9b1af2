#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/customUI/unit/ChooseArmyRowItem.h"

namespace engine {
class JTextField;
}  // namespace engine

namespace game {

class ChooseUint;

// One troop type of the send-troops list: its picture and name, the troops
// that stay at home, a slider and a box with the count that goes. The count
// is written into the vector the list shares with every row, at the row's
// index, held within the cap less every other entry's count; after each
// change the panel's recount runs. Its data is the army type id.
class ChooseArmyListItem : public ChooseArmyRowItem {
public:
    // The slider's maximum until the row has data.
    static constexpr double DEFAULT_MAXIMUM = 100000;
    static constexpr double ROW_HEIGHT = 110;

    ChooseArmyListItem(std::shared_ptr<std::vector<uint32_t>> values, std::function<void()> changeValue,
                       uint32_t maxTotal);
    ~ChooseArmyListItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void setMaxTotal(uint32_t cap) { _maxTotal = cap; }
    uint32_t maxTotal() const { return _maxTotal; }
    uint32_t armyType() const { return _armyType; }
    uint32_t owned() const;

    const std::shared_ptr<engine::JTextField>& homeText() const { return _homeText; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _nameText; }
    const std::shared_ptr<ChooseUint>& icon() const { return _icon; }

protected:
    std::vector<uint32_t>* counts() override { return _values.get(); }
    uint32_t countCap() const override { return _maxTotal; }
    uint32_t ownLimit() const override { return owned(); }
    // The troops that stay at home.
    void showKept(uint32_t kept, uint32_t limit) override;

private:
    std::shared_ptr<std::vector<uint32_t>> _values;
    uint32_t _maxTotal;
    uint32_t _armyType = 0;
    std::shared_ptr<ChooseUint> _icon;
    std::shared_ptr<engine::JTextField> _nameText;
    std::shared_ptr<engine::JTextField> _homeText;
};

}  // namespace game
