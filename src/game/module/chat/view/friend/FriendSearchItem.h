#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class GreenButton;
class RedButton;

// A player row of the friend pages, by kind: 1 a request the player sent
// (no button), 2 a request received (accept, refuse), 3 a search result
// (ask to be friends). Data: a `std::shared_ptr<UserNameInfo>` (a search
// result) or a `std::shared_ptr<ChatFriendVo>` (a request).
class FriendSearchItem : public engine::JOpenListItem {
public:
    static constexpr uint32_t SENT = 1, RECEIVED = 2, FOUND = 3;
    static constexpr double HEIGHT = 80;

    FriendSearchItem(double width, uint32_t kind) : _w(width), _kind(kind) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void dispose() override;

    uint32_t kind() const { return _kind; }
    // The player id of the row's data, 0 without one.
    uint32_t playerId() const;
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<GreenButton>& greenButton() const { return _green; }
    const std::shared_ptr<RedButton>& refuseButton() const { return _refuse; }

private:
    double _w;
    uint32_t _kind;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<GreenButton> _green;
    std::shared_ptr<RedButton> _refuse;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
