#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "game/module/academy/logic/AcademyUplevLogic.h"
#include "runtime/anim/IAnimatable.h"

namespace engine {
class JTextField;
}

namespace rt {
class Scale9Image;
}

namespace game {

class AcademyUplevAwardItem;
class AcademyUplevList;
class TechTreeUplevCfgVo;

// The content of the research panel: the awards of the level in their
// frame (two per line), the list of requirements or costs under a ribbon
// that reads "conditionNo" or "cost", and the notice of a full research
// queue. Writing the level row evaluates at once; on the frame clock it
// evaluates again once a second and hands the result to the panel.
class AcademyUplevPage : public engine::JScrollContainer, public rt::IAnimatable {
public:
    using Callback = std::function<void(const AcademyUplevLogic::Evaluation&)>;

    AcademyUplevPage(double width, double height, Callback callback);
    ~AcademyUplevPage() override;

    void setStaticVo(const std::shared_ptr<const TechTreeUplevCfgVo>& row);
    void advanceTime(double seconds) override;
    // Evaluates now, as the clock does each second.
    void evaluate();

    const std::shared_ptr<AcademyUplevList>& list() const { return _list; }
    const std::vector<std::shared_ptr<AcademyUplevAwardItem>>& awards() const { return _awards; }
    const std::shared_ptr<engine::JTextField>& costTitle() const { return _costTitle; }
    const std::shared_ptr<engine::JTextField>& queueNotice() const { return _queueNotice; }
    const AcademyUplevLogic::Evaluation& evaluation() const { return _evaluation; }

    void dispose() override;

private:
    void addAwards(const TechTreeUplevCfgVo& row);
    void layout();

    double _width;
    Callback _callback;
    std::shared_ptr<const TechTreeUplevCfgVo> _staticVo;
    AcademyUplevLogic::Evaluation _evaluation;
    double _passTime = 0;
    bool _onClock = false;
    std::shared_ptr<engine::JTextField> _awardTitle;
    std::shared_ptr<rt::Scale9Image> _awardFrame;
    std::vector<std::shared_ptr<AcademyUplevAwardItem>> _awards;
    std::shared_ptr<engine::JTextField> _costTitle;
    std::shared_ptr<AcademyUplevList> _list;
    std::shared_ptr<engine::JTextField> _queueNotice;
};

}  // namespace game
