#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/JScrollContainer.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/forge/view/detailView/page/compossPage/GemSelection.h"
#include "game/module/item/interfaces/IForgeGem.h"
#include "game/module/item/interfaces/IForgeGemAdd.h"
#include "game/module/item/interfaces/IForgeGemRem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JList;
class JTabButtonGroup;
}  // namespace engine

namespace game {

class EmptyListText;
class GemstoneCompossListItem;

// The held gems of one category, four to a row, under the four category
// tabs. A tap on a gem moves the mark there and fires "change" with the
// tap's report; every change of the bag's gems rebuilds the rows without a
// mark. It follows the bag while it lives; while the category has no gems it says so.
class GemstoneCompossDetailPage : public engine::JScrollContainer,
                                  public IForgeGem,
                                  public IForgeGemAdd,
                                  public IForgeGemRem {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr double TAB_HEIGHT = 50;
    static constexpr size_t CATEGORIES = 4;

    using MakeRow = std::function<std::shared_ptr<GemstoneCompossListItem>(
        double width, std::shared_ptr<const GemSelection> selection,
        std::function<void(const GemTapReport&)>)>;

    GemstoneCompossDetailPage(double width, double height);

    uint32_t subType() const { return _selection->category; }
    const GemSelection& selection() const { return *_selection; }
    void setCategory(uint32_t category);
    void updateRank();

    void update() override;
    void updateAdd(const ItemInfoReceiveVo& data) override;
    void updateRem(const ItemInfoReceiveVo& data) override;

    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<engine::JTabButtonGroup>& tabs() const { return _tabs; }
    const std::shared_ptr<EmptyListText>& emptyText() const { return _empty; }

    void dispose() override;

protected:
    // Rows of another tap rule; a page that does not follow the bag reads it
    // only when it draws rows.
    GemstoneCompossDetailPage(double width, double height, MakeRow makeRow, bool followsBag);

private:
    void onTap(const GemTapReport& report);

    std::shared_ptr<GemSelection> _selection = std::make_shared<GemSelection>();
    std::shared_ptr<engine::JTabButtonGroup> _tabs;
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<EmptyListText> _empty;
    rt::ScopedListener _tabListener;
    InterFaceRegistration _registration;
};

}  // namespace game
