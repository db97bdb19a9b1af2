/*
 * Joins a paged list and a dot indicator so that each follows the other. initialize() builds both
 * parts from the factories and then applies data and page index stored earlier. Scrolling the list
 * moves the dot through onListScroll(), while a change of the indicator scrolls the list through
 * onIndicatorChange() and is announced as "change". `_turnTarget` links the two handlers: it marks
 * a turn under way, so that pages passed during the animation don't pull the dot back.
 */
#include "engine/display/JTurnPage.h"

#include "engine/display/JTurnPageRender.h"
#include "runtime/controls/ControlEvents.h"

namespace engine {

namespace {

constexpr double INDICATOR_GAP = 4;
constexpr double INDICATOR_PADDING = 6;
constexpr double MINIMUM_PAGE_THROW_VELOCITY = 0.4;

}  // namespace

JTurnPage::JTurnPage(int pageWidth, int pageHeight) : _pageWidth(pageWidth), _pageHeight(pageHeight) {
    // Set here and not in initialize(), so a caller can still replace either factory before the
    // parts are built.
    layoutFactory = &JTurnPage::defaultLayout;
    createListFactory = [] { return std::make_shared<rt::List>(); };
}

JTurnPage::~JTurnPage() = default;

std::shared_ptr<rt::TiledRowsLayout> JTurnPage::defaultLayout() {
    auto layout = std::make_shared<rt::TiledRowsLayout>();
    layout->paging = rt::TiledRowsLayout::Paging::HORIZONTAL;
    layout->useSquareTiles = false;
    layout->tileHorizontalAlign = rt::HAlign::Center;
    layout->horizontalAlign = rt::HAlign::Center;
    return layout;
}

void JTurnPage::initialize() {
    // Only an empty factory gets the default, which keeps a renderer factory set by the caller.
    if (!tileListItemRendererFactory)
        tileListItemRendererFactory = [] { return std::make_shared<JTurnPageRender>(); };

    // The indicator comes before the list because the list's bottom edge is anchored to it further
    // down.
    _pageIndicator = std::make_shared<rt::PageIndicator>();
    _pageIndicator->setPageCount(1);
    _pageIndicator->setDirection(rt::Direction::HORIZONTAL);
    _pageIndicator->setGap(INDICATOR_GAP);
    _pageIndicator->setPadding(INDICATOR_PADDING);
    if (normalSymbolFactory) _pageIndicator->setNormalSymbolFactory(normalSymbolFactory);
    if (selectedSymbolFactory) _pageIndicator->setSelectedSymbolFactory(selectedSymbolFactory);
    rt::AnchorLayoutData indicatorAnchors;
    indicatorAnchors.left = indicatorAnchors.right = indicatorAnchors.bottom = 0;
    addChild(_pageIndicator, indicatorAnchors);
    _listeners.emplace_back(_pageIndicator->addEventListener(rt::ControlEvents::CHANGE,
                                                             [this](rt::Event&) { onIndicatorChange(); }));

    // Covers both an empty factory and one that returns null, so `_list` is set from here on and
    // the code below uses it unchecked.
    _list = createListFactory ? createListFactory() : nullptr;
    if (!_list) _list = std::make_shared<rt::List>();
    _list->setSnapToPages(true);
    _list->setIsSelectable(true);
    _list->setHorizontalScrollPolicy(rt::ScrollPolicy::AUTO);
    _list->setVerticalScrollPolicy(rt::ScrollPolicy::OFF);
    _list->setItemRendererFactory(tileListItemRendererFactory);
    _list->setSize(_pageWidth, _pageHeight);
    _list->setLayout(layoutFactory ? layoutFactory() : nullptr);
    _list->setMinimumPageThrowVelocity(MINIMUM_PAGE_THROW_VELOCITY);
    rt::AnchorLayoutData listAnchors;
    listAnchors.top = listAnchors.left = listAnchors.right = listAnchors.bottom = 0;
    // With this object set, the bottom anchor of 0 is measured from the indicator and not from the
    // group's edge, so the pages end where the dots begin.
    listAnchors.bottomAnchorDisplayObject = _pageIndicator.get();
    addChild(_list, listAnchors);
    _listeners.emplace_back(_list->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) {
        // The item of the page in view is the selected one.
        _list->setSelectedIndex(_list->horizontalPageIndex());
    }));
    _listeners.emplace_back(
        _list->addEventListener(rt::ControlEvents::SCROLL, [this](rt::Event&) { onListScroll(); }));

    // Data goes in before the page turn, since a page index means nothing to a list that has no
    // pages yet.
    if (_data) {
        _list->setDataProvider(*_data);
        countPages();
    }
    if (_selectedIndex != -1) gotoPage(_selectedIndex);
}

