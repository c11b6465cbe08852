// Builds the hub. Everything keeps to the edges of the screen, so that the room stays clear.

#include "decor/decor_scene_controller.h"
#include "decor/hub/room_transformation.h"
#include "decor/hub/side_buttons.h"
#include "decor/hub/sketch_scroll.h"
#include "decor/prestige/prestige_panel_controller.h"
#include "decor/room/decor_controller.h"
#include "decor/room/decor_effect_controller.h"
#include "decor/shop/decor_collection.h"
#include "decor/shop/decor_selection_panel.h"
#include "decor/shop/decor_shop_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/storage/resources.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout.h"
#include "events/daily/level_of_the_day_button.h"
#include "events/weekend/weekly_event_button.h"
#include "frame/core.h"
#include "frame/device/screenshot.h"
#include "frame/scenes/garden.h"
#include "frame/settings.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "ui/panels/panel_controller.h"
#include "ui/panels/safe_area_panel.h"
#include "ui/windows/w_info.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using Hub = DecorSceneController;

// Serves both as the distance of the slide and as the offset at which a panel waits, so the two
// agree.
constexpr float kPanelTravel = 260;
constexpr float kTopRowY = -72;
const Vec2 kCornerButtonSize{112, 112};

// On a screen narrower than the room, steps back until all the furniture shows. The canvases do the same,
// so a world unit is always a hundred interface units.
class RoomFraming : public Component {
 public:
  explicit RoomFraming(Node& backdrop) : backdrop(backdrop) {}

 private:
  // The first fit happens on attaching, and the subscription in OnCreate repeats it for each
  // change of the screen's size.
  void OnAttach() override { Fit(); }
  void OnCreate() override {
    Screen::resized.Subscribe(*this, [this] { Fit(); });
  }
  void Fit() {
    // Half the width that must stay visible, in world units. With a reference width of 1080 and
    // 100 pixels per unit, for example, it is 5.4.
    const float halfWidth = ScreenCanvas::kReferenceSize.x / kPixelsPerUnit / 2;
    // The orthographic size is half the visible height, so dividing by the aspect gives the size
    // that just fits the width. With 5.4 and an aspect of 0.5 that is 10.8, which wins over a
    // default of 9.6; at 0.75 it is 7.2 and the default stays.
    const float size = std::max(Camera::kDefaultSize, halfWidth / Screen::Aspect());
    GetNode().Require<Camera>().orthographicSize = size;
    // The backdrop grows by the same factor as the view, so it covers the same share of the
    // screen. In the example 10.8 / 9.6 makes it 1.125.
    backdrop->SetLocalScale(size / Camera::kDefaultSize);
  }

  Ref<Node> backdrop;
};

// The order stacks the canvases: shop 0, interface 1, sequences 2. SetInterfaceVisible and
// TakePhoto require the CanvasGroup, so it has to be added here.
Node& AddCanvas(Node& parent, std::string name, int order) {
  Node& canvas = parent.AddChild(std::move(name));
  canvas.Add<ScreenCanvas>("UI Canvas", order);
  canvas.Add<CanvasGroup>();
  return canvas;
}

// A layer of its own, so that content placed directly on the canvas, such as the bubbles, is not
// held to the safe area.
Node& AddSafeArea(Node& canvas) { return Kit::AddLayer(canvas, "Safe Area").Add<SafeAreaPanel>().GetNode(); }

// It covers the screen, and waits outside until it is slid in.
PanelController& AddPanel(Node& parent, std::string name, PanelDirection way) {
  Node& node = Kit::AddLayer(parent, std::move(name));
  auto& panel = node.Add<PanelController>(way, kPanelTravel);
  panel.startInside = true;
  node.GetRect().SetAnchoredPosition(panel.Direction() * kPanelTravel);
  // Being inactive also matters to ShowTooltipDownloadComplete, which shows nothing while the
  // button's panel has not come in.
  node.SetActive(false);
  return panel;
}

// x is measured from the given corner, so the left column passes 102 and the right one -102.
Node& AddColumn(PanelController& panel, float x, Vec2 corner) {
  Node& column = Kit::AddGroup(panel.GetNode(), "Column", {{x, -520}, {kHubButtonSize.x, 730}, corner});
  column.Add<ColumnLayout>(24).alignment = Anchor::kTop;
  return column;
}

// x counts from the right edge. The callers go in steps of 124, from -84 to -208 to -332, which
// leaves 12 between buttons 112 wide.
Node& AddCornerButton(Node& panel, std::string name, float x, Tone tone, std::string_view glyph) {
  const Place place{{x, kTopRowY - 6}, kCornerButtonSize, Anchor::kTopRight};
  return Kit::AddRoundButton(panel, std::move(name), place, tone, glyph).GetNode();
}

