#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "engine/display/ITabPage.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IWallCureRepair.h"
#include "game/module/hospital/interfaces/ICureRepairError.h"
#include "game/module/hospital/view/CureButtons.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class ButtonProgress;
class HospitalPage;
class MoneyText;
class TimeQueueVo;
class WallHospitalCuringPage;
class WallHospitalItemPage;

// The wall's repair tab: the damaged traps planned against the stock (the
// hospital's plan over the trap entries, at the trap repair speed), then
// repaired over time or at once for gold. Until the repair research has a
// completed level a lock leading to the academy covers it. While the
// repair job (type 7, sub-type 18) runs, its bar stands in the capacity
// bar's place and a cover lies over the list.
//
// In a short room (`setCompact`) the fee block and the repair bar stand in
// the strip right of the panel's tabs, and the buttons in a column beside
// the list, as the hospital's short layout has them.
class WallsHospitalPage : public engine::BaseSprite,
                          public engine::ITabPage,
                          public IWallCureRepair,
                          public ICureRepairError {
public:
    WallsHospitalPage(double width, double height);
    ~WallsHospitalPage() override;

    void setLev(uint32_t level);
    uint32_t capacity() const { return _capacity; }

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;

    // The three buttons at y − 10.
    void changeY(double y);
    // The room the wall panel leaves it: the list ends over the buttons,
    // which stand at its bottom.
    void setPageHeight(double value);
    // Before the first showing: the list and the buttons stand from `top`
    // down; the fee block takes the strip from `stripX` right, above `top`.
    void setCompact(double top, double stripX);
    bool compact() const { return _compactTop > 0; }

    void updateWall(int32_t type) override;
    void updateCureError() override;
    void showProgress(const std::shared_ptr<const TimeQueueVo>& queue);
    // `ranOut`: the bar reached its end, which fires "cure_wall_complete".
    void onOverHandler(bool ranOut = false);

    void onTotalQueue();
    void onRepair(bool immediately);
    void onTileTap(size_t index);

    bool isOpen() const { return _open; }
    bool pending() const { return _pending; }
    bool repairing() const { return _progress != nullptr; }
    bool tilesOpen() const { return _tilesOpen; }
    uint64_t chosenNum() const { return _chosen; }
    uint64_t heldNum() const { return _held; }
    const std::shared_ptr<HospitalPage>& list() const { return _list; }
    const std::shared_ptr<WallHospitalItemPage>& item() const { return _item; }
    const std::shared_ptr<WallHospitalCuringPage>& curing() const { return _curing; }
    const std::shared_ptr<engine::JButton>& totalQueueBtn() const { return _buttons.totalQueue; }
    const std::shared_ptr<engine::JButton>& repairBtn() const { return _buttons.timed; }
    const std::shared_ptr<engine::JButton>& immediatelyBtn() const { return _buttons.gold; }
    const std::shared_ptr<engine::JTextField>& timeText() const { return _buttons.timeText; }
    const std::shared_ptr<MoneyText>& goldText() const { return _buttons.goldText; }
    const std::unique_ptr<ButtonProgress>& progress() const { return _progress; }

    void dispose() override;

private:
    void buildButtons();
    void placeList();
    void onListChange(uint64_t recoverNum, uint64_t allNum);
    void showCapacity();
    void showChosen(uint64_t value);
    void applyButtonRule();
    void cover(const std::string& text, bool withButton);
    void uncover();
    void onCancel();
    void onSpeedUp();

    double _width;
    double _height;
    double _buttonsY = 0;
    double _compactTop = 0;
    double _stripX = 0;
    double _listWidth = 0;
    bool _inited = false;
    bool _open = false;
    bool _pending = false;
    bool _tilesOpen = true;
    bool _locked = false;
    uint32_t _lev = 0;
    uint32_t _capacity = 0;
    uint64_t _chosen = 0;
    uint64_t _held = 0;
    std::shared_ptr<WallHospitalItemPage> _item;
    std::shared_ptr<HospitalPage> _list;
    std::shared_ptr<WallHospitalCuringPage> _curing;
    CureButtons _buttons;
    std::unique_ptr<ButtonProgress> _progress;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
