#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TextInput;
}

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class MailListInfoVo;
class MailOperation;

// The one page the four tabs of the mail box share: the sender search (on
// the received tab), the list of the tab with its "load more" button, and
// the selection bar while mails are selected.
class MailPage : public engine::ViewBaseSkin {
public:
    static constexpr uint32_t Max_Selected = 20;
    static constexpr int SEARCH_CHARS = 10;

    MailPage(double viewWidth, double viewHeight);

    // The list of a tab (1 to 4); the type on view, nothing.
    void changeType(uint32_t type);
    uint32_t type() const { return _type; }
    // Redraws from the store with no mail selected.
    void update();
    // Redraws from the store keeping the selection.
    void redraw();
    void showOperation(bool isTotal = false);
    void hideOperation();
    void loadMore();
    void onSearch();
    uint32_t page(uint32_t tab) const { return tab >= 1 && tab <= 4 ? _pages[tab - 1] : 0; }
    bool isSearching() const { return _searching; }

    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<MailOperation>& operation() const { return _operation; }
    const std::shared_ptr<GreenButton>& moreButton() const { return _more; }
    const std::shared_ptr<engine::JTextField>& emptyText() const { return _empty; }
    const std::shared_ptr<rt::TextInput>& searchInput() const { return _searchInput; }
    const std::shared_ptr<GreenButton>& searchButton() const { return _searchButton; }

    void dispose() override;

protected:
    void initilize() override;

private:
    // After a row's box changed.
    void onRowSelected(MailListInfoVo& ticked);
    void onSelectAll();
    void onDelete();
    void onRead();
    void clearSelection();
    void onSearchEdit();
    void placeList();
    void fitList();
    uint32_t tabType() const { return _tab; }

    uint32_t _type = 1;  // on view: 1 to 4, or 5 while a search shows
    uint32_t _tab = 1;   // the tab to return to after a search
    std::array<uint32_t, 4> _pages{1, 1, 1, 1};
    bool _searching = false;
    std::string _searched;

    std::shared_ptr<rt::Sprite> _searchBar;
    std::shared_ptr<rt::TextInput> _searchInput;
    std::shared_ptr<GreenButton> _searchButton;
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<GreenButton> _more;
    std::shared_ptr<engine::JTextField> _empty;
    std::shared_ptr<MailOperation> _operation;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
