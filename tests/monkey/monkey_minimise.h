// Cuts a failing event sequence down to a short one that still fails the same way: the sequence
// is first cut after the failing event, then chunks are dropped while it keeps failing (the
// complement steps of delta debugging), with ever smaller chunks down to single events.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace korvane::testing {

// failsAt(items) gives the index of the item after which the same failure shows, or nothing.
template <class T, class FailsAt>
std::vector<T> Minimise(std::vector<T> items, FailsAt failsAt) {
  const auto cutAfterFailure = [&](std::vector<T>& candidate) {
    const std::optional<std::size_t> at = failsAt(candidate);
    if (at)
      candidate.resize(*at + 1);
    return at.has_value();
  };
  if (!cutAfterFailure(items))
    return items;
  std::size_t chunks = 2;
  while (items.size() >= 2) {
    chunks = std::min(chunks, items.size());
    const std::size_t size = (items.size() + chunks - 1) / chunks;
    bool reduced = false;
    for (std::size_t start = 0; start < items.size() && !reduced; start += size) {
      std::vector<T> candidate(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(start));
      candidate.insert(
          candidate.end(),
          items.begin() + static_cast<std::ptrdiff_t>(std::min(start + size, items.size())),
          items.end());
      if (cutAfterFailure(candidate)) {
        items = std::move(candidate);
        reduced = true;
      }
    }
    if (reduced)
      chunks = std::max<std::size_t>(chunks - 1, 2);
    else if (chunks == items.size())
      break;  // no single event can go
    else
      chunks *= 2;
  }
  return items;
}

}  // namespace korvane::testing
