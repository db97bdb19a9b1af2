#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonGroup;
}

namespace game {

class AllianceRequestShowPage;
class TabButton;

// The framed request page under a row of tabs, one per sub type, the first
// selected: what the applicants panel and the management page both show.
class AllianceRequestTabs : public rt::Sprite {
public:
    static constexpr double TAB_HEIGHT = 64;
    // Control names of the tabs, by sub type (1 to 3).
    static constexpr std::array<const char*, 3> TAB_NAMES = {
        "allianceRequest:inviteTab", "allianceRequest:applyTab", "allianceRequest:invitedTab"};

    AllianceRequestTabs(double width, double height, std::vector<uint32_t> subTypes);
    ~AllianceRequestTabs() override;

    const std::shared_ptr<AllianceRequestShowPage>& page() const { return _page; }
    const std::vector<std::shared_ptr<TabButton>>& tabs() const { return _tabs; }
    // The tab of a sub type, or null.
    std::shared_ptr<TabButton> tabOf(uint32_t subType) const;
    void select(size_t index);

    void dispose() override;

private:
    std::vector<uint32_t> _subTypes;
    std::shared_ptr<engine::JTabButtonGroup> _group;
    std::vector<std::shared_ptr<TabButton>> _tabs;
    std::shared_ptr<AllianceRequestShowPage> _page;
    rt::ScopedListener _change;
};

}  // namespace game
