#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/alliance/interfaces/IAllianceCreate.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class RedButton;

// Management page 6, the alliance's emblem: the current one, the chooser,
// the chosen one's price and the confirm button, open only for another
// emblem the player's gold pays for.
class AllianceSubManagerIcon : public engine::ViewBaseSkin, public IAllianceCreate {
public:
    static constexpr const char* RESET_NAME = "allianceIcon:reset";
    static constexpr const char* BROWSE_NAME = "allianceIcon:browse";
    static constexpr const char* CONFIRM_NAME = "allianceIcon:confirm";

    AllianceSubManagerIcon(double width, double height) : ViewBaseSkin(width, height) {}

    // A settings answer carries the alliance's emblem (IAllianceCreate).
    void update(const AllianceCreateReceiveVo* record) override;
    // The chooser's answer.
    void onChosen(uint32_t id);
    void onReset();
    void onBrowse();
    void onConfirm();

    // The emblem in the box (0 while the box stands empty).
    uint32_t shownIcon() const { return _shown; }
    const std::shared_ptr<engine::JImage>& emblem() const { return _emblem; }
    const std::shared_ptr<engine::JTextField>& priceText() const { return _price; }
    const std::shared_ptr<GreenButton>& confirmButton() const { return _confirm; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void show(uint32_t id);

    uint32_t _shown = 0;
    std::shared_ptr<engine::JImage> _emblem;
    std::shared_ptr<engine::JTextField> _price;
    std::shared_ptr<RedButton> _reset;
    std::shared_ptr<GreenButton> _browse, _confirm;
    std::vector<rt::ScopedListener> _listeners;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    InterFaceRegistration _registration;
};

}  // namespace game
