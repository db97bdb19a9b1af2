#pragma once

#include <memory>
#include <string>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class GreenButton;
class RedButton;
class VIPDesPage;
class VIPPage;

// The VIP window's view: the gauge and level grid above, the status rows
// below, and on the bottom bar the buttons that spend points items and
// activation items. The activate button is the target of tutorial step 517.
class VIPSkin : public PanelBaseSkin, public INoob {
public:
    static constexpr uint32_t POINTS_SORT = 502;
    static constexpr uint32_t TIME_SORT = 501;
    static constexpr const char* STEP = "step_517";
    static constexpr double BAR_HEIGHT = 80;

    VIPSkin();

    const std::shared_ptr<VIPPage>& page() const { return _page; }
    const std::shared_ptr<VIPDesPage>& desPage() const { return _desPage; }
    const std::shared_ptr<RedButton>& addPointsButton() const { return _addPoints; }
    const std::shared_ptr<GreenButton>& activateButton() const { return _activate; }

    std::string noobId() const override { return STEP; }
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return true; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void onAddPoints();
    void onActivate();
    void onTile(int position);

    std::shared_ptr<VIPPage> _page;
    std::shared_ptr<VIPDesPage> _desPage;
    std::shared_ptr<RedButton> _addPoints;
    std::shared_ptr<GreenButton> _activate;
    rt::ScopedListener _addListener;
    rt::ScopedListener _activateListener;
};

}  // namespace game