void AddTopPanel(Node& screen, Hub& hub) {
  hub.topPanel = AddPanel(screen, "Top Panel", PanelDirection::UP);
  Node& panel = hub.topPanel->GetNode();
  Templates::Instantiate("AllScene/Lives Panel", &panel);
  hub.coinsPanel = Templates::Instantiate("AllScene/Coins Panel", &panel);
  hub.gemsPanel = Templates::Instantiate("AllScene/Gems Panel", &panel);
  // The setting is read at each tap, so the coins panel follows a later change of it. The gems
  // panel below becomes a button only if cheats are on while the hub is being built.
  Kit::MakeButton(*hub.coinsPanel,
                  [&hub] { hub.OnButtonClicked(Settings::cheatActivate ? "coin_cheat" : "star"); });
  if (Settings::cheatActivate) Kit::MakeButton(*hub.gemsPanel, [&hub] { hub.OnButtonClicked("gem_cheat"); });
  // The node's name is also the button name that OnButtonClicked looks for.
  hub.prestigePanel =
      panel.AddChild("prestige", PrestigePanelController::Build).Require<PrestigePanelController>();

  AddCornerButton(panel, "settings", -84, Tone::Blue, "gear");
  AddCornerButton(panel, "observe", -208, Tone::Purple, "eye");
  // Kept in a field because CheckUIRequirement hides it in a free decor room.
  hub.sketchButton = AddCornerButton(panel, "sketch", -332, Tone::Yellow, "edit");
}

void AddSidePanels(Node& screen, Hub& hub) {
  hub.leftPanel = AddPanel(screen, "Left Panel", PanelDirection::LEFT);
  hub.leftColumn = AddColumn(*hub.leftPanel, 102, Anchor::kTopLeft);
  hub.taskButton = TaskButton::Create(*hub.leftColumn);
  hub.loginBonusButton = Kit::AddPictureButton(*hub.leftColumn, "login bonus", {.size = kHubButtonSize},
                                               Resources::LoadSprite("DecorScene/hub/calendar"))
                             .GetNode();
  hub.wheelButton = TaggedButton::Create<WheelButton>(*hub.leftColumn, "spinwheel", "DecorScene/hub/wheel");
  // Both start hidden, and UpdateView turns them on according to the level reached.
  hub.loginBonusButton->SetActive(false);
  hub.wheelButton->GetNode().SetActive(false);

  hub.rightPanel = AddPanel(screen, "Right Panel", PanelDirection::RIGHT);
  hub.rightColumn = AddColumn(*hub.rightPanel, -102, Anchor::kTopRight);
  hub.starBox = TaggedButton::Create<StarBoxButton>(*hub.rightColumn, "star_box", "DecorScene/hub/star_box");
  EventButton::Create<WeeklyEventButton>(*hub.rightColumn, "weekend", "Events/weekend/van");
  EventButton::Create<LevelOfTheDayButton>(*hub.rightColumn, "level_of_the_day", "Events/daily/sunrise");
}

void AddBottomPanel(Node& screen, Hub& hub) {
  hub.bottomPanel = AddPanel(screen, "Bottom Panel", PanelDirection::DOWN);
  Node& panel = hub.bottomPanel->GetNode();
  auto& rooms = TaggedButton::Create(panel, "changeroom", "DecorScene/hub/rooms");
  rooms.label->Show(Phrase{"clients", "Clients"});
  // Kept because the tooltip about a finished download points at this button.
  hub.selectRoomButton = rooms.GetNode();
  hub.selectRoomButton->GetRect().SetAnchor(Anchor::kBottomLeft).SetAnchoredPosition({102, 114});

  hub.playButton =
      Kit::AddButton(panel, "play", {{-232, 104}, {410, 160}, Anchor::kBottomRight}, Tone::Green);
  // The holder carries the position on the panel, so the arrow itself starts at 0 and its swing
  // can be given relative to that.
  Node& beside = Kit::AddGroup(panel, "Play Arrow Place", {{-500, 114}, {110, 110}, Anchor::kBottomRight});
  hub.playButtonTutorialArrow =
      Kit::AddPicture(beside, "Play Arrow", {.size = {110, 110}}, "DecorScene/hub/play_arrow").GetNode();
  // Stays hidden until ShowPlayButtonArrow turns it on and starts the swing.
  hub.playButtonTutorialArrow->SetActive(false);
}

void AddShop(Node& root, Hub& hub) {
  Node& canvas = AddCanvas(root, "Decor Shop", 0);
  // The shop is given the hub itself, and the hub keeps a reference to the shop, so both must stay
  // in the same scene.
  auto& shop = canvas.Add<DecorShopManager>(&hub);
  hub.decorShopManager = shop;
  shop.decorBubbleContainer = Kit::AddLayer(canvas, "Bubbles");
  shop.decorShopPanel = DecorSelectionPanel::Create(canvas);

  Node& screen = AddSafeArea(canvas);
  shop.backPanel = AddPanel(screen, "Back Panel", PanelDirection::UP);
  Kit::AddRoundButton(shop.backPanel->GetNode(), "back", {{88, -84}, Kit::kRoundButtonSize, Anchor::kTopLeft},
                      Tone::Red, "left");
  // The hub's coins leave with the top panel, so the shop has a counter of its own.
  shop.coinPanel = AddPanel(screen, "Coin Panel", PanelDirection::UP);
  shop.coinCounter = Templates::Instantiate("AllScene/Coins Panel", &shop.coinPanel->GetNode());
  shop.coinCounter->GetRect().SetAnchoredPosition({330, kTopRowY - 6});
  // Held by the hub but placed on the shop's canvas, so SetInterfaceVisible does not hide it.
  hub.decorCollectionPanel = AddPanel(screen, "Collection Panel", PanelDirection::UP);
  hub.decorCollection = DecorCollection::Create(hub.decorCollectionPanel->GetNode());
}

