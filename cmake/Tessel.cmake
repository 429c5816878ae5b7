# Shared build rules: warnings, sanitizers, libraries made of a folder, tests and fuzz targets.

set(TESSEL_AVISOS -Wall -Wextra -Wpedantic)
# Warnings stop the build only where the compiler is known (the presets CI runs, on GCC 12 and
# clang 16): a packager's or a user's build with another compiler must not fail on a warning that
# compiler adds.
if(TESSEL_AVISOS_COMO_ERROS)
  list(APPEND TESSEL_AVISOS -Werror)
endif()
# GCC 12 reports a false -Wrestrict on `"literal" + std::string` once inlined at -O2/-O3
# (fixed in GCC 13); it would turn every optimised build red on correct code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND TESSEL_AVISOS -Wno-restrict)
  # It also reports a string inside a std::optional as maybe uninitialized once ThreadSanitizer
  # changes the inlining (a false positive of GCC 12's flow analysis).
  if(TESSEL_SANITIZAR STREQUAL "thread")
    list(APPEND TESSEL_AVISOS -Wno-maybe-uninitialized)
  endif()
endif()

if(TESSEL_SANITIZAR STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Fixed-address programs: a position-independent one spends a fifth of a short run's time (each
  # test runs in a process of its own, the headless driver once per repair) applying its
  # instrumented image's million and a half relative relocations at start.
  add_compile_options(-fno-pie)
  add_link_options(-no-pie)
elseif(TESSEL_SANITIZAR STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Every .cpp under DIR except tests/, fuzz/ and bench/ folders.
function(tessel_fontes saida dir)
  file(GLOB_RECURSE todas CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(FILTER todas EXCLUDE REGEX "/(tests|fuzz|bench)/")
  set(${saida} ${todas} PARENT_SCOPE)
endfunction()

# A static library made of every source in the calling folder.
function(tessel_biblioteca nome)
  tessel_fontes(fontes "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT fontes)
    # A folder with no sources yet still makes a (empty) library others can link.
    set(vazio "${CMAKE_CURRENT_BINARY_DIR}/${nome}_vazio.cpp")
    file(WRITE "${vazio}" "// no sources yet\n")
    set(fontes "${vazio}")
  endif()
  add_library(${nome} STATIC ${fontes})
  target_compile_options(${nome} PRIVATE ${TESSEL_AVISOS})
endfunction()

# One GoogleTest executable made of every tests/*.cpp in the calling folder (recursively).
# SOB_TSAN, a regex over those paths: under ThreadSanitizer only the matching ones are built (the
# tests of the threaded code, which is all that build runs; the rest run under AddressSanitizer).
function(tessel_testes nome)
  if(NOT TESSEL_TESTES)
    return()
  endif()
  cmake_parse_arguments(T "" "SOB_TSAN" "LIBS" ${ARGN})
  file(GLOB_RECURSE fontes CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(T_SOB_TSAN AND TESSEL_SANITIZAR STREQUAL "thread")
    list(FILTER fontes INCLUDE REGEX "${T_SOB_TSAN}")
  endif()
  if(NOT fontes)
    return()
  endif()
  add_executable(${nome} ${fontes})
  target_compile_options(${nome} PRIVATE ${TESSEL_AVISOS})
  target_link_libraries(${nome} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${nome} PRIVATE
    TESSEL_FONTE="${PROJECT_SOURCE_DIR}" TESSEL_BINARIOS="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${nome} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# libFuzzer targets: every fuzz/*.cpp in the calling folder becomes fuzz_<name>,
# run by scripts/fuzz over fuzz/corpus/<name>/. `tessel_alvos_fuzz` builds them all and nothing else.
if(TESSEL_FUZZ)
  add_custom_target(tessel_alvos_fuzz)
endif()
function(tessel_fuzz)
  if(NOT TESSEL_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  file(GLOB fontes CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp")
  foreach(fonte IN LISTS fontes)
    get_filename_component(base "${fonte}" NAME_WE)
    add_executable(fuzz_${base} "${fonte}")
    target_compile_options(fuzz_${base} PRIVATE ${TESSEL_AVISOS} -fsanitize=fuzzer)
    target_link_options(fuzz_${base} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${base} PRIVATE ${F_LIBS})
    add_dependencies(tessel_alvos_fuzz fuzz_${base})
  endforeach()
endfunction()
