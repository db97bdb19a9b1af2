#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ISearch.h"
#include "game/module/alliance/interfaces/IAllianceSearch.h"
#include "game/module/more/view/search/SearchListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JList;
}

namespace rt {
class TextInput;
}

namespace game {

class GreenButton;

// The search bar (a field of at most 20 characters with its placeholder and
// a search button) over the list of what the last search found. Kind 0
// searches players (5084, range 1), kind 1 alliances (5085). The same text
// is not searched twice in a row on one tab.
class SearchPage : public engine::ViewBaseSkin, public ISearch, public IAllianceSearch {
public:
    static constexpr int MAX_CHARS = 20;
    static constexpr double BAR_HEIGHT = 60;
    static constexpr double BUTTON_WIDTH = 75;
    static constexpr const char* INPUT_NAME = "searchInput";
    static constexpr const char* BUTTON_NAME = "searchButton";

    using engine::ViewBaseSkin::ViewBaseSkin;

    int subType() const { return _subType; }
    // A new kind empties the list, puts the placeholder back and forgets the last text.
    void setSubType(int value);
    const std::string& lastSearched() const { return _lastSearched; }
    std::string placeholder() const;

    const std::shared_ptr<rt::TextInput>& input() const { return _input; }
    const std::shared_ptr<GreenButton>& searchButton() const { return _button; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void onSearch();
    void updateSearch(const SearchUserReciveVo& data) override;
    void updateAllianceSearch() override;

    void dispose() override;

protected:
    void initilize() override;

private:
    void showPlayers();
    void showAlliances();
    bool holdsPlaceholder() const;

    int _subType = -1;
    // What this page's rows read: their width and the kind searched.
    std::shared_ptr<SearchListItem::Settings> _rowSettings = std::make_shared<SearchListItem::Settings>();
    std::string _lastSearched;
    std::shared_ptr<rt::TextInput> _input;
    std::shared_ptr<GreenButton> _button;
    std::shared_ptr<engine::JList> _list;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
