#!/usr/bin/env bash
# Builds every C library the game links, for WebAssembly with Emscripten, from Debian's
# own source packages, into one prefix. Each library is built once per source version:
# a stamp named for the package and its version marks it done, so a second run (or a
# fresh clone on the same machine, the prefix lives in the user's cache) builds nothing.
#
#   tools/web/build_deps.sh PREFIX
#
# JOBS (4) is the make/ninja parallelism. Each library's build time goes to
# PREFIX/timings.txt.
set -euo pipefail

prefix=${1:?usage: build_deps.sh PREFIX}
jobs=${JOBS:-4}
mkdir -p "$prefix"/{include,lib/pkgconfig,src,stamps}
prefix=$(cd "$prefix" && pwd)
src="$prefix/src"
timings="$prefix/timings.txt"
tools=$(cd "$(dirname "$0")" && pwd)

# Debian's emscripten finds its JavaScript parser among Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export PKG_CONFIG_PATH=""
export EM_PKG_CONFIG_PATH="$PKG_CONFIG_LIBDIR"
export CFLAGS="-O2"
export CXXFLAGS="-O2"
export CPPFLAGS="-I$prefix/include"
export LDFLAGS="-L$prefix/lib"

cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)

source_version() {
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}

# Unpacks a Debian source package into $src and prints its folder.
unpack() {
  local package=$1 version dir
  version=$(source_version "$package")
  dir="$src/$package-$version"
  if [[ ! -d "$dir" ]]; then
    local work="$src/.fetch-$package"
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && apt-get source -q --download-only "$package" >/dev/null 2>"$work/log" || true)
    local dsc
    dsc=$(ls "$work"/*.dsc 2>/dev/null | head -1 || true)
    if [[ -n "$dsc" ]] && (cd "$work" && dpkg-source -x --no-check "$dsc" unpacked >/dev/null 2>&1); then
      mv "$work/unpacked" "$dir"
    else
      # A mirror may lack the Debian part; the upstream tarball is the same source.
      local orig
      orig=$(ls "$work"/*.orig.tar.* 2>/dev/null | head -1 || true)
      [[ -n "$orig" ]] || { cat "$work/log" >&2; echo "build_deps: no source for $package" >&2; exit 1; }
      mkdir -p "$work/unpacked" && tar -xf "$orig" -C "$work/unpacked" --strip-components=1
      mv "$work/unpacked" "$dir"
    fi
    rm -rf "$work"
  fi
  printf '%s\n' "$dir"
}

# build PACKAGE FUNCTION: runs FUNCTION in the unpacked source unless this version is done.
build() {
  local package=$1 function=$2 version stamp dir start
  version=$(source_version "$package")
  [[ -n "$version" ]] || { echo "build_deps: apt knows no source package $package (deb-src off?)" >&2; exit 1; }
  stamp="$prefix/stamps/$package-${version//[:~]/_}"
  [[ -f "$stamp" ]] && return 0
  dir=$(unpack "$package")
  echo "build_deps: $package $version"
  start=$(date +%s)
  local rc=0
  set +e
  (set -e; cd "$dir"; rm -rf web-build; "$function") > "$prefix/src/$package.log" 2>&1
  rc=$?
  set -e
  ((rc == 0)) || {
    tail -40 "$prefix/src/$package.log" >&2
    echo "build_deps: $package failed (log: $prefix/src/$package.log)" >&2
    exit 1
  }
  printf '%s %s %ss\n' "$package" "$version" "$(($(date +%s) - start))" | tee -a "$timings"
  touch "$stamp"
}

# zlib's CMake build insists on a shared library, which Emscripten does not make:
# its C files are compiled as its Makefile would, into the static library.
build_zlib() {
  local files=(adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate
    inftrees trees uncompr zutil)
  local objects=() name
  [[ -f zconf.h ]] || cp zconf.h.in "$prefix/include/zconf.h"
  for name in "${files[@]}"; do
    emcc -O2 -c "$name.c" -o "$name.o" -I"$prefix/include" -DHAVE_UNISTD_H -DHAVE_STDARG_H
    objects+=("$name.o")
  done
  rm -f "$prefix/lib/libz.a"
  emar rcs "$prefix/lib/libz.a" "${objects[@]}"
  cp zlib.h "$prefix/include/"
  if [[ -f zconf.h ]]; then cp zconf.h "$prefix/include/"; else cp zconf.h.in "$prefix/include/zconf.h"; fi
  cat > "$prefix/lib/pkgconfig/zlib.pc" <<EOF
prefix=$prefix
Name: zlib
Description: zlib compression library
Version: 1.2.13
Libs: -L\${prefix}/lib -lz
Cflags: -I\${prefix}/include
EOF
}

# One C file: compiled alone, as its own build would.
build_libspng() {
  emcc -O2 -c spng/spng.c -o spng.o -I"$prefix/include"
  emar rcs "$prefix/lib/libspng.a" spng.o
  cp spng/spng.h "$prefix/include/"
  cat > "$prefix/lib/pkgconfig/spng.pc" <<EOF
prefix=$prefix
Name: spng
Description: PNG decoding and encoding library
Version: 0.7.3
Libs: -L\${prefix}/lib -lspng -lz
Cflags: -I\${prefix}/include
EOF
}

# CMake's type-size check misreads this Emscripten's output, so the sizes are given.
build_libjpeg_turbo() {
  emcmake cmake -S . -B web-build "${cmake_common[@]}" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_SIMD=OFF -DWITH_TURBOJPEG=ON -DWITH_JAVA=OFF \
    -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4
  cmake --build web-build --parallel "$jobs" --target turbojpeg-static jpeg-static
  cmake --install web-build 2>/dev/null || true
  cp web-build/libturbojpeg.a web-build/libjpeg.a "$prefix/lib/"
  cp turbojpeg.h jpeglib.h jmorecfg.h jerror.h web-build/jconfig.h "$prefix/include/"
  cat > "$prefix/lib/pkgconfig/libturbojpeg.pc" <<EOF
prefix=$prefix
Name: libturbojpeg
Description: TurboJPEG image codec
Version: 2.1.5
Libs: -L\${prefix}/lib -lturbojpeg
Cflags: -I\${prefix}/include
EOF
}

# The amalgamation is generated with the machine's own compiler (its generators
# are host programs), then compiled alone for the web.
build_sqlite3() {
  mkdir -p host && (cd host && ../configure --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
  emcc -O2 -c host/sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
    -DSQLITE_DEFAULT_FOREIGN_KEYS=0 -DSQLITE_DQS=0
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp host/sqlite3.h host/sqlite3ext.h "$prefix/include/"
  cat > "$prefix/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefix
Name: SQLite
Description: SQL database engine
Version: 3.40.1
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
EOF
}

build_openssl() {
  # A plain 32-bit C build without threads, sockets, engines or assembly: only libcrypto.
  emconfigure ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-sock \
    no-ui-console no-tests no-stdio no-afalgeng no-async --prefix="$prefix" --libdir=lib \
    CC=emcc AR=emar RANLIB=emranlib CROSS_COMPILE=
  sed -i 's/^CROSS_COMPILE=.*/CROSS_COMPILE=/' Makefile
  emmake make -j"$jobs" build_generated
  # Its archive is written in batches: appended with "qc", llvm-ar leaves it broken.
  emmake make -j"$jobs" ARFLAGS=rc libcrypto.a
  cp libcrypto.a "$prefix/lib/"
  rm -rf "$prefix/include/openssl" && cp -r include/openssl "$prefix/include/openssl"
  cat > "$prefix/lib/pkgconfig/libcrypto.pc" <<EOF
prefix=$prefix
Name: OpenSSL-libcrypto
Description: OpenSSL cryptography library
Version: 3.0
Libs: -L\${prefix}/lib -lcrypto
Cflags: -I\${prefix}/include
EOF
}

