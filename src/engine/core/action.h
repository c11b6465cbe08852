#pragma once

#include <functional>
#include <utility>

namespace tilenook {

using Action = std::function<void()>;

// Calls a stored callback, if there is one. It is copied first, so it may replace or clear itself.
template <typename... Parameters, typename... Arguments>
void Invoke(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
  if (!callback) return;
  const auto copy = callback;  // NOLINT(performance-unnecessary-copy-initialization)
  copy(std::forward<Arguments>(arguments)...);
}

}  // namespace tilenook
