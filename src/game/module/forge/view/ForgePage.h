#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"

namespace engine {
class JList;
}

namespace game {

// The forge's menu: one `ForgeListItem` per page of the forge window, rows
// 120 high without gaps.
class ForgePage : public engine::ViewBaseSkin {
public:
    static constexpr uint32_t ROWS = 4;

    ForgePage(double width, double height) : engine::ViewBaseSkin(width, height) {}

    // Gives the list the pages 0 to 3.
    void update();
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<engine::JList> _list;
};

}  // namespace game
