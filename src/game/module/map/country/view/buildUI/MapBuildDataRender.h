#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class ItemUnit;
class Jline;
class MapBuildDataReceiveVo;
class MapBuildReceiveVo;
class OperationButton;
class TitleRed;

// The frame of the city and garrison pop-ups: the owner's name, title, VIP
// tag, power, kills, alliance, kingdom, position and portrait, with the
// bookmark, king's title and close buttons. It keeps the detail answer only
// for its own object. Make it with `create`, which builds the widgets
// through the virtual `initRender` before the pop-up is shown.
class MapBuildDataRender : public SuspendRender {
public:
    static constexpr const char* ID = "MapBuildDataRender";
    static constexpr uint32_t KING_TITLE = 95;
    // Bookmark kinds.
    static constexpr uint32_t COLLECT_FRIEND = 0;
    static constexpr uint32_t COLLECT_ENEMY = 1;
    static constexpr uint32_t COLLECT_PLACE = 2;

    explicit MapBuildDataRender(double width = 540, double height = 320);
    ~MapBuildDataRender() override;

    template <typename T>
    static std::shared_ptr<T> create() {
        auto render = std::make_shared<T>();
        MapBuildDataRender& frame = *render;
        frame.initRender();
        frame.listen();
        return render;
    }

    // obj is the render parameters with "id", the object's id as decimal text.
    void showRender(const std::any& data) override;
    void dispose() override;

    // The map record taken at opening and the detail last accepted; both
    // stay readable after disposal for answers that come late.
    const std::shared_ptr<MapBuildReceiveVo>& mMapVo() const { return _mapVo; }
    const std::shared_ptr<MapBuildDataReceiveVo>& mVo() const { return _vo; }

    const std::shared_ptr<engine::JButton>& collectBtn() const { return _collectBtn; }
    const std::shared_ptr<TitleRed>& mTitle() const { return _title; }
    const std::shared_ptr<ItemUnit>& mIcon() const { return _icon; }
    const std::shared_ptr<GreenButton>& titleOperationBtn() const { return _titleOperationBtn; }
    const std::shared_ptr<engine::JTextField>& mTitleOperation() const { return _titleOperation; }
    const std::shared_ptr<engine::JTextField>& mOwner() const { return _owner; }
    const std::shared_ptr<engine::JTextField>& mPower() const { return _power; }
    const std::shared_ptr<engine::JTextField>& mKills() const { return _kills; }
    const std::shared_ptr<engine::JTextField>& mAlliance() const { return _alliance; }
    const std::shared_ptr<engine::JTextField>& mKingdom() const { return _kingdom; }
    const std::shared_ptr<engine::JTextField>& mAddress() const { return _address; }
    const std::shared_ptr<Jline>& lastLine() const { return _lastLine; }
    const std::shared_ptr<engine::JButton>& mCloseBtn() const { return _closeBtn; }

    // The VIP tag for a VIP state at a server time in milliseconds: "" when
    // the VIP time has ended.
    static std::string vipTag(uint32_t vipExp, uint32_t vipEndTime, int64_t nowMs);

    // The bookmark action.
    virtual void onCollect();
    // Takes a detail answer; one for another object is ignored.
    virtual void onRespondHandler(const std::shared_ptr<MapBuildDataReceiveVo>& detail);

protected:
    virtual void initRender();
    virtual void doLayout();

    // An action button placed in the content, its tap running `onTap`.
    std::shared_ptr<OperationButton> addOperation(const std::string& labelKey, double width,
                                                  std::function<void()> onTap);
    void wire(const std::shared_ptr<engine::JButton>& button, std::function<void()> onTap);
    // Opens the bookmark dialog with a kind; `holdOpen` keeps the pop-up
    // open until the dialog closes.
    void openCollect(uint32_t kind, bool holdOpen);
    // Switches the pop-up's own pop-over's closing by outside touches.
    void setClickClose(bool value) const;
    // Raises the close event; the pop-over disposes the render.
    void close();
    // The owner's profile; nothing without the map record.
    void openProfile();
    double frameWidth() const { return _frameWidth; }
    double frameHeight() const { return _frameHeight; }

    std::vector<rt::ScopedListener> _listeners;

private:
    void listen();
    void onTitleOperation();

    double _frameWidth;
    double _frameHeight;
    std::shared_ptr<MapBuildReceiveVo> _mapVo;
    std::shared_ptr<MapBuildDataReceiveVo> _vo;
    std::shared_ptr<engine::JButton> _collectBtn;
    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<Jline> _topLine;
    std::shared_ptr<ItemUnit> _icon;
    std::shared_ptr<GreenButton> _titleOperationBtn;
    std::shared_ptr<engine::JTextField> _titleOperation;
    std::shared_ptr<engine::JTextField> _owner;
    std::shared_ptr<engine::JTextField> _power;
    std::shared_ptr<engine::JTextField> _kills;
    std::shared_ptr<engine::JTextField> _alliance;
    std::shared_ptr<engine::JTextField> _kingdom;
    std::shared_ptr<engine::JTextField> _address;
    std::shared_ptr<Jline> _lastLine;
    std::shared_ptr<engine::JButton> _closeBtn;
    rt::ScopedListener _respondListener;
};

}  // namespace game
