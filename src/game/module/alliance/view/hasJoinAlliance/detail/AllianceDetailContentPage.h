#pragma once

#include <array>
#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/alliance/interfaces/IAllianceDetail.h"

namespace rt {
class DelayedCall;
class Sprite;
}  // namespace rt
namespace engine {
class JScrollContainer;
}

namespace game {

class AllianceDetailContentDataPage;

// Hub page 6, the statistics of the alliance on view: the members by
// fighting power, the alliance's data lines and its places in the top
// lists, stacked in a scrolling column. The hub host asks for the members
// and the statistics and shows its spinner; the page builds its blocks
// 300 ms later, hides the spinner, and redraws all three at either reply.
class AllianceDetailContentPage : public engine::ViewBaseSkin, public IAllianceDetail {
public:
    static constexpr double BUILD_DELAY = 0.3;

    AllianceDetailContentPage(double width, double height) : ViewBaseSkin(width, height) {}
    ~AllianceDetailContentPage() override;

    void updateDetail(int32_t type) override;

    bool built() const { return _built; }
    // The blocks in order (null until built).
    const std::array<std::shared_ptr<AllianceDetailContentDataPage>, 3>& blocks() const { return _blocks; }
    const std::shared_ptr<engine::JScrollContainer>& scroll() const { return _scroll; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void build();

    bool _built = false;
    std::shared_ptr<rt::DelayedCall> _start;
    std::shared_ptr<engine::JScrollContainer> _scroll;
    std::shared_ptr<rt::Sprite> _content;
    std::array<std::shared_ptr<AllianceDetailContentDataPage>, 3> _blocks;
    InterFaceRegistration _registration;
};

}  // namespace game
