# The protections a Debian package's binaries carry (dpkg-buildflags' hardening): a guard on
# the stack of each function with a buffer, checked variants of the C library's copying and
# formatting functions where the size is known, and relocations made read-only before the
# program runs (relro with bindnow). They are on in every build of the project's own code, so
# that the tests run what the package ships; a packager's own flags come first and win.
option(SORVEN_HARDENING "Build with the stack protector, _FORTIFY_SOURCE, relro and bindnow" ON)
# Whether the build's programs carry all of it, which the package test then checks.
set(SORVEN_HARDENED OFF)
if(SORVEN_HARDENING)
  add_compile_options(-fstack-protector-strong)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  # The checked functions need the optimiser, and the sanitizers check the same accesses
  # their own way; a _FORTIFY_SOURCE that the flags already give keeps its level.
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
      add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    endif()
    if(NOT CMAKE_BUILD_TYPE STREQUAL Debug)
      set(SORVEN_HARDENED ON)
    endif()
  endif()
endif()
