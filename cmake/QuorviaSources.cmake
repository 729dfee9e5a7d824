# Splits src/ into the libraries by folder, never by file name:
#   src/resources/fra/     the French resource library (QuorviaFRA)
#   src/app/ui/Main.cpp    the program's entry point
#   src/<folder>/ui/       the window library (quorvia_ui)
#   everything else        the core library (quorvia_core)
# scripts/layers checks which folder may include which.
file(GLOB_RECURSE _all_sources CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)

set(QV_CORE_SOURCES "")
set(QV_UI_SOURCES "")
set(QV_FRA_SOURCES "")
set(QV_APP_MAIN "")
foreach(src ${_all_sources})
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/src ${src})
  if(rel MATCHES "^resources/fra/")
    list(APPEND QV_FRA_SOURCES ${src})
  elseif(rel STREQUAL "app/ui/Main.cpp")
    set(QV_APP_MAIN ${src})
  elseif(rel MATCHES "(^|/)ui/")
    list(APPEND QV_UI_SOURCES ${src})
  else()
    list(APPEND QV_CORE_SOURCES ${src})
  endif()
endforeach()
