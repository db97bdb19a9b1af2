#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace game {

class ExplainBg;
class TitleOperationPage;
class TitleRed;

// The title panel: asks who holds which title when it opens, then shows the
// kingdom's ribbon and the title page over a framed background.
class TitleOperationSkin : public PanelBaseSkin {
public:
    static constexpr double RIBBON_HEIGHT = 60;

    explicit TitleOperationSkin(uint32_t playerId) : _playerId(playerId) {}

    uint32_t playerId() const { return _playerId; }
    const std::shared_ptr<TitleOperationPage>& page() const { return _page; }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _playerId;
    std::shared_ptr<ExplainBg> _bg;
    std::shared_ptr<TitleRed> _ribbon;
    std::shared_ptr<TitleOperationPage> _page;
};

}  // namespace game
