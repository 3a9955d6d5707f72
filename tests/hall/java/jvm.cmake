# The bridge is tried against a real VM: the fixture's Java classes of the app's package are compiled into the build
# folder, and the test starts the JDK's VM (with its JNI checks on) in the test process, where the fixture loads
# libgamehall.so with System.load. The library itself never links the VM.
file(GLOB _fixture_src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/data/java/com/velk/qf/majiang/*.java)
set(_fixture_out ${CMAKE_CURRENT_BINARY_DIR}/java-fixture)
add_custom_command(
  OUTPUT ${_fixture_out}/com/velk/qf/majiang/JavaCallCpp.class
  COMMAND ${HALL_JAVAC} -encoding UTF-8 -d ${_fixture_out} ${_fixture_src}
  DEPENDS ${_fixture_src}
  COMMENT "Compiling the Java fixture of the bridge tests")
add_custom_target(hall_tests_java DEPENDS ${_fixture_out}/com/velk/qf/majiang/JavaCallCpp.class)
add_dependencies(hall_tests hall_tests_java)
target_compile_definitions(hall_tests PRIVATE HALL_JVM_LIBRARY="${HALL_JVM_LIBRARY}"
                                              HALL_JAVA_FIXTURE="${_fixture_out}"
                                              HALL_LIBRARY_FILE="$<TARGET_FILE:gamehall>")
