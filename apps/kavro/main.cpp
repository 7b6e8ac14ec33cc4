// Host stand-in: built out in its own change.
#include <cstdio>
int main() {
  std::fprintf(stderr, "kavro: the host stand-in is not available in this build\n");
  return 2;
}
