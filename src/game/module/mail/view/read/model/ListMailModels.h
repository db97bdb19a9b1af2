#pragma once

#include <memory>
#include <string>

#include "game/module/mail/view/read/model/MailModel.h"

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

class TitleRed;

// A titled list: two titles on the ribbon, then either a text or a list of
// rows (resources here; troops and items in the heirs).
class TitleMutTxtMailModel : public MailModel {
public:
    static constexpr double INSET = 30;
    using MailModel::MailModel;

    const std::shared_ptr<engine::JTextField>& leftTitle() const { return _left; }
    const std::shared_ptr<engine::JTextField>& rightTitle() const { return _right; }
    const std::shared_ptr<engine::JTextField>& text() const { return _text; }
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }

protected:
    void initilize() override;
    void fill(const MailBlockData* data) override;
    // The kind of the rows.
    virtual uint32_t rowKind() const;

private:
    std::shared_ptr<TitleRed> _ribbon;
    std::shared_ptr<engine::JTextField> _left, _right, _text;
    std::shared_ptr<engine::JOpenList> _list;
};

class ArmyMailModel : public TitleMutTxtMailModel {
public:
    using TitleMutTxtMailModel::TitleMutTxtMailModel;

protected:
    uint32_t rowKind() const override;
};

class ItemMailModel : public TitleMutTxtMailModel {
public:
    using TitleMutTxtMailModel::TitleMutTxtMailModel;

protected:
    uint32_t rowKind() const override;
};

}  // namespace game
