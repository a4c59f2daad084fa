# SPDX-License-Identifier: BSD-3-Clause
# Run by project(): defers, to the end of this folder, a call that defers
# itself again ten times, and then sets the features.
function(tovrenik_info_test_defer_features)
  get_property(deferred GLOBAL PROPERTY tovrenik_info_test_deferred)
  if(deferred LESS 10)
    math(EXPR deferred "${deferred} + 1")
    set_property(GLOBAL PROPERTY tovrenik_info_test_deferred ${deferred})
    cmake_language(DEFER CALL tovrenik_info_test_defer_features)
  else()
    set(TOVRENIK_FEATURES "late" PARENT_SCOPE)
  endif()
endfunction()
set_property(GLOBAL PROPERTY tovrenik_info_test_deferred 0)
cmake_language(DEFER CALL tovrenik_info_test_defer_features)
