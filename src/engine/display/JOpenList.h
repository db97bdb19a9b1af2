#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/ListRowPool.h"

namespace engine {

// A vertical list of rows made from a row class, filled from a list of data
// values and shown a page at a time: `showItemNum` rows at first, as many
// more each time the player pulls past the last row and lets go. Rows open
// to show their content part. Three tap modes, fixed by the constructor: a
// plain tap list (the row's `onClick`, then `onClickHandler`), an accordion
// with one open row (`tapable`), and a list in which any number of rows are
// open (`mutiTapable`, which wins). In the last two only a tap on a row's
// title part counts.
//
// Only the rows of the pages shown exist; rows taken out of use wait as
// spare rows (last in, first out) and are reused before new ones are made.
// Rows outside the view rectangle stay in the list but are made invisible.
class JOpenList : public JScrollContainer {
public:
    // Fired when `currentIndex` opened or closed a row.
    static constexpr const char* RESIZE = "resize";

    explicit JOpenList(JOpenListItemFactory rowClass, bool tapable = false, bool mutiTapable = false);
    ~JOpenList() override;

    // The height of all rows in use, each followed by the gap (whole pixels).
    int maxVisibleHeight() const { return _maxVisibleHeight; }
    // The widest row seen so far (whole pixels; it never shrinks).
    int maxVisibleWidth() const { return _maxVisibleWidth; }
    // Sizes the list (a 0 stands for the widest row or `maxVisibleHeight`), then lays out.
    void setVisibeRect(double width = 0, double height = 0);
    // Fills the rows in use from the data values (see the source).
    virtual void updateList();
    // Places the rows one below the other and puts each in or out of view.
    void updateShowItems() override;
    virtual void addItem(const std::shared_ptr<JOpenListItem>& row);
    virtual void removeItem(const std::shared_ptr<JOpenListItem>& row, bool dispose = false,
                            bool renumber = true, bool save = true);
    // A new row of the row class.
    virtual std::shared_ptr<JOpenListItem> createItemInstance();
    // Called after the row's `onClick` in the plain tap mode; empty here.
    virtual void onClickHandler(JOpenListItem&) {}

    const JOpenListItemFactory& defaultCreateItemFunction() const { return _pool.factory(); }
    void setDefaultCreateItemFunction(JOpenListItemFactory factory);

    // Takes every row out of use, first to last, without renumbering: each is
    // released (dispose), kept as a spare row (save) or let go.
    virtual void clear(bool dispose = false, bool save = false);
    void dispose() override;

    // Keeps the values and goes back to the first page, every row closed.
    virtual void setDatas(std::vector<std::any> values);
    const std::vector<std::any>& datas() const { return _datas; }

    // The rows in use, in order; those of them that are visible.
    const std::vector<std::shared_ptr<JOpenListItem>>& items() const { return _rows; }
    std::vector<std::shared_ptr<JOpenListItem>> inViewItem() const;
    size_t numSpareRows() const { return _pool.spareCount(); }
    // How many rows are in use: pages shown times the page size, at most the data count.
    size_t shownCount() const { return _shownCount; }

    // The open row in the one-open mode (-1: none). Setting the open row's
    // index closes it; any other opens that row and closes the one before.
    // Ignored in the many-open mode.
    virtual void setCurrentIndex(int value);
    int currentIndex() const { return _currentIndex; }

    bool tapable() const { return _tapable; }
    bool mutiTapable() const { return _mutiTapable; }
    uint32_t showItemNum() const { return _showItemNum; }
    void setShowItemNum(uint32_t value) { _showItemNum = value; }
    int gap() const { return _gap; }
    void setGap(int value) { _gap = value; }
    // No: the list sizes itself to its rows after every new `datas`.
    bool isScrollAbled() const { return _isScrollAbled; }
    void setIsScrollAbled(bool value) { _isScrollAbled = value; }

protected:
    // The spring-back of content pulled past its bounds: the next page joins
    // first when the last row is in view.
    void finishScrollingVertically() override;

private:
    void onRowTap(const std::weak_ptr<JOpenListItem>& row, const rt::Touch& touch);
    JOpenListItem* rowAt(int index) const;

    JOpenListItemFactory _rowClass;
    std::vector<std::shared_ptr<JOpenListItem>> _rows;
    ListRowPool _pool{"JOpenList"};
    std::vector<std::any> _datas;
    size_t _shownCount = 0;
    uint32_t _showItemNum = 10;
    int _gap = 3;
    bool _isScrollAbled = true;
    bool _tapable;
    bool _mutiTapable;
    int _currentIndex = -1;
    int _maxVisibleWidth = 0;
    int _maxVisibleHeight = 0;
};

}  // namespace engine
