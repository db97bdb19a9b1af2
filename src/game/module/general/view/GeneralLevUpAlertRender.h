#pragma once

#include <any>
#include <cstdint>

#include "game/customUI/alert/AlertRender.h"
#include "game/module/general/interfaces/IGeneralsList.h"

namespace game {

// The dialog of a general's level rise (`type` 0) or star rise (`type` 1),
// given {generalId: the general type, lev, type}. In least form it keeps the
// general's level and star, refilled from the roster whenever it changes.
class GeneralLevUpAlertRender : public AlertRender, public IGeneralsList {
public:
    static constexpr const char* RENDER_ID = "GeneralLevUpAlertRender";
    static constexpr uint32_t LEVEL = 0;
    static constexpr uint32_t STAR = 1;

    GeneralLevUpAlertRender() : AlertRender(RENDER_ID) {}
    ~GeneralLevUpAlertRender() override;

    void showRender(const std::any& data) override;
    void updateGeneralsList() override;
    void dispose() override;

    uint32_t generalId() const { return _generalId; }
    uint32_t lev() const { return _lev; }
    uint32_t star() const { return _star; }
    uint32_t type() const { return _type; }

private:
    uint32_t _generalId = 0;
    uint32_t _lev = 0;
    uint32_t _star = 0;
    uint32_t _type = LEVEL;
};

}  // namespace game
