#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace engine {
class JOpenList;
}

namespace game {

// The settings panel: one row per switch of `SettingType::TypeArr`. A store
// without the switches gets them written as on first, as `SettingLogic` does.
class SettingSkin : public PanelBaseSkin {
public:
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<engine::JOpenList> _list;
};

}  // namespace game
