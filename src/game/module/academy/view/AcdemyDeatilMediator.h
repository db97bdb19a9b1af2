#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class AcdemyDeatilSkin;

// The full-screen panel of one research category's tree, titled
// "techTreeType00" and the category. Set `noOpen` (shaded, not yet open)
// before `type`; the tree is built on the first `type`, later ones change
// only the title. Opened with "add_panel"; its back button closes it.
class AcdemyDeatilMediator : public PanelMediator {
public:
    AcdemyDeatilMediator();
    explicit AcdemyDeatilMediator(std::shared_ptr<AcdemyDeatilSkin> view);

    void setNoOpen(bool value);
    void setType(uint32_t category);
    const std::shared_ptr<AcdemyDeatilSkin>& treeView() const { return _treeView; }

    void dipsose() override;

private:
    std::shared_ptr<AcdemyDeatilSkin> _treeView;
};

}  // namespace game