# FreeType first without HarfBuzz, HarfBuzz on it, as Debian itself does.
build_freetype() {
  emcmake cmake -S . -B web-build "${cmake_common[@]}" -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  cmake --build web-build --parallel "$jobs"
  cmake --install web-build
}

# The page has one thread: the libraries are built without threads, and so
# without -pthread, which would make the whole program a threaded one.
build_harfbuzz() {
  emcmake cmake -S . -B web-build "${cmake_common[@]}" -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
    -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
  cmake --build web-build --parallel "$jobs"
  cmake --install web-build
}

write_meson_cross() {
  cat > "$prefix/meson-cross.txt" <<EOF
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
strip = 'true'
pkgconfig = 'pkg-config'
[built-in options]
c_args = ['-O2']
[properties]
needs_exe_wrapper = true
[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
EOF
}

build_fribidi() {
  write_meson_cross
  meson setup web-build --cross-file "$prefix/meson-cross.txt" --prefix="$prefix" --libdir=lib \
    --default-library=static -Ddocs=false
  ninja -C web-build -j"$jobs" install
}

build_pixman() {
  sed -i "s/^dep_threads = dependency('threads')/dep_threads = dependency('', required : false)/" meson.build
  write_meson_cross
  meson setup web-build --cross-file "$prefix/meson-cross.txt" --prefix="$prefix" --libdir=lib \
    --default-library=static -Dtests=disabled -Dgtk=disabled -Dlibpng=disabled \
    -Dopenmp=disabled -Dmmx=disabled -Dsse2=disabled -Dssse3=disabled -Dvmx=disabled \
    -Darm-simd=disabled -Dneon=disabled -Da64-neon=disabled -Diwmmxt=disabled -Dmips-dspr2=disabled \
    -Dgnu-inline-asm=disabled -Dtimers=false
  ninja -C web-build -j"$jobs" install
}

# Only the image surface: the game draws its pictures into pixel buffers. Cairo's
# configure predates WebAssembly: it is told of a 32-bit Linux, as wasm32 is to C.
# The page has one thread, so cairo is built without locks.
build_cairo() {
  # Debian's patches leave the autotools inputs newer than what they generate;
  # the shipped configure and Makefiles are what this build uses.
  find . \( -name '*.am' -o -name '*.am.*' -o -name 'configure.ac*' -o -name '*.m4' \
    -o -name 'cairo-version.h' \) ! -name aclocal.m4 -exec touch -d '2000-01-01' {} +
  python3 "$tools/cairo_spline_callbacks.py" .
  emconfigure ./configure --prefix="$prefix" --enable-static --disable-shared --host=i686-pc-linux-gnu \
    --disable-xlib --disable-xcb --disable-xlib-xrender --disable-ft --disable-fc --disable-png \
    --disable-svg --disable-pdf --disable-ps --disable-script --disable-interpreter \
    --disable-gobject --disable-trace --disable-full-testing --disable-egl --disable-glx \
    --disable-wgl --disable-quartz --disable-win32 --disable-symbol-lookup --disable-valgrind \
    --disable-pthread ax_cv_c_float_words_bigendian=no CPPFLAGS="$CPPFLAGS -DCAIRO_NO_MUTEX=1"
  emmake make -j"$jobs" -C src libcairo.la
  emmake make -C src install-libLTLIBRARIES install-cairoincludeHEADERS install-nodist_cairoincludeHEADERS
  emmake make install-pkgconfigDATA 2>/dev/null || cp src/cairo.pc "$prefix/lib/pkgconfig/" 2>/dev/null || true
}

build_libsdl2() {
  emcmake cmake -S . -B web-build "${cmake_common[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  cmake --build web-build --parallel "$jobs"
  cmake --install web-build
}

build_libsdl2_ttf() {
  emcmake cmake -S . -B web-build "${cmake_common[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
    -DSDL2TTF_SAMPLES=OFF -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DSDL2_DIR="$prefix/lib/cmake/SDL2"
  cmake --build web-build --parallel "$jobs"
  cmake --install web-build
  write_pc SDL2_ttf 2.20.1 -lSDL2_ttf "sdl2, harfbuzz, freetype2" "-I\${prefix}/include/SDL2"
}

# write_pc NAME VERSION LIBS [REQUIRES [CFLAGS]]: a pkg-config file the library's own
# static build does not install.
write_pc() {
  local cflags=${5:-}
  [[ -n "$cflags" ]] || cflags='-I${prefix}/include'
  cat > "$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
Name: $1
Description: $1 for the browser build
Version: $2
Requires: ${4:-}
Libs: -L\${prefix}/lib $3
Cflags: $cflags
EOF
}

build_libsdl2_mixer() {
  # The game's sounds are made in memory as WAVE: no decoder libraries.
  emcmake cmake -S . -B web-build "${cmake_common[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2"
  cmake --build web-build --parallel "$jobs"
  cmake --install web-build
  write_pc SDL2_mixer 2.6.2 -lSDL2_mixer sdl2 "-I\${prefix}/include/SDL2"
}

build zlib build_zlib
build libspng build_libspng
build libjpeg-turbo build_libjpeg_turbo
build sqlite3 build_sqlite3
build openssl build_openssl
build freetype build_freetype
build harfbuzz build_harfbuzz
build fribidi build_fribidi
build pixman build_pixman
build cairo build_cairo
build libsdl2 build_libsdl2
build libsdl2-ttf build_libsdl2_ttf
build libsdl2-mixer build_libsdl2_mixer
# OpenGL ES 3.0 is Emscripten's own WebGL 2 (the game links it with -sUSE_WEBGL2).
write_pc glesv2 3.0 ""
python3 "$tools/static_pkgconfig.py" "$prefix/lib/pkgconfig"
echo "build_deps: all libraries are in $prefix"
