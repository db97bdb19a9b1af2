#pragma once

#include <string>

#include "game/customUI/alert/NewAlertDefaultRender.h"

namespace game {

// The dialog shown once the join-alliance award has been taken: a title, a
// message and one button that closes it; it has no close button.
class FreeMoneyComplete : public NewAlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "FreeMoneyComplete";

    std::string renderId() const override { return RENDER_ID; }

protected:
    void initDisplayContent() override;
};

}  // namespace game
