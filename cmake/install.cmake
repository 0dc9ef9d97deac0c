# The installed package: the library, its C interface headers, the stand-in
# host, the example and its projects, and a CMake package so that a host
# project writes
#
#     find_package(KorNotaria REQUIRED)
#     target_link_libraries(myhost PRIVATE KorNotaria::kornotaria KorNotaria::host)
#
# (KorNotaria::host only for hosts that have no libraries of their own).
# Included from the top-level CMakeLists.txt once the targets exist.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KOR_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/KorNotaria)
set(KOR_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/KorNotaria)
set(KOR_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/KorNotaria)

# The folders whose headers are installed, each under its own name: the
# library's headers include each other and the host's interface headers by
# these paths.
set(KOR_HEADER_FOLDERS ${KOR_SUBSYSTEMS} host formats)

# ---- The example's projects ------------------------------------------------
# The example finds its default project beside itself in the build tree and
# in the data folder of the installed tree, by a path relative to the
# program, never by one fixed at build time.
file(GLOB_RECURSE KOR_PROJECT_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/host/projects/*)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/projects.stamp
  COMMAND ${CMAKE_COMMAND} -E remove_directory ${CMAKE_CURRENT_BINARY_DIR}/projects
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/host/projects
          ${CMAKE_CURRENT_BINARY_DIR}/projects
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_CURRENT_BINARY_DIR}/projects.stamp
  DEPENDS ${KOR_PROJECT_FILES}
  COMMENT "Copying the example's projects beside it")
add_custom_target(kornotaria_example_projects DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/projects.stamp)
add_dependencies(kornotaria_example kornotaria_example_projects)
file(RELATIVE_PATH KOR_DATA_FROM_BIN ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${KOR_INSTALL_DATADIR})
target_compile_definitions(kornotaria_example PRIVATE KOR_EXAMPLE_DATA_FROM_BIN="${KOR_DATA_FROM_BIN}")

# ---- Install rules -----------------------------------------------------------
target_include_directories(kornotaria INTERFACE $<INSTALL_INTERFACE:${KOR_INSTALL_INCLUDEDIR}>)
target_include_directories(kornotaria_host INTERFACE $<INSTALL_INTERFACE:${KOR_INSTALL_INCLUDEDIR}>)
# The shared formats and the host's interface headers (installed under
# host/include/host/) come with both.
target_include_directories(kornotaria_formats INTERFACE $<INSTALL_INTERFACE:${KOR_INSTALL_INCLUDEDIR}>)
target_include_directories(kornotaria_host_interface INTERFACE
  $<INSTALL_INTERFACE:${KOR_INSTALL_INCLUDEDIR}/host/include>)
set_target_properties(kornotaria_host PROPERTIES EXPORT_NAME host)
set_target_properties(kornotaria_formats PROPERTIES EXPORT_NAME formats)
set_target_properties(kornotaria_host_interface PROPERTIES EXPORT_NAME host_interface)
set_target_properties(kornotaria_shared PROPERTIES EXPORT_NAME shared)

install(TARGETS kornotaria kornotaria_shared kornotaria_host kornotaria_formats
                kornotaria_host_interface EXPORT KorNotariaTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS kornotaria_example RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(folder IN LISTS KOR_HEADER_FOLDERS)
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    install(DIRECTORY ${folder}/ DESTINATION ${KOR_INSTALL_INCLUDEDIR}/${folder}
            FILES_MATCHING PATTERN "*.h" PATTERN "projects" EXCLUDE)
  endif()
endforeach()
install(DIRECTORY host/projects/ DESTINATION ${KOR_INSTALL_DATADIR}/projects)

install(EXPORT KorNotariaTargets NAMESPACE KorNotaria:: DESTINATION ${KOR_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KorNotariaConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/KorNotariaConfig.cmake
                              INSTALL_DESTINATION ${KOR_INSTALL_CMAKEDIR}
                              PATH_VARS KOR_INSTALL_DATADIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/KorNotariaConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/KorNotariaConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/KorNotariaConfigVersion.cmake
        DESTINATION ${KOR_INSTALL_CMAKEDIR})

# ---- The consumer project --------------------------------------------------
# Installs this build into a folder of the build tree and builds a tiny host
# project (C and Fortran, one routine each) against it with find_package.
# Sanitizer and fuzzer builds leave it out: their objects need the
# sanitizers' runtimes in every program that links them.
if(NOT KOR_SANITIZE AND NOT KOR_FUZZ)
  add_test(NAME InstalledPackage.ConsumerProject
           COMMAND ${CMAKE_COMMAND}
                   -DKOR_BUILD_DIR=${CMAKE_CURRENT_BINARY_DIR}
                   -DKOR_CONSUMER_SOURCE=${CMAKE_CURRENT_SOURCE_DIR}/tests/consumer
                   -DKOR_WORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/consumer
                   -DKOR_FORTRAN=${KOR_FORTRAN}
                   -DKOR_GENERATOR=${CMAKE_GENERATOR}
                   -DKOR_C_COMPILER=${CMAKE_C_COMPILER}
                   -DKOR_CXX_COMPILER=${CMAKE_CXX_COMPILER}
                   -P ${CMAKE_CURRENT_LIST_DIR}/consumer_test.cmake)
  set_tests_properties(InstalledPackage.ConsumerProject PROPERTIES TIMEOUT 240)
endif()
