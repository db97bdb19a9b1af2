#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/display/OnceAFrame.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IGamesTips.h"
#include "game/module/mail/interfaces/IMail.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonGroup;
}

namespace game {

class HotSalePage;
class JTips;
class MailPage;
class TabButton;

// The mail box's view: the sale banner, four tabs (received, reports,
// saved, notices) with their badges over one shared page.
class MailSkin : public PanelBaseSkin, public IMail, public IGamesTips {
public:
    static constexpr size_t TABS = 4;
    static constexpr double BANNER_HEIGHT = 120, TAB_HEIGHT = 70;
    // The game tip type of each tab's badge; 0 for none.
    static constexpr std::array<uint32_t, TABS> TIP_TYPES{3, 4, 0, 5};

    // The mail store changed: the page is refreshed at most once a frame.
    void update() override;
    void updateGameTips() override;
    // The tab 1 to 4.
    void selectTab(uint32_t type);
    uint32_t selectedType() const;

    const std::shared_ptr<MailPage>& page() const { return _page; }
    const std::array<std::shared_ptr<TabButton>, TABS>& tabs() const { return _tabs; }
    const std::array<std::shared_ptr<JTips>, TABS>& badges() const { return _tips; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void onTabChange();
    void refreshPage();

    std::shared_ptr<HotSalePage> _banner;
    std::shared_ptr<engine::JTabButtonGroup> _tabGroup;
    std::array<std::shared_ptr<TabButton>, TABS> _tabs;
    std::array<std::shared_ptr<JTips>, TABS> _tips;
    std::shared_ptr<MailPage> _page;
    rt::ScopedListener _change;
    engine::OnceAFrame _refresh{[this] { refreshPage(); }};
    InterFaceRegistration _registration;
};

}  // namespace game
