#pragma once

#include <memory>
#include <string>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class InformIncreSkin;

// The bonus breakdown of the own player, opened from the own information page.
class InformIncreMediator : public TitledFrameMediator {
public:
    InformIncreMediator();

    void setTitle(const std::string& value);
    const std::shared_ptr<InformIncreSkin>& breakdown() const { return _breakdown; }

private:
    explicit InformIncreMediator(std::shared_ptr<InformIncreSkin> skin);

    std::shared_ptr<InformIncreSkin> _breakdown;
};

}  // namespace game
