#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class GeneralCfgVo;
class GeneralsListVo;
class GeneralUnit;

// One general of the picker: its portrait, level and name, its bonus lines
// in two columns and a button. In choose mode (`_type` 0) the general now in
// the opener's slot is shown taken and cannot be chosen; in station mode
// (`_type` 1) the stationed general can be withdrawn and any other stationed,
// after a confirmation while a station hold-on runs. Its data is the type id.
class ChooseMilitaryDetailInfoListItem : public engine::JOpenListItem {
public:
    // Given the row's type id and its index.
    using Callback = std::function<void(uint32_t, int)>;
    static constexpr uint32_t CHOOSE = 0;
    static constexpr uint32_t STATION = 1;
    static constexpr double ROW_HEIGHT = 190;

    // `_type`: the row mode (CHOOSE or STATION) of the picker whose list makes the row.
    ChooseMilitaryDetailInfoListItem(double width, double height, uint32_t type, uint32_t preselected,
                                     Callback callback);
    ~ChooseMilitaryDetailInfoListItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }

    // The tile's or the button's tap.
    void onBtn();

    const std::shared_ptr<engine::JButton>& noobBtn() const { return _button; }
    const std::shared_ptr<engine::JTextField>& namesText() const { return _names; }
    const std::shared_ptr<engine::JTextField>& valuesText() const { return _values; }
    const std::shared_ptr<engine::JTextField>& titleText() const { return _nameText; }
    bool defenseBo() const { return _defenseBo; }
    const std::shared_ptr<GeneralsListVo>& record() const { return _record; }

    void dispose() override;

private:
    void choose();

    double _width, _height;
    uint32_t _type;
    uint32_t _preselected;
    Callback _callback;
    uint32_t _typeId = 0;
    bool _defenseBo = false;
    std::shared_ptr<GeneralsListVo> _record;
    std::shared_ptr<const GeneralCfgVo> _row;
    std::shared_ptr<GeneralUnit> _tile;
    std::shared_ptr<engine::JTextField> _nameText;
    std::shared_ptr<engine::JTextField> _names;
    std::shared_ptr<engine::JTextField> _values;
    std::shared_ptr<engine::JButton> _button;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
