# WebAssembly build with Debian's emscripten (em++ 3.1.6, its own libc++);
# programs and tests run under the Node found on PATH.
# -fexceptions at compile and link: without it em++ builds silently and no
# catch ever runs. The tests' programs get the host's file system
# (NODERAWFS, tests/CMakeLists.txt), so the transcript can write its file and
# tests can read theirs; the page's modules do not.
find_program(STRANGWERK_NODE NAMES node nodejs)
if(NOT STRANGWERK_NODE)
  message(FATAL_ERROR "No Node.js found on PATH: the WebAssembly build runs its programs and tests under node "
                      "(install the package nodejs)")
endif()
# Not the emulator emcmake would choose (node --experimental-wasm-threads),
# which newer Node refuses; without --no-experimental-fetch the loader
# fetches the .wasm file by its path instead of reading it.
set(CMAKE_CROSSCOMPILING_EMULATOR "${STRANGWERK_NODE};--no-experimental-fetch")

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
