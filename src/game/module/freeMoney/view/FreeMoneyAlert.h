#pragma once

#include <string>

#include "game/customUI/alert/NewAlertDefaultRender.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// The join-alliance dialog: the award for a first alliance and the
// recommended alliances of the list's first page. It closes on
// "close_freeMoney" (the award was taken); closing withdraws the wish for it
// and empties the list.
class FreeMoneyAlert : public NewAlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "FreeMoneyAlert";
    static constexpr double TITLE_HEIGHT = 50;
    static constexpr double ROW_HEIGHT = 40;

    std::string renderId() const override { return RENDER_ID; }
    void dispose() override;

protected:
    void initDisplayContent() override;

private:
    rt::ScopedListener _closeListener;
};

}  // namespace game
