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

// A row of the own alliance's request page (data: a player id): portrait,
// name, signature, power and kills, and the buttons of the row kind: invite
// a found player (disabled once invited), accept or refuse an applicant,
// delete an invitation.
class AllianceRequestListItem : public engine::JOpenListItem {
public:
    static constexpr uint32_t FOUND = 1, APPLICANTS = 2, INVITED = 3;
    static constexpr double HEIGHT = 130;
    static constexpr uint32_t INVITED_ALREADY = 2;
    // Control name prefixes, followed by the player id.
    static constexpr const char* INVITE_PREFIX = "allianceRequest:invite";
    static constexpr const char* ACCEPT_PREFIX = "allianceRequest:accept";
    static constexpr const char* REFUSE_PREFIX = "allianceRequest:refuse";
    static constexpr const char* DELETE_PREFIX = "allianceRequest:delete";

    // What the page tells its rows: their width, and their kind, the page's
    // sub type, which its tabs change while the rows live.
    struct Settings {
        double _w = 600;
        uint32_t _type = FOUND;
    };

    explicit AllianceRequestListItem(std::shared_ptr<const Settings> settings)
        : _settings(std::move(settings)), _width(_settings->_w) {}

    void initUI() override;
    void setData(const std::any& value) override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }
    // Empties the row: no id, no button.
    void clear() override;

    void onInvite();
    void onAccept();
    void onRefuse();
    void onDelete();

    uint32_t playerId() const { return _id; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<GreenButton>& inviteButton() const { return _invite; }
    const std::shared_ptr<GreenButton>& acceptButton() const { return _accept; }
    const std::shared_ptr<RedButton>& refuseButton() const { return _refuse; }
    const std::shared_ptr<RedButton>& deleteButton() const { return _delete; }

    void dispose() override;

private:
    void hideButtons();
    // Sends the request for the row's player and locks the rows' buttons until its answer.
    void send(void (*request)(uint32_t playerId)) const;

    std::shared_ptr<const Settings> _settings;
    double _width;
    uint32_t _id = 0;
    std::shared_ptr<engine::JImage> _portrait;
    std::shared_ptr<engine::JTextField> _name, _signature, _power, _kills;
    std::shared_ptr<GreenButton> _invite, _accept;
    std::shared_ptr<RedButton> _refuse, _delete;
    std::array<rt::ScopedListener, 4> _taps;
};

}  // namespace game
