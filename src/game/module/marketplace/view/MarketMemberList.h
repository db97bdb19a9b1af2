#pragma once

#include <functional>
#include <memory>

#include "runtime/display/Sprite.h"

namespace engine {
class JList;
}

namespace game {

// The list of the alliance's other members that the marketplace panel and
// the hub's reinforcement and resource-help pages share: one
// `MarketPlaceListItem` per member of the store, in its order.
class MarketMemberList : public rt::Sprite {
public:
    // `callback` goes to every row (the market check of mode 0, or none).
    MarketMemberList(double width, double height, int mode, std::function<void()> callback);
    ~MarketMemberList() override;

    // The ids of the member store as they stand.
    void showMembers();
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    // Asks whether the pending trade march's target city can receive it.
    static void marketCheck();
    // The check passed: the resource sending window, aimed by the pending march.
    static void openSendWindow();

    void dispose() override;

private:
    std::shared_ptr<engine::JList> _list;
};

}  // namespace game
