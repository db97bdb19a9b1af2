#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IGeneralsList.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Scale9Image;
}

namespace game {

class GeneralItemPropUint;
class GeneralLevUpInfoUint;

// The congratulation on a general's level rise (`type` 0, the bonus rows
// with their growth badges) or star rise (`type` 1), given {generalId: the
// general type, lev, type}. Its general is drawn from the roster once the
// roster has the new values, and again at every later change while it is open.
class GeneralLevUpAlertRender : public AlertRender, public IGeneralsList {
public:
    static constexpr const char* RENDER_ID = "GeneralLevUpAlertRender";
    static constexpr uint32_t LEVEL = 0;
    static constexpr uint32_t STAR = 1;
    static constexpr double WIDTH = 628, HEIGHT = 530;

    GeneralLevUpAlertRender();

    void showRender(const std::any& data) override;
    void updateGeneralsList() override;
    void dispose() override;

    uint32_t generalId() const { return _generalId; }
    uint32_t lev() const { return _lev; }
    uint32_t star() const { return _star; }
    uint32_t type() const { return _type; }
    const std::shared_ptr<GeneralLevUpInfoUint>& band() const { return _band; }
    // Null until `showRender` finds the general's row.
    const std::shared_ptr<GeneralItemPropUint>& block() const { return _block; }
    bool filled() const { return _filled; }

private:
    uint32_t _generalId = 0;
    uint32_t _lev = 0;
    uint32_t _star = 0;
    uint32_t _type = LEVEL;
    bool _filled = false;
    std::shared_ptr<GeneralLevUpInfoUint> _band;
    std::shared_ptr<GeneralItemPropUint> _block;
    std::shared_ptr<rt::Scale9Image> _plate;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
