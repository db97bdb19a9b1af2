#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "game/module/deatilInfopage/logic/BuildDetailLogic.h"

namespace engine {
class JTextField;
}

namespace rt {
class Quad;
}

namespace game {

// A row of a detail table: the level cell over one part of the width and
// the figures sharing the rest. The row of the current level is green in a
// four-part table; the others are shaded alternately.
class DeatilInfoListItem : public engine::JOpenListItem {
public:
    // `isCenter`: whether the value cells are centred.
    DeatilInfoListItem(double width, uint32_t currentLevel, std::vector<BuildDetailLogic::Entry> entries,
                       uint32_t parts = 4, bool isCenter = false);

    void setIndex(int value) override;
    const std::vector<std::shared_ptr<engine::JTextField>>& cells() const { return _cells; }
    bool marked() const { return _marked; }

    // A figure's names-table text; "|" starts a new line.
    static std::string figureText(const std::string& key);

    void dispose() override;

private:
    double _width;
    uint32_t _currentLevel;
    std::vector<BuildDetailLogic::Entry> _entries;
    uint32_t _parts;
    bool _center;
    bool _marked = false;
    std::shared_ptr<rt::Quad> _bg;
    std::vector<std::shared_ptr<engine::JTextField>> _cells;
};

}  // namespace game
