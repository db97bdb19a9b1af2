#pragma once

#include <memory>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/prison/interfaces/IPrison.h"
#include "runtime/display/Sprite.h"

namespace engine {
class JList;
}

namespace game {

// The list of the own prison's prisoners, one `PrisonItem` per id of
// `prisonList`; it fills itself when made and on every `IPrison` update.
class PrisonContentPage : public rt::Sprite, public IPrison {
public:
    PrisonContentPage(double width, double height);
    ~PrisonContentPage() override;

    void update() override;
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

private:
    std::shared_ptr<engine::JList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
