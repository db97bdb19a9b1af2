#pragma once

#include <memory>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Quad;
}

namespace game {

class CentralCityItem;

// The city overview under the city hall's header: six tiles of the army
// and the five resources (two columns, three rows) over the two lists of
// the buildings inside and outside the walls with their levels. It reads
// only the client stores, once at build and again every second.
class CentralCityPage : public engine::JScrollContainer {
public:
    static constexpr double TILE_HEIGHT = 146;
    static constexpr double LINE = 2;

    CentralCityPage(double width, double height);
    ~CentralCityPage() override;

    // Reads every source again and refills the eight tiles.
    void update();

    // Army, food, coins, wood, stone, ore.
    const std::vector<std::shared_ptr<CentralCityItem>>& list1() const { return _list1; }
    // Inside the walls, outside the walls.
    const std::vector<std::shared_ptr<CentralCityItem>>& list2() const { return _list2; }

    void dispose() override;

private:
    void layout();

    double _width;
    std::vector<std::shared_ptr<CentralCityItem>> _list1;
    std::vector<std::shared_ptr<CentralCityItem>> _list2;
    std::vector<std::shared_ptr<rt::Quad>> _lines;
    rt::ScopedListener _tickListener;
};

}  // namespace game
