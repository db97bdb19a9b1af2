#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/titleOperation/interfaces/ITitleOperation.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace game {

class ItemUnit;
class TitleRed;

// The titles panel's view: the king's block (heading, icon, holder, bonuses)
// and the list of the other titles. It asks for the holders when built and
// redraws from the configuration and the title store at each update.
class HolyLandSkin : public PanelBaseSkin, public ITitleOperation {
public:
    HolyLandSkin();

    void update() override;
    void dispose() override;

    const std::shared_ptr<TitleRed>& kingHeading() const { return _kingHeading; }
    const std::shared_ptr<ItemUnit>& kingIcon() const { return _kingIcon; }
    const std::shared_ptr<engine::JTextField>& kingHolder() const { return _kingHolder; }
    const std::shared_ptr<engine::JTextField>& kingEffects() const { return _kingEffects; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }

protected:
    void initialize() override;

private:
    std::shared_ptr<TitleRed> _kingHeading, _listHeading;
    std::shared_ptr<ItemUnit> _kingIcon;
    std::shared_ptr<engine::JTextField> _kingHolder, _kingEffects;
    std::shared_ptr<engine::JList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
