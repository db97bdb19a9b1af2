/*
 * Keeps the position and kind that choose a help page until initialize() hands both to the page it
 * builds.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace game {

class ExplainBg;
class ExplainDesPage;

// A help page's text on a framed background.
class ExplainDesSkin : public PanelBaseSkin {
public:
    ExplainDesSkin(uint32_t position, uint32_t kind) : _position(position), _kind(kind) {}

    const std::shared_ptr<ExplainDesPage>& page() const { return _page; }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _position;
    uint32_t _kind;
    // Both parts are null until initialize() has run and again after dispose(), so callers of
    // page() must allow for that.
    std::shared_ptr<ExplainBg> _bg;
    std::shared_ptr<ExplainDesPage> _page;
};

}  // namespace game
