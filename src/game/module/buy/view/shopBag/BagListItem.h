#pragma once

#include <memory>
#include <string>

#include "game/module/buy/view/shopBag/ShopBagRow.h"

namespace game {

class ItemVo;

// An owned stack of the bag with "use one" and "use all". Its data is an
// index into the bag keys of `ItemAnalysisData`.
class BagListItem : public ShopBagRow {
public:
    static constexpr uint32_t GIFT_SUB_TYPE = 5;

    explicit BagListItem(double width);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;

    void onUseOne();
    void onUseAll();

    const std::string& key() const { return _key; }
    const std::shared_ptr<const ItemVo>& item() const { return _item; }
    // The "use one" button, which the tutorial points at.
    const std::shared_ptr<GreenButton>& useBtn() const { return _useOne; }
    const std::shared_ptr<GreenButton>& useAllBtn() const { return _useAll; }

    void dispose() override;

private:
    std::string _key;
    std::shared_ptr<const ItemVo> _item;
    std::shared_ptr<GreenButton> _useOne;
    std::shared_ptr<GreenButton> _useAll;
};

}  // namespace game
