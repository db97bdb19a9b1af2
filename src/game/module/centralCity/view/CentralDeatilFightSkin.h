#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace game {

class CentralDeatilFightPage;

// The city hall's detail panel view: its page, 50 narrower and 25 lower
// than the content area, on the panel's background and frame.
class CentralDeatilFightSkin : public PanelBaseSkin {
public:
    static constexpr double PAGE_NARROWING = 50, PAGE_TOP = 25;

    CentralDeatilFightSkin();

    const std::shared_ptr<CentralDeatilFightPage>& cdfp() const { return _cdfp; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<CentralDeatilFightPage> _cdfp;
};

}  // namespace game
