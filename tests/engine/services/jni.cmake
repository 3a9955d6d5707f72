# The Java call interface is tested against a real VM: the test classes are compiled into the build folder, and
# the tests load the JDK's VM library at run time (the engine itself never links it).
set(_java_src ${CMAKE_CURRENT_LIST_DIR}/java/hall/test/JavaSide.java)
set(_java_out ${CMAKE_CURRENT_BINARY_DIR}/java-classes)
add_custom_command(
  OUTPUT ${_java_out}/hall/test/JavaSide.class
  COMMAND ${HALL_JAVAC} -encoding UTF-8 -d ${_java_out} ${_java_src}
  DEPENDS ${_java_src}
  COMMENT "Compiling the Java side of the call-interface tests")
add_custom_target(engine_tests_java DEPENDS ${_java_out}/hall/test/JavaSide.class)
add_dependencies(engine_tests engine_tests_java)
target_compile_definitions(engine_tests PRIVATE HALL_JVM_LIBRARY="${HALL_JVM_LIBRARY}"
                                                HALL_JAVA_TEST_CLASSES="${_java_out}")
