// Every PrefArrays reader on any stored value: the first byte chooses how the
// rest is stored (as text, as raw Base64 of the bytes, as an int, as a
// float), then each reader runs on it and must stay within what a save holds.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "core/Base64.h"
#include "core/PrefArrays.h"
#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"

namespace {
// Flag lists of up to 16M entries come from a few bytes of count: compare them
// by their packed words (the hash reads those), not flag by flag, so such an
// input costs microseconds instead of a second and the run stays fast.
bool SameFlags(const std::vector<bool>& a, const std::vector<bool>& b) {
  const size_t head = std::min<size_t>(a.size(), 4096);
  return a.size() == b.size() && std::hash<std::vector<bool>>{}(a) == std::hash<std::vector<bool>>{}(b) &&
         std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(head), b.begin());
}
}  // namespace

QH_FUZZ_TARGET(preparrays) {
  Log::SetQuiet(true);
  if (size == 0) return 0;
  MemoryPrefsStore store;
  PrefsStore::SetCurrent(&store);
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 4) {
    case 0:
      store.SetString("K", rest);
      break;
    case 1:
      store.SetString("K", Base64::Encode(std::vector<uint8_t>(rest.begin(), rest.end())));
      break;
    case 2: {
      int v = 0;
      std::memcpy(&v, rest.data(), std::min(rest.size(), sizeof v));
      store.SetInt("K", v);
      break;
    }
    default: {
      float v = 0;
      std::memcpy(&v, rest.data(), std::min(rest.size(), sizeof v));
      store.SetFloat("K", v);
      break;
    }
  }
  const std::vector<int> ints = PrefArrays::GetIntArray("K");
  QH_FUZZ_CHECK(ints.size() <= size);
  const std::vector<int> intsOr = PrefArrays::GetIntArray("K", 3, 5);
  QH_FUZZ_CHECK(intsOr == ints);
  const std::vector<bool> bools = PrefArrays::GetBoolArray("K");
  QH_FUZZ_CHECK(bools.size() <= (1u << 24));
  QH_FUZZ_CHECK(SameFlags(PrefArrays::GetBoolArray("K", true, 5), bools));
  PrefArrays::GetBool("K");
  PrefArrays::GetBool("K", true);
  // What was read writes back to the same values.
  if (!ints.empty()) {
    PrefArrays::SetIntArray("W", ints);
    QH_FUZZ_CHECK(PrefArrays::GetIntArray("W") == ints);
  }
  if (bools.size() <= 4096) {
    PrefArrays::SetBoolArray("B", bools);
    QH_FUZZ_CHECK(PrefArrays::GetBoolArray("B") == bools);
  }
  PrefsStore::SetCurrent(nullptr);
  return 0;
}
