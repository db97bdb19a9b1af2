#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IAllianceHelp.h"

namespace engine {
class JList;
}

namespace game {

class AllianceHelpItemPage;
class EmptyListText;

// The help requests of the alliance, the player's own first, under the
// header `top`; redrawn from the store at every help refresh.
class AllianceHelpContentPage : public engine::ViewBaseSkin, public IAllianceHelp {
public:
    AllianceHelpContentPage(double width, double height) : ViewBaseSkin(width, height) {}

    // The header above the list, set by whoever builds the page.
    std::weak_ptr<AllianceHelpItemPage> top;

    // 0: the help list changed; 1: the main information arrived.
    void update(int32_t number = 0) override;

    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<EmptyListText>& emptyText() const { return _empty; }

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<EmptyListText> _empty;
    InterFaceRegistration _registration;
};

}  // namespace game
