#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/module/mail/net/MailReports.h"
#include "game/module/mail/view/read/model/MailBlockData.h"

namespace game {

class MailModel;
struct MailReadWriteReceiveVo;
class MailListInfoVo;

// A block of the reader's page with the data it fills itself from.
struct MailBlock {
    std::shared_ptr<MailModel> model;
    MailBlockData data;
};

// The blocks each kind of mail is laid out in, top to bottom, for a page
// `width` wide. Texts the server or a player wrote are escaped before they
// enter markup.
class MailReportLayouts {
public:
    using DetailOpener = std::function<void(const UInt64& mailId, std::shared_ptr<const MailFightSides>)>;

    static std::vector<MailBlock> mail(const MailReadWriteReceiveVo& vo, const MailListInfoVo& entry,
                                       double width);
    static std::vector<MailBlock> collect(const MailCollectReceiveVo& vo, double width);
    static std::vector<MailBlock> help(const MailHelpReceiveVo& vo, double width);
    static std::vector<MailBlock> detect(const MailDetectReceiveVo& vo, double width);
    static std::vector<MailBlock> fight(const MailFightSides& sides, double width,
                                        const DetailOpener& opener);
    static std::vector<MailBlock> monster(const MailMonsterReceiveVo& vo, double width);
    static std::vector<MailBlock> empty(const MailNullReceiveVo& vo, double width);
    static MailBlock items(const std::vector<ItemVo>& items, double width);

    // Texts of the layouts, for their tests.
    static std::string coordinate(uint32_t group, uint32_t x, uint32_t y);
    // lost / max as a percentage with two decimals; a max of 0 gives "0.00".
    static std::string percent(uint32_t lost, uint32_t max);
    // hundredths as a decimal fraction without trailing zeros: 150 gives "1.5".
    static std::string hundredths(uint32_t value);
    // What a scout at watch-tower level L reveals of a count: precision 4
    // exact, 2 a range, else a size word.
    static int precision(uint32_t level, uint32_t exactFrom, uint32_t rangeFrom);
};

}  // namespace game
