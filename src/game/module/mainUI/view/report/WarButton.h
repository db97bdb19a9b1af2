#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ICheckPointResultData.h"
#include "game/interfaces/IDataDispose.h"

namespace engine {
class JButton;
}

namespace game {

class JTips;

// The country map's button of campaign battle reports not yet looked at:
// hidden until a report waits, with their count; a tap lists them.
class WarButton : public engine::BaseSprite, public ICheckPointResultData, public IDataDispose {
public:
    static constexpr double SIZE = 82;

    WarButton();

    void updateCheckPointResultData() override;
    void updateCheckPointTween() { updateCheckPointResultData(); }
    // Hidden with no count: the reports were the account's.
    void dataDispose() override;
    void onTap();

    const std::shared_ptr<JTips>& tips() const { return _tips; }
    const std::shared_ptr<engine::JButton>& button() const { return _button; }

    void dispose() override;

private:
    std::shared_ptr<engine::JButton> _button;
    std::shared_ptr<JTips> _tips;
    InterFaceRegistration _registration;
};

}  // namespace game
