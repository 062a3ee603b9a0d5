/*
 * Gives callers one shared spelling for the text that ends up in analytics events. An event name
 * goes to AnalyticsManager::LogEvent, while parameter names and their values go into an
 * AnalyticsParameters map. All constants have the same type, so the compiler cannot tell an event
 * name from a parameter name or a value; only the grouping shows where each belongs. Changing a
 * text changes what is recorded, whereas renaming a constant affects only the code.
 */
#pragma once
// The analytics vocabulary: event names, parameter names and parameter values, as sent.

class AnalyticsStrings {
public:
    // The class serves only as a scope for the constants, so no object of it can be made.
    AnalyticsStrings() = delete;

    // Events.
    static constexpr const char* SESSION = "Session";
    // Sent by MiniGameManager::EndTracking for an activity that was completed or ran long enough.
    static constexpr const char* PET_ACTIVITY = "Pet_Activity";
    static constexpr const char* UNLOCK_PET = "Unlock_Pet";
    // At 16 characters this is among the longest event names here, well below the limit of 40, so
    // MakeValidEventName returns every one of them unchanged.
    static constexpr const char* HABITAT_ACTIVITY = "Habitat_Activity";
    static constexpr const char* PET_BROWSE = "Pet_Browse";
    static constexpr const char* PRODUCT_INFO = "Product_Info";
    static constexpr const char* VISIT_SHOP = "Visit_Shop";
    static constexpr const char* RATE = "Rate";
    static constexpr const char* VIDEO_VIEW = "Video_View";
    static constexpr const char* VIDEO_COMPLETE = "Video_Complete";
    static constexpr const char* SAVE_PHOTO = "Save_Photo";
    static constexpr const char* SKB_ENGAGE = "SKB_Engage";
    static constexpr const char* SKB_PROMO = "SKB_Promo";
    static constexpr const char* LOCATION_ENTERED = "Location_Entered";
    static constexpr const char* LOCATION_EXITED = "Location_Exited";

    // Parameters.
    static constexpr const char* SESSION_ID = "Session_ID";
    // MiniGameManager::EndTracking adds this only when the caller passes no parameters; a caller
    // with its own map has to set it there.
    static constexpr const char* ACTIVITY_NAME = "Activity_Name";
    static constexpr const char* HABITAT = "Habitat";
    static constexpr const char* PET_TYPE = "Pet_Type";
    static constexpr const char* TOTAL_UNLOCKS = "Total_Unlocks";
    // An int32_t value such as 2 reaches the service as type "int64".
    static constexpr const char* PET_TIER = "Pet_Tier";
    static constexpr const char* PET_NAME = "Pet_Name";
    static constexpr const char* PET_LOCKED = "Pet_Locked";
    static constexpr const char* SOURCE = "Source";
    static constexpr const char* VIDEO_NAME = "Video_Name";
    static constexpr const char* IS_DAILY = "Is_Daily";
    static constexpr const char* POINTS_AWARDED = "Points_Awarded";
    static constexpr const char* SCORE = "Score";
    static constexpr const char* SCORE_BIN = "Score_Bin";
    static constexpr const char* STAMPS_USED = "Stamps_Used";
    static constexpr const char* SESSION_LENGTH = "Session_Length";
    // The constant and its text are spelled differently; what is recorded is
    // "Pet_Activities_Completed".
    static constexpr const char* PET_ACTIVIES_COMPLETED = "Pet_Activities_Completed";
    static constexpr const char* HABITAT_ACTIVITIES_COMPLETED = "Habitat_Activities_Completed";
    static constexpr const char* PET_UNLOCKS = "Pet_Unlocks";
    static constexpr const char* IS_FIRST_SESSION = "Is_First_Session";
    // EndTracking sets this to the tracked seconds as a float, which the service receives as type
    // "double".
    static constexpr const char* TIME_SPENT = "Time_Spent";
    // EndTracking gives this the text "True" or "False", so the service records a string. A bool
    // would arrive there as the integer 1 or 0.
    static constexpr const char* COMPLETED = "Completed";
    static constexpr const char* SKB_TIME = "SKB_Time";
    static constexpr const char* SKB_PROMO_CLICK = "SKB_Promo_Click";
    static constexpr const char* SKB_PROMO_AGEGATE = "SKB_Promo_AgeGate";
    // The text carries an ending that the constant's name lacks, so search recorded data for
    // "SKB_Page_Id".
    static constexpr const char* SKB_PAGE = "SKB_Page_Id";

