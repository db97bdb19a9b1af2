#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class RedButton;

// A row of the player's applications or received invitations (data: an
// alliance id): emblem, name, leader, power, members and kills, and either
// the withdraw button (an application) or accept and refuse (an invitation).
class AllianceInviteListItem : public engine::JOpenListItem {
public:
    static constexpr uint32_t APPLICATIONS = 1, INVITATIONS = 2;
    static constexpr double HEIGHT = 140;
    // Control name prefixes, followed by the alliance id.
    static constexpr const char* WITHDRAW_PREFIX = "allianceInvite:withdraw";
    static constexpr const char* ACCEPT_PREFIX = "allianceInvite:accept";
    static constexpr const char* REFUSE_PREFIX = "allianceInvite:refuse";

    // The row width and type (APPLICATIONS or INVITATIONS), given by the sub
    // page's list that makes the row: each list's rows keep their own type.
    AllianceInviteListItem(double width, uint32_t typeValue) : _width(width), _typeValue(typeValue) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    void onWithdraw();
    void onAccept();
    void onRefuse();

    uint32_t allianceId() const { return _id; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::array<std::shared_ptr<engine::JTextField>, 4>& values() const { return _values; }
    const std::shared_ptr<RedButton>& withdrawButton() const { return _withdraw; }
    const std::shared_ptr<GreenButton>& acceptButton() const { return _accept; }
    const std::shared_ptr<RedButton>& refuseButton() const { return _refuse; }

    void dispose() override;

private:
    // Sends the request for the row's alliance when the row is of that kind, and
    // locks the rows' buttons until its answer.
    void send(uint32_t kind, void (*request)(uint32_t allianceId)) const;

    double _width;
    uint32_t _typeValue;
    uint32_t _id = 0;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::array<std::shared_ptr<engine::JTextField>, 4> _values;
    std::shared_ptr<RedButton> _withdraw, _refuse;
    std::shared_ptr<GreenButton> _accept;
    std::array<rt::ScopedListener, 3> _taps;
};

}  // namespace game
