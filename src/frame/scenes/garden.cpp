/*
 * Builds the garden backdrop with drifting clouds and a camera, and separately puts the logo on a
 * canvas. Build returns the camera node and AddLogo the logo node, so the caller can add to them.
 */
#include "frame/scenes/garden.h"

#include "engine/core/frame_time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "engine/widgets/image.h"

namespace tilenook::Garden {
namespace {

constexpr float kSkyWidth = 32;  // Clouds wrap around outside the widest view.
constexpr Color kBeyondTheArt = Color::Hex(0x3f2450);

// Placed by the time alone, so a cloud is where it was when the next scene takes over.
class Cloud : public Component {
 public:
  Cloud(Vec2 start, float speed) : start(start), speed(speed) {}

 private:
  // Places the cloud at creation, so it does not wait at its parent's origin for the first update.
  void OnCreate() override { OnUpdate(); }
  void OnUpdate() override {
    const auto travelled = static_cast<float>(Time::UnscaledNow()) * speed;
    // Half the width is added before the remainder and taken off after it, which keeps x between
    // -16 and 16. From 12 at speed 0.16, after 50 seconds: 12 + 8 + 16 = 36, remainder 4, so x is
    // -12. A start below -16 would begin outside that range.
    GetNode().SetPosition(
        {std::fmod(start.x + travelled + kSkyWidth / 2, kSkyWidth) - kSkyWidth / 2, start.y});
  }

  Vec2 start;
  float speed;
};

Node& AddPicture(Node& parent, std::string name, std::string_view path) {
  Node& node = parent.AddChild(std::move(name));
  auto& renderer = node.Add<SpriteRenderer>();
  renderer.sprite = Resources::LoadSprite(path);
  renderer.sortingLayer = "Background";
  return node;
}

void AddCloud(Node& parent, Vec2 start, float scale) {
  Node& cloud = AddPicture(parent, "Cloud", "Title/cloud");
  cloud.SetLocalScale(scale);
  // Speed grows with scale, so larger clouds drift faster.
  cloud.Add<Cloud>(start, 0.2f * scale);
}

}  // namespace

Node& Build(Node& scene) {
  Node& backdrop = scene.AddChild("Background");
  AddPicture(backdrop, "Sky", "Title/evening_sky");
  AddCloud(backdrop, {-4.5f, 1.4f}, 0.45f);
  AddCloud(backdrop, {-13.5f, 2.6f}, 0.6f);
  AddCloud(backdrop, {7.2f, 2.4f}, 0.7f);
  AddCloud(backdrop, {12, 4.2f}, 0.8f);
  AddCloud(backdrop, {-8.2f, 4}, 0.9f);
  AddPicture(backdrop, "Garden", "Title/garden").SetLocalPosition({0, -2});

  Node& camera = scene.AddChild("Main Camera");
  camera.Add<Camera>().backgroundColor = kBeyondTheArt;
  return camera;
}

Node& AddLogo(Node& canvas) {
  Node& logo = canvas.AddChild("Logo");
  auto& image = logo.Add<Image>(Resources::LoadSprite("Title/logo"));
  image.SetNativeSize();
  // The logo is decoration and must not take taps.
  image.tapTarget = false;
  logo.GetRect().SetAnchor({0.5f, 0.81f}).SetAnchoredPosition({});
  return logo;
}

}  // namespace tilenook::Garden
