#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace rt {
class Image;
}

namespace game {

class GoodsVo;
class GreenButton;
class ItemUnit;
class ItemVo;
class MoneyText;
class UseItemList;
struct UseItemReport;

// A row of the item-use panel, filled whole from its key each time it gets
// one: the free speed-up ("-1"), a gold-shop offer (bought, or used when
// held) or a bag stack. Its main button and "use all" report to the list.
class UseItemRender : public engine::JOpenListItem {
public:
    enum class Kind { NONE, FREE, OFFER, BAG };

    UseItemRender();

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override;
    double getHeight() const override;

    Kind kind() const { return _kind; }
    bool isFreeRow() const { return _kind == Kind::FREE; }
    const std::string& key() const { return _key; }
    // The item type the row offers or holds; 0 for the free row.
    uint32_t itemType() const;
    uint32_t ownedCount() const { return _owned; }
    // Fills the row again from its key.
    void refill();
    // The free row's description: how long until the free speed-up.
    void setFreeText(const std::string& text);

    void onButton();
    void onUseAll();

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& desText() const { return _des; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _count; }
    const std::shared_ptr<GreenButton>& button() const { return _button; }
    const std::shared_ptr<GreenButton>& useAllButton() const { return _useAll; }
    const std::shared_ptr<MoneyText>& price() const { return _price; }
    const std::shared_ptr<ItemUnit>& cell() const { return _cell; }

    void dispose() override;

private:
    UseItemList* list() const;
    void fillFree();
    void fillOffer();
    void fillBag();
    void showCount();
    void showIcon(const std::string& url);
    void showItem(uint32_t itemType, uint32_t data1);
    void setButtonSkin(const char* s9Name);
    void report(const UseItemReport& what) const;

    std::string _key;
    Kind _kind = Kind::NONE;
    std::shared_ptr<GoodsVo> _goods;
    std::shared_ptr<const ItemVo> _item;
    uint32_t _owned = 0;
    bool _buyOnly = false;

    std::shared_ptr<rt::Image> _bg;
    std::shared_ptr<ItemUnit> _cell;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JTextField> _count;
    std::shared_ptr<GreenButton> _button;
    std::shared_ptr<MoneyText> _price;
    std::shared_ptr<GreenButton> _useAll;
};

}  // namespace game
