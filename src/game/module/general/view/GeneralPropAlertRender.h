#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/general/interfaces/IGeneralsInfo.h"
#include "game/module/general/net/GeneralsInfo.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JIcon;
class JList;
class JTextField;
}  // namespace engine

namespace game {

class GeneralCfgVo;
class GeneralItem;
class GeneralUpLevCfgVo;
class GeneralsListVo;
class GreenButton;
class ProgressTime;
class RedButton;

// The card of a general the player owns, given {type, generalId: the general
// type, state, renderWidth, renderHeight}: it asks the server for the
// general's record once and draws from the reply its tile, experience bar,
// bonus rows with the star count each opens at, and the star-up cost. The
// left button raises the star, the right one decomposes, the plus button
// adds experience through the item-use panel. Replies about other generals
// leave it as it was.
class GeneralPropAlertRender : public AlertDefaultRender, public IGeneralsInfo {
public:
    static constexpr const char* RENDER_ID = "GeneralPropAlertRender";
    static constexpr uint32_t EXP_ITEM_SORT = 521, EXP_EFFECT = 2603, SHOP = 1001;
    static constexpr double BUTTON_WIDTH = 200, BUTTON_HEIGHT = 70, ROW_WIDTH = 230, ROW_HEIGHT = 24;

    GeneralPropAlertRender();

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    void updateGeneralsInfo(const GeneralsInfoReceiveVo& vo) override;
    void dispose() override;

    // What the experience handler judges by: the card's record, level row and roster entry when it closed.
    struct Kept {
        GeneralsInfoReceiveVo info;
        uint32_t maxStarLev = 0;
        UInt64 generalId;
    };
    // The use operation of the item-use panel, judged by `kept` alone.
    static void addExp(const Kept& kept, uint32_t itemType, uint32_t data1, uint32_t data2, uint32_t count,
                       bool buyOnly);

    const std::shared_ptr<GeneralItem>& tile() const { return _tile; }
    const std::shared_ptr<ProgressTime>& bar() const { return _bar; }
    const std::shared_ptr<engine::JButton>& addButton() const { return _addBtn; }
    const std::shared_ptr<GreenButton>& btn1() const { return _btn1; }
    const std::shared_ptr<RedButton>& btn2() const { return _btn2; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _countText; }
    // The fragments' plate on the star-up button: shown once the record's level row gives the count.
    const std::shared_ptr<rt::Sprite>& countBox() const { return _countBox; }
    const std::shared_ptr<engine::JList>& propList() const { return _propList; }
    const std::shared_ptr<engine::JList>& starList() const { return _starList; }
    const std::optional<GeneralsInfoReceiveVo>& record() const { return _info; }

protected:
    void initDisplayContent() override;
    // Star-up and decompose.
    virtual void onBtn1();
    virtual void onBtn2();
    void onAddExp();

    uint32_t _state = 1;
    std::shared_ptr<const GeneralCfgVo> _row;
    std::shared_ptr<GeneralsListVo> _listVo;
    std::shared_ptr<const GeneralUpLevCfgVo> _upRow;
    std::optional<GeneralsInfoReceiveVo> _info;
    std::shared_ptr<GreenButton> _btn1;
    std::shared_ptr<RedButton> _btn2;
    std::shared_ptr<rt::Sprite> _btnRow;
    std::shared_ptr<engine::JTextField> _countText;
    std::shared_ptr<engine::JIcon> _countIcon;
    std::shared_ptr<rt::Sprite> _countBox;
    // The captured card shows its ransom on the button instead of the fragments.
    bool _showsCount = true;

private:
    std::shared_ptr<GeneralItem> _tile;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<ProgressTime> _bar;
    std::shared_ptr<engine::JButton> _addBtn;
    std::shared_ptr<engine::JList> _propList, _starList;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
