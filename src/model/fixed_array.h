// Fixed-bound arrays with the index ranges the engine's records are defined with
// (1-based as a rule; nodes -1..n+1; per-case profiles 0..100). Storage is inline:
// nothing is allocated. Indexes are checked when KAVRO_CHECKED_ARRAYS is defined
// (the dev preset and the tests), and an out-of-range index aborts with its position.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace kavro {

[[noreturn]] inline void array_index_fault(int dim, long index, long lo, long hi) {
  std::fprintf(stderr, "kavro: array index %ld out of range %ld..%ld (dimension %d)\n", index, lo,
               hi, dim);
  std::abort();
}

// What clear_bytes compares storage with, a block at a time.
inline constexpr unsigned char kZero_Block[4096] = {};

// Sets n bytes from p to zero, writing only the blocks that are not zero already: the
// model lives in zero-filled storage, and a block a run never touched stays unmapped.
inline void clear_bytes(void* p, std::size_t n) {
  unsigned char* b = static_cast<unsigned char*>(p);
  constexpr std::size_t kBlock = sizeof kZero_Block;
  for (std::size_t at = 0; at < n; at += kBlock) {
    const std::size_t len = n - at < kBlock ? n - at : kBlock;
    if (std::memcmp(b + at, kZero_Block, len) != 0) std::memset(b + at, 0, len);
  }
}

// Bounds are given as pairs: FArray<double, 1, 20, 1, 100> is (1:20, 1:100).
// Element (i, j) follows (i, j+1) in memory (last index fastest).
template <typename T, long... B>
class FArray {
  static_assert(sizeof...(B) % 2 == 0 && sizeof...(B) >= 2, "bounds come in lo, hi pairs");
  static constexpr std::size_t kRank = sizeof...(B) / 2;
  static constexpr std::array<long, sizeof...(B)> kB{B...};

  static constexpr std::size_t total() {
    std::size_t n = 1;
    for (std::size_t d = 0; d < kRank; ++d)
      n *= static_cast<std::size_t>(kB[2 * d + 1] - kB[2 * d] + 1);
    return n;
  }

 public:
  using value_type = T;
  static constexpr std::size_t rank() { return kRank; }
  static constexpr long lo(std::size_t d = 0) { return kB[2 * d]; }
  static constexpr long hi(std::size_t d = 0) { return kB[2 * d + 1]; }
  static constexpr std::size_t size() { return total(); }

  template <typename... I>
  T& operator()(I... idx) {
    return data_[offset(static_cast<long>(idx)...)];
  }
  template <typename... I>
  const T& operator()(I... idx) const {
    return data_[offset(static_cast<long>(idx)...)];
  }

  void fill(const T& v) { data_.fill(v); }
  // Every element to all-zero bits (0, 0.0, false): what fill with that value gives, but
  // storage that holds only zero bits already is read, never written, so that clearing a
  // large array the run has not used leaves its pages unmapped.
  void clear() {
    static_assert(std::is_trivially_copyable_v<T>, "cleared by its bytes");
    clear_bytes(data_.data(), sizeof data_);
  }
  T* data() { return data_.data(); }
  const T* data() const { return data_.data(); }

 private:
  template <typename... I>
  static std::size_t offset(I... idx) {
    static_assert(sizeof...(I) == kRank, "wrong number of indexes");
    const long ix[] = {idx...};
    std::size_t off = 0;
    for (std::size_t d = 0; d < kRank; ++d) {
      const long l = kB[2 * d], h = kB[2 * d + 1];
#ifdef KAVRO_CHECKED_ARRAYS
      if (ix[d] < l || ix[d] > h) array_index_fault(static_cast<int>(d + 1), ix[d], l, h);
#endif
      off = off * static_cast<std::size_t>(h - l + 1) + static_cast<std::size_t>(ix[d] - l);
    }
    return off;
  }

  std::array<T, total()> data_{};
};

}  // namespace kavro
