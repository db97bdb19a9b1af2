/*
 * Names the message numbers as compile-time constants, so they can serve as case labels and cost
 * no storage per object. The values run in ascending order without a duplicate; two equal ones in
 * one switch would not compile. They are typed as 32 bits, but FrameCheck takes 0xFFFF as the
 * largest protocol id in its overflow bound, so a new id has to stay at or below 65535.
 */
#pragma once

#include <cstdint>

namespace game {

// The protocol ids of the game messages. 101 is spoken with the entrance server only,
// 1001 to 1005 belong to the login on the game server, 5001 to 5240 to the running game.
class Protocol {
public:
    // The number is what both ends share, the name is local: renaming a constant changes only this
    // program, while renumbering it makes the two sides disagree about the message.
    static constexpr uint32_t LOGIN_ENTRANCE_SERVER = 101;
    static constexpr uint32_t LOGIN_GAME_SERVER = 1001;
    static constexpr uint32_t LOGIN_SELECT_CITY = 1002;
    // The spelling is part of the identifier, so a change to it must reach each use. 1004, between
    // this id and the next, has no constant here.
    static constexpr uint32_t CITY_TMEP_INFO = 1003;
    // Distinct from KICK_REASON, 5005: a comparison with one does not match the other, so code
    // that handles kicks in both phases has to test both ids.
    static constexpr uint32_t LOGIN_KICK_REASON = 1005;
    // The ids of the running game start here. 5001 to 5010 are consecutive, then gaps begin, so an
    // id inside the range is not thereby a known one.
    static constexpr uint32_t SYS_INIT_COMPLETE = 5001;
    static constexpr uint32_t CITY_FULL_INFO = 5002;
    static constexpr uint32_t USER_ATTR_INFO = 5003;
    static constexpr uint32_t CITY_RESOURECE_INFO = 5004;
    static constexpr uint32_t KICK_REASON = 5005;
    static constexpr uint32_t MARK_INFO = 5006;
    static constexpr uint32_t USER_TMP_DATA = 5007;
    static constexpr uint32_t SMALL_ACTION = 5008;
    static constexpr uint32_t MINI_ITEMS = 5009;
    static constexpr uint32_t NEW_PLAYER_CARD = 5010;
    // 5011 is skipped just before this entry; tables indexed by id minus 5001 would have holes
    // such as index 10.
    static constexpr uint32_t MSG_USER_TASK_ACTION = 5012;
    static constexpr uint32_t ACTIVITY_TIME = 5013;
    static constexpr uint32_t DAY_LOGIN = 5014;
    static constexpr uint32_t VIP_INFO = 5021;
    static constexpr uint32_t LIVENESS = 5028;
    static constexpr uint32_t SHOP_INFO = 5029;
    static constexpr uint32_t ITEM_INFO = 5031;
    static constexpr uint32_t EQUIP_INFO = 5032;
    static constexpr uint32_t CITY_BUILD_INFO = 5081;
    static constexpr uint32_t TIME_QUEUE = 5082;
    static constexpr uint32_t STATISTICS_DATA = 5083;
    static constexpr uint32_t PLAYER_SEARCH = 5084;
    static constexpr uint32_t ALLIANCE_SEARCH_INFO = 5085;
    static constexpr uint32_t ARMY_INFO = 5086;
    // From here to 5139 the ids run without a gap, 49 in a row; the next one after them is 5201.
    static constexpr uint32_t CURE_REPAIR_INFO = 5091;
    static constexpr uint32_t ITEM_ADD_EFFECT = 5092;
    static constexpr uint32_t TECH_INFO = 5093;
    static constexpr uint32_t TECH_OPERATE = 5094;
    static constexpr uint32_t HERO_INFO = 5095;
    static constexpr uint32_t SKILL_INFO = 5096;
    static constexpr uint32_t SKILL_OPERATE = 5097;
    static constexpr uint32_t CentralCityChangeName = 5098;
    static constexpr uint32_t USER_ATTR_EXT_INFO = 5099;
    // The names with this prefix fill 5100 to 5113, but ALLIANCE_SEARCH_INFO is 5085, so a range
    // test on this block leaves that one out.
    static constexpr uint32_t ALLIANCE_CREATE = 5100;
    static constexpr uint32_t ALLIANCE_MEMBER_INFO = 5101;
    static constexpr uint32_t ALLIANCE_HELP = 5102;
    static constexpr uint32_t ALLIANCE_GIFT = 5103;
    static constexpr uint32_t ALLIANCE_QUERY_COMMENT = 5104;
    static constexpr uint32_t ALLIANCE_SEND_COMMENT = 5105;
    static constexpr uint32_t ALLIANCE_MARKETPLACE = 5106;
    static constexpr uint32_t ALLIANCE_LIST = 5107;
    static constexpr uint32_t ALLIANCE_LIST_RESPOND = 5108;
    static constexpr uint32_t ALLIANCE_MAIN = 5109;
    static constexpr uint32_t ALLIANCE_MEMBER_LIST = 5110;
    static constexpr uint32_t ALLIANCE_REQUEST_LIST = 5111;
    static constexpr uint32_t ALLIANCE_ITEM_SIGN = 5112;
    static constexpr uint32_t ALLIANCE_PROFILE = 5113;
    static constexpr uint32_t USER_PROFILE = 5114;
    static constexpr uint32_t USER_MAIL_PROFILE = 5115;
    static constexpr uint32_t OPEN_SERVICE_SCRIPT = 5116;
    static constexpr uint32_t PAY_DIRECT = 5117;
    static constexpr uint32_t PAY_GIFT = 5118;
    static constexpr uint32_t FREE_GOLD = 5119;
    static constexpr uint32_t PRISON_INFO = 5120;
    static constexpr uint32_t GRAVEYARD_INFO = 5121;
    static constexpr uint32_t HERO_ACT_INFO = 5122;
    static constexpr uint32_t BANK_INFO = 5123;
    static constexpr uint32_t RANK_TOPLIST_INFO = 5124;
    static constexpr uint32_t GAME_TIPS = 5125;
    // Names beginning with MAIL lie in two blocks, 5126 to 5128 here and 5220 to 5225 below, with
    // unrelated ids between them.
    static constexpr uint32_t MAIL_LIST = 5126;
    static constexpr uint32_t MAIL_ACTION = 5127;
    static constexpr uint32_t MAIL_RW = 5128;
    static constexpr uint32_t TITLE_OPERATION = 5129;
    static constexpr uint32_t CHAT = 5130;
    static constexpr uint32_t CHAT_ROOM = 5131;
    static constexpr uint32_t CHAT_ROOM_LIST = 5132;
    static constexpr uint32_t CHAT_ROOM_OPERAT = 5133;
    static constexpr uint32_t CHAT_FRIEND = 5134;
    static constexpr uint32_t CD_CHEST = 5135;
    static constexpr uint32_t USER_COMMENT = 5136;
    static constexpr uint32_t TAVERN = 5137;
    static constexpr uint32_t GENERALS_INFO = 5138;
    static constexpr uint32_t GENERALS_LIST = 5139;
    // The MAP names span 5201 to 5212, with 5206 and 5210 unassigned in this list.
    static constexpr uint32_t MAP_DISAPPARE = 5201;
    static constexpr uint32_t MAP_BUILD_DATA = 5202;
    static constexpr uint32_t MAP_BUILD = 5203;
    static constexpr uint32_t MAP_RESOURCE_DATA = 5204;
    static constexpr uint32_t MAP_QUERY = 5205;
    static constexpr uint32_t MAP_MARCH_OPERATE = 5207;
    static constexpr uint32_t MAP_MARCH_DATA = 5208;
    static constexpr uint32_t MAP_MARCH_DISAPPARE = 5209;
    static constexpr uint32_t MAP_MONSTER_DATA = 5211;
    static constexpr uint32_t MAP_HOLY_DATA = 5212;
    static constexpr uint32_t WAR_MASS = 5214;
    static constexpr uint32_t GAME_HINT = 5215;
    static constexpr uint32_t ACTIVITY_INFO = 5217;
    static constexpr uint32_t ACTIVITY_RANK = 5218;
    static constexpr uint32_t MAIL_COLLECT = 5220;
    static constexpr uint32_t MAIL_MONSTER = 5221;
    static constexpr uint32_t MAIL_FIGHT = 5222;
    static constexpr uint32_t MAIL_NULL = 5223;
    static constexpr uint32_t MAIL_DETECT = 5224;
    static constexpr uint32_t MAIL_HELP = 5225;
    static constexpr uint32_t POS_COLLECT = 5226;
    static constexpr uint32_t WATCH_MARCH_DETAIL = 5227;
    static constexpr uint32_t SYN_COM_TASK = 5229;
    static constexpr uint32_t MUT_SERVER_LIST = 5230;
    static constexpr uint32_t CHECKPOINT_INFO = 5231;
    static constexpr uint32_t CHECKPOINT_WAR_INFO = 5232;
    static constexpr uint32_t TOP_EFFECT = 5233;
    static constexpr uint32_t RESOURCE_COLLECT = 5234;
    static constexpr uint32_t SERVER_GROUP_SCORE = 5239;
    // The highest id in the list; a larger one also widens the range given in the comment above
    // the class.
    static constexpr uint32_t REBEL_ARMY = 5240;
};

}  // namespace game
