#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class MoreUnit;

// The menu's grid: one cell per entry, named "moreUnit_" and its position,
// in rows of five with margins of 20; it scrolls when the rows are taller
// than the page. A tap on a cell opens what its entry opens.
class MorePage : public engine::JScrollContainer {
public:
    static constexpr int COLUMNS = 5;
    static constexpr double MARGIN = 20;
    static constexpr double ROW_GAP = 10;
    static constexpr const char* CELL_PREFIX = "moreUnit_";

    MorePage(double width, double height);

    const std::vector<std::shared_ptr<MoreUnit>>& cells() const { return _cells; }

    void dispose() override;

private:
    void onCell(size_t position);

    std::vector<std::shared_ptr<MoreUnit>> _cells;
    std::vector<std::function<void()>> _openers;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
