// Fixed-length, blank-padded texts. Assignment pads with blanks or cuts; comparison
// ignores trailing blanks and is case-sensitive. A default text is all blanks from
// process start: it is stored as all NUL, so that the model needs no code at load time
// (it lives in zero-filled storage, mapped only where a run touches it), and it turns
// into blanks where it is first read. No reading ever shows that NUL.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace kavro {

// Length of a text without its trailing blanks.
inline std::size_t len_trim(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return n;
}
inline std::string_view trim_right(std::string_view s) { return s.substr(0, len_trim(s)); }
inline std::string_view trim_left(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i);
}
// Fortran-style text equality: trailing blanks do not count. The second text's end is
// found first and the first is scanned only as far as a match needs (a keyword against a
// long input line mostly differs at once).
inline bool text_equal(std::string_view a, std::string_view b) {
  const std::size_t nb = len_trim(b);
  if (nb > a.size() || a.compare(0, nb, b.substr(0, nb)) != 0) return false;
  return len_trim(a.substr(nb)) == 0;
}

template <std::size_t N>
class FString {
 public:
  constexpr FString() = default;
  FString(std::string_view s) { assign(s); }  // NOLINT: texts convert like Fortran assignment
  FString& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  void assign(std::string_view s) {
    const std::size_t n = s.size() < N ? s.size() : N;
    // memmove: the source may be a view of this very text.
    std::memmove(c_, s.data(), n);
    std::memset(c_ + n, ' ', N - n);
  }
  void clear() { std::memset(c_, ' ', N); }

  static constexpr std::size_t size() { return N; }
  std::string_view view() const {  // with trailing blanks
    settle();
    return std::string_view(c_, N);
  }
  std::string_view trimmed() const { return trim_right(view()); }
  operator std::string_view() const { return view(); }  // NOLINT
  bool is_blank() const { return len_trim(view()) == 0; }
  char& operator[](std::size_t i) {  // 0-based character access
    settle();
    return c_[i];
  }
  char operator[](std::size_t i) const {
    settle();
    return c_[i];
  }

  friend bool operator==(const FString& a, std::string_view b) { return text_equal(a.view(), b); }
  template <std::size_t M>
  friend bool operator==(const FString& a, const FString<M>& b) {
    return text_equal(a.view(), b.view());
  }

 private:
  // All NUL is the text that was never given a value: it reads as blanks. A value that
  // merely starts with NUL keeps its characters.
  void settle() const {
    if (c_[0] == '\0') [[unlikely]]
      blank_if_unset();
  }
  void blank_if_unset() const {
    for (std::size_t k = 1; k < N; ++k)
      if (c_[k] != '\0') return;
    std::memset(c_, ' ', N);
  }

  mutable char c_[N] = {};
};

}  // namespace kavro
