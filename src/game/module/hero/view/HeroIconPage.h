#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JIcon;
}
namespace rt {
class Image;
}

namespace game {

// The scrolling grid of icons to choose from, three to a row: the hero
// portraits (type 1, the hero's own one highlighted) or the "iconChoose"
// rows of another type (the alliance's icon highlighted); the first cell
// when none matches. A tap moves the highlight and sends a bubbling "change"
// whose data is the row's id (uint32_t).
class HeroIconPage : public engine::JScrollContainer {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr double CELL = 96, GAP = 5;

    HeroIconPage(double width, double height, uint32_t type);
    ~HeroIconPage() override;

    const std::vector<uint32_t>& ids() const { return _ids; }
    const std::vector<std::shared_ptr<engine::JIcon>>& cells() const { return _cells; }
    int currentIndex() const { return _current; }
    void choose(size_t index);

    void dispose() override;

private:
    uint32_t _type;
    std::vector<uint32_t> _ids;
    std::vector<std::shared_ptr<engine::JIcon>> _cells;
    std::shared_ptr<rt::Image> _highlight;
    int _current = -1;
    std::vector<rt::ScopedListener> _taps;
};

}  // namespace game
