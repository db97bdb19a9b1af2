#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"

namespace game {

class AllianceRequestTabs;

// Management page 0: the request page with two tabs, players to invite
// and the players invited; the applicants stay on the main page's panel.
class AllianceSubManagerApply : public engine::ViewBaseSkin {
public:
    using ViewBaseSkin::ViewBaseSkin;

    const std::shared_ptr<AllianceRequestTabs>& tabs() const { return _tabs; }
    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<AllianceRequestTabs> _tabs;
};

}  // namespace game