void SayWhereThePhotoIs(const std::string& /*fileName*/) {
  // The message names the folder and not the file. The path is passed as a literal, so that
  // characters in it are not read as markup.
  Windows().ShowInfo({Utilities::GetTranslationText("photo_title"),
                      FillPhrase(Utilities::GetTranslationText("photo_saved"),
                                 Markup::Literal(Screenshot::GetSaveFolderLocation()))});
}

void SayThePhotoFailed() {
  Windows().ShowInfo({Utilities::GetTranslationText("error"), Utilities::GetTranslationText("photo_failed")});
}

// Of the room alone.
void TakePhoto(Hub& hub) {
  // The buttons lie on two canvases, the interface and the shop, and both have to vanish. Changing
  // the alpha leaves the nodes active and the panels where they are.
  const auto showButtons = [&hub](bool shown) {
    hub.SetInterfaceVisible(shown);
    hub.decorShopManager->GetNode().Require<CanvasGroup>().alpha = shown ? 1 : 0;
  };
  // This button has its own handler and does not pass through OnButtonClicked, which plays the
  // sound for the others.
  PlayClickSound();
  showButtons(false);
  // The buttons return only in the callback, when the picture has been taken; shown any earlier,
  // they could be in it.
  Core::Instance().screenshot->TakeScreenshot(hub.IfAlive([showButtons](const std::string& /*fileName*/) {
    showButtons(true);
    Core::Instance().screenshot->SaveScreenshot(SayWhereThePhotoIs, SayThePhotoFailed);
    Core::Instance().screenshot->ClearLastScreenshotTextureData();
  }));
}

void AddObserveLayer(Node& screen, Hub& hub) {
  hub.screenshotPanel = AddPanel(screen, "Screenshot Panel", PanelDirection::UP);
  Kit::AddRoundButton(hub.screenshotPanel->GetNode(), "screenshot",
                      {{-88, -84}, Kit::kRoundButtonSize, Anchor::kTopRight}, Tone::Blue, "camera",
                      [&hub] { TakePhoto(hub); });
  // The label must remain a direct child of this node, because ObserveMode finds the pill as the
  // parent of the text.
  Node& hint = Kit::AddSurface(screen, "Observe Layer", {{0, 60}, {720, 66}, Anchor::kBottom}, Surface::Pill);
  hub.observeText = Kit::AddLabel(hint, "Observe Text", {.size = {670, 60}}, Style::kOnDark,
                                  {"observe_hint", "Tap any piece to restyle it"});
  hint.SetActive(false);
}

}  // namespace

void BuildDecorScene(Node& scene) {
  // The last level's picture of the room behind its board: the next level takes a new one.
  if (const Ref<Screenshot> screenshot = Core::Instance().screenshot) screenshot->ForgetLastCapture();
  Node& camera = Garden::Build(scene);
  Node& root = scene.AddChild("DecorSceneController");
  // DecorSceneController::Find looks for this tag.
  root.tag = "GameController";
  // The component is added first and its fields are filled in by the steps below. OnCreate
  // dereferences several of them, among them coinsPanel and prestigePanel, so a new part must be
  // set here before it can be used there.
  auto& hub = root.Add<Hub>();
  hub.background = scene.Child("Background");
  // The background has to be found first, since the framing keeps a reference to it and scales it.
  camera.Add<RoomFraming>(*hub.background);

  hub.decorController = root.AddChild("Room").Add<DecorController>();
  // The effects hang below the room, so they disappear with it when CheckUIRequirement turns the
  // room off.
  hub.decorEffects = hub.decorController->GetNode().AddChild("Effects").Add<DecorEffectController>();
  AddShop(root, hub);

  hub.uiCanvas = AddCanvas(root, "UI Canvas", 1);
  Node& screen = AddSafeArea(*hub.uiCanvas);
  AddTopPanel(screen, hub);
  AddSidePanels(screen, hub);
  AddBottomPanel(screen, hub);
  AddObserveLayer(screen, hub);

  // Above the shop and the interface, so the sketch and the transformation can cover both.
  Node& sequences = AddCanvas(root, "Sequence Canvas", 2);
  hub.sketchScroll = SketchScroll::Create(sequences);
  hub.transformation = RoomTransformation::Create(sequences, hub);
}

}  // namespace tilenook
