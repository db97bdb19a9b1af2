#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/controls/AnchorLayoutGroup.h"
#include "runtime/controls/List.h"
#include "runtime/controls/PageIndicator.h"

namespace engine {

// A row of pages turned by swiping sideways, with a row of dots under them
// that marks the page in view and turns pages when tapped. Each item of the
// data fills one page through an item renderer (by default an empty
// `JTurnPageRender`). "change" (no data) follows every change of the
// indicator's page.
//
// The factories are set after construction and before the first validation,
// which builds the list and the indicator; `data` and `gotoPage` given before
// then take effect at that point, in that order.
class JTurnPage : public rt::AnchorLayoutGroup {
public:
    using Data = std::shared_ptr<std::vector<std::any>>;

    JTurnPage(int pageWidth, int pageHeight);
    ~JTurnPage() override;

    std::function<std::shared_ptr<rt::TiledRowsLayout>()> layoutFactory;
    std::function<std::shared_ptr<rt::List>()> createListFactory;
    rt::List::ItemRendererFactory tileListItemRendererFactory;
    rt::PageIndicator::SymbolFactory normalSymbolFactory;
    rt::PageIndicator::SymbolFactory selectedSymbolFactory;

    // One item per page. The array is shared: `dispose` empties it.
    void setData(Data data);
    // Turns to the page at once (without animation).
    void gotoPage(int pageIndex);
    // Swiping between pages off and on; nothing before the first validation.
    void stopListScroll();
    void startListScroll();
    int selectedIndex() const { return _selectedIndex; }

    const std::shared_ptr<rt::List>& list() const { return _list; }
    const std::shared_ptr<rt::PageIndicator>& pageIndicator() const { return _pageIndicator; }

    void dispose() override;

protected:
    void initialize() override;

private:
    static std::shared_ptr<rt::TiledRowsLayout> defaultLayout();
    // The indicator's page count, from the list's pages once laid out.
    void countPages();
    void onListScroll();
    void onIndicatorChange();

    int _pageWidth;
    int _pageHeight;
    Data _data;
    int _selectedIndex = -1;
    // The page an indicator tap is turning to, -1 when none.
    int _turnTarget = -1;
    std::shared_ptr<rt::List> _list;
    std::shared_ptr<rt::PageIndicator> _pageIndicator;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace engine
