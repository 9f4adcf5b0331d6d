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
