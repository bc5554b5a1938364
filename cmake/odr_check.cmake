# One definition per name across the program. With STRANGWERK_ODR_CHECK the
# libraries linked into a program keep GCC's intermediate language beside
# their machine code (fat LTO objects), and that program alone is linked with
# link-time optimisation, which compares the types every object defines
# under one name: a clash fails the link (-Werror=odr). Every other program
# links the machine code as before, so the check costs one LTO link.
option(STRANGWERK_ODR_CHECK "Link the program with LTO and fail on a one definition rule violation (GCC)" OFF)
# GCC's linker plugin optimises any link that meets intermediate language;
# -fno-lto keeps every other link to the machine code of the fat objects (it
# wins wherever it stands on a command line, so the checked link lacks it).
if(STRANGWERK_ODR_CHECK)
  add_link_options($<$<NOT:$<BOOL:$<TARGET_PROPERTY:STRANGWERK_ODR_LINK>>>:-fno-lto>)
endif()

function(strangwerk_fat_lto target)
  get_target_property(type ${target} TYPE)
  get_target_property(imported ${target} IMPORTED)
  if(imported OR NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_property(done GLOBAL PROPERTY strangwerk_fat_lto_${target})
  if(done)
    return()
  endif()
  set_property(GLOBAL PROPERTY strangwerk_fat_lto_${target} TRUE)
  target_compile_options(${target} PRIVATE -flto -ffat-lto-objects)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  foreach(library IN LISTS libraries)
    if(TARGET ${library})
      strangwerk_fat_lto(${library})
    endif()
  endforeach()
endfunction()

function(strangwerk_odr_check target)
  if(NOT STRANGWERK_ODR_CHECK)
    return()
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "STRANGWERK_ODR_CHECK needs GCC's link-time optimisation")
  endif()
  strangwerk_fat_lto(${target})
  set_target_properties(${target} PROPERTIES STRANGWERK_ODR_LINK ON)
  target_link_options(${target} PRIVATE -flto=auto -Wodr -Werror=odr)
endfunction()