void JTurnPage::setData(Data data) {
    _data = std::move(data);
    // Before initialize() the data is only stored; initialize() hands it to the list later.
    if (!_list) return;
    _list->setDataProvider(_data ? *_data : std::vector<std::any>{});
    countPages();
}

void JTurnPage::countPages() {
    // A dot for every page from the start: the list tells its pages once laid out, and a list
    // opened at its first page reports no scroll that would tell them.
    _list->validate();
    // Looked at again after validate(): if laying out the list led to dispose(), both pointers are
    // already reset.
    if (isDisposed() || !_list || !_pageIndicator) return;
    _pageIndicator->setPageCount(_list->horizontalPageCount());
}

void JTurnPage::gotoPage(int pageIndex) {
    // Remembered even without a list, so that initialize() can turn to the page. The value is not
    // checked against the page count; -1 there stands for no page asked.
    _selectedIndex = pageIndex;
    if (_list) _list->scrollToPageIndex(pageIndex, 0, 0);
}

void JTurnPage::stopListScroll() {
    if (_list) _list->setHorizontalScrollPolicy(rt::ScrollPolicy::OFF);
}

void JTurnPage::startListScroll() {
    if (_list) _list->setHorizontalScrollPolicy(rt::ScrollPolicy::AUTO);
}

void JTurnPage::onListScroll() {
    _pageIndicator->setPageCount(_list->horizontalPageCount());
    // A turn asked by the indicator passes the pages on its way: the dot stays
    // on its target until the list comes to rest or a finger takes over.
    if (_turnTarget >= 0 && _list->isScrolling() && !_list->isDraggingHorizontally()) return;
    // For example, a dot tapped for page 3 while page 0 shows sets the target to 3. Scroll events
    // at pages 1 and 2 return above; once the list rests or is dragged, the target is dropped and
    // the dot follows the page in view again.
    _turnTarget = -1;
    _pageIndicator->setSelectedIndex(_list->horizontalPageIndex());
}

void JTurnPage::onIndicatorChange() {
    // The target is stored before the scroll starts, so scroll events raised by that call already
    // find it.
    _selectedIndex = _turnTarget = _pageIndicator->selectedIndex();
    _list->scrollToPageIndex(_selectedIndex, 0, _list->pageThrowDuration());
    dispatchSafely(rt::ControlEvents::CHANGE);
}

void JTurnPage::dispose() {
    if (isDisposed()) return;
    // The listeners capture `this` and use both parts unchecked, so they go before the parts are
    // taken down.
    _listeners.clear();
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_pageIndicator), rt::DisplayObjectPtr(_list)}) {
        if (!part) continue;
        part->removeFromParent();
        part->dispose();
    }
    _pageIndicator.reset();
    _list.reset();
    if (_data) _data->clear();
    _data.reset();
    rt::AnchorLayoutGroup::dispose();
    // Released last, along with whatever the factories captured.
    layoutFactory = nullptr;
    createListFactory = nullptr;
    tileListItemRendererFactory = nullptr;
    normalSymbolFactory = nullptr;
    selectedSymbolFactory = nullptr;
}

}  // namespace engine
