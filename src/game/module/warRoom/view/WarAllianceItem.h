#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace rt {
class Quad;
}

namespace game {

class GreenButton;
struct WarMassVo;

// One slot of the rally window, 90 high. Its data is the march id (decimal
// text) of the slot's march, or an empty text for a slot without one; its
// index shows as the slot number. An attack slot past the unlocked count is
// locked: covered, with an unlock button; a defence slot is never locked.
class WarAllianceItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 90;
    // The item that unlocks one more slot.
    static constexpr uint32_t WAR_MINGL = 700043;
    static constexpr const char* JOIN_BUTTON = "rallyJoinButton";
    static constexpr const char* UNLOCK_BUTTON = "rallyUnlockButton";

    enum class Slot { Occupied, Free, Locked };

    // Shared by every slot row of the open window.
    static inline uint32_t slotCount = 0;
    static inline UInt64 idRally;

    WarAllianceItem(double width, uint32_t kind);
    ~WarAllianceItem() override;

    // The state of slot `number` (from 1) of a rally list kind (0 attack, 1 defence).
    static Slot slotState(uint32_t kind, uint32_t number, bool hasMarch, uint32_t unlocked);
    // Whether the button of a free or locked slot takes a tap, by the rally's state.
    static bool buttonEnabled(uint32_t kind, Slot slot, uint32_t rallyState);

    void initUI() override;
    void setIndex(int value) override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    Slot slot() const { return _slot; }
    const std::shared_ptr<engine::JTextField>& numberText() const { return _number; }
    const std::shared_ptr<engine::JTextField>& ownerText() const { return _owner; }
    const std::shared_ptr<engine::JTextField>& stateText() const { return _state; }
    const std::shared_ptr<GreenButton>& button() const { return _button; }
    const std::shared_ptr<rt::Quad>& cover() const { return _cover; }

    void dispose() override;

private:
    void blank();
    void onButton();

    double _width;
    uint32_t _kind;
    Slot _slot = Slot::Free;
    std::shared_ptr<engine::JTextField> _number;
    std::shared_ptr<engine::JTextField> _owner;
    std::shared_ptr<engine::JTextField> _state;
    std::shared_ptr<GreenButton> _button;
    std::shared_ptr<rt::Quad> _cover;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
