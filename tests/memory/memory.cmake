# Trips from the lobby to each table (two-player, Sichuan, tournament, banker, wheel, dice) and back, in a program of
# their own that runs the whole hall: every counter must stand after the last trip where it stood after the first.
# Ten trips each way here; HALL_TRIPS=200 in the environment makes the long run. A loaded machine under the sanitizers takes minutes over ten trips.
if(NOT TARGET hall)
  return()
endif()
add_library(hall_memory_session STATIC ${CMAKE_CURRENT_LIST_DIR}/HallSession.cpp ${CMAKE_CURRENT_LIST_DIR}/LiveCounters.cpp)
target_include_directories(hall_memory_session PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(hall_memory_session PUBLIC hall_desktop gamehall practice PRIVATE hall_warnings)

add_executable(hall-trips ${CMAKE_CURRENT_LIST_DIR}/trips.cpp)
target_link_libraries(hall-trips PRIVATE hall_memory_session hall_warnings)
if(TARGET hall_keep_modules)
  target_link_libraries(hall-trips PRIVATE hall_keep_modules)
endif()
set_target_properties(hall-trips PROPERTIES BUILD_RPATH "$ORIGIN")
add_dependencies(hall-trips resources)

add_test(NAME memory.trips.offline COMMAND hall-trips --trips 10)
add_test(NAME memory.trips.online COMMAND hall-trips --trips 10 --online)
add_test(NAME memory.trips.sichuan COMMAND hall-trips --trips 10 --sichuan)
add_test(NAME memory.trips.tournament COMMAND hall-trips --trips 10 --tournament)
add_test(NAME memory.trips.banker COMMAND hall-trips --trips 10 --banker)
add_test(NAME memory.trips.wheel COMMAND hall-trips --trips 10 --wheel)
add_test(NAME memory.trips.dice COMMAND hall-trips --trips 10 --dice)
set_tests_properties(memory.trips.offline memory.trips.online memory.trips.sichuan memory.trips.tournament
                     memory.trips.banker memory.trips.wheel memory.trips.dice
                     PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy" TIMEOUT 900)
