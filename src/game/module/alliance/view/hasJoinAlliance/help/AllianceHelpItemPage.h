#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IAllianceHonor.h"
#include "game/interfaces/IResource.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

// The help page's header: the alliance's honor and the player's loyalty
// side by side, the contribution of today against its limit, and what
// helping earns.
class AllianceHelpItemPage : public engine::ViewBaseSkin, public IAllianceHonor, public IResource {
public:
    AllianceHelpItemPage(double width, double height) : ViewBaseSkin(width, height) {}

    // The header's bottom edge, under which the list starts.
    double numY() const { return _numY; }
    // Redraws the contribution line.
    void update();
    // Redraw the honor, and the loyalty.
    void upAllianceHonor() override;
    void updateResource() override;

    const std::shared_ptr<engine::JTextField>& honorText() const { return _honor; }
    const std::shared_ptr<engine::JTextField>& loyaltyText() const { return _loyalty; }
    const std::shared_ptr<engine::JTextField>& contributionText() const { return _contribution; }

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<engine::JTextField> valueBox(double x, double width, const char* icon);

    double _numY = 0;
    std::shared_ptr<engine::JTextField> _honor;
    std::shared_ptr<engine::JTextField> _loyalty;
    std::shared_ptr<engine::JTextField> _contribution;
    std::shared_ptr<engine::JTextField> _explanation;
    InterFaceRegistration _registration;
};

}  // namespace game
