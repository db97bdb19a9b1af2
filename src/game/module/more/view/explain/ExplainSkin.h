#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace engine {
class JList;
}

namespace game {

class ExplainBg;

// The help pages of one kind, one row each, on a framed background.
class ExplainSkin : public PanelBaseSkin {
public:
    explicit ExplainSkin(uint32_t kind) : _kind(kind) {}

    uint32_t kind() const { return _kind; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _kind;
    std::shared_ptr<ExplainBg> _bg;
    std::shared_ptr<engine::JList> _list;
};

}  // namespace game
