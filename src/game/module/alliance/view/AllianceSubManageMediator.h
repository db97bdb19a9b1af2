#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/mediator/PanelMediator.h"

namespace rt {
class DisplayObject;
}

namespace game {

class AllianceSubManagerChangeNamePage;

// The alliance management panel of one page, chosen by its type: 0 the
// invitations and applicants, 1 the ranks' rights, 2 an alliance's profile,
// 3 the alliance's rename, 4 the description, 5 recruiting, 6 the emblem,
// 7 the leader transfer, and 99 the rename page other features lend (city
// and hero). Titled by its entry of the leader's menu unless the opener
// gives a title; alliance id 0 is the player's own. Opened with "add_panel".
class AllianceSubManageMediator : public PanelMediator {
public:
    enum PageType : uint32_t {
        APPLY_PAGE = 0,
        AUTH_PAGE = 1,
        INFO_PAGE = 2,
        NAME_PAGE = 3,
        DESCRIPTION_PAGE = 4,
        RECRUIT_PAGE = 5,
        ICON_PAGE = 6,
        TRANSFER_PAGE = 7,
        CHANGE_NAME_PAGE = 99
    };

    explicit AllianceSubManageMediator(uint32_t pageType, std::string title = "", uint32_t allianceId = 0);

    // Lends the rename page to the features below the alliance
    // (`AllianceHooks::openRenamePage`); at start-up.
    static void registerOpener();

    uint32_t pageType() const { return _pageType; }
    uint32_t allianceId() const { return _allianceId; }
    const std::string& title() const { return _title; }
    // The page shown, or null for a type whose page comes later or is unknown.
    const std::shared_ptr<rt::DisplayObject>& page() const { return _page; }
    // The rename page, or null for another page type.
    const std::shared_ptr<AllianceSubManagerChangeNamePage>& changeNamePage() const { return _changeName; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    void buildPage(double width, double height);

    uint32_t _pageType;
    std::string _title;
    uint32_t _allianceId;
    std::shared_ptr<rt::DisplayObject> _page;
    std::shared_ptr<AllianceSubManagerChangeNamePage> _changeName;
};

}  // namespace game
