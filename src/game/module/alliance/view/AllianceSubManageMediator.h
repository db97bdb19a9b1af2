#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class AllianceSubManagerChangeNamePage;

// The alliance management panel of one page. For now it serves the one
// page other features open, the rename page (type 99); a given title
// replaces the page's default title. Opened with "add_panel".
class AllianceSubManageMediator : public PanelMediator {
public:
    static constexpr uint32_t CHANGE_NAME_PAGE = 99;

    explicit AllianceSubManageMediator(uint32_t pageType, std::string title = "", uint32_t allianceId = 0);

    uint32_t pageType() const { return _pageType; }
    uint32_t allianceId() const { return _allianceId; }
    // The rename page, or null for another page type.
    const std::shared_ptr<AllianceSubManagerChangeNamePage>& changeNamePage() const { return _changeName; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    uint32_t _pageType;
    std::string _title;
    uint32_t _allianceId;
    std::shared_ptr<AllianceSubManagerChangeNamePage> _changeName;
};

}  // namespace game
