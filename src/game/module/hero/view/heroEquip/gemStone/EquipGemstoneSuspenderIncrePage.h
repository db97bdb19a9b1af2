#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JScrollContainer.h"

namespace game {

// The chosen gem's attributes, two to a line: the effect's name on the
// left, its value on the right.
class EquipGemstoneSuspenderIncrePage : public engine::JScrollContainer {
public:
    static constexpr double LINE_HEIGHT = 25, MARGIN = 25;

    EquipGemstoneSuspenderIncrePage(double width, double height);

    void update(uint32_t gemType);
    // The entries shown, in attribute order.
    const std::vector<std::shared_ptr<rt::DisplayObject>>& entries() const { return _entries; }

    void dispose() override;

private:
    void clearEntries();

    std::vector<std::shared_ptr<rt::DisplayObject>> _entries;
};

}  // namespace game
