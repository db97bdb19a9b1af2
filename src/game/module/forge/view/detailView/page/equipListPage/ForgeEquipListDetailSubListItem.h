#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class ForgeUint;
class Jline;

// One band of ten hero levels: its level range and its pieces four to a
// line, each with its name (red while the hero is below its level) and, in
// green, how many times the materials in hand make it. A tap on a piece
// opens its order screen. Its data is the band's index.
class ForgeEquipListDetailSubListItem : public engine::JOpenListItem {
public:
    static constexpr uint32_t PER_LINE = 4;
    static constexpr uint32_t NAME_RED = 0xFF0000;
    // A light green: the count stands on the catalogue's dark blue (the dark green did not read there).
    static constexpr const char* MAKEABLE_COLOUR = "#8CE68C";

    ForgeEquipListDetailSubListItem(double width, uint32_t line,
                                    std::shared_ptr<const ForgeLogic::BandList> bands)
        : _width(width), _line(line), _bands(std::move(bands)) {}

    void setData(const std::any& value) override;
    void clear() override;
    const std::vector<std::shared_ptr<ForgeUint>>& tiles() const { return _tiles; }
    const std::shared_ptr<engine::JTextField>& header() const { return _header; }
    double getWidth() const override { return _width; }

    void dispose() override;

private:
    void dropTiles();

    double _width;
    uint32_t _line;
    std::shared_ptr<const ForgeLogic::BandList> _bands;
    std::shared_ptr<engine::JTextField> _header;
    std::vector<std::shared_ptr<ForgeUint>> _tiles;
    std::shared_ptr<Jline> _rule;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
