#pragma once
// Object paths of the "Game" scene's widgets and mounts. The scene builder names its objects with
// these, and everything that presses the scene's buttons from code (the driver bot, the scenario
// runner, tests, the window's keyboard and gamepad shortcuts) finds them here, so a renamed widget
// breaks the build instead of silently missing.
namespace GameSceneNames {

inline constexpr const char* kController = "MainController";
inline constexpr const char* kEvents = "GameEvents";
inline constexpr const char* kLineRoot = "Subway";
inline constexpr const char* kPlayerTrain = "PlayerTrain";
inline constexpr const char* kCanvas = "GameCanvas";

// Arcade layout: sliders for throttle and brake.
inline constexpr const char* kArcade = "GameCanvas/CabControls/ArcadeControls";
inline constexpr const char* kArcadeThrottle = "GameCanvas/CabControls/ArcadeControls/Throttle";
inline constexpr const char* kArcadeBrake = "GameCanvas/CabControls/ArcadeControls/Brake";
inline constexpr const char* kArcadeDoors = "GameCanvas/CabControls/ArcadeControls/Doors";
// The metres to the stop sign; its plate shows only over the last stretch before a needed stop.
inline constexpr const char* kStopDistance = "GameCanvas/CabControls/ArcadeControls/StopDistance";
inline constexpr const char* kStopDistancePlate = "GameCanvas/CabControls/ArcadeControls/StopDistance/Plate";

// Hardcore layout: notched levers (sliders with whole-number notches).
inline constexpr const char* kHardcore = "GameCanvas/CabControls/HardcoreControls";
inline constexpr const char* kHardcoreThrottle = "GameCanvas/CabControls/HardcoreControls/Throttle";
inline constexpr const char* kHardcoreBrake = "GameCanvas/CabControls/HardcoreControls/Brake";
inline constexpr const char* kHardcoreDoors = "GameCanvas/CabControls/HardcoreControls/Doors";

// Shared driving controls and instruments.
inline constexpr const char* kDrivingUi = "GameCanvas/DrivingUi";
inline constexpr const char* kReverser = "GameCanvas/DrivingUi/Reverser";
inline constexpr const char* kCameraButton = "GameCanvas/DrivingUi/Camera";
inline constexpr const char* kLightsButton = "GameCanvas/DrivingUi/Lights";
// Held down, not clicked: the horn sounds while it is.
inline constexpr const char* kHornButton = "GameCanvas/DrivingUi/Horn";
inline constexpr const char* kPauseButton = "GameCanvas/DrivingUi/Pause";
inline constexpr const char* kGetOutButton = "GameCanvas/DrivingUi/GetOut";
inline constexpr const char* kSpeedometer = "GameCanvas/DrivingUi/Speedometer";
inline constexpr const char* kAccelerometer = "GameCanvas/DrivingUi/Accelerometer";
inline constexpr const char* kMinimap = "GameCanvas/DrivingUi/Minimap";

// The driver on foot: the figure, the stick's touch area (the free cabin view uses it too) and the
// figure's buttons, shown while it walks.
inline constexpr const char* kFigure = "FPSController";
inline constexpr const char* kJoystick = "GameCanvas/Joystick";
inline constexpr const char* kOnFoot = "GameCanvas/OnFoot";
inline constexpr const char* kGetInButton = "GameCanvas/OnFoot/GetIn";
inline constexpr const char* kGetInCarriageButton = "GameCanvas/OnFoot/GetInCarriage";
inline constexpr const char* kGetOutCarriageButton = "GameCanvas/OnFoot/GetOutCarriage";
inline constexpr const char* kGetInCabinButton = "GameCanvas/OnFoot/GetInCabin";
inline constexpr const char* kGetOutCabinButton = "GameCanvas/OnFoot/GetOutCabin";
inline constexpr const char* kPassengerButton = "GameCanvas/OnFoot/Passenger";
inline constexpr const char* kOnFootPause = "GameCanvas/OnFoot/Pause";

// Run displays.
inline constexpr const char* kMoney = "GameCanvas/Money";
inline constexpr const char* kTimer = "GameCanvas/Timer";
inline constexpr const char* kPenalty = "GameCanvas/Penalty";
inline constexpr const char* kGradeBanner = "GameCanvas/GradeBanner";
inline constexpr const char* kGoal = "GameCanvas/Goal";
inline constexpr const char* kSemaphoreIndicator = "GameCanvas/SemaphoreIndicator";
inline constexpr const char* kAchievement = "GameCanvas/Achievement";
inline constexpr const char* kAchievementClose = "GameCanvas/Achievement/Close";

// Panels.
inline constexpr const char* kBriefing = "GameCanvas/Tutorial";
inline constexpr const char* kBriefingClose = "GameCanvas/Tutorial/Close";
// On the driving lesson's first step: skip the lesson.
inline constexpr const char* kLessonSkip = "GameCanvas/Tutorial/Skip";
// The frames the driving lesson puts round the controls it names, one child "Mark" each.
inline constexpr const char* kLessonMarks = "GameCanvas/LessonMarks";
inline constexpr const char* kPassengerPopup = "GameCanvas/PassengerPopup";
inline constexpr const char* kPassengerStart = "GameCanvas/PassengerPopup/Start";
inline constexpr const char* kPassengerCancel = "GameCanvas/PassengerPopup/Cancel";
inline constexpr const char* kPausePanel = "GameCanvas/PausePanel";
inline constexpr const char* kPauseResume = "GameCanvas/PausePanel/Resume";
inline constexpr const char* kPauseRestart = "GameCanvas/PausePanel/Restart";
inline constexpr const char* kPauseMenu = "GameCanvas/PausePanel/Menu";
inline constexpr const char* kWinPanel = "GameCanvas/WinScreen";
inline constexpr const char* kWinReward = "GameCanvas/WinScreen/Reward";
inline constexpr const char* kWinStops = "GameCanvas/WinScreen/Stops";
inline constexpr const char* kWinNext = "GameCanvas/WinScreen/Next";
inline constexpr const char* kWinRestart = "GameCanvas/WinScreen/Restart";
inline constexpr const char* kWinUpgrades = "GameCanvas/WinScreen/Upgrades";
inline constexpr const char* kWinMenu = "GameCanvas/WinScreen/Menu";
inline constexpr const char* kLosePanel = "GameCanvas/LoseScreen";
inline constexpr const char* kLoseText = "GameCanvas/LoseScreen/Text";
inline constexpr const char* kLoseRestart = "GameCanvas/LoseScreen/Restart";
inline constexpr const char* kLoseUpgrades = "GameCanvas/LoseScreen/Upgrades";
inline constexpr const char* kLoseMenu = "GameCanvas/LoseScreen/Menu";
inline constexpr const char* kLoadingScreen = "GameCanvas/Loading";

// The camera and its mounts beyond the two the run fills in.
inline constexpr const char* kCamera = "Camera";
inline constexpr const char* kDrivingView = "PlayerTrain/MainTrain/DrivingViewBase/DrivingView";
inline constexpr const char* kChaseView = "PlayerTrain/MainTrain/ChaseView";
inline constexpr const char* kSideView = "PlayerTrain/MainTrain/SideView";
inline constexpr const char* kBackgroundTrain = "SomeTrain";

}  // namespace GameSceneNames
