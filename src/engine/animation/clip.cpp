/*
 * Holds keyframe tracks and timed calls, and turns a time into poses on a tree of nodes. The track
 * builders go through AddTrack, which wraps keys and setter into one pose function. Sample runs
 * those functions in the order they were added, while CallsBetween only collects actions and
 * leaves running them to its caller. Copies share one Data until Edit gives the clip being changed
 * its own.
 */
#include "engine/animation/clip.h"

#include <stdexcept>

#include "engine/animation/skeleton.h"
#include "engine/render/drawable.h"
#include "engine/scene/rect_transform.h"

namespace tilenook {
namespace {

struct Track {
  std::string path;
  std::function<void(Node&, float time)> pose;
  bool onlyPoses = false;  // which leaves the tree as it was
  // The track before has the same path and only poses, so this one poses the node that that one found.
  bool posesTheSameNode = false;
  // Lives in the shared data, so copies of a clip that still share it warn once between them.
  bool hasWarned = false;
};

// Needs at least one key, which AddTrack ensures. Times before the first key give its value, and
// times after the last key give that one's. Keys may share a time to make a jump: with keys at 0,
// 1 and 1, time 1 gives the third key's value.
template <typename T>
T ValueAt(const Keyframes<T>& keys, float time) {
  const auto next =
      std::find_if(keys.begin(), keys.end(), [&](const Keyframe<T>& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Keyframe<T>& last = *(next - 1);
  // Flags and names cannot be blended, so they hold the value of the last key passed.
  if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, std::string>) {
    if (next != keys.end())
      return Lerp(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
  }
  return last.value;
}

Vec2 PlaceOf(const Node& node) {
  return node.FindRect() ? node.FindRect()->AnchoredPosition() : node.LocalPosition();
}

void Place(Node& node, Vec2 position) {
  if (RectTransform* rect = node.FindRect()) {
    rect->SetAnchoredPosition(position);
  } else {
    node.SetLocalPosition(position);
  }
}

// A modifier that fades, such as a canvas group, before whatever else on the node can be tinted.
Tintable& FaderOf(const Node& node) {
  for (Component* component : node.DrawingComponents()) {
    if (component->GetDrawRole() != Component::DrawRole::Modifier) continue;
    if (auto* tintable = CachedCast<Tintable>(*component)) return *tintable;
  }
  return node.Require<Tintable>();
}

}  // namespace

struct Clip::Data {
  std::string name;
  std::vector<Track> tracks;
  std::vector<std::pair<float, std::function<void(Node&)>>> calls;  // by time
  float length = 0;
  bool looping = false;
  bool mayChangeTheTree = false;  // as a track of it may
};

Clip::Clip(std::string name) : data(std::make_shared<Data>()) { data->name = std::move(name); }

// Copies on write. The count is also above 1 while Sample holds its `kept` pointer, so an edit
// made by a hook goes to a new Data and not into the tracks being walked.
Clip::Data& Clip::Edit() {
  if (data.use_count() > 1) data = std::make_shared<Data>(*data);
  return *data;
}

template <typename T, typename Setter>
Clip& Clip::AddTrack(std::string path, Keyframes<T> keys, Setter set, Setting setting) {
  const auto earlier = [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; };
  if (keys.empty() || !std::is_sorted(keys.begin(), keys.end(), earlier)) {
    throw std::invalid_argument("A track of the clip " + Name() + " has no keys, or keys out of order");
  }
  // Has to read the last key before the lambda below takes the keys away.
  Lasting(keys.back().time);
  auto pose = [keys = std::move(keys), set = std::move(set)](Node& node, float time) {
    set(node, ValueAt(keys, time));
  };
  Data& edited = Edit();
  edited.mayChangeTheTree |= setting == Setting::MayChangeTheTree;
  std::vector<Track>& tracks = edited.tracks;
  // Spares a lookup when neighbours share a path, as Position and then Alpha on "Icon" do. The
  // earlier track must only pose, because one that runs hooks could have changed which node the
  // path leads to. Tracks are only ever appended, so the answer stays true.
  const bool posesTheSameNode = !tracks.empty() && tracks.back().onlyPoses && tracks.back().path == path;
  tracks.push_back({std::move(path), std::move(pose), setting == Setting::Poses, posesTheSameNode});
  return *this;
}

Clip& Clip::Position(std::string path, Keyframes<Vec2> keys) {
  return AddTrack(std::move(path), std::move(keys), Place, Setting::Poses);
}

Clip& Clip::X(std::string path, Keyframes<float> keys) {
  // Reads y afresh at every pose, so an X and a Y track can drive one node together.
  return AddTrack(
      std::move(path), std::move(keys), [](Node& node, float x) { Place(node, {x, PlaceOf(node).y}); },
      Setting::Poses);
}

Clip& Clip::Y(std::string path, Keyframes<float> keys) {
  return AddTrack(
      std::move(path), std::move(keys), [](Node& node, float y) { Place(node, {PlaceOf(node).x, y}); },
      Setting::Poses);
}

Clip& Clip::Scale(std::string path, Keyframes<float> keys) {
  return AddTrack(
      std::move(path), std::move(keys), [](Node& node, float scale) { node.SetLocalScale(scale); },
      Setting::Poses);
}

Clip& Clip::ScaleXY(std::string path, Keyframes<Vec2> keys) {
  return AddTrack(
      std::move(path), std::move(keys), [](Node& node, Vec2 scale) { node.SetLocalScale(scale); },
      Setting::Poses);
}

Clip& Clip::Rotation(std::string path, Keyframes<float> keys) {
  return AddTrack(
      std::move(path), std::move(keys), [](Node& node, float degrees) { node.SetLocalRotation(degrees); },
      Setting::Poses);
}

Clip& Clip::Size(std::string path, Keyframes<Vec2> keys) {
  return AddTrack(
      std::move(path), std::move(keys), [](Node& node, Vec2 size) { node.GetRect().SetSizeDelta(size); },
      Setting::Poses);
}

Clip& Clip::Alpha(std::string path, Keyframes<float> keys) {
  return AddTrack(
      std::move(path), std::move(keys),
      [](Node& node, float alpha) { FaderOf(node).SetAlpha(Clamp01(alpha)); }, Setting::Poses);
}

Clip& Clip::Active(std::string path, Keyframes<bool> keys) {
  return AddTrack(
      std::move(path), std::move(keys), [](Node& node, bool active) { node.SetActive(active); },
      Setting::MayChangeTheTree);
}

Clip& Clip::Picture(std::string path, Keyframes<std::string> keys) {
  return AddTrack(std::move(path), std::move(keys), ShowPicture, Setting::MayChangeTheTree);
}

Clip& Clip::Value(std::string path, Keyframes<float> keys, std::function<void(Node&, float)> set) {
  return AddTrack(std::move(path), std::move(keys), std::move(set), Setting::MayChangeTheTree);
}

Clip& Clip::Call(float time, std::function<void(Node&)> action) {
  auto& calls = Edit().calls;
  // Looks for a strictly later call, so calls at the same time keep the order they were added in:
  // a second one at 0.2 goes after the first and before one at 0.5.
  const auto later =
      std::find_if(calls.begin(), calls.end(), [&](const auto& call) { return call.first > time; });
  calls.emplace(later, time, std::move(action));
  return Lasting(time);
}

Clip& Clip::Looping() {
  Edit().looping = true;
  return *this;
}

Clip& Clip::Lasting(float seconds) {
  Edit().length = std::max(Length(), seconds);
  return *this;
}

bool Clip::HasCalls() const { return !data->calls.empty(); }
const std::string& Clip::Name() const { return data->name; }
float Clip::Length() const { return data->length; }
// A clip without length never counts as looping, which keeps the fmod and the division by Length()
// away from zero.
bool Clip::IsLooping() const { return data->looping && data->length > 0; }

void Clip::Sample(Node& root, float time) const {
  // Only a time past the end wraps. With a length of 2, time 5 becomes 1, but 2 itself still shows
  // the last pose.
  if (IsLooping() && time > Length()) time = std::fmod(time, Length());
  // A track that switches a node on runs hooks, which may replace this clip, so such a clip keeps its tracks
  // until the end. One that only poses runs none, and most do, so they take no copy.
  const std::shared_ptr<Data> kept = data->mayChangeTheTree ? data : nullptr;
  Data& sampled = *data;
  // Declared outside the loop, as a track marked posesTheSameNode uses what the previous track
  // found, even if that was null.
  Node* node = nullptr;
  for (Track& track : sampled.tracks) {
    if (!track.posesTheSameNode) node = track.path.empty() ? &root : root.Find(track.path);
    if (node) {
      track.pose(*node, time);
    } else if (!std::exchange(track.hasWarned, true)) {
      Log::Warning("The clip " + sampled.name + " finds no " + track.path + " under " + root.Path());
    }
  }
}

std::vector<std::function<void(Node&)>> Clip::CallsBetween(float from, float to, bool endsThere) const {
  std::vector<std::function<void(Node&)>> due;
  if (!HasCalls()) return due;
  // The clamp serves a `from` of -1, which ClipPlayer uses at the start so that a call at 0 is
  // due.
  const auto loopAt = [&](float time) { return IsLooping() ? std::max(FloorToInt(time / Length()), 0) : 0; };
  // Half a loop back lands safely inside the loop that is ending. With a length of 2 and an end at
  // 4, it gives loop 1, where 4 itself would give loop 2 and its call at 0.
  const int lastLoop = loopAt(endsThere ? to - Length() / 2 : to);
  for (int loop = loopAt(from); loop <= lastLoop; ++loop) {
    for (const auto& [timeInLoop, action] : data->calls) {
      const float time = static_cast<float>(loop) * Length() + timeInLoop;
      // Open at `from` and closed at `to`, so updates that meet at a time run its call once. With
      // a length of 2 and a call at 0.5, going from 1.9 to 2.6 finds it at 2.5.
      if (time > from && time <= to) due.push_back(action);
    }
  }
  return due;
}

}  // namespace tilenook
