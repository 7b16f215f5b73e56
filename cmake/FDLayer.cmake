# fd_add_layer(NAME <name> [DEPS <targets>...] [PUBLIC_LIBS <libs>...])
#
# Makes the static library fd_<name> with the alias fd::<name> from every .cpp
# file in the calling folder and its subfolders. Headers are included by their
# path below platform/ (e.g. "rtl/Exceptions.h") or below the project root
# (e.g. "designer/FDMain.h").
set(FD_LAYERS "" CACHE INTERNAL "")

function(fd_add_layer)
  cmake_parse_arguments(L "" "NAME" "DEPS;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "layer ${L_NAME}: no sources yet, skipped")
    return()
  endif()
  add_library(fd_${L_NAME} STATIC ${sources})
  add_library(fd::${L_NAME} ALIAS fd_${L_NAME})
  set_target_properties(fd_${L_NAME} PROPERTIES EXPORT_NAME ${L_NAME})
  target_include_directories(fd_${L_NAME} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/platform>
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:include/formdesigner>)
  target_link_libraries(fd_${L_NAME} PUBLIC ${L_DEPS} ${L_PUBLIC_LIBS} PRIVATE ${L_PRIVATE_LIBS})
  if(FD_SANITIZE)
    # Whoever links a sanitized static library needs the sanitizer runtimes.
    target_link_options(fd_${L_NAME} INTERFACE -fsanitize=address,undefined)
  endif()
  set(FD_LAYERS ${FD_LAYERS} fd_${L_NAME} CACHE INTERNAL "")

  # Install the layer's headers keeping their folder below the include root.
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^platform/?" "" rel "${rel}")
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/
          DESTINATION include/formdesigner/${rel}
          FILES_MATCHING PATTERN "*.h")
endfunction()
