#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JScrollContainer;
}  // namespace engine

namespace rt {
class Scale9Image;
}

namespace game {

class MainUiTimeQueueItem;

// The strip of running jobs under the top bar: one row per job, two while
// collapsed, up to five rows high (more scroll); an arrow opens and closes
// it. It refreshes on "main_time_queue_update" and tells the building flags
// ("cityUpdateFlag"). Rows are pooled by position.
class MainUiTimeQueue : public engine::BaseSprite {
public:
    static constexpr size_t M_LEN = 5;
    static constexpr size_t COLLAPSED_ROWS = 2;

    MainUiTimeQueue();

    void initialize() override;
    // The refresh: `fromEvent` for the store's announcement, else the arrow.
    void refresh(bool fromEvent);
    void onArrow();

    bool collapsed() const { return _collapsed; }
    const std::vector<std::shared_ptr<MainUiTimeQueueItem>>& rows() const { return _rows; }
    const std::shared_ptr<rt::Scale9Image>& background() const { return _bg; }
    const std::shared_ptr<engine::JButton>& arrow() const { return _arrow; }
    const std::string& arrowImage() const { return _arrowImage; }

    void dispose() override;

private:
    bool _collapsed = true;
    std::string _arrowImage;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<engine::JScrollContainer> _scroll;
    std::shared_ptr<engine::JButton> _arrow;
    std::vector<std::shared_ptr<MainUiTimeQueueItem>> _rows;
    rt::ScopedListener _listener;
};

}  // namespace game
