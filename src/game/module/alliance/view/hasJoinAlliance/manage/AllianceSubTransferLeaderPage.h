#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/alliance/interfaces/IAllianceTransferLeader.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;

// Management page 7, the leader transfer: every other member, ranks 4 down
// to 1 in the order of the member list reply, each with a transfer button.
// The page empties the member store as it opens (the host has just asked
// for the list), so only that reply's members are offered.
class AllianceSubTransferLeaderPage : public engine::ViewBaseSkin, public IAllianceTransferLeader {
public:
    AllianceSubTransferLeaderPage(double width, double height);

    // The member list is complete: fills the rows.
    void updateTransfer() override;

    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    void dispose() override;

private:
    std::shared_ptr<engine::JOpenList> _list;
    InterFaceRegistration _registration;
};

// A candidate (data: the member's user id): the portrait, name, rank icon
// and a transfer button that asks first and then hands the lead over.
class AllianceSubTransferLeaderListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 120;
    // Control name prefix of the transfer button, followed by the user id.
    static constexpr const char* TRANSFER_PREFIX = "allianceTransfer:";
    // The row width, given by the list that makes the row.
    explicit AllianceSubTransferLeaderListItem(double width) : _width(width) {}
    ~AllianceSubTransferLeaderListItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    // Asks whether to transfer; OK sends the request once and closes the host.
    void onTransfer();

    uint32_t userId() const { return _userId; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JImage>& rankIcon() const { return _rank; }
    const std::shared_ptr<GreenButton>& transferButton() const { return _transfer; }

    void dispose() override;

private:
    double _width;
    uint32_t _userId = 0;
    std::shared_ptr<engine::JImage> _portrait;
    std::shared_ptr<engine::JImage> _rank;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<GreenButton> _transfer;
    rt::ScopedListener _tap;
};

}  // namespace game
