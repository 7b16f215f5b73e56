# Install rules and the CMake package: find_package(FormDesigner) gives the
# targets fd::rtl, fd::classes, ... for applications.
include(CMakePackageConfigHelpers)

if(FD_LAYERS)
  install(TARGETS ${FD_LAYERS} EXPORT FormDesignerTargets
          ARCHIVE DESTINATION lib
          INCLUDES DESTINATION include/formdesigner)
  install(EXPORT FormDesignerTargets NAMESPACE fd::
          DESTINATION lib/cmake/FormDesigner)
endif()

configure_package_config_file(cmake/FormDesignerConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/FormDesignerConfig.cmake
  INSTALL_DESTINATION lib/cmake/FormDesigner)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/FormDesignerConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/FormDesignerConfig.cmake
              ${PROJECT_SOURCE_DIR}/cmake/FormDesignerDeps.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/FormDesignerConfigVersion.cmake
        DESTINATION lib/cmake/FormDesigner)
