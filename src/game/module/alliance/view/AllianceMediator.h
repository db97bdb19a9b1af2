#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class AllianceSkin;

// The alliance panel the HUD's alliance button opens, titled by the names
// table's "buildCommonname024". Opened by a player without an alliance whose
// join award still waits, it first shows what joining one brings.
class AllianceMediator : public PanelMediator {
public:
    static constexpr const char* TITLE = "buildCommonname024";

    AllianceMediator();

    const std::shared_ptr<AllianceSkin>& skin() const { return _skin; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    explicit AllianceMediator(std::shared_ptr<AllianceSkin> skin);

    std::shared_ptr<AllianceSkin> _skin;
};

}  // namespace game
