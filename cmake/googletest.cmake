# GoogleTest for the tests: the installed package for native builds; for a
# cross build (or where no package is found) built from Debian's sources in
# /usr/src/googletest with the same compiler as the code under test, since a
# host library cannot link into a foreign executable.
set(STRANGWERK_GOOGLETEST_SOURCE "/usr/src/googletest"
    CACHE PATH "GoogleTest sources, built when no GoogleTest package for the target is found")

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest QUIET)
endif()

if(NOT TARGET GTest::gtest)
  if(NOT EXISTS "${STRANGWERK_GOOGLETEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest not found: install libgtest-dev (its sources land in /usr/src/googletest) "
                        "or set STRANGWERK_GOOGLETEST_SOURCE")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory("${STRANGWERK_GOOGLETEST_SOURCE}" "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
endif()
