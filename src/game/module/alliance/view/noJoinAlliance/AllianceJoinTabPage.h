#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/ITabPage.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/alliance/interfaces/IAllianceJoinList.h"
#include "game/module/alliance/interfaces/IAllianceSearch.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TextInput;
}

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;

// The join tab of a player without an alliance: the server's alliances in
// pages of ten, each page fetched once on its first visit and kept while the
// tab lives, a search by name that stands in for the pages until it is
// cancelled, and a join or apply button on every row (AllianceJoinListItem).
class AllianceJoinTabPage : public engine::ViewBaseSkin,
                            public engine::ITabPage,
                            public IAllianceJoinList,
                            public IAllianceSearch {
public:
    enum PageButton { FIRST, PREVIOUS, NEXT, LAST };
    static constexpr int32_t PAGE_SIZE = 10;
    static constexpr int SEARCH_CHARS = 5;
    static constexpr double BAR_HEIGHT = 60;
    // Control names of the page buttons, in the order above, and of the search bar.
    static constexpr std::array<const char*, 4> PAGE_BUTTON_NAMES = {"alliance:firstPage", "alliance:prePage",
                                                                     "alliance:nextPage", "alliance:endPage"};
    static constexpr const char* SEARCH_NAME = "alliance:search";
    static constexpr const char* INPUT_NAME = "alliance:searchInput";

    AllianceJoinTabPage(double width, double height) : ViewBaseSkin(width, height) {}

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }

    // The current page (IAllianceJoinList).
    void update() override;
    // The results of the last search (IAllianceSearch).
    void updateAllianceSearch() override;

    // The search bar's button: search the input's text, or leave search mode.
    void onSearch();
    void onPageButton(PageButton button);

    const std::shared_ptr<rt::TextInput>& input() const { return _input; }
    const std::shared_ptr<GreenButton>& searchButton() const { return _search; }
    const std::array<std::shared_ptr<GreenButton>, 4>& pageButtons() const { return _pageButtons; }
    const std::shared_ptr<engine::JTextField>& pageBox() const { return _pageBox; }
    const std::shared_ptr<engine::JTextField>& emptyText() const { return _empty; }
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }

    void dispose() override;

private:
    void layOutPageBar(int32_t index);
    void showPageBar(bool shown);
    void onInputChange();
    void showIds(std::vector<std::any> ids);
    void setSearchCaption(bool cancel);

    bool _inited = false;
    bool _pageBoxShown = false;
    std::string _searched;
    std::shared_ptr<rt::TextInput> _input;
    std::shared_ptr<GreenButton> _search;
    std::array<std::shared_ptr<GreenButton>, 4> _pageButtons;
    std::shared_ptr<engine::JTextField> _pageBox;
    std::shared_ptr<engine::JTextField> _empty;
    std::shared_ptr<engine::JOpenList> _list;
    rt::ScopedListener _searchListener;
    rt::ScopedListener _inputListener;
    std::array<rt::ScopedListener, 4> _pageListeners;
    InterFaceRegistration _registration;
};

}  // namespace game
