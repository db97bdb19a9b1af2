#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IGamesTips.h"

namespace game {

class AllianceRequestTabs;
class JTips;

// The applicants panel's view: three tabs over the request page, the
// applicants' tab badged with the server's count of applications.
class AllianceRequestSkin : public PanelBaseSkin, public IGamesTips {
public:
    // The applicants' badge (IGamesTips).
    void updateGameTips() override;

    const std::shared_ptr<AllianceRequestTabs>& tabs() const { return _tabs; }
    const std::shared_ptr<JTips>& badge() const { return _badge; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<AllianceRequestTabs> _tabs;
    std::shared_ptr<JTips> _badge;
    InterFaceRegistration _registration;
};

}  // namespace game
