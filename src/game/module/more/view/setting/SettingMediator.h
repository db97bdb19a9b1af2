#pragma once

#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class SettingSkin;

// The player's five on/off switches.
class SettingMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "more.setting";

    SettingMediator();

    std::shared_ptr<SettingSkin> skin() const;
};

}  // namespace game
