#include <clocale>
#include <cstdio>

#include <gtest/gtest.h>

// The core must not depend on the process locale, and the window's toolkit
// sets it from the environment; so the core's tests run under a German one.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
    std::fprintf(stderr, "the locale de_DE.UTF-8 is missing; scripts/setup.sh creates it\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
