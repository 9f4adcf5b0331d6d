# Songs: compiles assets-src/songs into song/*.json, data/song_list.csv and data/song_name.csv of the
# asset root, with a listing of what was made; also an encoded copy of the songs for the tests of the
# Base64 song path.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TF_SONG_SRC ${CMAKE_SOURCE_DIR}/assets-src/songs)
set(TF_SONGC ${CMAKE_SOURCE_DIR}/tools/songc)
set(TF_SONGS_BASE64_ROOT ${CMAKE_BINARY_DIR}/fixtures/songs_base64 CACHE INTERNAL "asset root of Base64 songs")
file(GLOB tf_song_sources CONFIGURE_DEPENDS ${TF_SONG_SRC}/*.song)
file(GLOB tf_songc_sources CONFIGURE_DEPENDS ${TF_SONGC}/*.py)
set(tf_songs_stamp ${CMAKE_BINARY_DIR}/songs.stamp)
add_custom_command(
  OUTPUT ${tf_songs_stamp}
  COMMAND Python3::Interpreter ${TF_SONGC}/songc.py build --src ${TF_SONG_SRC}
          --catalogue ${TF_SONG_SRC}/catalogue.txt --out ${TF_ASSETS_OUT}
          --listing ${CMAKE_BINARY_DIR}/listing/songs.txt
  COMMAND Python3::Interpreter ${TF_SONGC}/songc.py build --src ${TF_SONG_SRC}
          --catalogue ${TF_SONG_SRC}/catalogue.txt --out ${TF_SONGS_BASE64_ROOT} --base64
  COMMAND ${CMAKE_COMMAND} -E touch ${tf_songs_stamp}
  DEPENDS ${tf_song_sources} ${TF_SONG_SRC}/catalogue.txt ${tf_songc_sources}
  COMMENT "Compiling the songs"
  VERBATIM)
add_custom_target(tf_songs ALL DEPENDS ${tf_songs_stamp})
