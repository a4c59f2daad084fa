# SPDX-License-Identifier: BSD-3-Clause
# tovrenik_info_check_install(<top> <dir> <multi_config> <configurations>)
#
# Run by cmake --install before the tool's component. Stops it while an entry
# in the CMake cache of the top build folder <top> holds a refusal's
# placeholder, whatever its help, and where the tool was not built since the
# last configure: the line the configure wrote in the build information's
# folder <dir> differs from the copy that the tool's last link made. With
# <multi_config>, the configuration installed is one of <configurations>, in
# any letter case. Then has each file copied, also where CMake keeps one of
# the same time.
function(tovrenik_info_check_install top dir multi_config configurations)
  set(not_installed "tovrenik-info is not installed from this build folder")
  string(REPLACE "'" "'\\''" shown_top "${top}")
  set(build "cmake --build '${shown_top}' --target tovrenik-info")
  set(stamp "${dir}/tovrenik-info")
  if(multi_config)
    string(TOLOWER "${configurations};${CMAKE_INSTALL_CONFIG_NAME}" lower)
    list(POP_BACK lower wanted)
    list(FIND lower "${wanted}" at)
    if(at EQUAL -1)
      list(JOIN configurations ", " configurations)
      message(FATAL_ERROR "${not_installed}, as it has no configuration "
        "${CMAKE_INSTALL_CONFIG_NAME}: its configurations are ${configurations}. "
        "Name one with cmake --install '${shown_top}' --config <configuration>.")
    endif()
    list(GET configurations ${at} config)
    string(APPEND stamp "-${config}")
    string(APPEND build " --config ${config}")
  endif()
  file(READ "${top}/CMakeCache.txt" cache)
  foreach(name IN ITEMS TOVRENIK_VERSION TOVRENIK_VERSION_SUFFIX TOVRENIK_BACKENDS TOVRENIK_FEATURES)
    if(cache MATCHES "\n${name}:[A-Z]+=[^\n]*<refused: give ${name} a new value>")
      message(FATAL_ERROR "${not_installed}, as ${name} holds the placeholder "
        "of a refusal. Configure it again to see why and what to correct.")
    endif()
  endforeach()
  file(READ "${stamp}.configured" configured)
  set(built "")
  if(EXISTS "${stamp}.built")
    file(READ "${stamp}.built" built)
  endif()
  if(NOT built STREQUAL configured)
    message(FATAL_ERROR "${not_installed}, as tovrenik-info was not built "
      "since it was last configured: build it with ${build}, then install.")
  endif()
  set(tovrenik_info_install_always "$ENV{CMAKE_INSTALL_ALWAYS}" PARENT_SCOPE)
  set(ENV{CMAKE_INSTALL_ALWAYS} 1)
endfunction()