    // Sources.
    static constexpr const char* SCANNED = "Scanned";
    // As with the other values below, the text is copied into a std::string when it is put into
    // AnalyticsParameters.
    static constexpr const char* MANUAL = "Manual";
    static constexpr const char* EARNED = "Earned";
    static constexpr const char* PARENT_PORTAL = "Parent_Portal";
    static constexpr const char* PET_SHOP = "Pet_Shop";

    // Pet activities.
    static constexpr const char* WASH = "Wash";
    static constexpr const char* COLOR = "Color";
    static constexpr const char* FEED = "Feed";
    static constexpr const char* GROOM = "Groom";
    static constexpr const char* CHECKUP = "Checkup";
    // The text has an underscore that the constant's name does not, so one cannot be derived from
    // the other.
    static constexpr const char* CAVERACE = "Cave_Race";
    // A separate value from "Color", so the two are counted apart in recorded data.
    static constexpr const char* SKB_COLOR = "SKB_Color";

    // Habitat activities.
    static constexpr const char* BATHROOM = "Bathroom";
    static constexpr const char* PILLOWS = "Pillows";
    static constexpr const char* HEART_MONITOR = "Heart_Monitor";
    static constexpr const char* SCALE = "Scale";
    static constexpr const char* SHELL_TOSS = "Shell_Toss";
    static constexpr const char* PUDDLE = "Puddle";
    static constexpr const char* CANNON = "Cannon";
    static constexpr const char* BUCKET = "Bucket";
    static constexpr const char* SEAGULL = "Seagull";
    static constexpr const char* BURROW = "Burrow";
    static constexpr const char* VOLCANO = "Volcano";
    // Written with a space, where the other names of several words in this group use underscores;
    // comparisons have to match it exactly.
    static constexpr const char* GHOST_SHIP = "Ghost Ship";
    static constexpr const char* COCONUT = "Coconut";
    static constexpr const char* HIDE_N_SEEK = "Hide_N_Seek";
    static constexpr const char* MUD = "Mud";
    static constexpr const char* ANT_MOUND = "Ant_Mound";
    static constexpr const char* RAINBOW_BRIDGE = "Rainbow_Bridge";
    static constexpr const char* WATER_FOUNTAIN = "Water_Fountain";
    static constexpr const char* STARS = "Stars";
    static constexpr const char* WACK_A_BEET = "Wack_A_Beet";
    static constexpr const char* SNOWGLOBE = "Snowglobe";
    static constexpr const char* SNOW_SLIDE = "Snow_Slide";
    static constexpr const char* SNOWBALL_FIGHT = "Snowball_Fight";
    static constexpr const char* IGLOO = "Igloo";
    static constexpr const char* SNOWMAN = "Snowman";
    static constexpr const char* ICE_CRACK = "Ice_Crack";
    static constexpr const char* FAUCET = "Faucet";
    static constexpr const char* DISCO = "Disco";

    // Habitats.
    static constexpr const char* HOME = "Home";
    static constexpr const char* BEACH = "Beach";
    static constexpr const char* SAFARI = "Safari";
    static constexpr const char* WHIMSY = "Whimsy";
    static constexpr const char* ARCTIC = "Arctic";

    // A "Pet_Name" when no pet took part.
    static constexpr const char* NO_PET = "No Pet";
};
