# Pictures: drawn by tools/pictures from code at build time, packed into atlases, some shipped scrambled.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(TF_RSVG rsvg-convert REQUIRED)
# The ImageMagick 6 binary by its versioned name, so a differently behaving `convert` on PATH is not picked.
find_program(TF_MAGICK NAMES convert-im6.q16 convert REQUIRED)

set(TF_PICTURE_SCRAMBLE_PERCENT 35 CACHE STRING "share (0-100) of PNG and JPG files shipped scrambled")
set(TF_PICTURES_WORK ${CMAKE_BINARY_DIR}/pictures CACHE INTERNAL "plain copies and contact sheets of the pictures")

set(_pic_tool ${CMAKE_SOURCE_DIR}/tools/pictures/make_pictures.py)
file(GLOB_RECURSE _pic_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/pictures/*.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_pic_sources})

execute_process(COMMAND ${Python3_EXECUTABLE} ${_pic_tool} --list
                OUTPUT_VARIABLE _pic_list RESULT_VARIABLE _pic_rc)
if(NOT _pic_rc EQUAL 0)
  message(FATAL_ERROR "tools/pictures/make_pictures.py --list failed")
endif()
string(REPLACE "\n" ";" _pic_lines "${_pic_list}")

set(_pic_all)
foreach(line ${_pic_lines})
  if(line STREQUAL "")
    continue()
  endif()
  string(FIND "${line}" "|" bar)
  string(SUBSTRING "${line}" 0 ${bar} group)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${line}" ${from} -1 outs)
  string(REPLACE "," ";" outs "${outs}")
  set(paths)
  foreach(o ${outs})
    list(APPEND paths ${TF_ASSETS_OUT}/${o})
  endforeach()
  list(APPEND paths ${TF_PICTURES_WORK}/contact/${group}.png)
  add_custom_command(OUTPUT ${paths}
    COMMAND ${Python3_EXECUTABLE} ${_pic_tool} --group ${group} --assets ${TF_ASSETS_OUT} --work ${TF_PICTURES_WORK}
            --key ${TF_DATA_CRYPTO_KEY} --percent ${TF_PICTURE_SCRAMBLE_PERCENT} --rsvg ${TF_RSVG} --magick ${TF_MAGICK}
    DEPENDS ${_pic_sources}
    COMMENT "Drawing pictures: ${group}"
    VERBATIM)
  list(APPEND _pic_all ${paths})
endforeach()
add_custom_target(tf_pictures ALL DEPENDS ${_pic_all})
