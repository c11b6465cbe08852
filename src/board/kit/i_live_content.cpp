/*
 * Puts contents on the live list and takes them off again. Kill flags an object and counts it;
 * once more than half of the entries are counted, ForgetKilled compacts the list.
 */
#include "board/kit/i_live_content.h"

#include "board/session/project.h"
#include "engine/core/log.h"

namespace tilenook {

void ILiveContent::Add(ILiveContent& clone) {
  clone.Initialize();
  // Initialize may already have killed the clone.
  if (!clone.killed) all.emplace_back(clone);
}

void ILiveContent::Kill() {
  if (std::exchange(killed, true)) return;
  if (++killedInAll > all.size() / 2) ForgetKilled();
  Project::RemoveListener(*this);
  GetNode().Destroy();
  OnKill();
}

void ILiveContent::KillEverything() {
  // Walks a copy, because Kill may erase entries from the list itself.
  for (const Ref<ILiveContent>& entry : std::vector(all)) {
    if (entry) RunGuarded([&] { entry->Kill(); });
  }
  all.clear();
  killedInAll = 0;
}

void ILiveContent::ForgetKilled() {
  std::erase_if(all, [](const Ref<ILiveContent>& entry) { return !entry || entry->killed; });
  killedInAll = 0;
}

bool ILiveContent::EqualContent(const ILiveContent* other) const {
  const auto source = [](const ILiveContent& content) {
    return content.original ? content.original.Get() : &content.GetNode();
  };
  return other && source(*this) == source(*other);
}

}  // namespace tilenook
