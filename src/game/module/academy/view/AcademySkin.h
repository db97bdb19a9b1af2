#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class AcdemyList;
class ButtonProgress;
class TimeQueueVo;

// The academy's panel view under the building band: up to two bars of the
// running research jobs (queue type 2, in store order; with more than two
// only the first) over the list of research categories. It points the
// tutorial's step 203 at the second category.
class AcademySkin : public BuildingBaseSkin, public INoob {
public:
    static constexpr double LIST_MARGIN = 10;
    static constexpr double TOP = 20;
    static constexpr double BAR_X = 30;

    AcademySkin();
    ~AcademySkin() override;

    // Draws the research bars from the time queues.
    void updateProgress();
    void onHelp() override;
    void setHelpSubject(uint32_t level, uint32_t type);

    std::string noobId() const override { return "step_203"; }
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return true; }

    const std::shared_ptr<AcdemyList>& list() const { return _list; }
    // The bar, or null before its first use.
    ButtonProgress* bar(size_t index) const { return _bars.at(index).get(); }
    bool barShown(size_t index) const;

    // What a bar's buttons do, for the bar's last job.
    void onCancel(size_t index);
    void onSpeedUp(size_t index);

    void dispose() override;

protected:
    void initialize() override;

private:
    ButtonProgress& barAt(size_t index);
    void showJob(size_t index, const std::shared_ptr<const TimeQueueVo>& job);

    std::shared_ptr<AcdemyList> _list;
    std::array<std::unique_ptr<ButtonProgress>, 2> _bars;
    std::array<std::shared_ptr<const TimeQueueVo>, 2> _jobs;
    double _listHeight = 0;
    uint32_t _helpLevel = 0;
    uint32_t _helpType = 0;
    rt::ScopedListener _noobListener;
};

}  // namespace game
