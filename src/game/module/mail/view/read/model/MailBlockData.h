#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/data/vo/ItemVo.h"
#include "game/module/mail/net/MailReports.h"

namespace game {

// A resource line of a report: a money type code and a signed amount.
struct MailResourceRow {
    uint32_t resourceType = 0;
    int64_t value = 0;
};

// One entry of a report list: a text line, an item, a troop or a resource.
using MailRowEntry = std::variant<MailEffectRow, ItemVo, MailArmyRow, MailResourceRow>;
using MailRows = std::vector<MailRowEntry>;

// The data a report block fills itself from. Each kind reads its own fields;
// a field it is not given shows empty. Texts named "contents" are markup,
// made by the reader from configured texts and escaped player text.
struct MailBlockData {
    std::string content;   // plain
    std::string title;     // a ribbon's text
    std::string contents;  // markup
    bool warning = false;
    std::string word, url;  // a picture and its line (markup)
    std::string titleLeft, titleRight;
    std::optional<MailRows> data;
    std::string titleL, urlL, contentsL, titleR, urlR, contentsR;
    bool R = false;                               // the right half of a versus block is given
    std::shared_ptr<const MailFightSides> sides;  // paramL and paramR of a battle
    std::string name;
    uint32_t lookFace = 0;       // a player's portrait; 0 keeps the NPC portrait
    std::function<void()> call;  // the button block's step, its arguments bound
};

}  // namespace game
