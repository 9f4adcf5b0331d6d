# Note samples and effect sounds: rendered at build time from General MIDI scores through a sampled
# soundfont (tools/sound), so no audio is kept in the repository.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(TF_FLUIDSYNTH fluidsynth)
find_program(TF_SOX sox)
find_program(TF_LAME lame)
# The piano voicing table (tools/sound/piano_voicing.txt) is measured on this soundfont: a different one
# needs the table made again with "tfsound.py voice".
set(TF_GM_SOUNDFONT /usr/share/sounds/sf3/MuseScore_General_Lite.sf3 CACHE FILEPATH "General MIDI soundfont the sounds are rendered with")
foreach(need TF_FLUIDSYNTH TF_SOX TF_LAME)
  if(NOT ${need})
    message(FATAL_ERROR "${need}: not found; run ./setup.sh (packages fluidsynth, sox, lame)")
  endif()
endforeach()
if(NOT EXISTS ${TF_GM_SOUNDFONT})
  message(FATAL_ERROR "soundfont ${TF_GM_SOUNDFONT} missing; run ./setup.sh (package musescore-general-soundfont-small)")
endif()

set(tf_sound_tool ${CMAKE_SOURCE_DIR}/tools/sound/tfsound.py)
set(tf_sound_scores ${CMAKE_SOURCE_DIR}/tools/sound/scores.py)
set(tf_sound_voicing ${CMAKE_SOURCE_DIR}/tools/sound/piano_voicing.txt)
set(tf_sound_work ${CMAKE_BINARY_DIR}/sound)
file(MAKE_DIRECTORY ${tf_sound_work})
set(tf_sound_stamps)

# One command per note, so the build's own job pool renders them in parallel. The note names hold
# "#", which a build rule cannot name as an output, so each command leaves a stamp (its listing
# line) and writes music/<name>.mp3 and music_wav/<name>.wav beside it.
foreach(i RANGE 87)
  if(i LESS 10)
    set(ii 0${i})
  else()
    set(ii ${i})
  endif()
  set(stamp ${tf_sound_work}/note_${ii}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${tf_sound_tool} note ${i} --out ${TF_ASSETS_OUT} --work ${tf_sound_work}
            --sf2 ${TF_GM_SOUNDFONT} --stamp ${stamp}
    DEPENDS ${tf_sound_tool} ${tf_sound_voicing} ${TF_GM_SOUNDFONT}
    COMMENT "Rendering note sample ${i}"
    VERBATIM)
  list(APPEND tf_sound_stamps ${stamp})
endforeach()

# The effect list comes from the scores themselves.
execute_process(COMMAND ${Python3_EXECUTABLE} ${tf_sound_tool} effects
                OUTPUT_VARIABLE tf_effects OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tools/sound/tfsound.py effects failed")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tf_sound_tool} ${tf_sound_scores})
string(REPLACE "\n" ";" tf_effects "${tf_effects}")
set(tf_effect_files)
foreach(fx ${tf_effects})
  string(REPLACE "/" "_" stem ${fx})
  string(REGEX REPLACE "\\.mp3$" "" stem ${stem})
  set(stamp ${tf_sound_work}/fx_${stem}.stamp)
  add_custom_command(
    OUTPUT ${TF_ASSETS_OUT}/${fx} ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${tf_sound_tool} effect ${fx} --out ${TF_ASSETS_OUT} --work ${tf_sound_work}
            --sf2 ${TF_GM_SOUNDFONT} --stamp ${stamp}
    DEPENDS ${tf_sound_tool} ${tf_sound_scores} ${TF_GM_SOUNDFONT}
    COMMENT "Rendering effect ${fx}"
    VERBATIM)
  list(APPEND tf_sound_stamps ${stamp})
  list(APPEND tf_effect_files ${TF_ASSETS_OUT}/${fx})
endforeach()

# The listing of what was made stays in the build tree, outside the shipped assets.
add_custom_command(
  OUTPUT ${tf_sound_work}/SOUNDS.txt
  COMMAND ${Python3_EXECUTABLE} ${tf_sound_tool} listing --work ${tf_sound_work} --listing ${tf_sound_work}/SOUNDS.txt
  DEPENDS ${tf_sound_stamps} ${tf_effect_files}
  COMMENT "Listing the sounds in sound/SOUNDS.txt"
  VERBATIM)
add_custom_target(tf_sounds ALL DEPENDS ${tf_sound_work}/SOUNDS.txt)
