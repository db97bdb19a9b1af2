#pragma once

#include <memory>
#include <string>

#include "engine/display/ITabPage.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IHeroLevExp.h"

namespace game {

class SkillTreePage;
class TitleRed;

// One tab of the skill panel: the ribbon with the points left in its tree
// over the tree page. Built on its first showing and kept afterwards.
class SkillPage : public engine::ViewBaseSkin, public engine::ITabPage, public IHeroLevExp {
public:
    static constexpr const char* HERO = "hero";
    static constexpr const char* MANSTER = "manster";

    SkillPage(std::string kind, double width, double height)
        : ViewBaseSkin(width, height), _kind(std::move(kind)) {}
    ~SkillPage() override;

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;
    void updateLev(const SmallActionReceiveVo& vo) override;

    const std::shared_ptr<TitleRed>& ribbon() const { return _ribbon; }
    const std::shared_ptr<SkillTreePage>& tree() const { return _tree; }
    void dispose() override;

private:
    std::string _kind;
    bool _inited = false;
    std::shared_ptr<TitleRed> _ribbon;
    std::shared_ptr<SkillTreePage> _tree;
    InterFaceRegistration _registration;
};

}  // namespace game
