#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaces/ITimeQueue.h"
#include "game/module/item/data/UseIdObj.h"
#include "game/module/item/data/UseItemHeader.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class ProgressTime;
class TimeQueueVo;
class UseItemList;
class UseItemRender;

// The view of the item-use panel: an optional header line, the countdown of
// the job it speeds up and the goods of one item sort and effect type. It
// reads the goods again whenever the jobs, the bag or the shop change.
class UseItemSkin : public PanelBaseSkin, public ITimeQueue {
public:
    // The caller's way of spending a row's item: item type, data1, data2,
    // pack size or count, buy only.
    using UseFunc = std::function<void(uint32_t, uint32_t, uint32_t, uint32_t, bool)>;
    static constexpr uint32_t SPEED_UP_SORT = 201;
    static constexpr uint32_t MARCH_SPEED_UP_SORT = 202;
    static constexpr double HEADER_HEIGHT = 44;
    static constexpr double TIME_BAR_HEIGHT = 26;

    UseItemSkin();

    void setItemSort(uint32_t itemSort, uint32_t effecttype, std::optional<UseIdObj> target, UseFunc useFunc,
                     std::optional<UseItemHeader> header);
    // Reads the job and the goods again and redraws the list, the bar and the header.
    void refresh();
    void updateTimeQueue() override { refresh(); }
    // Restarts the countdown from the job's record; hides it without a job.
    void updateTime();
    // The header line's text again (type 4 does so once a second).
    void updateHeader();

    bool isSpeedUp() const { return _itemSort == SPEED_UP_SORT || _itemSort == MARCH_SPEED_UP_SORT; }
    uint32_t itemSort() const { return _itemSort; }
    bool isHasFree() const { return _isHasFree; }
    const UseFunc& netCall() const { return _netCall; }
    const std::optional<UseIdObj>& useIdObj() const { return _useIdObj; }
    // The job as last read; null without one.
    const std::shared_ptr<TimeQueueVo>& queue() const { return _queue; }
    uint32_t oldType() const { return _oldType; }
    const std::vector<std::string>& keys() const { return _keys; }

    // The countdown reached the end of the job.
    std::function<void()> onTimeOver;

    const std::shared_ptr<UseItemList>& list() const { return _list; }
    const std::shared_ptr<ProgressTime>& timeBar() const { return _timeBar; }
    const std::shared_ptr<engine::JTextField>& headerText() const { return _headerText; }
    const std::shared_ptr<GreenButton>& gotoButton() const { return _goto; }
    const std::shared_ptr<engine::JTextField>& emptyText() const { return _emptyText; }
    std::shared_ptr<UseItemRender> freeRow() const;

    void dispose() override;

protected:
    void initialize() override;

private:
    void layout();
    void showHeader();
    void onTimeFrame(double remaining);
    std::string amountText() const;
    uint32_t ownedOfFirstSingle() const;

    uint32_t _itemSort = 0;
    uint32_t _effecttype = 0;
    std::optional<UseIdObj> _useIdObj;
    UseFunc _useFunc;
    UseFunc _netCall;
    std::optional<UseItemHeader> _header;
    bool _isHasFree = false;
    std::shared_ptr<TimeQueueVo> _queue;
    uint32_t _oldType = 0;
    std::vector<std::string> _keys;
    // What `_keys` were read from: the shop's and the bag's listings and the
    // panel's own choices. While they stand, a refresh reads only the counts
    // of the rows in view again.
    struct KeysRead {
        uint64_t shop = 0, bag = 0;
        uint32_t itemSort = 0, effecttype = 0;
        bool hasFree = false;
        bool operator==(const KeysRead&) const = default;
    };
    std::optional<KeysRead> _keysRead;

    std::shared_ptr<UseItemList> _list;
    std::shared_ptr<ProgressTime> _timeBar;
    std::shared_ptr<engine::JTextField> _headerText;
    rt::DisplayObjectPtr _headerIcon;
    std::shared_ptr<GreenButton> _goto;
    std::shared_ptr<engine::JTextField> _emptyText;
    rt::ScopedListener _overListener;
    rt::ScopedListener _secondListener;
    rt::ScopedListener _gotoListener;
};

}  // namespace game
