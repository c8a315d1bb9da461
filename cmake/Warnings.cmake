# Applied to our own targets only; third-party headers come in as SYSTEM.
function(sixdoors_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor)
  if(SIXDOORS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Components register themselves in static initialisers, which a plain static link
# would drop; link the archives whole, and always with the same feature.
function(sixdoors_link_engine target scope)
  target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,sixdoors_engine>")
endfunction()
function(sixdoors_link_game target scope)
  target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,sixdoors_game>")
endfunction()
