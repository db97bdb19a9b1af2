#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/mediator/PanelMediator.h"
#include "game/data/vo/TechItemVo.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class AcademyUplevSkin;

// The research level panel of one research: it researches the level after
// the record's, studies (timed) or studies at once for gold; while that
// research runs its buttons speed it up and cancel it. A queue change that
// leaves no research of it running closes the panel.
class AcademyUplevMeditor : public PanelMediator {
public:
    AcademyUplevMeditor();
    explicit AcademyUplevMeditor(std::shared_ptr<AcademyUplevSkin> view);

    // Fills the panel for the record's next level, then looks for its running research.
    void setTechItemData(const TechItemVo& record);
    // The two halves of the filling: the research and its target level.
    void setBuildingType(uint32_t techId);
    void setBuildingLevel(uint32_t level);
    uint32_t techId() const { return _techId; }
    uint32_t level() const { return _level; }
    const std::shared_ptr<AcademyUplevSkin>& researchView() const { return _researchView; }
    // The speed-up kind shown on the study button (0 before the first frame).
    uint32_t speedUpType() const { return _oldType; }

    // What the two buttons do.
    void onStudy();
    void onStudyNow();

    void dipsose() override;

protected:
    void initialize() override;

private:
    void checkRunning(bool onQueueChange);
    void onProgressFrame(double remaining);
    void close();

    uint32_t _techId = 0;
    uint32_t _level = 0;
    uint32_t _oldType = 0;
    TechItemVo _record;
    UInt64 _queueId;
    std::shared_ptr<AcademyUplevSkin> _researchView;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
