# Finds the JDK that the Java call interface compiles against: the one whose javac is on the PATH, so that the
# headers, the compiler of the test classes and the VM of the tests all come from one installation. Sets
# HALL_JDK_HOME, HALL_JNI_INCLUDE_DIRS and HALL_JVM_LIBRARY (the VM library, for the tests only: the engine
# never links it).
find_program(HALL_JAVAC javac REQUIRED)
file(REAL_PATH ${HALL_JAVAC} _javac)
cmake_path(GET _javac PARENT_PATH _bin)
cmake_path(GET _bin PARENT_PATH HALL_JDK_HOME)
find_path(HALL_JNI_INCLUDE jni.h PATHS ${HALL_JDK_HOME}/include NO_DEFAULT_PATH REQUIRED)
find_path(HALL_JNI_MD_INCLUDE jni_md.h PATHS ${HALL_JDK_HOME}/include/linux NO_DEFAULT_PATH REQUIRED)
set(HALL_JNI_INCLUDE_DIRS ${HALL_JNI_INCLUDE} ${HALL_JNI_MD_INCLUDE})
find_library(HALL_JVM_LIBRARY jvm PATHS ${HALL_JDK_HOME}/lib/server NO_DEFAULT_PATH)
