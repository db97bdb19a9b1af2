/*
 * Reuses the compose page for the gem chooser by giving it a factory that makes a row type of its
 * own. That row replaces the tap handling, so a tap on a tile is reported as pickable, with the
 * tile's position and the row's index.
 */
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneSuspenderPage.h"

#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossListItem.h"

namespace game {

namespace {

// A compose row whose every gem can be picked.
class EquipGemstoneSuspenderListItem : public GemstoneCompossListItem {
public:
    using GemstoneCompossListItem::GemstoneCompossListItem;

    void onGemClick(size_t position) override {
        if (position >= TILES) return;
        GemTapReport report;
        report.isCan = true;
        report.id = int(position);
        // any_cast on a pointer gives null instead of throwing, so a row whose data is not a
        // uint32_t reports -1.
        const auto* index = std::any_cast<uint32_t>(&data());
        report.dataIndex = index ? int(*index) : -1;
        if (_onTap) _onTap(report);
    }
};

}  // namespace

EquipGemstoneSuspenderPage::EquipGemstoneSuspenderPage(double width, double height)
    : GemstoneCompossDetailPage(
          width, height,
          [](double w, std::shared_ptr<const GemSelection> selection, GemstoneCompossListItem::OnTap tap) {
              return engine::JOpenListItem::create<EquipGemstoneSuspenderListItem>(w, std::move(selection),
                                                                                   std::move(tap));
          },
          false) {}

}  // namespace game
