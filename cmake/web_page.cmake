# The browser build's page: the game as clayspin.js + clayspin.wasm, its
# resources and fonts packed in clayspin.data, and the page's own files
# (web/: the page, its loading screen, the manifest, the service worker and
# the icons) beside them in the build folder.
set(clayspin_web_fonts /usr/share/fonts/truetype/dejavu)
set_target_properties(clayspin PROPERTIES SUFFIX ".js")
file(WRITE ${CMAKE_BINARY_DIR}/sdl_library_functions.json [=[["$autoResumeAudioContext", "$dynCall"]]=])
target_link_options(clayspin PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=4194304
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # What SDL's own JavaScript calls (the port of SDL in Emscripten asks for it the same way);
  # in a file, as the names' dollar signs do not pass a build tool's command line.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl_library_functions.json
  -sEXPORTED_RUNTIME_METHODS=[FS,callMain] -sEXPORTED_FUNCTIONS=[_main]
  -sENVIRONMENT=web,worker -sMODULARIZE=0
  # Function names kept in the WebAssembly, so a trap in a page names where it was.
  --profiling-funcs
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/app/web_storage.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/resources"
  "SHELL:--preload-file ${clayspin_web_fonts}/DejaVuSans.ttf@${clayspin_web_fonts}/DejaVuSans.ttf"
  "SHELL:--preload-file ${clayspin_web_fonts}/DejaVuSans-Bold.ttf@${clayspin_web_fonts}/DejaVuSans-Bold.ttf")
set_property(TARGET clayspin APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/app/web_storage.js)
file(GLOB clayspin_web_page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_target(clayspin_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${clayspin_web_page} ${CMAKE_BINARY_DIR}/
  DEPENDS ${clayspin_web_page})
