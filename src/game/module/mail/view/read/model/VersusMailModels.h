#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/module/mail/view/read/model/MailModel.h"

namespace rt {
class Image;
}

namespace engine {
class JImage;
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

class HeroUnit;
class ItemUnit;
class TitleRed;

// The two sides of a fight, split at half the block's width: the left half
// shows the first side, the right half the second, each under its title on
// the ribbon, with a divider between them.
class VersusMailModel : public MailModel {
public:
    using MailModel::MailModel;
    double half() const { return viewWidth() / 2; }
    const std::array<std::shared_ptr<engine::JTextField>, 2>& titles() const { return _titles; }
    const std::shared_ptr<rt::Image>& divider() const { return _divider; }

protected:
    void initilize() override;
    void setTitles(const std::string& left, const std::string& right);
    // The divider as tall as the block is now.
    void stretchDivider();
    double ribbonHeight() const;

    std::shared_ptr<TitleRed> _ribbon;
    std::array<std::shared_ptr<engine::JTextField>, 2> _titles;
    std::shared_ptr<rt::Image> _divider;
};

// Each side's item icon and its text.
class FightVSMailModel : public VersusMailModel {
public:
    using VersusMailModel::VersusMailModel;
    const std::array<std::shared_ptr<engine::JTextField>, 2>& texts() const { return _texts; }
    const std::array<std::shared_ptr<ItemUnit>, 2>& cells() const { return _cells; }

protected:
    void initilize() override;
    void fill(const MailBlockData* data) override;

private:
    std::array<std::shared_ptr<ItemUnit>, 2> _cells;
    std::array<std::shared_ptr<engine::JTextField>, 2> _texts;
};

// The hero against a monster: portraits with "img_VS" between them. The
// right half is filled only when the data gives it (`R`).
class MonsterVSMailModel : public VersusMailModel {
public:
    using VersusMailModel::VersusMailModel;
    const std::array<std::shared_ptr<engine::JTextField>, 2>& texts() const { return _texts; }
    const std::array<std::shared_ptr<HeroUnit>, 2>& cells() const { return _cells; }

protected:
    void initilize() override;
    void fill(const MailBlockData* data) override;

private:
    std::array<std::shared_ptr<HeroUnit>, 2> _cells;
    std::array<std::shared_ptr<engine::JTextField>, 2> _texts;
    std::shared_ptr<rt::Image> _vs;
};

// One large number or text per side.
class FightVSTextMailModel : public VersusMailModel {
public:
    using VersusMailModel::VersusMailModel;
    const std::array<std::shared_ptr<engine::JTextField>, 2>& texts() const { return _texts; }

protected:
    void initilize() override;
    void fill(const MailBlockData* data) override;

    std::array<std::shared_ptr<engine::JTextField>, 2> _texts;
};

// The totals of both sides and their skill and technology effects.
class FightVSTextMailModel2 : public FightVSTextMailModel {
public:
    using FightVSTextMailModel::FightVSTextMailModel;
    const std::array<std::shared_ptr<engine::JTextField>, 2>& labels() const { return _labels; }
    const std::array<std::shared_ptr<engine::JTextField>, 2>& values() const { return _values; }
    const std::array<std::shared_ptr<engine::JTextField>, 2>& listTitles() const { return _listTitles; }
    const std::array<std::shared_ptr<engine::JOpenList>, 2>& lists() const { return _lists; }

protected:
    void initilize() override;
    void fill(const MailBlockData* data) override;
    // Each side's list under its list title, from y down.
    void placeLists(double y, const std::array<MailRows, 2>& rows, const std::string& listTitle);

    std::array<std::shared_ptr<engine::JTextField>, 2> _labels, _values, _listTitles;
    std::array<std::shared_ptr<engine::JOpenList>, 2> _lists;
};

// The troops of both sides, for the detailed troop pop-over; it fills
// itself anew on every `update`.
class FightVSTextMailModel3 : public FightVSTextMailModel2 {
public:
    using FightVSTextMailModel2::FightVSTextMailModel2;

protected:
    void fill(const MailBlockData* data) override;
    bool refills() const override { return true; }
};

}  // namespace game
