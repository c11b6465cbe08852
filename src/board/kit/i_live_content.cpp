#include "board/kit/i_live_content.h"

#include "board/session/project.h"
#include "engine/core/log.h"

namespace tilenook {

void ILiveContent::Add(ILiveContent& clone) {
  clone.Initialize();
  if (!clone.killed) all.emplace_back(clone);
}

void ILiveContent::Kill() {
  if (std::exchange(killed, true)) return;
  // By id, which finds this entry without asking every other whether it is still alive.
  std::erase_if(all, [id = GetId()](const Ref<ILiveContent>& entry) { return entry.GetId() == id; });
  Project::RemoveListener(*this);
  GetNode().Destroy();
  OnKill();
}

void ILiveContent::KillEverything() {
  for (const Ref<ILiveContent>& entry : std::vector(all)) {
    if (entry) RunGuarded([&] { entry->Kill(); });
  }
  all.clear();
}

bool ILiveContent::EqualContent(const ILiveContent* other) const {
  const auto source = [](const ILiveContent& content) {
    return content.original ? content.original.Get() : &content.GetNode();
  };
  return other && source(*this) == source(*other);
}

}  // namespace tilenook
