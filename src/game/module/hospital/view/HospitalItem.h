#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/module/barback/view/BarbackItem.h"

namespace engine {
class JTextField;
}

namespace game {

// A tile of the wounded list: the unit tile with the held count less the
// chosen count in its count line, and the chosen count in a red line above.
class HospitalItem : public BarbackItem {
public:
    // What a tap hands on.
    struct Tap {
        uint32_t id = 0;
        uint32_t num = 0;
        uint32_t recoverNum = 0;
        std::string name;
        size_t index = 0;
    };
    using TapCall = std::function<void(const Tap&)>;

    HospitalItem(std::shared_ptr<const ArmyTypeCfgVo> row, uint32_t held, uint32_t chosen, size_t index,
                 TapCall onTap);

    uint32_t numV() const { return _held; }
    uint32_t recoverNum() const { return _chosen; }
    size_t index() const { return _index; }
    void numb(uint32_t value);
    // The red line; it also becomes the chosen count (the count line follows).
    void recoverNumb(uint32_t value);
    const std::shared_ptr<engine::JTextField>& redText() const { return _redText; }
    void dolayout() override;
    // Narrows the red line to `width` when it is wider (tiles closer together than its plate).
    void fitRedLine(double width);

    void dispose() override;

protected:
    void initilize() override;

private:
    // The red line on its plate, `width` wide (0: the plate's own width).
    void makeRedLine(double width);

    uint32_t _held;
    uint32_t _chosen;
    size_t _index;
    TapCall _onHospitalTap;
    std::shared_ptr<engine::JTextField> _redText;
    double _plateHeight = 0;
};

}  // namespace game
