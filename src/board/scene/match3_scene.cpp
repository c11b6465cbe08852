/*
 * Builds the match-3 scene in code: camera, assistants, backdrop, two canvases, field area,
 * heads-up display and boosters. The assistants come before the canvases because AddCanvas
 * registers with UIAssistant::main and AddLevelPanel looks up the pages made there. The canvases
 * must stand before the heads-up display and the boosters, which are handed both. Once the scene
 * has started, ProfileAssistant begins the level.
 */
#include "board/scene/match3_scene.h"

#include "board/field/field_assistant.h"
#include "board/scene/audio_assistant.h"
#include "board/scene/control_assistant.h"
#include "board/scene/field_area.h"
#include "board/scene/game_camera.h"
#include "board/scene/profile_assistant.h"
#include "board/scene/ui_assistant.h"
#include "board/session/project.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/storage/resources.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "frame/core.h"
#include "frame/device/screenshot.h"
#include "rules/boosters/booster_templates.h"
#include "services/localisation/localization_assistant.h"
#include "ui/kit/kit.h"
#include "ui/panels/safe_area_panel.h"

namespace tilenook {
namespace {

constexpr float kPanelFadeSeconds = 0.18f;
// Room for the board's frame: at each side, and above and below.
const Vec2 kBoardMargin{kSidePanelWidth + 35, 72};
constexpr float kFieldAreaShare = 0.8f;  // of the space that the board takes
constexpr int kTopCanvasOrder = 10;

// Scales a picture to cover its parent, whatever the shape of the screen.
void Cover(Image& picture) {
  RectTransform& screen = picture.GetNode().Parent()->GetRect();
  const auto fit = [&picture, &screen] {
    // The larger ratio covers both sides: a 1000 by 500 picture on an 800 by 600 screen has ratios
    // 0.8 and 1.2, and becomes 1200 by 600.
    const Vec2 ratio = screen.Size() / picture.sprite->size;
    picture.GetRect().SetSize(picture.sprite->size * std::max(ratio.x, ratio.y));
  };
  screen.onResized.Subscribe(picture, fit);
  fit();
}

// The room that the player has just left, out of focus; a painted one when there is no picture of it.
void BuildBackdrop(Node& canvas) {
  canvas.Add<ScreenCanvas>("Background", 0).receivesTaps = false;
  const Ref<Screenshot> screenshot = Core::Instance().screenshot;
  const SpriteRef capture = screenshot ? Sprite::FromTexture(screenshot->GetLastCaptureTexture()) : nullptr;
  Cover(canvas.AddChild("Match3BG").Add<Image>(capture ? capture : Resources::LoadSprite("M3/backdrop")));
}

// Returns the safe-area layer inside the canvas, not the canvas itself. The canvas goes into
// UImodules, where UIAssistant looks for panels when it is created.
Node& AddCanvas(Node& scene, std::string name, std::string_view layer, int order) {
  Node& canvas = scene.AddChild(std::move(name));
  canvas.Add<ScreenCanvas>(layer, order);
  UIAssistant::main->UImodules.emplace_back(canvas);
  return Kit::AddLayer(canvas, "Safe Area").Add<SafeAreaPanel>().GetNode();
}

void AddFieldArea(Node& parent) {
  Node& node = parent.AddChild("FieldArea");
  // The side panels stay by the board, so a wider screen gives it no more room.
  const float edge = (1 - kFieldAreaShare) / 2;
  const Vec2 room = Vec2{ScreenCanvas::kReferenceSize.x, 0} - 2.0f * kBoardMargin;
  // With a share of 0.8 the anchors run from 0.1 to 0.9 of the height, so the area is 0.8 *
  // (height - 144) high. The camera lets the board reach 1.25 times that, which is the full height
  // less its margins. The width has a single anchor and so depends on the reference width alone.
  node.GetRect().SetAnchors({0.5f, edge}, {0.5f, 1 - edge}).SetSizeDelta(kFieldAreaShare * room);
  node.Add<FieldArea>();
}

void AddAssistants(Node& node) {
  auto& project = node.Add<Project>();
  project.slot_offset = kCellArtSize / kPixelsPerUnit;
  // The standard fall, scaled to these larger cells.
  project.chip_start_velosity = 6;
  project.chip_acceleration = 34;
  project.chip_max_velocity = 24;

  auto& ui = node.Add<UIAssistant>();
  ui.pages.push_back({.name = "Field", .tags = {"SOUNDTRACK"}, .default_page = true});
  // SessionAssistant asks for several of these pages by literal name, and UIAssistant::ShowPage
  // ignores a name that it does not find, so a renaming has to be made in both places.
  for (const char* name :
       {"Pause", "Lose", "ProgressLoseInfo", "HelperPanel", "SkipBonus", "Store", "LevelList"}) {
    ui.pages.push_back({.name = name});
  }
  node.Add<AudioAssistant>();
  node.Add<ControlAssistant>();
  node.Add<FieldAssistant>();
  node.Add<SessionAssistant>();
  node.Add<ProfileAssistant>();
  node.Add<LocalizationAssistant>();
}

// Throws on an unknown name, so a mistyped page stops the building of the scene instead of leaving
// a panel that never shows.
UIAssistant::Page& RequirePage(const std::string& name) {
  UIAssistant::Page* page = UIAssistant::main->FindPage(name);
  if (!page) throw std::invalid_argument("There is no page " + name);
  return *page;
}

}  // namespace

Node& AddLevelPanel(Node& parent, std::string name, const std::vector<std::string>& pages,
                    const std::vector<std::string>& keptUnder) {
  Node& node = Kit::AddLayer(parent, std::move(name));
  // SetVisible skips a panel whose node is already in the wanted state, so starting inactive lets
  // the first page that lists it play the fade-in.
  node.SetActive(false);
  node.Add<CanvasGroup>();
  node.Add<ClipPlayer>()
      .Add(Clip("Show").Alpha("", {{0, 0}, {kPanelFadeSeconds, 1}}))
      .Add(Clip("Hide").Alpha("", {{0, 1}, {kPanelFadeSeconds, 0}}));
  auto& panel = node.Add<CPanel>();
  panel.show = "Show";
  panel.hide = "Hide";
  for (const std::string& page : pages) RequirePage(page).panels.emplace_back(panel);
  for (const std::string& page : keptUnder) RequirePage(page).ignoring_panels.emplace_back(panel);
  return node;
}

void BuildMatch3Scene(Node& scene) {
  Node& camera = scene.AddChild("Main Camera");
  camera.Add<Camera>();
  camera.Add<GameCamera>();
  AddAssistants(scene.AddChild("Assistants"));
  BuildBackdrop(scene.AddChild("Backdrop"));

  const LevelCanvases canvases{AddCanvas(scene, "Canvas", "UI Canvas", 0),
                               AddCanvas(scene, "Top Canvas", "UI", kTopCanvasOrder)};
  AddFieldArea(canvases.main);
  FieldAssistant::main->BuildHeadsUp(canvases);
  AddBoosters(scene.Child("Assistants"), canvases);
}

}  // namespace tilenook
