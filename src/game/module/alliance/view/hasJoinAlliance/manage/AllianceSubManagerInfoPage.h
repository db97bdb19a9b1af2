#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/alliance/interfaces/IAllianceProfile.h"
#include "game/module/alliance/net/AllianceProfile.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;

// Management page 2, an alliance's profile: for the own alliance its values
// from the player record at once, for another one empty values, then those
// of the 5113 reply; buttons to the alliance's comment board, member list
// and statistics, and a mail to its leader. The buttons act only once a
// record names an alliance, so that no hub page is asked for alliance 0 or
// for the own alliance while another's profile is on its way.
class AllianceSubManagerInfoPage : public engine::ViewBaseSkin, public IAllianceProfile {
public:
    enum Button : size_t { COMMENTS, MEMBERS, STATISTICS, MAIL };
    static constexpr const char* BUTTON_NAMES[4] = {"allianceInfo:comments", "allianceInfo:members",
                                                    "allianceInfo:statistics", "allianceInfo:mail"};

    // `allianceId`: the alliance whose profile the host asked for.
    AllianceSubManagerInfoPage(double width, double height, uint32_t allianceId);

    void updateProfile(const AllianceProfileReceiveVo& record) override;
    void onButton(Button button);

    // The alliance the page shows: the one asked for until a record arrives.
    uint32_t shownAlliance() const { return _shown; }
    bool hasRecord() const { return _record.has_value(); }
    const std::shared_ptr<engine::JTextField>& leaderText() const { return _leader; }
    const std::shared_ptr<engine::JTextField>& powerText() const { return _power; }
    const std::shared_ptr<engine::JTextField>& memberText() const { return _members; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& initialsText() const { return _initials; }
    const std::shared_ptr<engine::JTextField>& giftText() const { return _gift; }
    const std::shared_ptr<engine::JTextField>& killText() const { return _kills; }
    const std::shared_ptr<engine::JTextField>& descriptionText() const { return _description; }
    const std::shared_ptr<engine::JImage>& emblem() const { return _emblem; }
    const std::shared_ptr<GreenButton>& button(Button which) const { return _buttons[which]; }

    void dispose() override;

private:
    void showEmblem(uint32_t icon);

    uint32_t _shown = 0;
    std::optional<AllianceProfileReceiveVo> _record;
    std::shared_ptr<engine::JTextField> _leader, _power, _members, _name, _initials, _gift, _kills,
        _description;
    std::shared_ptr<engine::JImage> _emblem;
    std::array<std::shared_ptr<GreenButton>, 4> _buttons;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
