# The browser build (Emscripten): the header-only libraries come from the
# machine's own packages, copied beside the build so that the compiler sees
# them without the rest of the machine's headers; the C libraries are the
# ones tools/web/build_deps.sh built for WebAssembly (found by pkg-config
# through PKG_CONFIG_LIBDIR, which ./run web sets).
set(clayspin_web_headers ${CMAKE_BINARY_DIR}/web-headers)
foreach(header glm nlohmann cxxopts.hpp)
  if(NOT EXISTS ${clayspin_web_headers}/${header})
    file(COPY /usr/include/${header} DESTINATION ${clayspin_web_headers})
  endif()
endforeach()
foreach(target glm::glm nlohmann_json::nlohmann_json cxxopts::cxxopts)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${clayspin_web_headers}
                                             INTERFACE_INCLUDE_DIRECTORIES ${clayspin_web_headers})
endforeach()

# Exceptions are caught where bad input is answered with a warning.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Emscripten 3.1.6's C++ library lacks std::bit_cast and the floating-point std::to_chars and
# std::from_chars; every file of ours gets them (src/platform/core/web_std_extras.h).
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/core/web_std_extras.h")
# Its coroutines are still under std::experimental: <coroutine> brings them to std
# (clang 14 then warns that it finds them there).
add_compile_options(-Wno-deprecated-experimental-coroutine)
file(WRITE ${clayspin_web_headers}/coroutine [=[
// The browser build's <coroutine>: Emscripten 3.1.6 keeps it as <experimental/coroutine>.
#pragma once
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
]=])
