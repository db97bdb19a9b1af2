#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IAllianceRequest.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TextInput;
}

namespace engine {
class JImage;
class JOpenList;
}  // namespace engine

namespace game {

class GreenButton;

// The own alliance's recruiting page, of three sub types: 1 players found
// by name to invite, 2 the applicants, 3 the players invited. Each change of
// sub type empties the alliance's side of the request store, and for 2 and
// 3 asks for it again; the lists follow the replies (IAllianceRequest).
class AllianceRequestShowPage : public engine::ViewBaseSkin, public IAllianceRequest {
public:
    static constexpr int SEARCH_CHARS = 20;
    static constexpr double SEARCH_HEIGHT = 70;
    // The search range of the alliance's invitations.
    static constexpr uint32_t SEARCH_RANGE = 2;
    static constexpr const char* INPUT_NAME = "allianceRequest:searchInput";
    static constexpr const char* SEARCH_NAME = "allianceRequest:search";

    AllianceRequestShowPage(double width, double height) : ViewBaseSkin(width, height) {}

    uint32_t subType() const { return _subType; }
    void setSubType(uint32_t value);
    // A list changed (IAllianceRequest).
    void update(int32_t type, const std::any& record) override;
    void onSearch();

    const std::shared_ptr<rt::TextInput>& input() const { return _input; }
    const std::shared_ptr<GreenButton>& searchButton() const { return _search; }
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    bool searchShown() const;

    void dispose() override;

protected:
    void initilize() override;

private:
    void show(const std::vector<uint32_t>& ids);
    void placeList(bool belowSearch);

    uint32_t _subType = 0;
    // What this page's rows read: their width and the sub type shown.
    std::shared_ptr<AllianceRequestListItem::Settings> _rowSettings =
        std::make_shared<AllianceRequestListItem::Settings>();
    std::string _placeholder;
    std::string _searched;
    std::shared_ptr<rt::Sprite> _searchRow;
    std::shared_ptr<rt::TextInput> _input;
    std::shared_ptr<GreenButton> _search;
    std::shared_ptr<engine::JOpenList> _list;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
