# Programs and tests link exactly the layers their files include, found in the
# files themselves: a "layer/File.h" or "layer/gui/File.h" of src/ that a
# source names, or that a header of the program's own beside it names, links
# huefinder_layer or huefinder_layer_gui. CMake runs again when one of those
# files changes, so a new include brings its link with it. The layers' own
# links are written out in src/ and checked by tests/core/test_layers.cpp.

# Links TARGET once its folder's CMakeLists.txt has given it all its sources.
function(huefinder_link_included_layers target)
  cmake_language(EVAL CODE "
    cmake_language(DEFER CALL _huefinder_link_included_layers [[${target}]])")
endfunction()

function(_huefinder_link_included_layers target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(queue)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    if(path MATCHES "\\.(cpp|h)$" AND EXISTS ${path})
      list(APPEND queue ${path})
    endif()
  endforeach()
  set(seen)
  set(layers)
  while(queue)
    list(POP_FRONT queue file)
    if(file IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${file})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    get_filename_component(here ${file} DIRECTORY)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" name "${line}")
      if(name MATCHES "^([A-Za-z0-9_]+(/gui)?)/[^/]+$" AND EXISTS ${PROJECT_SOURCE_DIR}/src/${name})
        string(REPLACE "/" "_" layer "huefinder_${CMAKE_MATCH_1}")
        if(NOT TARGET ${layer})
          message(FATAL_ERROR "${file} includes ${name}, but this build has no ${layer}")
        endif()
        list(APPEND layers ${layer})
      else()
        # A header of the program's own: beside the file, or under tests/.
        foreach(dir IN ITEMS ${here} ${source_dir} ${PROJECT_SOURCE_DIR}/tests)
          get_filename_component(path ${dir}/${name} ABSOLUTE)
          if(EXISTS ${path})
            list(APPEND queue ${path})
            break()
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES layers)
  target_link_libraries(${target} PRIVATE ${layers})
endfunction()
