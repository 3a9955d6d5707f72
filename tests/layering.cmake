# Fails when code reaches past its layer: the hall (Classes/, jni/) and the engine's public headers must not include
# SDL, OpenGL or EGL; the hall must not include the desktop program or the practice servers; the engine and the voice
# layer know nothing of the hall; game rules, wire frames and records know nothing of nodes, so they are tested and
# fuzzed alone.
# Run as: cmake -DROOT=<source dir> -P layering.cmake
set(_faults "")
function(check_folder folder pattern)
  file(GLOB_RECURSE _files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp)
  check_files("${_files}" "${pattern}")
  set(_faults "${_faults}" PARENT_SCOPE)
endfunction()

function(check_files files pattern)
  set(_files ${files})
  foreach(_file IN LISTS _files)
    file(STRINGS ${_file} _hits REGEX "${pattern}")
    foreach(_hit IN LISTS _hits)
      file(RELATIVE_PATH _rel ${ROOT} ${_file})
      list(APPEND _faults "${_rel}: ${_hit}")
    endforeach()
  endforeach()
  set(_faults "${_faults}" PARENT_SCOPE)
endfunction()

set(_platform "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|SDL2/|GL/|GLES|GLES2/|GLES3/|EGL/|KHR/)")
set(_hosts "^[ \t]*#[ \t]*include[ \t]*[<\"](\\.\\./)*(desktop|practice)/")
check_folder(Classes "${_platform}")
check_folder(jni "${_platform}")
check_folder(engine/include "${_platform}")
check_folder(Classes "${_hosts}")
check_folder(jni "${_hosts}")
check_folder(engine "${_hosts}")

# A quoted include in the engine or the voice layer that names a file of the hall rather than one of their own.
function(check_no_hall_includes folder)
  file(GLOB_RECURSE _files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp)
  foreach(_file IN LISTS _files)
    file(STRINGS ${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(_dir ${_file} DIRECTORY)
    foreach(_line IN LISTS _lines)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" _name "${_line}")
      if(EXISTS ${_dir}/${_name} OR EXISTS ${ROOT}/${folder}/src/${_name} OR EXISTS ${ROOT}/${folder}/${_name})
        continue()
      endif()
      if(_name MATCHES "^Classes/" OR EXISTS ${ROOT}/Classes/${_name} OR EXISTS ${ROOT}/jni/${_name})
        file(RELATIVE_PATH _rel ${ROOT} ${_file})
        list(APPEND _faults "${_rel}: ${_line}")
      endif()
    endforeach()
  endforeach()
  set(_faults "${_faults}" PARENT_SCOPE)
endfunction()
check_no_hall_includes(engine)
check_no_hall_includes(voice)

# Nodes, drawing, input and widgets of the engine.
set(_nodes "^[ \t]*#[ \t]*include[ \t]*[<\"]eng/(scene|sprite|ui|text|action|render|input|audio)/")
file(GLOB_RECURSE _pure
  ${ROOT}/Classes/*/rules/*.h ${ROOT}/Classes/*/rules/*.cpp
  ${ROOT}/Classes/*/protocol/*.h ${ROOT}/Classes/*/protocol/*.cpp
  ${ROOT}/Classes/table/mahjong/protocol/*.h ${ROOT}/Classes/table/mahjong/protocol/*.cpp
  ${ROOT}/Classes/table/bets/protocol/*.h ${ROOT}/Classes/table/bets/protocol/*.cpp
  ${ROOT}/Classes/table/bets/data/*.h ${ROOT}/Classes/table/bets/data/*.cpp
  ${ROOT}/Classes/banker/logic/TTZGameLogicData.* ${ROOT}/Classes/banker/logic/TTSubDataMgr.*
  ${ROOT}/Classes/*/records/*.h ${ROOT}/Classes/*/records/*.cpp
  ${ROOT}/Classes/*/offline/*.h ${ROOT}/Classes/*/offline/*.cpp
  ${ROOT}/Classes/net/wire/*.h ${ROOT}/Classes/net/wire/*.cpp)
check_files("${_pure}" "${_nodes}")

if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "includes that cross a layer:\n  ${_text}")
endif()
message(STATUS "layering: no include crosses a layer")
