#include "engine/animation/particle_system.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/animation/soft_dot.h"
#include "engine/core/frame_time.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"
#include "engine/storage/resources.h"

namespace tilenook {
namespace {

constexpr int kMaxParticles = 1000;
// Twice as many looks as particles can live: a system whose looks keep changing then forgets those that no
// particle shows only now and then.
constexpr size_t kMaxLooks = 2 * kMaxParticles;
constexpr uint16_t kNoLook = UINT16_MAX;
constexpr float kNever = std::numeric_limits<float>::infinity();

// What Draw sends: the places of its particles and of those joined to it, in runs of one picture. Every
// system draws through these lists, which stay in the cache and allocate nothing once they have grown;
// drawing happens on the main thread alone. The places keep their length, and Draw fills them from the start.
std::vector<Painter::Place> places;
std::vector<Painter::Run> runs;

// A range of one value, as many settings are, still takes its turn of the stream, and gives what drawing one
// would for a finite value.
float Roll(Random& random, Between range) {
  if (range.min != range.max) return random.Range(range.min, range.max);
  random.Skip();
  return range.min + 0.0f;
}

// Factors spread evenly over a particle's life. Drawing reads them for every particle, so they are looked up
// once for a system.
class OverLife {
 public:
  explicit OverLife(const std::vector<float>& stops)
      : stops(stops.data()), last(Count(stops) - 1), span(static_cast<float>(last)) {}

  float At(float life) const {
    if (last < 0) return 1;
    const float place = Clamp01(life) * span;
    const auto index = static_cast<int>(place);  // The floor, as the place is never negative.
    return Lerp(stops[index], stops[std::min(index + 1, last)], place - static_cast<float>(index));
  }

