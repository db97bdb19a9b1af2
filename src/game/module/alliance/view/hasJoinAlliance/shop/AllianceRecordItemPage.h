#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace engine {
class JTextField;
}

namespace game {

// The column heads of a shop record: three texts at the thirds of the width on a red band.
class AllianceRecordItemPage : public rt::Sprite {
public:
    static constexpr double HEIGHT = 44;

    // The heads of the contribution totals and of the purchase record.
    static std::vector<std::string> totalItemList();
    static std::vector<std::string> buyRecordItemList();

    AllianceRecordItemPage(const std::vector<std::string>& heads, double width);

    double numY() const { return HEIGHT; }
    const std::vector<std::shared_ptr<engine::JTextField>>& heads() const { return _heads; }

private:
    std::vector<std::shared_ptr<engine::JTextField>> _heads;
};

}  // namespace game
