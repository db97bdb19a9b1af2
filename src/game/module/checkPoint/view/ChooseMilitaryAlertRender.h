#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/checkPoint/view/ChooseMilitaryListItem.h"
#include "game/module/map/country/interfaces/ICountryMarchOperateRespond.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JList;
class JTextField;
}  // namespace engine

namespace game {

class CheckPointDetailInfoCfgVo;
class ChooseGeneralItem;

// The attack on one campaign stage (opened with {"checkPointId"} over the
// pending checkpoint march): a general and how many troops of each type the
// stage allows, all within the march cap. The time is asked of the server on
// every change while a general and some troops are chosen; start sends the
// march and closes every view.
class ChooseMilitaryAlertRender : public AlertRender, public ICountryMarchOperateRespond, public INoob {
public:
    static constexpr const char* RENDER_ID = "ChooseMilitaryAlertRender";
    static constexpr double WIDTH = 596, HEIGHT = 920;

    ChooseMilitaryAlertRender();
    ~ChooseMilitaryAlertRender() override;

    void showRender(const std::any& data) override;
    void respondMarchOperate(const MapMarchOperateReceiveVo& reply) override;

    // The most troops of all types together, for the pending march and the chosen general.
    uint32_t marchCap() const;
    // Limits the counts to the cap in row order and shows them.
    void fillList();
    // The recount after every change of a count or the general.
    void changeValue();
    // Gives the last open troop type what the others leave of the cap.
    void maxArmy();
    void takeGeneral(uint32_t typeId);
    void onStart();

    std::string noobId() const override;
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return true; }

    const std::vector<uint32_t>& values() const { return _shared->values; }
    std::shared_ptr<ChooseMilitaryListItem> row(int index) const;
    const std::shared_ptr<ChooseGeneralItem>& generalItem() const { return _general; }
    const std::shared_ptr<engine::JTextField>& totalText() const { return _total; }
    const std::shared_ptr<engine::JTextField>& timeText() const { return _time; }
    const std::shared_ptr<engine::JTextField>& energyText() const { return _energy; }
    const std::shared_ptr<engine::JButton>& fillButton() const { return _fill; }
    const std::shared_ptr<engine::JButton>& startButton() const { return _start; }
    bool glowing() const { return _glowing; }

    void dispose() override;

private:
    void build();
    std::vector<MapArmyVo> troops() const;
    void glow(bool on);

    uint32_t _checkPointId = 0;
    std::shared_ptr<const CheckPointDetailInfoCfgVo> _detail;
    std::shared_ptr<ChooseMilitaryListItem::Shared> _shared =
        std::make_shared<ChooseMilitaryListItem::Shared>();
    bool _glowing = false;
    std::shared_ptr<ChooseGeneralItem> _general;
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<engine::JTextField> _total, _time, _energy;
    std::shared_ptr<engine::JButton> _fill, _start;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
