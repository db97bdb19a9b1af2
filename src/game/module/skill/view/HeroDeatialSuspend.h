#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/suspend/SuspendRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IHeroLevExp.h"
#include "game/module/hero/interfaces/ISkilltree.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class ParticleBase;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class SkillCfgVo;
class SkillDetailItem;
class TitleText;

// The pop-over of one skill node: its picture and level, description, the
// bonus of the current and next level, the prerequisites still missing and
// the learn button, which spends one point of the skill's tree. It follows
// the level-up replies and, once its tree has no point left, disables the
// button until it is opened again.
class HeroDeatialSuspend : public SuspendRender, public ISkilltree, public IHeroLevExp {
public:
    static constexpr const char* SUSPEND_ID = "HeroDeatialSuspend";
    static constexpr const char* ADD_EFFECT = "Add";

    explicit HeroDeatialSuspend(double viewWidth = 211, double viewHeight = 177);
    ~HeroDeatialSuspend() override;

    void showRender(const std::any& data) override;
    void update() override;
    void updateLev(const SmallActionReceiveVo& vo) override;
    void onLearn();

    const std::shared_ptr<SkillDetailItem>& node() const { return _node; }
    const std::shared_ptr<GreenButton>& learnButton() const { return _learn; }
    const std::shared_ptr<TitleText>& currentBox() const { return _current; }
    const std::shared_ptr<TitleText>& nextBox() const { return _next; }
    const std::shared_ptr<engine::JTextField>& preText() const { return _pre; }
    bool atMax() const { return _max; }
    // How often the level-up effect has played.
    int effectPlays() const { return _plays; }

    void dispose() override;

private:
    void showBoxes();
    std::string bonusText(const std::string& key, uint32_t level) const;

    uint32_t _skillId = 0;
    std::shared_ptr<const SkillCfgVo> _row;
    std::shared_ptr<SkillDetailItem> _node;
    bool _max = false;
    std::shared_ptr<TitleText> _current, _next;
    std::shared_ptr<engine::JTextField> _pre;
    std::shared_ptr<GreenButton> _learn;
    std::shared_ptr<engine::JButton> _close;
    int _plays = 0;
    std::shared_ptr<engine::ParticleBase> _effect;
    rt::ScopedListener _learnTap, _closeTap;
    InterFaceRegistration _registration;
};

}  // namespace game
