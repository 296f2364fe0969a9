# Warnings and sanitizers travel with the targets that ask for them, not with the whole build.
add_library(holtwinder_build_flags INTERFACE)
target_compile_options(holtwinder_build_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Winvalid-pch)
# GCC 12 reports -Wrestrict on plain assignments of short literals to std::string in optimised
# builds, and in Release builds -Warray-bounds and -Wstringop-overflow/-overread inside the
# inlined std::string copies of `std::string(name) + " cannot be read"` (GCC bug 105329 and its
# kin, fixed in GCC 13): false reports on correct code, not warnings to fix. The test build keeps
# the last three.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(holtwinder_build_flags INTERFACE -Wno-restrict
                         $<$<CONFIG:Release>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread>)
endif()
# lld links the programs several times faster than the default linker; every test is a program.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld HOLTWINDER_HAVE_LLD)
if(HOLTWINDER_HAVE_LLD)
  target_link_options(holtwinder_build_flags INTERFACE -fuse-ld=lld)
endif()
if(HOLTWINDER_WERROR)
  target_compile_options(holtwinder_build_flags INTERFACE -Werror)
endif()
if(HOLTWINDER_FUZZ)
  # Coverage for the fuzzer in every library, sanitizers everywhere.
  target_compile_options(holtwinder_build_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                          -fno-omit-frame-pointer)
  target_link_options(holtwinder_build_flags INTERFACE -fsanitize=address,undefined)
endif()
if(HOLTWINDER_SANITIZE)
  target_compile_options(holtwinder_build_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                          -fno-sanitize-recover=undefined)
  target_link_options(holtwinder_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# Most of what a file compiles is the headers of Qt, GoogleTest and the standard library. They are
# precompiled once for each kind of target and shared by the targets of that kind: the computation
# libraries take hw_datafiles's, the window libraries and the program hw_ui_gui's, the tests those
# of their support libraries (tests/CMakeLists.txt). Sharing needs the same compile flags, which
# the targets of one kind have.
option(HOLTWINDER_PCH "Precompile the headers of Qt, GoogleTest and the standard library" ON)
set(HOLTWINDER_STD_HEADERS <algorithm> <array> <filesystem> <functional> <map> <memory> <optional>
                           <string> <string_view> <vector>)
set(HOLTWINDER_QT_HEADERS <QAbstractButton> <QAccessible> <QApplication> <QCheckBox> <QComboBox>
                          <QGroupBox> <QLabel> <QLineEdit> <QMdiArea> <QMdiSubWindow> <QMenuBar>
                          <QPainter> <QPushButton> <QRadioButton> <QString> <QTimer> <QToolButton>
                          <QVBoxLayout> <QWidget>)

# `target` compiles with these headers precompiled, for itself and for the targets that share them.
function(holtwinder_precompile target)
  if(HOLTWINDER_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# `target` compiles with the headers `owner` precompiled.
function(holtwinder_share_precompiled target owner)
  if(HOLTWINDER_PCH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# One subsystem folder gives two libraries: hw_<name> with the computations (no Qt) and
# hw_<name>_gui with the windows. Window files are *_window.cpp, *_widget.cpp and qt_*.cpp.
function(holtwinder_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB all_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  set(core_sources)
  set(gui_sources)
  foreach(source IN LISTS all_sources)
    get_filename_component(base ${source} NAME)
    if(base MATCHES "_window\\.cpp$|_widget\\.cpp$|^qt_")
      list(APPEND gui_sources ${source})
    else()
      list(APPEND core_sources ${source})
    endif()
  endforeach()

  set(core_deps)
  set(gui_deps)
  foreach(dep IN LISTS ARG_DEPENDS)
    list(APPEND core_deps hw_${dep})
    list(APPEND gui_deps hw_${dep}_gui)
  endforeach()

  if(core_sources)
    add_library(hw_${name} STATIC ${core_sources})
    target_include_directories(hw_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(hw_${name} PUBLIC ${core_deps} PRIVATE holtwinder_build_flags)
    set_target_properties(hw_${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    if(name STREQUAL "datafiles")
      holtwinder_precompile(hw_${name} ${HOLTWINDER_STD_HEADERS})
    else()
      holtwinder_share_precompiled(hw_${name} hw_datafiles)
    endif()
  else()
    add_library(hw_${name} INTERFACE)
    target_include_directories(hw_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(hw_${name} INTERFACE ${core_deps})
  endif()

  if(gui_sources)
    add_library(hw_${name}_gui STATIC ${gui_sources})
    target_link_libraries(hw_${name}_gui PUBLIC hw_${name} ${gui_deps} Qt6::Widgets Qt6::PrintSupport Qt6::Svg
                          PRIVATE holtwinder_build_flags)
    if(name STREQUAL "ui")
      holtwinder_precompile(hw_${name}_gui ${HOLTWINDER_STD_HEADERS} ${HOLTWINDER_QT_HEADERS})
    else()
      holtwinder_share_precompiled(hw_${name}_gui hw_ui_gui)
    endif()
  else()
    add_library(hw_${name}_gui INTERFACE)
    target_link_libraries(hw_${name}_gui INTERFACE hw_${name} ${gui_deps} Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
  endif()
endfunction()
