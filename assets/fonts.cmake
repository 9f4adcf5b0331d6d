# Fonts: the one font name the game uses, "fonts/arial.ttf", and the fallbacks the label renderer
# draws missing glyphs from, all copied at build time from Debian font packages (see fonts/FONTS.md for their licences).
set(tf_font_sources
    "fonts/arial.ttf=/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"
    "fonts/fallback/NotoSansArabic-Regular.ttf=/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"
    "fonts/fallback/DejaVuSans.ttf=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "fonts/licenses/fonts-noto-core.txt=/usr/share/doc/fonts-noto-core/copyright"
    "fonts/licenses/fonts-noto-cjk.txt=/usr/share/doc/fonts-noto-cjk/copyright"
    "fonts/licenses/fonts-dejavu-core.txt=/usr/share/doc/fonts-dejavu-core/copyright")
set(tf_font_cjk_ttc /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
# One CJK face a script: the label renderer puts the current language's face first, so Han characters
# take their Simplified Chinese, Traditional Chinese, Japanese or Korean forms.
set(tf_font_cjk_faces "sc=2" "tc=3" "jp=0" "kr=1")
set(tf_font_cjk)
foreach(pair ${tf_font_cjk_faces})
  string(REPLACE "=" ";" pair ${pair})
  list(GET pair 0 tag)
  list(GET pair 1 face)
  list(APPEND tf_font_cjk ${TF_ASSETS_OUT}/fonts/fallback/NotoSansCJK${tag}-Regular.otf)
endforeach()
set(tf_font_list ${TF_ASSETS_OUT}/fonts/fallbacks.txt)
set(tf_font_outputs)
foreach(pair ${tf_font_sources})
  string(REPLACE "=" ";" pair ${pair})
  list(GET pair 0 dst)
  list(GET pair 1 src)
  if(NOT EXISTS ${src})
    message(FATAL_ERROR "${src} missing; run ./setup.sh (packages fonts-noto-core, fonts-noto-cjk, fonts-dejavu-core)")
  endif()
  add_custom_command(OUTPUT ${TF_ASSETS_OUT}/${dst}
                     COMMAND ${CMAKE_COMMAND} -E copy ${src} ${TF_ASSETS_OUT}/${dst}
                     DEPENDS ${src}
                     VERBATIM)
  list(APPEND tf_font_outputs ${TF_ASSETS_OUT}/${dst})
endforeach()
if(NOT EXISTS ${tf_font_cjk_ttc})
  message(FATAL_ERROR "${tf_font_cjk_ttc} missing; run ./setup.sh (package fonts-noto-cjk)")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(pair ${tf_font_cjk_faces})
  string(REPLACE "=" ";" pair ${pair})
  list(GET pair 0 tag)
  list(GET pair 1 face)
  add_custom_command(OUTPUT ${TF_ASSETS_OUT}/fonts/fallback/NotoSansCJK${tag}-Regular.otf
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${TF_ASSETS_OUT}/fonts/fallback
                     COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/fonts/ttc_face.py ${tf_font_cjk_ttc} ${face}
                             ${TF_ASSETS_OUT}/fonts/fallback/NotoSansCJK${tag}-Regular.otf
                     DEPENDS ${tf_font_cjk_ttc} ${CMAKE_SOURCE_DIR}/tools/fonts/ttc_face.py
                     COMMENT "Taking the CJK face ${tag} out of its collection"
                     VERBATIM)
endforeach()
# The order the renderer tries the fallbacks in, one path (from the asset root) a line.
add_custom_command(OUTPUT ${tf_font_list}
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/fonts/fallbacks.txt ${tf_font_list}
                   DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fonts/fallbacks.txt
                   VERBATIM)
add_custom_target(tf_fonts ALL DEPENDS ${tf_font_outputs} ${tf_font_cjk} ${tf_font_list})
