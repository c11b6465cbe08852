#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tilenook {

class Random;

// Each particle draws its own value between the two. One number is that value for all.
struct Between {
  Between(float value) : min(value), max(value) {}
  Between(float min, float max) : min(min), max(max) {}

  float min;
  float max;
};

enum class EmitterShape { Point, Disc, Ring, Box };

// What a particle system does. Lengths are world units, also inside a canvas; angles are degrees.
// Designated initialisers must follow this order:
//
//   node.Add<ParticleSystem>(ParticleSpec{.burst = 12, .lifetime = {0.4f, 0.7f}, .speed = {2, 5}, .gravity =
//   12});
struct ParticleSpec {
  // Each particle draws one of each list. Without sprites it is a soft dot.
  std::vector<std::string> sprites;  // resource paths
  std::vector<Color> colors;

  int burst = 0;          // at the start, and again with every loop
  float rate = 0;         // a second
  float ratePerUnit = 0;  // for each unit that the node travels
  float duration = 0;     // how long it emits, or with `looping` the time between bursts
  bool looping = false;
  float delay = 0;

  EmitterShape shape = EmitterShape::Point;
  Vec2 area{1, 1};       // the shape's width and height
  float direction = 90;  // turns with the node
  float spread = 360;    // all round; from a disc or a ring that is straight outwards

  Between lifetime = 1;
  Between speed = 0;
  Between size = 0.3f;  // the width
  Between rotation = 0;
  Between spin = 0;    // a second
  Between tumble = 0;  // flips like confetti, in degrees a second
  float gravity = 0;
  float drag = 0;  // the speed falls to about a third in 1 / drag seconds

  // Factors, spread evenly from birth to death.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife{1, 1, 0};

  bool faceMotion = false;  // the sprite's right side leads
  bool worldSpace = false;  // particles stay behind when the node moves
  bool additive = false;
  bool unscaled = false;  // ignores the time scale
  bool playOnEnable = true;
};

// Emits and draws particles at its node, whose scale it ignores. `color` tints them all. Under a canvas
// it sorts with the canvas, unless `followsCanvas` is cleared. Disabling it removes the particles.
//
// An effect is often several systems on one node, drawn one after the other. A system joined to the one
// before it is drawn as part of that one, in its place among drawables, its colour and its blending, while
// both are enabled. That spares the walk, the sort and the batching of a drawable.
class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(ParticleSpec spec);

  // Starts emitting from the beginning, with the next frame; living particles stay.
  void Play();
  // Ends the emission; living particles play out.
  void Stop() { emitting = false; }
  void Clear() {
    particles.clear();
    looks.clear();
  }

  bool IsEmitting() const { return emitting; }
  bool IsAlive() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  // From Play until the last particle of one loop has gone.
  float TotalDuration() const { return spec.delay + spec.duration + spec.lifetime.max; }

  // Joins the drawable just before it on its node, which must be a particle system.
  void JoinPrevious();

  void Draw(Painter& painter) override;
  bool IsBlank() const override;

 private:
  // What a particle shows. Few differ, so each particle keeps an index into the system's looks, and goes on
  // showing its look when `sprite` or the settings change.
  struct Look {
    SpriteRef sprite;  // null for the dot
    Color color;
  };
  // Read and moved every frame, so only what changes or is drawn.
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size = 0;
    float rotation = 0;
    Vec2 right{1, 0};  // The x axis that `rotation` turns, which is all that drawing needs without spin.
    float spin = 0;
    float tumble = 0;
    float lifetime = 0;
    float age = 0;
    uint16_t look = 0;
  };

  // Read every frame, also by a system that has nothing to do, so they come before the settings: with
  // `emitting` first, on the line that holds the drawable's colour and flags.
  bool emitting = false;
  std::vector<Particle> particles;
  std::vector<Look> looks;

 public:
  float scale = 1;    // of the whole effect; it sits here, beside what moving the particles reads
  ParticleSpec spec;  // changes to the sprites count from the next Play
  SpriteRef sprite;   // when set, new particles show it in place of those

 private:
  bool IsJoined() const { return previous && previous->IsEnabled(); }
  // The system after this one that it draws, if any.
  const ParticleSystem* JoinedNext() const;
  // Adds the places of its particles to those that Draw sends.
  struct Gathering;
  void Gather(Gathering& gathering) const;
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void Move(float seconds);
  int CountBirths(float seconds, float distance);
  void EmitAll(int births, Vec2 from, Vec2 to);
  void Emit(Random& random, const Affine& turned, Vec2 origin);
  uint16_t LookOf(const SpriteRef& picture, Color color);
  uint16_t FindLook(const SpriteRef& picture, Color color);
  void DropUnusedLooks();
  void LoadSprites();

  std::vector<SpriteRef> sprites;
  std::vector<std::string> spritePaths;  // of those sprites
  Ref<ParticleSystem> previous;          // that draws this one while it is enabled
  Ref<ParticleSystem> next;              // that this one draws
  std::optional<Vec2> lastPosition;
  float elapsed = 0;
  float nextBurst = 0;
  float owed = 0;          // the fraction of a particle that the rates have built up
  float keptExponent = 0;  // of the share of its speed that a particle keeps in a frame
  float kept = 1;
};

}  // namespace tilenook
