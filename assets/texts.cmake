# Data tables and string tables: committed as text, copied into the build's asset root as they are.
set(TF_TEXT_TABLES
    data/init.json
    data/level_list.json
    data/level_reward_list.json
    data/medal_list.json
    data/theme_list.json
    data/player_list.json
    data/ads_list.json
    data/language_support.json)
file(GLOB TF_STRING_TABLES RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/language/*/strMap.xml)
foreach(table ${TF_TEXT_TABLES} ${TF_STRING_TABLES})
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/${table} ${TF_ASSETS_OUT}/${table} COPYONLY)
endforeach()

# A listing for review: every key in every language side by side, and a summary of each table.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_texts_installed)
foreach(table ${TF_TEXT_TABLES} ${TF_STRING_TABLES})
  list(APPEND _texts_installed ${TF_ASSETS_OUT}/${table})
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/texts/strings.tsv ${CMAKE_BINARY_DIR}/texts/tables.txt
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/texts/list_texts.py --assets ${TF_ASSETS_OUT}
          --out ${CMAKE_BINARY_DIR}/texts
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/texts/list_texts.py ${_texts_installed}
  COMMENT "Listing the data and string tables"
  VERBATIM)
add_custom_target(tf_texts_listing ALL DEPENDS ${CMAKE_BINARY_DIR}/texts/strings.tsv ${CMAKE_BINARY_DIR}/texts/tables.txt)
