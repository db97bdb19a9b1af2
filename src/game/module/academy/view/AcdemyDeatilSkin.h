#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ITechUpdate.h"

namespace rt {
class Quad;
class Scale9Image;
}  // namespace rt

namespace game {

class AcdemyDeatilPage;

// The panel of one research category: its tree page in two frames and,
// while the category is not open yet (`noOpen`, set before `type`), a black
// cover at alpha 0.5 over the page. The tree is built on the first `type`
// only; every research update redraws it.
class AcdemyDeatilSkin : public PanelBaseSkin, public ITechUpdate {
public:
    static constexpr double FRAME_INSET = 13;
    static constexpr double PAGE_X = 25;
    static constexpr double COVER_ALPHA = 0.5;

    AcdemyDeatilSkin();

    void setNoOpen(bool value) { _noOpen = value; }
    bool noOpen() const { return _noOpen; }
    void setType(uint32_t category);
    uint32_t type() const { return _type; }
    void update(uint32_t techId) override;

    const std::shared_ptr<AcdemyDeatilPage>& page() const { return _page; }
    const std::shared_ptr<rt::Quad>& cover() const { return _cover; }

    void dispose() override;

protected:
    void initialize() override;

private:
    bool _noOpen = false;
    uint32_t _type = 0;
    std::shared_ptr<AcdemyDeatilPage> _page;
    std::shared_ptr<rt::Quad> _cover;
    InterFaceRegistration _registration;
};

}  // namespace game
