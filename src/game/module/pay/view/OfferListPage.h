#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "game/interfaceCore/IBaseInterFace.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/pay/view/BuyTabPage.h"

namespace engine {
class JList;
}

namespace game {

// A recharge page that lists offers by id, one card each, and is an observer
// of their store from its first showing until it is disposed.
class OfferListPage : public BuyTabPage {
public:
    using BuyTabPage::BuyTabPage;

    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

protected:
    // The page as the observer it registers.
    virtual IBaseInterFace* observer() = 0;
    // Builds the list once, drawn at `scale`, and registers the page; false when it was built already.
    bool buildList(engine::JOpenListItemFactory rows, bool defaultGap, double scale);
    // The cards show these offers.
    void show(const std::vector<uint32_t>& ids);

private:
    std::shared_ptr<engine::JList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
