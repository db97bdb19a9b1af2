#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "game/interfaces/IMiniItems.h"

namespace engine {
class JTextField;
}

namespace game {

// A past winner and the items of the winner's prize (opened with
// {"id": the run's begin time, "rank": the winner's rank}). The prize is
// asked for when the dialog opens; every small-item reply that arrives
// while it is open adds its items.
class ActivityHistoryDefailView : public AlertDefaultRender, public IMiniItems {
public:
    static constexpr const char* RENDER_ID = "ActivityHistoryDefailView";
    static constexpr double TEXT_HEIGHT = 90;
    static constexpr double STRIP_HEIGHT = 40;
    static constexpr double ITEMS_HEIGHT = 600;
    static constexpr double ROW_HEIGHT = 70;

    ~ActivityHistoryDefailView() override;

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    void updateMiniItems(const MiniItemsReceiveVo& data) override;

    const std::shared_ptr<engine::JTextField>& winnerText() const { return _winner; }
    // The item rows' name texts, in arrival order.
    const std::vector<std::shared_ptr<engine::JTextField>>& itemNames() const { return _itemNames; }
    const std::vector<std::string>& itemCounts() const { return _itemCounts; }

    void dispose() override;

protected:
    void initDisplayContent() override;

private:
    uint32_t _beginTime = 0;
    uint32_t _rank = 0;
    bool _registered = false;
    double _nextRowY = 0;
    std::shared_ptr<rt::Sprite> _items;
    std::shared_ptr<engine::JTextField> _winner;
    std::vector<std::shared_ptr<engine::JTextField>> _itemNames;
    std::vector<std::string> _itemCounts;
};

}  // namespace game
