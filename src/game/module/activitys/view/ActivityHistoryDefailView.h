#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IMiniItems.h"

namespace engine {
class JScrollContainer;
class JTextField;
}  // namespace engine

namespace game {

// A past winner and the items of the winner's prize (opened with
// {"id": the run's begin time, "rank": the winner's rank}). The prize is
// asked for when the dialog opens; every small-item reply that arrives
// while it is open adds its items, which scroll inside their frame once
// more arrive than it holds.
class ActivityHistoryDefailView : public AlertDefaultRender, public IMiniItems {
public:
    static constexpr const char* RENDER_ID = "ActivityHistoryDefailView";
    static constexpr double TEXT_HEIGHT = 90;
    static constexpr double STRIP_HEIGHT = 40;
    static constexpr double ITEMS_HEIGHT = 600;
    static constexpr double ROW_HEIGHT = 70;
    // The item rows' window stands this far inside the frame, top and bottom.
    static constexpr double ITEMS_INSET = 10;

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    void updateMiniItems(const MiniItemsReceiveVo& data) override;

    const std::shared_ptr<engine::JTextField>& winnerText() const { return _winner; }
    // The item rows' name texts, in arrival order.
    const std::vector<std::shared_ptr<engine::JTextField>>& itemNames() const { return _itemNames; }
    const std::vector<std::string>& itemCounts() const { return _itemCounts; }
    // The frame, and the scrolling window of the item rows inside it.
    const std::shared_ptr<rt::Sprite>& itemFrame() const { return _items; }
    const std::shared_ptr<engine::JScrollContainer>& itemRows() const { return _rows; }

    void dispose() override;

protected:
    void initDisplayContent() override;

private:
    uint32_t _beginTime = 0;
    uint32_t _rank = 0;
    double _nextRowY = 0;
    std::shared_ptr<rt::Sprite> _items;
    std::shared_ptr<engine::JScrollContainer> _rows;
    std::shared_ptr<engine::JTextField> _winner;
    std::vector<std::shared_ptr<engine::JTextField>> _itemNames;
    std::vector<std::string> _itemCounts;
    InterFaceRegistration _registration;
};

}  // namespace game
