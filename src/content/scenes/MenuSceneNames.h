#pragma once
// Object paths of the "Menu" scene's panels and widgets. The builder names its objects with these and
// everything that presses the menu from code (tests, scenario scripts, the window's shortcuts) finds
// them here.
namespace MenuSceneNames {

inline constexpr const char* kController = "MenuController";
inline constexpr const char* kCanvas = "MenuCanvas";
inline constexpr const char* kBackdrop = "Backdrop";

// Always on top of the panels: the coin balance.
inline constexpr const char* kCoins = "MenuCanvas/CoinBar/Coins";

inline constexpr const char* kStart = "MenuCanvas/Start";
inline constexpr const char* kPlay = "MenuCanvas/Start/Play";
inline constexpr const char* kFreeRide = "MenuCanvas/Start/FreeRide";
inline constexpr const char* kShop = "MenuCanvas/Start/Shop";
inline constexpr const char* kSettings = "MenuCanvas/Start/Settings";
inline constexpr const char* kWheel = "MenuCanvas/Start/Wheel";
inline constexpr const char* kMoreGames = "MenuCanvas/Start/MoreGames";
inline constexpr const char* kAchievementsButton = "MenuCanvas/Start/Achievements";
// The achievements page: one card "Entry <key>" per achievement, placed when earned.
inline constexpr const char* kAchievements = "MenuCanvas/Achievements";
// Room at the bottom of the start panel for a banner strip.
inline constexpr const char* kStartFooter = "MenuCanvas/Start/Footer";
// The banner of another of our games; its canvas is switched on once the picture is in.
inline constexpr const char* kCrossPromo = "MenuCanvas/Start/Footer/CrossPromo";
inline constexpr const char* kCrossPromoPicture = "MenuCanvas/Start/Footer/CrossPromo/Picture";

// The line page: one card per line, a page of cards at a time.
inline constexpr const char* kLine = "MenuCanvas/Line";
inline constexpr const char* kLineNext = "MenuCanvas/Line/Next";
inline constexpr const char* kLinePrev = "MenuCanvas/Line/Prev";
inline constexpr const char* kLineBack = "MenuCanvas/Line/Back";
inline constexpr const char* kLinePages = "MenuCanvas/Line/Pages";

// The mission page: buttons "Mission1" ... "Mission15" under kMissions.
inline constexpr const char* kLevel = "MenuCanvas/Level";
inline constexpr const char* kLevelTitle = "MenuCanvas/Level/Title";
inline constexpr const char* kMissions = "MenuCanvas/Level/Missions";
inline constexpr const char* kLevelBack = "MenuCanvas/Level/Back";

// The train and upgrade screen.
inline constexpr const char* kUpgrades = "MenuCanvas/Upgrades";
inline constexpr const char* kUpgradesBack = "MenuCanvas/Upgrades/Back";
inline constexpr const char* kGo = "MenuCanvas/Upgrades/Go";
inline constexpr const char* kBuyTrain = "MenuCanvas/Upgrades/BuyTrain";
inline constexpr const char* kTrainPrev = "MenuCanvas/Upgrades/Prev";
inline constexpr const char* kTrainNext = "MenuCanvas/Upgrades/Next";
inline constexpr const char* kTrainName = "MenuCanvas/Upgrades/TrainName/Text";
// Each track's row ("Speed", "Brakes", "Capacity") chooses it; its "Buy" buys a level of it.
inline constexpr const char* kSpeedRow = "MenuCanvas/Upgrades/Tracks/Speed";
inline constexpr const char* kSpeedBuy = "MenuCanvas/Upgrades/Tracks/Speed/Buy";
inline constexpr const char* kBrakesBuy = "MenuCanvas/Upgrades/Tracks/Brakes/Buy";
inline constexpr const char* kCapacityBuy = "MenuCanvas/Upgrades/Tracks/Capacity/Buy";
inline constexpr const char* kUpgradeBuy = "MenuCanvas/Upgrades/Tracks/BuyButton";

// The shop: cards "Card0" ... of the catalogue's trains under kShopCards.
inline constexpr const char* kShopPanel = "MenuCanvas/SelectTrain";
inline constexpr const char* kShopCards = "MenuCanvas/SelectTrain/Cards";
inline constexpr const char* kShopUpgrades = "MenuCanvas/SelectTrain/Upgrades";
inline constexpr const char* kShopBack = "MenuCanvas/SelectTrain/Back";

inline constexpr const char* kSettingsPanel = "MenuCanvas/Settings";
inline constexpr const char* kArcade = "MenuCanvas/Settings/Options/Arcade";
inline constexpr const char* kHardcore = "MenuCanvas/Settings/Options/Hardcore";
inline constexpr const char* kVolume = "MenuCanvas/Settings/Options/Volume";
inline constexpr const char* kErase = "MenuCanvas/Settings/Options/Erase";
// Shows the driving lesson again at the next mission run.
inline constexpr const char* kReplayLesson = "MenuCanvas/Settings/ReplayLesson";
inline constexpr const char* kSettingsBack = "MenuCanvas/Settings/Back";
// Room under the settings for more buttons (links, sharing).
inline constexpr const char* kSettingsExtras = "MenuCanvas/Settings/Extras";
inline constexpr const char* kPrivacy = "MenuCanvas/Settings/Extras/Links/Privacy";
inline constexpr const char* kShareFacebook = "MenuCanvas/Settings/Extras/Links/Facebook";
inline constexpr const char* kShareVk = "MenuCanvas/Settings/Extras/Links/Vk";
inline constexpr const char* kSettingsMoreGames = "MenuCanvas/Settings/Extras/Links/MoreGames";
inline constexpr const char* kConfirm = "MenuCanvas/Settings/Confirm";
inline constexpr const char* kConfirmYes = "MenuCanvas/Settings/Confirm/Yes";
inline constexpr const char* kConfirmNo = "MenuCanvas/Settings/Confirm/No";

inline constexpr const char* kLoading = "MenuCanvas/Loading";
inline constexpr const char* kLoadingBar = "MenuCanvas/Loading/Bar";

// Panels over the start panel (the daily reward, the reward wheel) go under this object.
inline constexpr const char* kRewards = "MenuCanvas/Rewards";
// The daily reward's card; its close button claims the reward.
inline constexpr const char* kDailyRewardPanel = "MenuCanvas/Rewards/DailyReward/Panel";
inline constexpr const char* kDailyRewardClaim = "MenuCanvas/Rewards/DailyReward/Panel/Card/Close";
inline constexpr const char* kDailyRewardDebug = "MenuCanvas/Rewards/DailyReward/DebugPanel";
// The reward wheel's card, opened by kWheel.
inline constexpr const char* kWheelPanel = "MenuCanvas/Rewards/Wheel/Panel";
inline constexpr const char* kWheelDisc = "MenuCanvas/Rewards/Wheel/Panel/Card/WheelArt/Disc";
inline constexpr const char* kSpin = "MenuCanvas/Rewards/Wheel/Panel/Card/Spin";
inline constexpr const char* kWheelClose = "MenuCanvas/Rewards/Wheel/Panel/Card/Close";
inline constexpr const char* kWheelWin = "MenuCanvas/Rewards/Wheel/Panel/Card/PopupWin";
inline constexpr const char* kWheelWinOk = "MenuCanvas/Rewards/Wheel/Panel/Card/PopupWin/Ok";
inline constexpr const char* kWheelLose = "MenuCanvas/Rewards/Wheel/Panel/Card/PopupLose";

}  // namespace MenuSceneNames
