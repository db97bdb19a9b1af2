#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

// A row of the city hall's detail lists: its first cell on the left, its
// second on the right (cleared when the row has one cell), as wide as the
// list that makes it says.
class CentralDeatialFightListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 26, FONT_SIZE = 14;
    static constexpr uint32_t TEXT = 0xFFFFFF, BANDED_TEXT = 0x3A1E08;

    explicit CentralDeatialFightListItem(double width) : w(width) {}

    void initUI() override;
    // A list of one to three texts.
    void setData(const std::any& value) override;
    void clear() override;

    const std::shared_ptr<engine::JTextField>& txt() const { return _txt; }
    const std::shared_ptr<engine::JTextField>& valueTxt() const { return _valueTxt; }

    void dispose() override;

protected:
    static std::shared_ptr<engine::JTextField> text(double width);

    double w;
    std::shared_ptr<engine::JTextField> _txt;
    std::shared_ptr<engine::JTextField> _valueTxt;
};

}  // namespace game
