#pragma once

#include <cstdint>
#include <memory>

#include "game/interfaces/IWatchTowerPage.h"
#include "runtime/display/Sprite.h"

namespace engine {
class JList;
}

namespace game {

// The watchtower's list of incoming marches, one row per march of the
// watchtower store in its order, none below watchtower level 3. It stays
// empty until the first push of the list.
class WatchTowerPage : public rt::Sprite, public IWatchTowerPage {
public:
    static constexpr uint32_t LIST_LEVEL = 3;

    WatchTowerPage(double width, double height);
    ~WatchTowerPage() override;

    // Rebuilds the list; the argument is not used.
    void update(int32_t type) override;

    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

private:
    std::shared_ptr<engine::JList> _list;
};

}  // namespace game