 private:
  const float* stops;
  int last;
  float span;
};

// The way out from the centre: the heading, or else the direction of a roll of its own.
Vec2 Outwards(const ParticleSpec& spec, Vec2 heading, float angle) {
  return spec.spread >= 360 ? heading : DirectionOf(angle);
}

// Only a disc and a ring go outwards, so only they work out the direction.
Vec2 RollOffset(Random& random, const ParticleSpec& spec, Vec2 heading, float outwardsAngle) {
  switch (spec.shape) {
    case EmitterShape::Point: return {};
    case EmitterShape::Disc:
      return spec.area * Outwards(spec, heading, outwardsAngle) * (std::sqrt(Roll(random, {0, 1})) / 2);
    case EmitterShape::Ring: return spec.area * Outwards(spec, heading, outwardsAngle) / 2.0f;
    case EmitterShape::Box: return spec.area * Vec2{Roll(random, {-0.5f, 0.5f}), Roll(random, {-0.5f, 0.5f})};
  }
  return {};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSpec spec) : spec(std::move(spec)) {
  additive = this->spec.additive;
  followsCanvas = true;
  // While the effect is built, which for a board's effects is long before they play, as is the room for the
  // first burst and for every look that it can have.
  LoadSprites();
  particles.reserve(static_cast<size_t>(std::max(this->spec.burst, 0)));
  looks.reserve(std::max<size_t>(sprites.size(), 1) * std::max<size_t>(this->spec.colors.size(), 1));
}

void ParticleSystem::Play() {
  if (spritePaths != spec.sprites) LoadSprites();
  emitting = true;
  elapsed = -spec.delay;
  nextBurst = 0;
  owed = 0;
  // Effects are usually placed after they are made, so the first frame tells where this one begins.
  lastPosition.reset();
}

void ParticleSystem::LoadSprites() {
  spritePaths = spec.sprites;
  sprites.clear();
  for (const std::string& path : spec.sprites) sprites.push_back(Resources::LoadSprite(path));
}

void ParticleSystem::OnEnable() {
  if (spec.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::OnLateUpdate() {
  if (!IsAlive()) return;
  const float seconds = spec.unscaled ? Time::UnscaledDelta() : Time::Delta();
  Move(seconds);
  if (!emitting) return;
  const Vec2 to = GetNode().Position();
  const Vec2 from = std::exchange(lastPosition, to).value_or(to);
  const int births = std::min(CountBirths(seconds, glm::distance(from, to)), kMaxParticles - ParticleCount());
  // Room for a burst at once, rather than a step at a time.
  const size_t wanted = particles.size() + static_cast<size_t>(std::max(births, 0));
  if (particles.capacity() < wanted) particles.reserve(std::max(wanted, 2 * particles.capacity()));
  EmitAll(births, from, to);
}

void ParticleSystem::Move(float seconds) {
  if (particles.empty()) return;
  // The drag and the frame's seconds seldom change, so neither does what the speed keeps.
  if (const float exponent = -spec.drag * seconds; exponent != keptExponent) {
    keptExponent = exponent;
    kept = std::exp(exponent);
  }
  const Vec2 fall(0, spec.gravity * scale * seconds);
  // One pass moves the particles that live on and closes the gaps that those that die leave.
  auto living = particles.begin();
  for (auto particle = particles.begin(); particle != particles.end(); ++particle) {
    particle->age += seconds;
    if (particle->age >= particle->lifetime) continue;
    particle->velocity = (particle->velocity - fall) * kept;
    particle->position += particle->velocity * seconds;
    if (living != particle) *living = *particle;
    ++living;
  }
  particles.erase(living, particles.end());
}

int ParticleSystem::CountBirths(float seconds, float distance) {
  const float before = std::max(elapsed, 0.0f);
  elapsed += seconds;
  if (elapsed < 0) return 0;
  if (elapsed >= nextBurst) {
    owed += static_cast<float>(spec.burst);
    nextBurst = spec.looping && spec.duration > 0 ? nextBurst + spec.duration : kNever;
  }
  emitting = spec.looping || elapsed < spec.duration;
  owed += spec.rate * ((emitting ? elapsed : spec.duration) - before) + spec.ratePerUnit * distance;
  const int births = FloorToInt(owed);
  owed -= static_cast<float>(births);
  return births;
}

void ParticleSystem::EmitAll(int births, Vec2 from, Vec2 to) {
  if (births <= 0) return;
  // A burst is born at once, all turned as the node is.
  Random& random = Random::Cosmetic();
  const Affine turned = Affine::From({}, GetNode().Rotation(), Vec2(scale));
  // Spread along the way, so that a fast emitter leaves a line and not clumps.
  for (int i = 1; i <= births; ++i) {
    Emit(random, turned,
         spec.worldSpace ? Lerp(from, to, static_cast<float>(i) / static_cast<float>(births)) : Vec2());
  }
}

void ParticleSystem::Emit(Random& random, const Affine& turned, Vec2 origin) {
  const Vec2 heading = DirectionOf(spec.direction + Roll(random, {-spec.spread / 2, spec.spread / 2}));
  const float outwardsAngle = spec.spread >= 360 ? 0 : Roll(random, {0, 360});
  // The order of the rolls decides how every effect looks.
  const SpriteRef& picture = sprite || sprites.empty() ? sprite : random.Pick(sprites);
  const Color color = spec.colors.empty() ? Color() : random.Pick(spec.colors);
  particles.push_back({
      .position = origin + turned.Vector(RollOffset(random, spec, heading, outwardsAngle)),
      .velocity = turned.Vector(heading) * Roll(random, spec.speed),
      .size = Roll(random, spec.size) * scale,
      .rotation = Roll(random, spec.rotation),
      .spin = Roll(random, spec.spin),
      .tumble = Roll(random, spec.tumble),
      .lifetime = std::max(Roll(random, spec.lifetime), 0.001f),
      .look = LookOf(picture, color),
  });
  Particle& born = particles.back();
  if (born.spin == 0) born.right = Affine::RightOf(born.rotation);
}

// A burst's particles mostly look like the one before, which is asked first and apart from the search.
uint16_t ParticleSystem::LookOf(const SpriteRef& picture, Color color) {
  if (particles.empty()) return FindLook(picture, color);
  const uint16_t last = particles.back().look;
  return looks[last].sprite == picture && looks[last].color == color ? last : FindLook(picture, color);
}

uint16_t ParticleSystem::FindLook(const SpriteRef& picture, Color color) {
  if (particles.empty()) looks.clear();
  for (size_t index = 0; index < looks.size(); ++index) {
    if (looks[index].sprite == picture && looks[index].color == color) return static_cast<uint16_t>(index);
  }
  if (looks.size() == kMaxLooks) DropUnusedLooks();
  looks.push_back({picture, color});
  return static_cast<uint16_t>(looks.size() - 1);
}

// Keeps the looks that particles show, in a shorter list.
void ParticleSystem::DropUnusedLooks() {
  std::vector<uint16_t> renumbered(looks.size(), kNoLook);
  std::vector<Look> kept;
  for (Particle& particle : particles) {
    uint16_t& index = renumbered[particle.look];
    if (index == kNoLook) {
      index = static_cast<uint16_t>(kept.size());
      kept.push_back(std::move(looks[particle.look]));
    }
    particle.look = index;
  }
  looks = std::move(kept);
}

void ParticleSystem::JoinPrevious() {
  const std::vector<Component*>& drawing = GetNode().DrawingComponents();
  const auto self = std::ranges::find(drawing, this);
  auto* before = self == drawing.begin() ? nullptr : dynamic_cast<ParticleSystem*>(*(self - 1));
  if (!before) throw std::logic_error("A particle system joins only a particle system just before it");
  previous = before;
  before->next = this;
}

const ParticleSystem* ParticleSystem::JoinedNext() const {
  const ParticleSystem* after = next.Get();
  return after && after->IsEnabled() ? after : nullptr;
}

bool ParticleSystem::IsBlank() const {
  if (IsJoined()) return true;
  for (const ParticleSystem* system = this; system; system = system->JoinedNext()) {
    if (!system->particles.empty()) return false;
  }
  return true;
}

// Gathers the places of one drawable's particles into those lists.
// How far a drawable's systems have filled those lists: the places so far, and the run of the last one.
struct ParticleSystem::Gathering {
  void StartRun(const Sprite& picture) {
    EndRun();
    runs.push_back({&picture, {-picture.pivot, 1.0f - picture.pivot}, 0});
    shown = &picture;
  }
  void EndRun() {
    if (shown) runs.back().places = count - runStart;
    runStart = count;
  }

  size_t count = 0;
  size_t runStart = 0;
  const Sprite* shown = nullptr;  // by the last run
};

void ParticleSystem::Draw(Painter& painter) {
  runs.clear();
  Gathering gathering;
  for (const ParticleSystem* system = this; system; system = system->JoinedNext()) system->Gather(gathering);
  gathering.EndRun();
  painter.Stretched(runs, {places.data(), gathering.count});
}

void ParticleSystem::Gather(Gathering& gathering) const {
  const Vec2 origin = spec.worldSpace ? Vec2() : GetNode().Position();
  const OverLife sizeOverLife(spec.sizeOverLife);
  const OverLife alphaOverLife(spec.alphaOverLife);
  const bool faceMotion = spec.faceMotion;
  size_t count = gathering.count;
  if (places.size() < count + particles.size()) places.resize(count + particles.size());
  for (const Particle& particle : particles) {
    const Look& look = looks[particle.look];
    const Sprite& picture = look.sprite ? *look.sprite : SoftDot();
    // Neighbours that show the same picture go to the painter as one run.
    if (&picture != gathering.shown) {
      gathering.count = count;
      gathering.StartRun(picture);
    }
    const float life = particle.age / particle.lifetime;
    const float width = particle.size * sizeOverLife.At(life);
    const float flip = particle.tumble == 0 ? 1 : std::cos(ToRadians(particle.tumble * particle.age));
    const float height = width * picture.size.y / picture.size.x * flip;
    Painter::Place& place = places[count++];
    const Vec2 position = origin + particle.position;
    if (!faceMotion && particle.spin == 0) {
      place.transform = Affine::Turned(position, particle.right, {width, height});
    } else {
      const float heading = faceMotion ? AngleOf(particle.velocity) : 0;
      const float rotation = heading + particle.rotation + particle.spin * particle.age;
      place.transform = Affine::From(position, rotation, {width, height});
    }
    place.color = look.color;
    place.color.a *= alphaOverLife.At(life);
  }
  gathering.count = count;
}

}  // namespace tilenook
