#pragma once

#include <functional>
#include <memory>

#include "engine/display/JScrollContainer.h"
#include "runtime/anim/IAnimatable.h"

namespace engine {
class JTextField;
}

namespace rt {
class Scale9Image;
}

namespace game {

class BuildAndUplevAwardGrid;
class BuildAndUplevList;
class BuildUplevCfgVo;

// The content of the build and upgrade panel: the award grid in its frame,
// the requirement list under a ribbon that reads "cost" or "conditionNo",
// and the notice of a full build queue. Writing a level row runs the check
// at once; while the page is on the frame clock it runs again once a second
// and tells the view (queue free, prerequisites met, costs covered).
class BuildAndUplevPage : public engine::JScrollContainer, public rt::IAnimatable {
public:
    using Check = std::function<void(bool queueFree, bool prerequisitesMet, bool costsCovered)>;

    BuildAndUplevPage(double width, double height, Check callback);
    ~BuildAndUplevPage() override;

    void setStaticVo(const std::shared_ptr<const BuildUplevCfgVo>& row);
    const std::shared_ptr<const BuildUplevCfgVo>& staticVo() const { return _staticVo; }
    void advanceTime(double seconds) override;

    // Whether the level row's prerequisite buildings all stand (true when none counts).
    static bool prerequisitesMet(const BuildUplevCfgVo& row);

    const std::shared_ptr<BuildAndUplevList>& list() const { return _list; }
    const std::shared_ptr<BuildAndUplevAwardGrid>& grid() const { return _grid; }
    const std::shared_ptr<engine::JTextField>& costTitle() const { return _costTitle; }
    const std::shared_ptr<engine::JTextField>& queueNotice() const { return _queueNotice; }

    void dispose() override;

private:
    void prerequisitesAndCosts();
    void queueAndAnswer();
    void layout();

    double _width;
    Check _callback;
    std::shared_ptr<const BuildUplevCfgVo> _staticVo;
    double _passTiem = 0;
    bool _onClock = false;
    bool _met = false;
    std::shared_ptr<rt::Scale9Image> _awardRibbon;
    std::shared_ptr<engine::JTextField> _awardTitle;
    std::shared_ptr<rt::Scale9Image> _awardFrame;
    std::shared_ptr<BuildAndUplevAwardGrid> _grid;
    std::shared_ptr<rt::Scale9Image> _costRibbon;
    std::shared_ptr<engine::JTextField> _costTitle;
    std::shared_ptr<BuildAndUplevList> _list;
    std::shared_ptr<engine::JTextField> _queueNotice;
};

}  // namespace game
