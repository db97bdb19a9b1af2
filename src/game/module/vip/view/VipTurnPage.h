#pragma once

#include <memory>
#include <vector>

#include "engine/display/JTurnPageRender.h"

namespace rt {
class Image;
class Sprite;
}  // namespace rt

namespace engine {
class JScrollContainer;
}

namespace game {

class TitleRed;

// One page of the VIP privilege pager: the level's title ribbon over its
// privilege lines. The pager hands it a level as data and may later hand
// the same page another level.
class VipTurnPage : public engine::JTurnPageRender {
public:
    static constexpr double LINE_STEP = 30;

    VipTurnPage(double width, double height);
    ~VipTurnPage() override;

    // A level (int or unsigned): draws that level's page; other data, or a
    // level without its row, shows nothing.
    void setData(const std::any& data) override;
    // The level drawn, 0 before the first.
    uint32_t level() const { return _level; }

    const std::shared_ptr<TitleRed>& ribbon() const { return _ribbon; }
    const std::shared_ptr<rt::Image>& panel() const { return _panel; }
    const std::shared_ptr<rt::Sprite>& lines() const { return _lines; }

    void dispose() override;

private:
    void draw();
    void showNothing();

    double _width;
    double _height;
    uint32_t _level = 0;
    std::shared_ptr<rt::Image> _panel;
    std::shared_ptr<TitleRed> _ribbon;
    std::shared_ptr<rt::Sprite> _lines;
    std::shared_ptr<engine::JScrollContainer> _scroll;
};

}  // namespace game
