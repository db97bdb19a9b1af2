#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/ListRowPool.h"

namespace engine {

class JTextField;

// The list for long lists of equal rows. It keeps one slot per data value
// but gives a row only to the slots in or next to the visible window: rows
// that scroll out become spare rows (reused last in, first out) for the
// slots that scroll in. Every row is placed by arithmetic on one row height,
// measured from the rows a fill makes, so a long list costs no more than a
// screenful of rows.
//
// With a pull function (`dynamicUpdateFunc`) the list shows the tip
// "放开加载更多" while the player pulls it more than 100 pixels past its top
// (or, with `dynamicBottom`, past its end), and calls the function once when
// the player lets go there. A footer (`addLastChild`) may follow the last row.
class JList : public JScrollContainer {
public:
    static constexpr const char* PULL_TIP_TEXT = "放开加载更多";
    // How far past the edge the list must be pulled to arm the pull function.
    static constexpr double PULL_DISTANCE = 100;

    // The slots from `first` up to, but not including, `end` have rows.
    struct Range {
        int first = 0;
        int end = 0;
        bool operator==(const Range&) const = default;
    };
    // The slots that show in a window from `top` of `viewHeight`, with one row
    // above or below it at most, for `count` rows of `rowHeight` and `gap`.
    static Range visibleRange(int count, double rowHeight, int gap, double top, double viewHeight);

    JList(double width, double height, JOpenListItemFactory rowClass, uint32_t maxItemInstance = 10);
    ~JList() override;

    // The number of rows placed at the first slots by a fill.
    uint32_t maxItemInstance() const { return _maxItemInstance; }
    const JOpenListItemFactory& defaultCreateItemFunction() const { return _pool.factory(); }
    void setDefaultCreateItemFunction(JOpenListItemFactory factory);
    const std::function<void()>& dynamicUpdateFunc() const { return _pullFunction; }
    // A function makes the pull tip; none removes and releases it.
    void setDynamicUpdateFunc(std::function<void()> function);
    // Yes: the pull is past the end of the list instead of past its top.
    void setDynamicBottom(bool value) { _dynamicBottom = value; }
    bool dynamicBottom() const { return _dynamicBottom; }

    // Takes every row out of use and makes one empty slot per data value; the
    // first `maxItemInstance` slots get rows, which set the row height.
    virtual void updateList();
    // Gives the rows of the visible range their place and data; the others become spare.
    void updateShowItems() override;

    // Adds a display object not yet on display to the content below the last
    // row (+ shiftY) and makes room for it; none keeps shiftY of room alone.
    void addLastChild(const rt::DisplayObjectPtr& footer, double shiftY);
    virtual void addItem(const std::shared_ptr<JOpenListItem>& row, int index);
    // Empties the row's slot: the row is cleared, taken off display (released
    // when dispose) and kept as a spare row when save.
    virtual void removeItem(const std::shared_ptr<JOpenListItem>& row, bool dispose = false,
                            bool save = true);
    virtual std::shared_ptr<JOpenListItem> createItemInstance();
    // Called after the row's `onClick` on a tap; empty here.
    virtual void onClickHandler(JOpenListItem&) {}
    // `removeItem` on every slot, then no slots.
    virtual void clear(bool dispose = false, bool save = false);
    void goBottom();
    void goTop();
    // Fills and lays out again with the same values.
    void refrash();
    // A new window size: the scroll range follows it, a position past its
    // new end comes back to the end, and the rows a taller window uncovers get theirs.
    void setSize(double width, double height) override;
    void dispose() override;

    // Keeps the values, fills and lays out; the scroll position stays.
    virtual void setDatas(std::vector<std::any> values);
    const std::vector<std::any>& datas() const { return _datas; }
    // Replaces one data value; its row, when the slot has one, is cleared and filled again.
    void setItemData(size_t index, std::any value);
    // One entry per slot: its row, or null for a slot out of view.
    std::vector<std::shared_ptr<JOpenListItem>> items() const;
    // The slot's row; null for a slot out of view or an index past the slots.
    std::shared_ptr<JOpenListItem> getItemByIndex(int index) const;

    int rowCount() const { return _rowCount; }
    uint32_t rowHeight() const { return _rowHeight; }
    uint32_t rowWidth() const { return _rowWidth; }
    uint32_t footerHeight() const { return _footerHeight; }
    const Range& range() const { return _range; }
    size_t numSpareRows() const { return _pool.spareCount(); }
    int gap() const { return _gap; }
    void setGap(int value) { _gap = value; }
    // The x of every row.
    int lerning() const { return _lerning; }
    void setLerning(int value) { _lerning = value; }
    // The pull tip, or null; it is on display while the pull is armed.
    const std::shared_ptr<JTextField>& pullTip() const { return _tip; }

protected:
    void refreshMinAndMaxScrollPositions() override;
    void updateDrag() override;
    void endVerticalDrag(double velocity) override;

private:
    void onRowTap(const std::weak_ptr<JOpenListItem>& row, const rt::Touch& touch);
    int slotOf(const JOpenListItem& row) const;
    bool tipShown() const;
    void placeTip(bool armed);

    JOpenListItemFactory _rowClass;
    uint32_t _maxItemInstance;
    std::vector<std::shared_ptr<JOpenListItem>> _slots;
    ListRowPool _pool{"JList"};
    std::vector<std::any> _datas;
    int _rowCount = 0;
    uint32_t _rowHeight = 0;
    uint32_t _rowWidth = 0;
    int _gap = 3;
    int _lerning = 0;
    uint32_t _footerHeight = 0;
    Range _range;
    // Every row stands in a slot of this span (it may hold empty slots too).
    Range _occupied;
    std::function<void()> _pullFunction;
    bool _dynamicBottom = false;
    std::shared_ptr<JTextField> _tip;
    bool _armed = false;
};

}  // namespace engine
