#pragma once

#include <memory>
#include <string>

#include "game/customUI/alert/NewAlertDefaultRender.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class RedButton;

// What joining an alliance brings, shown by the alliance panel to a player
// without one whose join award waits: a title, a word, five lines of
// benefits on a translucent panel and the red button, the only way out.
class FreeMoneyPrompt : public NewAlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "FreeMoneyPrompt";
    static constexpr double MIN_HEIGHT = 540;
    static constexpr int LINES = 5;

    std::string renderId() const override { return RENDER_ID; }
    const std::shared_ptr<RedButton>& closeButton() const { return _red; }
    void dispose() override;

protected:
    void initDisplayContent() override;

private:
    std::shared_ptr<RedButton> _red;
    rt::ScopedListener _redListener;
};

}  // namespace game
