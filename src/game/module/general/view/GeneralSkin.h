#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonPage;
}

namespace game {

class GeneralPage;

// The generals screen: a tab of the generals owned and a tab of every
// general's fragments over a dark fill. The roster is asked for while no
// list reply has come yet, whenever the generals tab shows.
class GeneralSkin : public PanelBaseSkin {
public:
    static constexpr double TAB_HEIGHT = 70, TAB_RAISE = 25;
    static constexpr uint32_t FILL_COLOUR = 0x170F0B;

    GeneralSkin();

    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    const std::shared_ptr<GeneralPage>& generalsPage() const { return _generals; }
    const std::shared_ptr<GeneralPage>& fragmentsPage() const { return _fragments; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void onChange();

    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::shared_ptr<GeneralPage> _generals, _fragments;
    rt::ScopedListener _changeListener;
};

}  // namespace game
