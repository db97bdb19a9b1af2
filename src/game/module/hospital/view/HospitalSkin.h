#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ICureRepair.h"
#include "game/module/hospital/interfaces/ICureRepairError.h"
#include "game/module/hospital/view/CureButtons.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JProgressBar;
class JTextField;
}  // namespace engine

namespace game {

class ButtonProgress;
class HospitalCuringPage;
class HospitalFeeBlock;
class HospitalPage;
class MoneyText;
class TimeQueueVo;
class TitleIconText;

// The hospital's panel view under the building band: the fee header and
// its five fee cells (stock order), the capacity bar beside the chosen
// total, the wounded list, and choose all, treat now (gold) and treat (time)
// along the bottom. While the hospital's recovery job runs, its bar takes
// the capacity bar's place and the curing cover lies over the list.
class HospitalSkin : public BuildingBaseSkin, public ICureRepair, public ICureRepairError {
public:
    HospitalSkin();
    ~HospitalSkin() override;

    // 0: the list is rebuilt from the store; 1: a job was added.
    void update(int32_t type) override;
    void updateCureError() override;
    // Enters (or refreshes) the treatment look for the recovery job.
    void showProgress(const std::shared_ptr<const TimeQueueVo>& queue);
    // Leaves the treatment look; `ranOut` (the bar reached its end) fires
    // "cure_army_complete". Nothing without a treatment shown.
    void onOverHandler(bool ranOut = false);
    void onHelp() override;

    void setHelpSubject(uint32_t level, uint32_t type);

    // The hospitals' summed capacity, taken when the panel was built.
    uint32_t capacity() const { return _capacity; }
    uint64_t cureNum() const { return _cureNum; }
    uint64_t totalNum() const { return _totalNum; }
    bool isBuilding() const { return _isBuilding; }

    const std::shared_ptr<HospitalPage>& page() const { return _page; }
    const std::shared_ptr<HospitalFeeBlock>& feeBlock() const { return _feeBlock; }
    const std::array<std::shared_ptr<engine::JTextField>, 5>& feeTexts() const;
    const std::shared_ptr<engine::JProgressBar>& capacityBar() const;
    const std::shared_ptr<TitleIconText>& cureNumView() const;
    const std::shared_ptr<engine::JButton>& totalQueueBtn() const { return _buttons.totalQueue; }
    const std::shared_ptr<engine::JButton>& immediatelyBtn() const { return _buttons.gold; }
    const std::shared_ptr<engine::JButton>& treatBtn() const { return _buttons.timed; }
    const std::shared_ptr<engine::JTextField>& timeText() const { return _buttons.timeText; }
    const std::shared_ptr<MoneyText>& goldText() const { return _buttons.goldText; }
    const std::shared_ptr<HospitalCuringPage>& curing() const { return _curing; }
    const std::unique_ptr<ButtonProgress>& progress() const { return _progress; }

    // The buttons' actions, also reachable without a tap.
    void onTotalQueue();
    void onTreat(bool immediately);
    void onTileTap(size_t index);

    void dispose() override;

protected:
    void initialize() override;

private:
    // The three buttons, `buttonWidth` × `buttonHeight`, each at its place from `place`.
    void buildButtons(double buttonWidth, double buttonHeight,
                      const std::function<std::pair<double, double>(size_t)>& place);
    void onListChange(uint64_t recoverNum, uint64_t allNum);
    void showFees(const std::array<uint64_t, 5>& fees);
    void showCureNum(uint64_t value);
    void applyButtonRule();
    void onCancel();
    void onSpeedUp();
    std::weak_ptr<const void> alive() const;

    std::shared_ptr<HospitalPage> _page;
    std::shared_ptr<HospitalFeeBlock> _feeBlock;
    CureButtons _buttons;
    std::shared_ptr<HospitalCuringPage> _curing;
    std::unique_ptr<ButtonProgress> _progress;
    // Short rooms: the fee title shares the fee band's row, and the buttons stand beside the list.
    bool _compact = false;
    double _listY = 0;
    double _listWidth = 0;
    double _listHeight = 0;
    uint64_t _cureNum = 0;
    uint64_t _totalNum = 0;
    uint32_t _capacity = 0;
    bool _isBuilding = false;
    uint32_t _helpLevel = 0;
    uint32_t _helpType = 0;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
