#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IHeroLevExp.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class HeroBarLine;

// The hero's level and experience towards the next level, at the top of the
// hero screen. On the own screen it has a plus button for experience items
// and follows the level pushes; another player's screen shows that hero's
// values once they arrive (`updateOtherHero`) and ignores the own hero's
// pushes. Make it with `ViewBaseSkin::create<HeroLevProgree>(width, 0, own)`.
class HeroLevProgree : public engine::ViewBaseSkin, public IHeroLevExp {
public:
    HeroLevProgree(double width, double height = 0, bool own = true)
        : ViewBaseSkin(width, height), _own(own) {}
    ~HeroLevProgree() override;

    void updateLev(const SmallActionReceiveVo& vo) override;
    void updateOtherHero();
    // The experience items, headed by the experience against the next level.
    void onPlus();

    const std::shared_ptr<HeroBarLine>& line() const { return _line; }
    void dispose() override;

protected:
    void initilize() override;

private:
    bool _own;
    std::shared_ptr<HeroBarLine> _line;
    rt::ScopedListener _plusListener;
    InterFaceRegistration _registration;
};

}  // namespace game
