# Sourced by the sanitizer builds (scripts/sanitize.sh, scripts/tsan.sh) after they set `flags`:
# clang 16 when the machine has it (scripts/setup.sh installs it), for it compiles the
# instrumented sources faster than GCC, the tests' own about twice as fast (the
# default clang, 14, lacks C++20's parenthesised aggregate initialisation, which the tree uses);
# GCC otherwise. Sets `compiler`, the CMake arguments that choose it.
compiler=()
if command -v clang++-16 >/dev/null && command -v clang-16 >/dev/null; then
  compiler=("-DCMAKE_CXX_COMPILER=$(command -v clang++-16)" "-DCMAKE_C_COMPILER=$(command -v clang-16)")
fi
