#pragma once

#include <string>

namespace game {

// The names of the global events on the bus (`Pools::eventDispatcher`).
// Listeners compare them exactly, so the spellings are kept as the peers of
// this client know them. Events that carry no data say nothing about it here.
class EventType {
public:
    static inline const std::string COUNTRY_MOVIECLIP_ADD = "countryMovieclipAdd";
    static inline const std::string COUNTRY_MOVIECLIP_REMOVE = "countryMovieclipRemove";
    static inline const std::string COUNTRY_LOAD_COMPLETE = "countryLoadComplete";
    // Data: bool, true = normal view with the bottom bar and queue strip, false = zoomed out.
    static inline const std::string COUNTRY_MAP_ZOOM = "countryMapZoom";
    // Data: an object {id: walker look 1 to 3, No: sequence number}.
    static inline const std::string CITY_CIVILIAN_ADD = "cityCivilianAdd";
    static inline const std::string CITY_UPDATE_FLAG = "cityUpdateFlag";
    static inline const std::string CITY_CIVILIAN_REMOVE = "cityCivilianRemove";
    static inline const std::string CITY_INIT_COMPLETE = "cityInitComplete";
    static inline const std::string CITY_LOAD_COMPLETE = "cityLoadComplete";
    // Data: the slot index (1 to 54) of the changed building, not its id.
    static inline const std::string CITY_BUILD_UPDATE_INFO = "cityBuildUpdateInfo";
    static inline const std::string CITY_BUILD_RESET = "cityBuildReset";
    static inline const std::string LOGIN_PLATFORM_LOGIN_SUCCESS = "loginPlatformLoginSuccess";
    // Data: the reason, "name&password", "verification" or "login".
    static inline const std::string LOGIN_PLATFORM_LOGIN_FAILED = "loginPlatformLoginFailed";
    static inline const std::string LOGIN_GET_GAMESERVER_INFO_SUCCESS = "loginGetGameServerInfoSuccess";
    static inline const std::string LOGIN_GET_GAMESERVER_INFO_FAILED = "loginGetGameServerInfoFailed";
    static inline const std::string LOGIN_INIT_SUCCESS = "loginInitSuccess";
    // Data: the text shown on the loading scene.
    static inline const std::string LOGIN_SHOW_MESSAGE = "loginShowMessage";
    static inline const std::string LOGIN_TO_SERVER = "loginToEntranceServer";
    // Data: the picked entry of the server list.
    static inline const std::string LOGIN_CHANGE_SERVER = "loginChangeServer";
    static inline const std::string LOGIN_RETURN_SERVER = "loginReturnServer";
    // Data: the own-account form's values.
    static inline const std::string CHECK_LOGIN_START = "checkLoginStart";
    // Data: the registration form's values.
    static inline const std::string CHECK_REGISTER = "checkregister";
    // Data: the registered account.
    static inline const std::string REGISTER_SUCCESS = "registersuccess";
    static inline const std::string REGISTER_CANCEL = "registercancel";
    static inline const std::string SHOW_INIT_NOOB_VIEW = "showInitNoobView";
    // A toggle between the home city and the country map; no data.
    static inline const std::string CHANGE_SCREEN_2_COUNTRY = "change_screen_2_country";
    // Data: bool, true when no full-screen panel is open.
    static inline const std::string CHANGE_SWITCH_MAP = "change_switch_map";
    static inline const std::string REST_CITY_TOPUI = "rest_city_topUi";
    static inline const std::string MAIN_TIME_QUEUE_UPDATE = "main_time_queue_update";
    static inline const std::string TASK_TIME_QUEUE_UPDATE = "task_time_queue_update";
    static inline const std::string SHOW_ALLIANCE = "show_alliance";
    static inline const std::string SHOW_HERO = "show_hero";
    static inline const std::string TIME_UP_ONE_SECOUND = "time_up_one_secound";
    // Data: bool, true shows the waiting mask.
    static inline const std::string MASK_LOADING_SHOW_HIDE = "maskLoadingShowHide";
    static inline const std::string UPDATE_CHAT = "update_chat";
    // Data: the friend's record.
    static inline const std::string CHAT_SHOW_PLAYERCHAT = "chat_show_playerchat";
    static inline const std::string INCREMENT_CHANGE = "increment_change";
    static inline const std::string BE_IN_NOOB = "be_in_noob";
    // Data: the new 64-bit state.
    static inline const std::string HOLY_LAND_STATE = "holy_land_state";
    static inline const std::string DEBUG = "debug";
    static inline const std::string CLOSE_FREEMONEY = "close_freeMoney";
    static inline const std::string CURE_ARMY_COMPLETE = "cure_army_complete";
    static inline const std::string CURE_WALL_COMPLETE = "cure_wall_complete";
    static inline const std::string REFRESH_COUNTRY_POS = "refresh_country_pos";
    static inline const std::string HIDE_CREATE_ROOM = "hide_create_room";
    static inline const std::string TREASURY_STATE = "treasuryState";
    // After a prison answer other than a query: the city's prison flag follows.
    static inline const std::string OWNER_POSE_PRISON = "ownerposeprison";
    // Data: the incoming march record, or the text "stop".
    static inline const std::string CITY_WARNNING = "city_warnning";
    // Data: a task configuration row or a building type number.
    static inline const std::string SHOW_TASK_BUILD = "show_task_build";
    static inline const std::string DRAG_CITY_MAP = "drag_city_map";
    // Data: bool, true when the country map is now shown.
    static inline const std::string CHANGE_MAIN_BTN = "change_main_btn";
    // Fired on the building-unit view itself, not on the bus.
    static inline const std::string BUILD_UNIT_COMPLETE = "build_unit_complete";
    static inline const std::string PAY_MONEY_FULL = "pay_money_full";
    static inline const std::string PAY_MONEY_BACK = "pay_money_back";
    // Data: bool, true while another kingdom's map is shown.
    static inline const std::string LOOK_OTHER_SERVER = "look_other_server";
    static inline const std::string LEVEL_GRIDE = "level_gride";
    // Data: an object {k: kingdom, x, y: camera position}, or none.
    static inline const std::string CAMERA_MOVE = "camera_move";
    static inline const std::string CHECKPOINT_GRIDE_RETURN = "checkpointGrideReturn";
    // Data: bool, true while the city map is being dragged.
    static inline const std::string SHOW_NAME = "show_city_name";
    // Data: a bit mask of resource building kinds, or one building's 64-bit id.
    static inline const std::string UPDATA_UPVO = "updata_upvo";
    static inline const std::string CITY_GYMNOS = "city_gymnos";
    static inline const std::string CITY_BUILD_FORGE = "city_build_forge";
    static inline const std::string RECONNET = "re_connet";
    static inline const std::string HERO_INFO_MESSAGE = "hero_info_message";
};

}  // namespace game
