#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/ListEntryTops.h"
#include "engine/display/ListRowPool.h"

namespace engine {

// A vertical list of rows made from a row class, filled from a list of data
// values and shown a page at a time: `showItemNum` entries at first, as many
// more each time the player pulls past the last row and lets go. Rows open
// to show their content part. Three tap modes, fixed by the constructor: a
// plain tap list (the row's `onClick`, then `onClickHandler`), an accordion
// with one open row (`tapable`), and a list in which any number of rows are
// open (`mutiTapable`, which wins). In the last two only a tap on a row's
// title part counts.
//
// Only the entries in the visible window, and one more at each edge, have a
// row: rows that scroll out wait as spare rows (last in, first out) and are
// reused for the entries that scroll in, so a long list costs what is seen.
// Every entry has a known height (its row's as last measured, open or
// closed; for an entry never shown, the mean of those measured), and the
// entries stand one below the other by those heights. A list with no height
// or sized to its rows has every entry in its window, unless it follows the
// windows of the scroll containers it stands in (`setFollowsEnclosingView`).
// A row is in view (and visible) while it meets the list's own view
// rectangle; the rows kept at the window's edges are out of view.
class JOpenList : public JScrollContainer {
public:
    // Fired when `currentIndex` opened or closed a row, and when a list sized
    // to its rows that follows the enclosing view changed its height as rows
    // coming into view measured otherwise than they were reckoned.
    static constexpr const char* RESIZE = "resize";

    explicit JOpenList(JOpenListItemFactory rowClass, bool tapable = false, bool mutiTapable = false);
    ~JOpenList() override;

    // The height of all entries shown, each followed by the gap (whole pixels).
    int maxVisibleHeight() const;
    // The widest row seen so far (whole pixels; it never shrinks).
    int maxVisibleWidth() const { return _maxVisibleWidth; }
    // Sizes the list (a 0 stands for the widest row or `maxVisibleHeight`,
    // which the list then keeps following), then lays out.
    void setVisibeRect(double width = 0, double height = 0);
    // A size of the caller's: the list stops following its rows.
    void setSize(double width, double height) override;
    // Fills the rows in use from the data values (see the source); each is
    // cleared before its value.
    virtual void updateList();
    // Gives the entries in the window their rows and places them.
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
    // released (dispose), kept as a spare row (save) or let go. No entry is
    // shown until the next `datas`.
    virtual void clear(bool dispose = false, bool save = false);
    void dispose() override;

    // Keeps the values and goes back to the first page, every row closed;
    // only the rows in use are filled again.
    virtual void setDatas(std::vector<std::any> values);
    const std::vector<std::any>& datas() const { return _datas; }
    // Replaces one data value; its row, when in use, is cleared, filled again and measured.
    void setItemData(size_t index, std::any value);

    // The rows in use (the entries in or next to the window), in order of
    // their entries; those of them that are visible.
    const std::vector<std::shared_ptr<JOpenListItem>>& items() const { return _rows; }
    std::vector<std::shared_ptr<JOpenListItem>> inViewItem() const;
    // The row of an entry, or null while the entry is out of view.
    std::shared_ptr<JOpenListItem> itemAt(int index) const;
    // Where an entry stands in the content (0 past the entries shown).
    int itemTop(int index) const;
    // Whether an entry is open (it stays so while out of view).
    bool isItemOpen(int index) const;
    size_t numSpareRows() const { return _pool.spareCount(); }
    // How many entries are shown: pages shown times the page size, at most the data count.
    size_t shownCount() const { return _shownCount; }

    // Yes: the window is also cut to the view of every scroll container the
    // list stands in (for a list sized to its rows inside a scrolled page);
    // the list lays out again when drawn after that view moved.
    void setFollowsEnclosingView(bool value);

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
    void setGap(int value);
    // No: the list sizes itself to its rows after every new `datas`.
    bool isScrollAbled() const { return _isScrollAbled; }
    void setIsScrollAbled(bool value) { _isScrollAbled = value; }

    void render(rt::RenderSupport& support, const rt::RenderState& state) override;

protected:
    // The spring-back of content pulled past its bounds: the next page joins
    // first when the last row is in view.
    void finishScrollingVertically() override;
    // From the entries' known heights, not from the rows on display.
    void refreshMinAndMaxScrollPositions() override;

private:
    // A vertical stretch of the content, in the list's content coordinates.
    struct Window {
        double top = 0;
        double bottom = 0;
        bool operator==(const Window&) const = default;
    };

    void onRowTap(const std::weak_ptr<JOpenListItem>& row, const rt::Touch& touch);
    void attach(const std::shared_ptr<JOpenListItem>& row, int index);
    std::shared_ptr<JOpenListItem> realise(size_t index);
    void releaseRow(const std::shared_ptr<JOpenListItem>& row, bool dispose, bool save);
    // Keeps the per-entry records in step with the shown count.
    void resizeEntries(size_t count);
    void closeEveryEntry();
    // Measures a row in use again; its entry's height follows.
    void measure(JOpenListItem& row);
    void setHeightOf(size_t index, int height);
    int heightOf(size_t index) const;
    int estimate() const;
    int64_t topOf(size_t index) const;
    // The list's own view rectangle; the window the rows in use are chosen
    // for (the former, cut to the enclosing views when the list follows them).
    Window ownWindow() const;
    Window window() const;
    bool fitsHeight() const;
    // The entries that need a row for a window: first and one past the last.
    std::pair<size_t, size_t> rangeFor(const Window& window) const;
    void useRange(size_t first, size_t end);
    void placeRows(const Window& window);
    void followRows();

    JOpenListItemFactory _rowClass;
    // The rows in use: those of the entries from `_first` on, in order.
    std::vector<std::shared_ptr<JOpenListItem>> _rows;
    size_t _first = 0;
    ListRowPool _pool{"JOpenList"};
    std::vector<std::any> _datas;
    size_t _shownCount = 0;
    // Per shown entry: its whole height as last measured (-1: never), whether
    // that height counts in the estimate (a closed one), and open or not.
    std::vector<int> _heights;
    std::vector<uint8_t> _counted;
    std::vector<uint8_t> _open;
    size_t _openCount = 0;
    int64_t _measuredSum = 0;
    size_t _measuredCount = 0;
    // What places each entry: the measured heights before it and their count.
    ListEntryTops _tops;
    uint32_t _showItemNum = 10;
    int _gap = 3;
    bool _isScrollAbled = true;
    bool _tapable;
    bool _mutiTapable;
    bool _fitWidth = false;
    bool _fitHeight = false;
    bool _followsEnclosingView = false;
    bool _laying = false;
    Window _laidWindow;
    int _currentIndex = -1;
    int _maxVisibleWidth = 0;
};

}  // namespace engine
