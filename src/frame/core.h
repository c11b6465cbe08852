#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "frame/scenes/scene_id.h"
#include "frame/singleton.h"

namespace tilenook {

class AmuletsManager;
class BoosterShopManager;
class Canvas;
class CoinsManager;
class CooldownManager;
class DebugPanelController;
class DecorManager;
class DialogueManager;
class FeaturesManager;
class GameConfig;
class GemsManager;
class GlobalLogHandler;
class InputBlock;
class LoadingController;
class LoadingPlaceholderManager;
class PointsManager;
class PrestigeManager;
class RemoteEventManager;
class RemoteSettingsController;
class Screenshot;
class TaskManager;
class TimeManager;
class TooltipManager;
class WindowManager;
struct PlayerData;

enum class Match3Mode { Drop, Flower, Material, Clear, Cooking };

// How a scene change goes. Every callback may be left out.
struct SceneChange {
  std::function<bool()> canProceed;       // Asked every frame once the new scene is ready to show.
  std::function<void(float)> onProgress;  // From 0 to 1, then 1 every frame while canProceed says no.
  Action onComplete;                      // The new scene is active; "scene_loaded" follows.
  bool withLoadingScreen = true;
};

// Sprites by name.
using SpriteAtlas = std::map<std::string, SpriteRef, std::less<>>;

// The application's root: it runs the start-up sequence once (see startup/), outlives every scene and holds
// the managers. Reach it as Core::Instance().
class Core : public Singleton<Core> {
 public:
  // Starts up with the saved record, or with none for a new player. Only the first call counts.
  void Init(std::optional<PlayerData> record);

  // The only way to change scenes. A request made while a change runs is dropped.
  void LoadScene(SceneID scene, SceneChange change = {});

  // While input is blocked, only the dialogue's own canvases and the objects opened here take taps.
  bool BlockInput() const;
  void SetBlockInput(bool blocked);
  void SetUnblockableObject(Node& object);  // From the next frame.
  void RemoveUnblockableObject(Node& object);
  void ClearUnblockableObjects();

  // From windowAtlas and iconsAtlas; null for an unknown name.
  SpriteRef WindowSprite(std::string_view name) const;
  SpriteRef Icon(std::string_view name) const;

  bool IsSpenderBaseOnStatus() const;
  bool IsIAPSpender() const;
  bool IsPremiumUser() const;
  bool AlreadyCompleteOnboarding() const;
  // Adds an onboarding mark and saves, unless the player has it or is past onboarding. True when it was
  // added.
  bool TrackOnboarding(std::string_view mark);

  // Loads the live-event configuration, the first time only.
  void InitAmazonRequiredManagers(Action onComplete);
  void InitInternetRequiredManagers(Action onComplete, bool forceInit = false);
  void ReAddAllInternetRequiredManagers(const Action& onComplete = {});

  // Made by startup/managers.cpp.
  Ref<TooltipManager> tooltipManager;
  Ref<WindowManager> windowManager;
  Ref<CoinsManager> coinsManager;
  Ref<GemsManager> gemsManager;
  Ref<PointsManager> pointsManager;
  Ref<PrestigeManager> prestigeManager;
  Ref<CooldownManager> cooldownManager;
  Ref<TimeManager> timeManager;
  Ref<Screenshot> screenshot;
  Ref<DecorManager> decorManager;
  Ref<DialogueManager> dialogueManager;
  Ref<FeaturesManager> featuresManager;
  Ref<AmuletsManager> amuletsManager;
  Ref<LoadingPlaceholderManager> loadingPlaceholderManager;
  Ref<BoosterShopManager> boosterShopManager;
  Ref<RemoteEventManager> remoteEventManager;
  Ref<TaskManager> taskManager;

  // Made by startup/start_up.cpp.
  Ref<GameConfig> gameConfig;
  Ref<RemoteSettingsController> remoteSettingsController;
  Ref<GlobalLogHandler> globalLogHandler;
  Ref<DebugPanelController> debugPanelController;
  Ref<Node> overlayCanvas;        // Windows and the dialogue player go under this,
  Ref<Node> secondOverlayCanvas;  // and under this to lie over them.
  Ref<Canvas> overlayCanvasParent;
  Ref<Node> topLayerCanvasGO;  // Over everything: the loading screen, the debug panel.
  Ref<Canvas> topLayerCanvas;
  Ref<Node> templatesContainer;  // For pools that outlive scenes.
  Ref<Node> loadingScreen;
  Ref<LoadingController> loadingController;
  SpriteAtlas windowAtlas;
  SpriteAtlas iconsAtlas;

  Event<std::string_view> OnCoreInitEvent;  // "player_data", "data_resources", then "managers".
  Event<> OnABDataFinishDownloadEvent;      // A data package has been dealt with.
  Event<> onResolutionChanged;

  bool isInitializing = false;
  bool isLoadingScene = false;
  bool organicPlayer = false;
  bool desktopMode = true;
  int popUpVariantValue = 1;

  static inline bool alreadyInit = false;
  static inline bool isQuitting = false;
  static inline bool isDebugBuild = false;  // Set before start-up by whoever runs the game.
  static inline bool hasInitInternetRequiredManagers = false;
  static inline bool hasInitAmazonRequiredManagers = false;
  static inline Match3Mode M3GameMode = Match3Mode::Drop;
  // The ids and targets of the tweens that survive a scene change.
  static inline std::vector<TweenKey> globalTweens = {"global"};

 protected:
  void OnCreate() override;
  void OnApplicationQuit() override;

 private:
  Ref<InputBlock> inputBlock;
};

}  // namespace tilenook
