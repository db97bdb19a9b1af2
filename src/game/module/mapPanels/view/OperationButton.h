#pragma once

#include <cstdint>
#include <string>

#include "game/customUI/button/GreenButton.h"

namespace game {

// The green action button of the map-object pop-ups. `type` 0 acts on the
// object, 1 teleports. `lockEnabled` 0 lets the button follow `setEnabled`,
// 1 keeps it enabled and any other value disabled; the last requested state
// comes back when the lock returns to 0.
class OperationButton : public GreenButton {
public:
    static constexpr uint32_t ACTION = 0;
    static constexpr uint32_t TELEPORT = 1;

    explicit OperationButton(const std::string& label = "", double width = 130, double height = 50,
                             uint32_t type = ACTION);

    void setEnabled(bool value) override;
    void setLockEnabled(int32_t value);
    int32_t lockEnabled() const { return _lockEnabled; }

    uint32_t type = ACTION;

private:
    void apply();

    int32_t _lockEnabled = 0;
    bool _wanted = true;
};

}  // namespace game
