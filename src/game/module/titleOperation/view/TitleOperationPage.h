#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/titleOperation/interfaces/ITitleOperation.h"

namespace engine {
class JList;
}

namespace game {

// Every title but the king's, one row each; each accepted title reply lists
// them again, so that every row reads the store anew.
class TitleOperationPage : public engine::ViewBaseSkin, public ITitleOperation {
public:
    TitleOperationPage(double width, double height, uint32_t playerId);

    void update() override;

    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

protected:
    void initilize() override;

private:
    uint32_t _playerId;
    std::shared_ptr<engine::JList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
