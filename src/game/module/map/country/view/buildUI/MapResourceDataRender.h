#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class ItemUnit;
class Jline;
class MapBuildReceiveVo;
class MapResourceDataReceiveVo;
class OperationButton;
class TitleIconText;
class TitleRed;

// The frame of the resource point pop-ups: title, description, the amount
// left and the holder, a note, the drops and the bookmark and close
// buttons. It takes the detail answer only for its own point. Make it with
// `create`, which builds the widgets through the virtual `initRender`.
class MapResourceDataRender : public SuspendRender {
public:
    static constexpr const char* ID = "MapResourceDataRender";
    static constexpr double EXTRA_HEIGHT = 110;
    static constexpr double DROP_ROW_HEIGHT = 50;
    static constexpr size_t DROP_CELLS = 3;
    // The action buttons' height.
    static constexpr double BUTTON_HEIGHT = 64;

    explicit MapResourceDataRender(double width = 540, double height = 420);
    ~MapResourceDataRender() override;

    template <typename T>
    static std::shared_ptr<T> create() {
        auto render = std::make_shared<T>();
        MapResourceDataRender& frame = *render;
        frame.initRender();
        frame.listen();
        return render;
    }

    void showRender(const std::any& data) override;
    void dispose() override;

    const std::shared_ptr<MapBuildReceiveVo>& mMapVo() const { return _mapVo; }
    const std::shared_ptr<MapResourceDataReceiveVo>& mVo() const { return _vo; }
    // The drop list; none once the drop row is removed.
    const std::optional<std::vector<std::string>>& items() const { return _items; }
    const std::vector<std::shared_ptr<ItemUnit>>& awardItems() const { return _awardItems; }
    const std::shared_ptr<engine::JButton>& collectBtn() const { return _collectBtn; }
    const std::shared_ptr<TitleRed>& mTitle() const { return _title; }
    const std::shared_ptr<TitleIconText>& resIconNum() const { return _resIconNum; }
    const std::shared_ptr<TitleIconText>& resOwner() const { return _resOwner; }
    // The picture name of the amount line's icon.
    const std::string& resIconName() const { return _iconName; }

    // The picture address of a drop entry: only an unsigned whole number
    // names an item; anything else gives "".
    static std::string dropAddress(const std::string& entry);
    // Gold points (kinds 6 and 20) count fractions of a unit.
    static bool isGold(uint32_t kind) { return kind == 6 || kind == 20; }

    virtual void onCollect();
    virtual void onRespondHandler(const std::shared_ptr<MapResourceDataReceiveVo>& detail);
    virtual void onTimeUpHandler() {}

protected:
    virtual void initRender();
    // Puts the subclass's buttons back after the frame's height changed.
    virtual void layout() {}
    // The drop row under the last line: the cells of the point's drop list.
    virtual void buildDrops(double top);
    // Fills the frame from the point's record, found by `showRender`.
    virtual void showPoint();

    // The detail answer is for this point.
    bool isMine(const std::shared_ptr<MapResourceDataReceiveVo>& detail) const;
    void setLeft(int64_t value);
    // Stores the detail as the one last accepted.
    void keep(const std::shared_ptr<MapResourceDataReceiveVo>& detail) { _vo = detail; }
    // An action button of the pop-up's width for two, `height` high.
    std::shared_ptr<OperationButton> addOperation(const std::string& labelKey, std::function<void()> onTap,
                                                  double height = BUTTON_HEIGHT);
    void wire(const rt::DisplayObjectPtr& button, std::function<void()> onTap);
    // Opens the info dialog of the point's kind.
    void openInfo() const;
    // Stores a gathering march to the point and opens the send-troops panel for its kind.
    void gather() const;
    void close();
    double frameWidth() const { return _frameWidth; }
    double buttonWidth() const;
    // The y of the bottom row of buttons.
    double bottomRowY() const;
    const std::shared_ptr<engine::JTextField>& mDes() const { return _des; }
    const std::shared_ptr<engine::JTextField>& mNote() const { return _note; }
    const std::shared_ptr<Jline>& lastLine() const { return _lastLine; }
    void moveDrops(double dy);
    // The amount line's icon, when that picture exists.
    void showIcon(const std::string& icon);

    std::vector<rt::ScopedListener> _listeners;

private:
    void listen();
    void removeDrops();

    double _frameWidth;
    std::shared_ptr<MapBuildReceiveVo> _mapVo;
    std::shared_ptr<MapResourceDataReceiveVo> _vo;
    std::optional<std::vector<std::string>> _items;
    std::vector<std::shared_ptr<ItemUnit>> _awardItems;
    std::shared_ptr<engine::JButton> _collectBtn;
    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<TitleIconText> _resIconNum;
    std::shared_ptr<TitleIconText> _resOwner;
    std::shared_ptr<engine::JTextField> _note;
    std::shared_ptr<Jline> _lastLine;
    std::shared_ptr<engine::JButton> _closeBtn;
    std::string _iconName = "img_wood_s";
    rt::ScopedListener _respondListener;
    rt::ScopedListener _tickListener;
};

}  // namespace game
