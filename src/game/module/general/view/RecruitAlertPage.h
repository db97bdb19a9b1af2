#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace game {

class GeneralCfgVo;
class GeneralItem;
class GreenButton;

// What a general type is, given {generalType, hideBtn, renderWidth,
// renderHeight}: its tile and description, the bonuses it reaches at its
// highest level with five stars, and what each star adds per level; the
// button closes it. Without a "generals" row only the frame shows.
class RecruitAlertPage : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "RecruitAlertPage";
    static constexpr double LIST_WIDTH = 220, LIST_HEIGHT = 170, ROW_HEIGHT = 24, FONT_SIZE = 16;
    static constexpr double BUTTON_WIDTH = 210, BUTTON_HEIGHT = 60, DES_HEIGHT = 110;

    RecruitAlertPage();
    ~RecruitAlertPage() override;

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    void dispose() override;

    bool hideBtn() const { return _hideBtn; }
    uint32_t generalType() const { return _generalType; }
    const std::shared_ptr<GeneralItem>& iconItem() const { return _iconItem; }
    const std::shared_ptr<engine::JTextField>& desText() const { return _des; }
    const std::shared_ptr<engine::JList>& addPageList() const { return _addPageList; }
    const std::shared_ptr<engine::JList>& addStarList() const { return _addStarList; }
    const std::shared_ptr<GreenButton>& btn() const { return _btn; }
    const std::shared_ptr<engine::JTextField>& btnText() const { return _btnText; }

protected:
    void initDisplayContent() override;
    virtual void updateBtn();
    virtual void onBtn();
    virtual void updataStar();
    virtual void updateAdd();

    std::shared_ptr<const GeneralCfgVo> _mVo;
    std::shared_ptr<GeneralItem> _iconItem;
    std::shared_ptr<engine::JList> _addPageList, _addStarList;
    std::shared_ptr<GreenButton> _btn;
    std::shared_ptr<engine::JTextField> _btnText;
    uint32_t _generalType = 0;
    bool _hideBtn = false;

private:
    std::shared_ptr<engine::JTextField> _des;
    rt::ScopedListener _btnListener;
};

}  // namespace game
