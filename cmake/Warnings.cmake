# Applied to our own targets only; third-party headers come in as SYSTEM.
function(sixdoors_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
  if(SIXDOORS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
