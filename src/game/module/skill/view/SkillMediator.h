#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/mediator/PanelMediator.h"

namespace engine {
class JTabButtonPage;
}

namespace game {

class SkillPage;

// The skill panel's view: a hero-tree and a monster-tree tab over their
// pages; the first is built at once, the second on its first selection.
class SkillSkin : public PanelBaseSkin {
public:
    SkillSkin() = default;
    ~SkillSkin() override;

    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    std::shared_ptr<SkillPage> page(int index) const;
    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<engine::JTabButtonPage> _tabs;
};

// The panel of the two skill trees. Its back button closes it.
class SkillMediator : public PanelMediator {
public:
    SkillMediator();

    const std::shared_ptr<SkillSkin>& skillView() const { return _skillView; }
    // The hero screen and the level-up pop-over open this panel.
    static void registerPanel();
    void dipsose() override;

protected:
    void initialize() override;

private:
    explicit SkillMediator(std::shared_ptr<SkillSkin> view);

    std::shared_ptr<SkillSkin> _skillView;
};

}  // namespace game
