#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/controls/IListItemRenderer.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/controls/TiledRowsLayout.h"

namespace rt {

// A scroll container that shows the items of its data through item
// renderers laid out as tiles (TiledRowsLayout). Only the items whose tiles
// may show in the view have renderers; renderers of items that scroll out
// are kept and handed the items that scroll in. Every tile is as large as
// the renderer of the first item.
//
// A tap on a renderer (a touch that ends on it without having dragged the
// list) selects its item when the list is selectable; "change" follows every
// change of the selected index.
class List : public ScrollContainer {
public:
    using ItemRendererFactory = std::function<std::shared_ptr<IListItemRenderer>()>;

    List();
    ~List() override;

    const std::vector<std::any>& dataProvider() const { return _data; }
    // New items: the list shows them from its current position and the selection goes.
    void setDataProvider(std::vector<std::any> items);
    // Makes the renderers; without one the list uses ListItemRenderer. The
    // factory must make display objects; a new factory replaces every renderer.
    void setItemRendererFactory(ItemRendererFactory factory);

    // The layout; changing its fields needs `invalidate()`. Null restores the default.
    const std::shared_ptr<TiledRowsLayout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<TiledRowsLayout> layout);

    bool isSelectable() const { return _isSelectable; }
    void setIsSelectable(bool value);
    int selectedIndex() const { return _selectedIndex; }
    // -1 for none; indices outside the data count as -1.
    void setSelectedIndex(int index);
    // The selected item, or nullptr.
    const std::any* selectedItem() const;

    // The renderer showing an item, or nullptr when the item has none now.
    IListItemRenderer* itemRendererAt(int index) const;
    // Renderers in use and kept for reuse.
    size_t numActiveRenderers() const { return _active.size(); }
    size_t numSpareRenderers() const { return _spare.size(); }

    using ScrollContainer::scrollToPageIndex;
    // Turns to a page along the paging direction of the layout (horizontal
    // for a horizontally paging layout, else vertical), over the page-throw
    // duration when animated.
    void scrollToPageIndex(int index, bool animate);

    void dispose() override;

protected:
    void draw() override;
    void refreshMinAndMaxScrollPositions() override;

private:
    struct Renderer {
        std::shared_ptr<IListItemRenderer> item;
        DisplayObjectPtr display;
    };

    void refreshGrid();
    void refreshRenderers();
    Renderer takeRenderer();
    void release(Renderer renderer);
    void dropAllRenderers();
    void assign(Renderer& renderer, int index);
    int rendererIndexOf(const DisplayObject* object) const;
    void onTouch(const TouchEvent& event);

    std::vector<std::any> _data;
    ItemRendererFactory _factory;
    std::shared_ptr<TiledRowsLayout> _layout;
    TiledRowsLayout::Grid _grid;
    std::map<int, Renderer> _active;
    std::vector<Renderer> _spare;
    bool _isSelectable = true;
    int _selectedIndex = -1;
    int _tapIndex = -1;
    int _tapTouchId = -1;
    bool _refreshing = false;
    ScopedListener _scrollListener;
    ScopedListener _tapListener;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace rt
