#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaces/IAllianceHelp.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class ViewBaseSkin;
}  // namespace engine

namespace game {

// The hub page host's view: one page of one alliance's hub. `type` sends
// what the page needs and then builds it; the help page also gets the
// "help all" button under it, enabled while someone else's request is open.
class AllianceDetailPageContentSkin : public PanelBaseSkin, public IAllianceHelp {
public:
    static constexpr const char* HELP_ALL_BUTTON = "alliance:helpAll";
    // Below the help page: the bar of the "help all" button.
    static constexpr double HELP_BAR_HEIGHT = 120;

    // Makes that alliance the one the hub's pages show (`allianceId` of AllianceLogic).
    explicit AllianceDetailPageContentSkin(uint32_t allianceId);

    // Builds the page of that type; called once.
    void type(uint32_t pageType);
    // The help store or the main information changed (IAllianceHelp).
    void update(int32_t number = 0) override;

    uint32_t allianceId() const { return _allianceId; }
    uint32_t pageType() const { return _pageType; }
    const std::shared_ptr<engine::ViewBaseSkin>& page() const { return _page; }
    // Null but on the help page.
    const std::shared_ptr<engine::JButton>& helpAllButton() const { return _helpAll; }

    void dispose() override;

private:
    void sendQueries(uint32_t pageType);
    void addBackground();
    void addHelpAllBar();
    void onHelpAll();

    uint32_t _allianceId;
    uint32_t _pageType = 0;
    bool _waiting = false;
    std::shared_ptr<engine::ViewBaseSkin> _page;
    std::shared_ptr<engine::JButton> _helpAll;
    rt::ScopedListener _helpAllListener;
};

}  // namespace game
